/*
 * Checks the diary store against real files in temporary folders: what storing and deleting do to
 * the entries, how the scrambled file is laid out, and what load and save do with damaged, odd or
 * unwritable files. The helpers build and decode such files without the store, so its reading and
 * writing are each tested against an independent view of the format. Many tests save with one
 * store and load with a second, which proves the content came from disk. The tests for a full disk
 * and for killed saves run a separate child program, because a file size limit or a kill would hit
 * the test process itself.
 */
#include "DiaryFixture.h"
#include "core/diary/DiaryStore.h"
#include "core/shell/Class1.h"
#include "core/shell/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

using kestrova::DiaryEntry;
using kestrova::DiaryLoadResult;
using kestrova::DiarySaveResult;
using kestrova::DiaryStore;
using kestrova::DiaryStoreResult;
using Change = DiaryStoreResult::Change;
using LoadStatus = DiaryLoadResult::Status;
using SaveStatus = DiarySaveResult::Status;

namespace {

// A file that is missing or cannot be opened gives the same empty result as an empty file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The checks return from this helper only: the test is marked as failed, but its caller runs on.
// They also need the function to return void.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file of the given values, each line scrambled by itself.
QByteArray scrambledFile(const QStringList& values, bool lastLineEnd = true) {
    QByteArray bytes;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // The text becomes Windows-1252 bytes before it is scrambled, and the line ends are added
        // unscrambled, so the file keeps its line structure.
        bytes += Class1::ScrambleText(kestrova::toCp1252(values[i]));
        // With lastLineEnd false just the final CR LF is missing; those between the lines stay.
        if (lastLineEnd || i + 1 < values.size()) bytes += "\r\n";
    }
    return bytes;
}

// The values of a file as this program writes it: every line ends with CR LF.
QStringList fileValues(const QString& path) {
    QByteArray bytes = readAll(path);
    // Faults in the layout come back as a single marked value, so the caller's comparison fails
    // and shows the cause.
    if (!bytes.endsWith("\r\n")) return {QStringLiteral("<no final line end>")};
    bytes.chop(2);
    QStringList values;
    // Splitting at CR leaves the LF at the head of each piece but the first: "2\r\n 5" gives "2"
    // and "\n 5". A LF anywhere else stays part of its value, while a CR without LF is reported
    // below.
    for (const QByteArray& line : bytes.split('\r')) {
        const QByteArray body = values.isEmpty() ? line : line.mid(1); // drop the LF of the CR LF
        if (!values.isEmpty() && !line.startsWith('\n')) return {QStringLiteral("<lone CR>")};
        values.append(kestrova::fromCp1252(Class1::UnscrambleText(body)));
    }
    return values;
}

QString diaryPath(const QTemporaryDir& dir) {
    return dir.filePath(QStringLiteral("Diary.data"));
}

} // namespace

// Each test works in a temporary folder of its own, so none sees another's files. Entries are
// numbered from 1 in the order they were stored.
class DiaryStoreTest : public QObject {
    Q_OBJECT

private slots:
    // scrambledFile, fileValues and the store all go through the scrambler, so the key must be
    // filled before the first test. The child program shares no memory with this one and fills its
    // own.
    void initTestCase() { Class1::FillScrambleKey(); }

    void storeAddsReplacesAndDeletes() {
        QTemporaryDir dir;
        DiaryStore store(dir.path());
        QVERIFY(store.load().ok());

        // A new entry loses the blanks around title and text: "  Trip  " is kept as "Trip".
        // Replacing an entry, further down, doesn't trim.
        DiaryStoreResult r =
            store.StoreEntry(5, 7, 2002, QStringLiteral("  Trip  "), QStringLiteral(" to the sea "));
        QCOMPARE(r.change, Change::Added);
        QCOMPARE(r.number, 1);
        QCOMPARE(store.entry(1),
                 (DiaryEntry{5, 7, 2002, QStringLiteral("Trip"), QStringLiteral("to the sea")}));

        store.StoreEntry(6, 7, 2002, QStringLiteral("Second"), QString());
        // The earlier date stays third: the list follows the order of storing, not the calendar.
        store.StoreEntry(1, 1, 2001, QStringLiteral("Third, earlier date"), QStringLiteral("x"));
        QCOMPARE(store.listItems(),
                 (QStringList{QStringLiteral("5/7/2002  -  Trip"), QStringLiteral("6/7/2002  -  Second"),
                              QStringLiteral("1/1/2001  -  Third, earlier date")}));

        // Storing a date again changes its entry in place, blanks kept.
        r = store.StoreEntry(5, 7, 2002, QStringLiteral("  Trip  "), QStringLiteral("line 1\r\nline 2"));
        QCOMPARE(r.change, Change::Replaced);
        QCOMPARE(r.number, 1);
        QCOMPARE(store.EntryCount(), 3);
        QCOMPARE(store.entry(1).Title, QStringLiteral("  Trip  "));
        QCOMPARE(store.entry(1).Text, QStringLiteral("line 1\r\nline 2"));
        // Storing exactly what is there already is told apart from a replacement, and
        // changeTracking() relies on that.
        QCOMPARE(store.StoreEntry(5, 7, 2002, QStringLiteral("  Trip  "), QStringLiteral("line 1\r\nline 2"))
                     .change,
                 Change::Unchanged);

        // Blank title and text delete the entry; for a date without entry they do nothing.
        r = store.StoreEntry(6, 7, 2002, QStringLiteral("   "), QString());
        QCOMPARE(r.change, Change::Deleted);
        // The number is the one the entry had before it went; the entries behind it move up, so
        // the third is now entry 2.
        QCOMPARE(r.number, 2);
        QCOMPARE(store.EntryCount(), 2);
        QCOMPARE(store.entry(2).Title, QStringLiteral("Third, earlier date"));
        r = store.StoreEntry(9, 9, 2009, QString(), QStringLiteral("  "));
        QCOMPARE(r.change, Change::Unchanged);
        // Number 0 means that no entry was concerned.
        QCOMPARE(r.number, 0);
        QCOMPARE(store.EntryCount(), 2);

        // A text of just a line break is not blank.
        QCOMPARE(store.StoreEntry(9, 9, 2009, QString(), QStringLiteral("\r\n")).change, Change::Added);
        QCOMPARE(store.entryNumbersOf(9, 9, 2009), QList<int>{3});
        QCOMPARE(store.entryNumbersOf(10, 9, 2009), QList<int>{});
        // There are three entries, so 4 is one past the end and 0 one before the start; both throw
        // instead of giving an empty entry.
        QVERIFY_THROWS_EXCEPTION(kestrova::Fault, store.entry(4));
        QVERIFY_THROWS_EXCEPTION(kestrova::Fault, store.entry(0));
    }

    // StoreEntry replaces the entry of a known date, so a date can occur twice only by loading.
    // Changing such a date changes both entries, but deleting it takes away the first one alone.
    void duplicateDatesFromFile() {
        QTemporaryDir dir;
        // The layout is a count, then five lines for each entry: day, month, year, title and text.
        // The numbers of a date carry a leading space where a minus sign would stand.
        writeAll(diaryPath(dir), scrambledFile({"3", " 5", " 7", " 2002", "a", "1", " 6", " 7", " 2002", "b",
                                                "2", " 5", " 7", " 2002", "c", "3"}));
        DiaryStore store(dir.path());
        QCOMPARE(store.load().status, LoadStatus::Loaded);
        QCOMPARE(store.entryNumbersOf(5, 7, 2002), (QList<int>{1, 3}));

        QCOMPARE(store.StoreEntry(5, 7, 2002, QStringLiteral("same"), QStringLiteral("both")).change,
                 Change::Replaced);
        QCOMPARE(store.entry(1).Title, QStringLiteral("same"));
        QCOMPARE(store.entry(3).Title, QStringLiteral("same"));

        const DiaryStoreResult r = store.StoreEntry(5, 7, 2002, QString(), QString());
        QCOMPARE(r.change, Change::Deleted);
        // Entries 1 and 3 share the date. Entry 1 goes, and the former entry 3 remains as entry 2.
        QCOMPARE(r.number, 1);
        QCOMPARE(store.listItems(),
                 (QStringList{QStringLiteral("6/7/2002  -  b"), QStringLiteral("5/7/2002  -  same")}));
    }

    void deleteEntry_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("last of three") << 3 << 3 << QStringList{"t1", "t2"};
        QTest::newRow("first of three") << 3 << 1 << QStringList{"t2", "t3"};
        QTest::newRow("middle of three") << 3 << 2 << QStringList{"t1", "t3"};
        QTest::newRow("the only one") << 1 << 1 << QStringList{};
        // Numbers outside 1 to the entry count must change nothing; the two last rows try one past
        // the end and 0.
        QTest::newRow("past the end") << 3 << 4 << QStringList{"t1", "t2", "t3"};
        QTest::newRow("number 0") << 3 << 0 << QStringList{"t1", "t2", "t3"};
    }

    void deleteEntry() {
        QFETCH(int, entries);
        QFETCH(int, number);
        QFETCH(QStringList, titles);
        QTemporaryDir dir;
        DiaryStore store(dir.path());
        store.load();
        // The day is the loop number, which keeps the dates different. The title is made from a
        // single digit, so the rows must stay below ten entries.
        for (int i = 1; i <= entries; ++i)
            store.StoreEntry(std::int16_t(i), 1, 2020, QStringLiteral("t") + QChar(u'0' + i), QString());
        // The return value says whether an entry was deleted, so it's true exactly for the numbers
        // in range.
        QCOMPARE(store.DeleteEntry(number), number >= 1 && number <= entries);
        QStringList left;
        for (int i = 1; i <= store.EntryCount(); ++i)
            left.append(store.entry(i).Title);
        QCOMPARE(left, titles);
    }

    void storableText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Windows-1252 letters") << QStringLiteral("\u20ac \u0160 \u00ff \u2014")
                                              << QStringLiteral("\u20ac \u0160 \u00ff \u2014") << false;
        QTest::newRow("Greek") << QStringLiteral("\u03a9 = 1") << QStringLiteral("? = 1") << true;
        // The character takes two UTF-16 units but is replaced by a single question mark.
        QTest::newRow("outside the basic plane")
            << QStringLiteral("a\U0001F600b") << QStringLiteral("a?b") << true;
        QTest::newRow("tab and line breaks")
            << QStringLiteral("a\tb\r\nc\nd\re") << QStringLiteral("a\tb\r\nc\nd\re") << false;
        // Tab, CR and LF are kept, as the row above shows, while the control codes from 14 to 31
        // are replaced one for one.
        QTest::newRow("codes 14 to 31") << QStringLiteral("a\x0e\x1f\x1b") << QStringLiteral("a???") << true;
    }

    void storableText() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, replaced);
        // The flag starts as the opposite of the expected value, so the test also fails if
        // storableText leaves it unset.
        bool any = !replaced;
        QCOMPARE(DiaryStore::storableText(typed, &any), stored);
        QCOMPARE(any, replaced);

        QTemporaryDir dir;
        DiaryStore store(dir.path());
        store.load();
        // The "T " in front and the " x" behind keep the typed characters away from the ends,
        // where a new entry is trimmed.
        const DiaryStoreResult r =
            store.StoreEntry(1, 2, 2003, QStringLiteral("T ") + typed, typed + QStringLiteral(" x"));
        QCOMPARE(r.replacedCharacters, replaced);
        QCOMPARE(store.entry(1).Title, QStringLiteral("T ") + stored);
        QVERIFY(store.SaveDiary().ok());
        // A second store reads the file back, so the replaced characters are checked as they stand
        // on disk and not just in memory.
        DiaryStore again(dir.path());
        QVERIFY(again.load().ok());
        QCOMPARE(again.entry(1).Title, QStringLiteral("T ") + stored);
    }

    void fileFormat() {
        QTemporaryDir dir;
        DiaryStore store(dir.path());
        store.load();
        QVERIFY(store.SaveDiary().ok());
        // An empty diary is still a file, with the count as its one line. The count has no leading
        // space, unlike the numbers of a date.
        QCOMPARE(fileValues(diaryPath(dir)), QStringList{"0"});

        store.StoreEntry(5, 7, 2002, QStringLiteral("Trip"), QStringLiteral("We went.\r\nIt rained.\r\n"));
        // The odd date shows that the store doesn't judge dates and that a negative number takes
        // its minus sign in place of the space. A CR LF in a text is written as <BR> so the text
        // stays on one line; a lone LF is written as it is.
        store.StoreEntry(-3, 12, 999, QString(), QStringLiteral("lone\nLF"));
        QVERIFY(store.SaveDiary().ok());
        QCOMPARE(fileValues(diaryPath(dir)),
                 (QStringList{"2", " 5", " 7", " 2002", "Trip", "We went.<BR>It rained.<BR>", "-3", " 12",
                              " 999", "", "lone\nLF"}));
    }

    void roundTrip() {
        // Every code a student can type (and the harmless controls below 14), lone CR and LF included.
        QString all;
        // The codes 14 to 31 are left out because storing replaces them with question marks, which
        // would spoil the comparison. That leaves 256 - 18 = 238 characters.
        for (int code = 0; code < 256; ++code)
            if (code < 14 || code > 31) all += kestrova::cp1252Char(code);
        const QList<DiaryEntry> entries = {
            {1, 1, 2001, all, all},
            {2, 1, 2001, QString(), QStringLiteral("a text without title")},
            {3, 1, 2001, QStringLiteral("<BR> in a title"), QStringLiteral("\r\nfirst\r\n\r\nlast\r\n")},
            {4, 1, 2001, QStringLiteral("x"), all + all + all},
            {5, 1, 2001, QStringLiteral("empty text last"), QString()},
        };
        QTemporaryDir dir;
        DiaryStore store(dir.path());
        store.load();
        for (const DiaryEntry& e : entries) {
            // Each date is stored first with a placeholder, so the real title and text arrive as a
            // replacement, the case that keeps them exactly as given.
            store.StoreEntry(e.Day, e.Month, e.Year, QStringLiteral("-"), QStringLiteral("-"));
            QCOMPARE(store.StoreEntry(e.Day, e.Month, e.Year, e.Title, e.Text).replacedCharacters, false);
        }
        const DiarySaveResult saved = store.SaveDiary();
        QVERIFY(saved.ok());
        QVERIFY(!saved.replacedCharacters);

        DiaryStore again(dir.path());
        QCOMPARE(again.load().status, LoadStatus::Loaded);
        QCOMPARE(again.EntryCount(), int(entries.size()));
        // Entry numbers start at 1 and the list at 0.
        for (int i = 1; i <= again.EntryCount(); ++i)
            QCOMPARE(again.entry(i), entries[i - 1]);

        // "<BR>" typed in a text comes back as a line break; other spellings stay.
        again.StoreEntry(6, 1, 2001, QStringLiteral("t"), QStringLiteral("a<BR>b<br>c"));
        QVERIFY(again.SaveDiary().ok());
        // The first store loads again what the second one saved; its old entries give way to those
        // in the file.
        QVERIFY(store.load().ok());
        QCOMPARE(store.entry(6).Text, QStringLiteral("a\r\nb<br>c"));
    }

    // A file whose name differs only in case is the diary, and the save goes back to that same
    // name. On a file system that tells case apart, a second file beside the old one would split
    // the diary. The folder is given with a trailing slash here, which must work as well.
    void fileNameIgnoresCase() {
        QTemporaryDir dir;
        writeAll(dir.filePath(QStringLiteral("diary.data")),
                 scrambledFile({"1", " 2", " 3", " 2004", "old", ""}));
        DiaryStore store(dir.path() + QStringLiteral("/"));
        QCOMPARE(store.load().status, LoadStatus::Loaded);
        QCOMPARE(store.listItems(), QStringList{"2/3/2004  -  old"});
        store.StoreEntry(1, 1, 2005, QStringLiteral("new"), QString());
        QVERIFY(store.SaveDiary().ok());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"diary.data"});
        QCOMPARE(fileValues(dir.filePath(QStringLiteral("diary.data"))).value(0), QStringLiteral("2"));
    }

    void firstUse() {
        QTemporaryDir dir;
        DiaryStore store(dir.path());
        const DiaryLoadResult r = store.load();
        // A folder without a diary is a good start and not a failure: ok() is true, and the first
        // save needs no consent since there is nothing to lose.
        QCOMPARE(r.status, LoadStatus::NoFile);
        QVERIFY(r.ok());
        QCOMPARE(store.EntryCount(), 0);
        QVERIFY(!store.needsConsentToSave());
        QVERIFY(store.SaveDiary().ok());
        QCOMPARE(readAll(diaryPath(dir)), scrambledFile({"0"}));
        QCOMPARE(store.load().status, LoadStatus::Loaded);
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("items");
        const QStringList one = {" 1", " 1", " 2001", "one", "text 1"};
        const QStringList two = {" 2", " 1", " 2001", "two", "text 2"};
        const QStringList items = {"1/1/2001  -  one", "2/1/2001  -  two"};
        const int loaded = int(LoadStatus::Loaded), damaged = int(LoadStatus::Damaged);

        QTest::newRow("count 0 alone") << scrambledFile({"0"}) << loaded << 0 << QStringList{};
        QTest::newRow("no line end at the end")
            << scrambledFile(QStringList{"2"} + one + two, false) << loaded << 0 << items;
        // Dates are not checked against the calendar, neither in loading nor in storing.
        QTest::newRow("impossible date loads as it is")
            << scrambledFile({"1", " 31", " 2", " 2001", "leap?", ""}) << loaded << 0
            << QStringList{"31/2/2001  -  leap?"};
        QTest::newRow("empty file") << QByteArray() << damaged << 1 << QStringList{};
        QTest::newRow("truncated inside an entry")
            << scrambledFile(QStringList{"3"} + one + two + QStringList{" 3", " 1", " 2001"}) << damaged << 15
            << items + QStringList{"3/1/2001  -  "};
        QTest::newRow("truncated inside a date")
            << scrambledFile(QStringList{"3"} + one + two + QStringList{" 3"}) << damaged << 13 << items;
        QTest::newRow("count says more than there is")
            << scrambledFile(QStringList{"5"} + one + two) << damaged << 12 << items;
        // An unreadable count doesn't cost the entries: both are still read from the lines that
        // follow.
        QTest::newRow("garbled count")
            << scrambledFile(QStringList{"x2"} + one + two) << damaged << 1 << items;
        QTest::newRow("negative count") << scrambledFile({"-1"}) << damaged << 1 << QStringList{};
        QTest::newRow("count out of range")
            << scrambledFile(QStringList{"40000"} + one) << damaged << 1 << items.mid(0, 1);
        // The unreadable day becomes 0, and the rest of the entry and the one after it are still
        // read.
        QTest::newRow("bad day line")
            << scrambledFile(QStringList{"2", "seven", " 1", " 2001", "one", ""} + two) << damaged << 2
            << QStringList{"0/1/2001  -  one", items[1]};
        QTest::newRow("fraction in a year")
            << scrambledFile(QStringList{"1", " 1", " 1", " 2001.5", "one", ""}) << damaged << 4
            << QStringList{"1/1/2002  -  one"};
        QTest::newRow("more lines than the count takes")
            << scrambledFile(QStringList{"1"} + one + two) << damaged << 7 << items.mid(0, 1);
        QTest::newRow("foreign file") << QByteArray("Dear diary\r\nThis is not scrambled\r\n 1\r\n 2\r\n")
                                      << damaged << 1 << QStringList{};
    }

    // Every damaged file gives its one message and what could be read, and is replaced only with
    // consent, after a copy of it was kept.
    void damagedFiles() {
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        QFETCH(int, line);
        QFETCH(QStringList, items);
        QTemporaryDir dir;
        const QString path = diaryPath(dir);
        writeAll(path, file);
        DiaryStore store(dir.path());
        const DiaryLoadResult r = store.load();
        QCOMPARE(int(r.status), status);
        QCOMPARE(r.line, line);
        // A reason is given exactly when the file did not load whole.
        QCOMPARE(r.reason.isEmpty(), r.status == LoadStatus::Loaded);
        QCOMPARE(store.listItems(), items);
        // Values repaired while reading do not count as a change by the user.
        QVERIFY(!store.isModified());
        // The rows that load whole end here; what follows is about damaged files.
        if (r.status == LoadStatus::Loaded) return;

        QVERIFY(store.needsConsentToSave());
        DiarySaveResult s = store.SaveDiary();
        QCOMPARE(s.status, SaveStatus::NeedsConsent);
        QVERIFY(!s.reason.isEmpty());
        // A change to the entries is not consent: the plain save is refused again, and the file
        // keeps every byte.
        store.StoreEntry(9, 9, 2009, QStringLiteral("added"), QString());
        QCOMPARE(store.SaveDiary().status, SaveStatus::NeedsConsent);
        QCOMPARE(readAll(path), file);

        // Consent is given with the save mode. The damaged file is copied first, byte for byte,
        // and the result names the copy.
        s = store.SaveDiary(DiaryStore::SaveMode::ReplaceUnreadFile);
        QVERIFY2(s.ok(), qPrintable(s.reason));
        QCOMPARE(s.backupPath, path + QStringLiteral(".bak"));
        QCOMPARE(readAll(s.backupPath), file);
        QVERIFY(!store.needsConsentToSave());
        // Consent is used up by that one save. From then on the file is one the store wrote
        // itself, so plain saves work and make no further copy.
        store.StoreEntry(10, 9, 2009, QStringLiteral("later"), QString());
        s = store.SaveDiary();
        QVERIFY(s.ok());
        QVERIFY(s.backupPath.isEmpty());

        DiaryStore again(dir.path());
        QCOMPARE(again.load().status, LoadStatus::Loaded);
        QCOMPARE(again.listItems(), items + QStringList({"9/9/2009  -  added", "10/9/2009  -  later"}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Diary.data", "Diary.data.bak"}));
    }

    // Each round damages the file anew and replaces it with consent. The second copy takes the
    // next free name, .bak.2, instead of overwriting the first, which may hold the only readable
    // remains of older entries.
    void earlierCopiesAreKept() {
        QTemporaryDir dir;
        const QString path = diaryPath(dir);
        for (const QByteArray& damaged : {QByteArray("first damage"), QByteArray("second damage")}) {
            writeAll(path, damaged);
            DiaryStore store(dir.path());
            QCOMPARE(store.load().status, LoadStatus::Damaged);
            QVERIFY(store.SaveDiary(DiaryStore::SaveMode::ReplaceUnreadFile).ok());
        }
        QCOMPARE(readAll(path + QStringLiteral(".bak")), QByteArray("first damage"));
        QCOMPARE(readAll(path + QStringLiteral(".bak.2")), QByteArray("second damage"));
    }

    void oddFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("a folder");
        QTest::newRow("named pipe") << QStringLiteral("pipe") << QStringLiteral("a named pipe");
        QTest::newRow("link out of the folder") << QStringLiteral("link") << QStringLiteral("a link");
        QTest::newRow("over the size cap") << QStringLiteral("huge") << QStringLiteral("more than 64 MB");
    }
    // Something of the diary's name that is not a plain diary file: the load does not block on it or
    // read it, the entries in memory stay, and no save replaces it or writes through it, with or
    // without consent; each says why.
    void oddFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        // The target of the link lies in a second folder, so a write through the link would show
        // up outside the diary's own folder.
        QTemporaryDir dir, elsewhere;
        const QString path = diaryPath(dir);
        const QString outside = elsewhere.filePath(QStringLiteral("precious.txt"));
        writeAll(outside, "not the diary's");
        DiaryStore store(dir.path());
        // One entry is saved and the file then removed, so the store holds entries in memory when
        // the odd thing takes the file's place.
        store.load();
        store.StoreEntry(1, 1, 2001, QStringLiteral("kept"), QString());
        QVERIFY(store.SaveDiary().ok());
        QVERIFY(QFile::remove(path));
        if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Diary.data")));
        } else if (kind == QStringLiteral("pipe")) {
            // Opening a pipe for reading normally waits until someone writes to it. The load
            // therefore has to look at the kind of file before it opens it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QStringLiteral("link")) {
            QVERIFY(QFile::link(outside, path));
        } else {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte over the limit is enough, and resize() sets the length without the test
            // writing any data.
            QVERIFY(huge.resize(DiaryStore::MaxFileBytes + 1));
        }
        store.StoreEntry(2, 1, 2001, QStringLiteral("new"), QString());

        QElapsedTimer clock;
        clock.start();
        const DiaryLoadResult r = store.load();
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(r.status, LoadStatus::NotAFile);
        QVERIFY2(r.reason.contains(said), qPrintable(r.reason));
        // Unlike a damaged file, which replaces the entries by what could be read, this one leaves
        // them alone, even the entry not yet saved.
        QCOMPARE(store.listItems(), (QStringList{"1/1/2001  -  kept", "2/1/2001  -  new"}));
        // Consent covers a diary that could not be read whole. It doesn't stretch to things that
        // are no diary file, so both modes fail alike.
        for (const auto mode : {DiaryStore::SaveMode::Normal, DiaryStore::SaveMode::ReplaceUnreadFile}) {
            const DiarySaveResult s = store.SaveDiary(mode);
            QCOMPARE(s.status, SaveStatus::Failed);
            QVERIFY2(s.reason.contains(said), qPrintable(s.reason));
        }
        QVERIFY(store.isModified());
        QCOMPARE(readAll(outside), QByteArray("not the diary's"));
        // The thing itself must still be there: replacing the link by a regular file would leave
        // its target whole and yet lose the link.
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), kind == QStringLiteral("link"));
        QCOMPARE(after.isDir(), kind == QStringLiteral("folder"));
        // Without QDir::System the listing would omit the pipe. The single name also shows that
        // the refused saves left no temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"Diary.data"});

        // Once it is moved away, the diary saves as on first use.
        QVERIFY(kind == QStringLiteral("folder") ? QDir(path).removeRecursively() : QFile::remove(path));
        QVERIFY(store.SaveDiary().ok());
        DiaryStore again(dir.path());
        QCOMPARE(again.load().status, LoadStatus::Loaded);
        QCOMPARE(again.EntryCount(), 2);
    }

    // The temporaries an interrupted save leaves go at the next load and the next save; nothing
    // else beside the diary is touched.
    void staleTemporariesAreRemoved() {
        QTemporaryDir dir;
        // A temporary carries the diary's name, a dot and six letters or digits. The names below
        // each miss that by a little: five characters, another file's name, or something added
        // behind.
        const QStringList stale = {"Diary.data.Ab3xY9", "Diary.data.000000"};
        const QStringList others = {"Diary.data.bak", "Diary.data.bak.2", "Diary.data.Ab3xY",
                                    "Notes.txt.Ab3xY9", "Diary.data.Ab3xY9.txt"};
        for (const QString& name : stale + others)
            writeAll(dir.filePath(name), "x");
        DiaryStore store(dir.path());
        store.load();
        QDir folder(dir.path());
        QStringList expected = others;
        expected.sort();
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
        // The same names are laid out again, since the load has removed them already and the save
        // must be seen to clear them by itself.
        for (const QString& name : stale)
            writeAll(dir.filePath(name), "x");
        QVERIFY(store.SaveDiary().ok());
        expected.append(QStringLiteral("Diary.data"));
        expected.sort();
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
    }

    void unsavedBeforeLoad() {
        QTemporaryDir dir;
        writeAll(diaryPath(dir), scrambledFile({"0"}));
        DiaryStore store(dir.path());
        // The store has not looked at the file yet, so saving its empty list would wipe out a
        // diary nobody has read. It asks for consent just as for a damaged file.
        QCOMPARE(store.SaveDiary().status, SaveStatus::NeedsConsent);
    }

    void saveFailures_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder is a file") << QStringLiteral("file");
        QTest::newRow("folder missing") << QStringLiteral("missing");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
    }

    // A diary that cannot be written says why, keeps every entry and stays modified; it saves once
    // the folder can take it.
    void saveFailures() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // The store works in a folder inside the temporary one, so that folder can be removed,
        // turned into a file or made read-only while its parent stays usable.
        const QString folder = dir.filePath(QStringLiteral("program"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("program")));
        QByteArray before;
        {
            DiaryStore first(folder);
            first.load();
            diaryfixture::fill(first, 3, QStringLiteral("A"));
            QVERIFY(first.SaveDiary().ok());
            before = readAll(folder + QStringLiteral("/Diary.data"));
        }
        DiaryStore store(folder);
        QCOMPARE(store.load().status, LoadStatus::Loaded);
        // The fixture's three dates lie in January 1950, so this one is new and becomes entry 4.
        store.StoreEntry(1, 1, 2030, QStringLiteral("unsaved"), QStringLiteral("text"));

        if (kind == QStringLiteral("read-only")) {
            // Root may write in spite of the permissions, so the save would succeed and the test
            // would prove nothing.
            if (geteuid() == 0) QSKIP("permissions do not stop root");
            // The diary file keeps its own permissions; what is taken away is the right to create
            // or rename anything in the folder.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QVERIFY(QDir(folder).removeRecursively());
            if (kind == QStringLiteral("file")) writeAll(folder, "not a folder");
        }
        const DiarySaveResult s = store.SaveDiary();
        QCOMPARE(s.status, SaveStatus::Failed);
        QVERIFY2(s.reason.contains(QStringLiteral("Diary.data")), qPrintable(s.reason));
        QVERIFY(store.isModified());
        QCOMPARE(store.EntryCount(), 4);
        QCOMPARE(store.entry(4).Title, QStringLiteral("unsaved"));

        if (kind == QStringLiteral("read-only")) {
            QCOMPARE(readAll(folder + QStringLiteral("/Diary.data")), before);
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Diary.data"});
            // The right to write is given back for the save below, and the temporary folder could
            // not be cleaned up without it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        } else {
            // Removes the file that stood in the folder's place; in the "missing" case there is
            // nothing to remove, so the result isn't checked.
            QFile::remove(folder);
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("program")));
        }
        QVERIFY(store.SaveDiary().ok());
        QVERIFY(!store.isModified());
        DiaryStore again(folder);
        QVERIFY(again.load().ok());
        QCOMPARE(again.EntryCount(), 4);
    }

    // Disk full: the child may write no file longer than 4 KB.
    void diskFull() {
        QTemporaryDir dir;
        DiaryStore store(dir.path());
        store.load();
        diaryfixture::fill(store, 3, QStringLiteral("A"));
        QVERIFY(store.SaveDiary().ok());
        const QByteArray before = readAll(diaryPath(dir));

        QProcess child;
        // DIARY_SAVE_CHILD is a macro holding the path of the child program. The child adds one
        // entry of 20000 characters, so its file can't fit in 4096 bytes.
        child.start(QStringLiteral(DIARY_SAVE_CHILD),
                    {QStringLiteral("limit"), dir.path(), QStringLiteral("4096")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        // The child ignores the signal for an exceeded size limit, so the write fails with an
        // error it can report instead of ending the process. It still holds four entries, the
        // three from the file and its own, and counts them as unsaved.
        QVERIFY2(
            out.startsWith(QStringLiteral("status=%1 modified=1 count=4\n").arg(int(SaveStatus::Failed))),
            qPrintable(out));
        // The old diary is untouched and the partly written file is gone.
        QCOMPARE(readAll(diaryPath(dir)), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Diary.data"});
    }

    // A save killed at any moment leaves the old file or the new one, whole. The child saves two
    // versions in turn; the kills are spread over one period of its cycle, most of which is the save.
    void killedSave() {
        const int entries = 300;
        // The child must fill its diary just as here, with the same entry count, the letters A and
        // B and a padding of 2000, or the comparison of bytes below could not match.
        QByteArray versionA, versionB;
        {
            QTemporaryDir reference;
            DiaryStore store(reference.path());
            store.load();
            diaryfixture::fill(store, entries, QStringLiteral("A"), 2000);
            QVERIFY(store.SaveDiary().ok());
            versionA = readAll(diaryPath(reference));
            diaryfixture::fill(store, entries, QStringLiteral("B"), 2000);
            QVERIFY(store.SaveDiary().ok());
            versionB = readAll(diaryPath(reference));
        }
        QVERIFY(versionA != versionB);

        QTemporaryDir dir;
        const int kills = 12;
        int sawA = 0, sawB = 0;
        for (int k = 0; k < kills; ++k) {
            QProcess child;
            child.start(QStringLiteral(DIARY_SAVE_CHILD),
                        {QStringLiteral("cycle"), dir.path(), kestrova::bareText(std::int32_t(entries))});
            QVERIFY(child.waitForStarted());
            QElapsedTimer period;
            // The first "saved" line starts the clock and the second stops the wait, so the time
            // between them is one round of filling and saving. The child's start and its first
            // load are not part of it.
            for (int saves = 0; saves < 2; ++saves) {
                // Output can arrive in pieces, so reading goes on until a whole line is there. A
                // child that stays silent for a minute fails the test.
                while (!child.canReadLine())
                    QVERIFY2(child.waitForReadyRead(60000), "the child stopped saving");
                child.readLine();
                if (saves == 0) period.start();
            }
            // The kills step through the next round in twelfths: k = 0 strikes at once, k = 6
            // halfway and k = 11 shortly before its end.
            QThread::msleep(static_cast<unsigned long>(period.elapsed() * k / kills));
            child.kill();
            QVERIFY(child.waitForFinished(10000));

            const QByteArray bytes = readAll(diaryPath(dir));
            // The child was killed after saving A and then B, while it worked on the next A. B on
            // disk is thus normally the older version and A the newer, but any mixture or cut-off
            // file is a failure.
            QVERIFY2(bytes == versionA || bytes == versionB, qPrintable(QStringLiteral("kill %1").arg(k)));
            (bytes == versionA ? sawA : sawB) += 1;
            // The file must also load whole with whatever the killed save left beside it.
            DiaryStore check(dir.path());
            QCOMPARE(check.load().status, LoadStatus::Loaded);
            QCOMPARE(check.EntryCount(), entries);
        }
        // How often each version was found depends on timing, so it is reported and not checked.
        qInfo("killed saves left the newer version %d times, the older %d times", sawA, sawB);
    }

    // Events handed over by the scrambler cannot start a second save or reload the entries, and a
    // change made meanwhile is not counted as saved.
    void noSaveInsideSave() {
        QTemporaryDir dir;
        DiaryStore store(dir.path());
        store.load();
        // 100 entries of 20000 characters make two million to scramble, to keep the save busy long
        // enough to hand over events. The years differ for each entry, so no date repeats.
        const QString longText(20000, u'w');
        for (int i = 1; i <= 100; ++i)
            store.StoreEntry(std::int16_t(1 + i % 28), 1, std::int16_t(1900 + i), QStringLiteral("t"),
                             longText);

        bool ran = false;
        DiarySaveResult inner;
        DiaryLoadResult innerLoad;
        // The queued call does not run here but when events are next handed over, which is meant
        // to happen inside the SaveDiary() below.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                ran = true;
                inner = store.SaveDiary();
                innerLoad = store.load();
                store.StoreEntry(1, 1, 2100, QStringLiteral("during the save"), QString());
            },
            Qt::QueuedConnection);
        const DiarySaveResult outer = store.SaveDiary();
        QVERIFY(outer.ok());
        // The answer is noted before the pending events are sent. Sending them matters even when
        // the test is then skipped: the queued call refers to local variables and must not run
        // after they are gone.
        const bool ranDuringSave = ran;
        QCoreApplication::sendPostedEvents();
        if (!ranDuringSave) QSKIP("the save was too quick to hand events over");
        QCOMPARE(inner.status, SaveStatus::Busy);
        QCOMPARE(innerLoad.status, LoadStatus::Busy);
        // The inner save and load were turned away as busy, but the new entry was accepted, making
        // 101.
        QCOMPARE(store.EntryCount(), 101);
        QVERIFY(store.isModified());
        // The file holds the 100 entries the save began with, so the store has to stay modified
        // until the next save writes the 101st.
        QCOMPARE(fileValues(diaryPath(dir)).value(0), QStringLiteral("100"));
        QVERIFY(store.SaveDiary().ok());
        QCOMPARE(fileValues(diaryPath(dir)).value(0), QStringLiteral("101"));
    }

    // The handler is called for a load and for each real change, not for a save or for a call that
    // changes nothing. The count runs 1 after the load, 2 after the first entry and 3 after the
    // deletion.
    void changeTracking() {
        QTemporaryDir dir;
        DiaryStore store(dir.path());
        int calls = 0;
        store.setChangedHandler([&] { ++calls; });
        store.load();
        QCOMPARE(calls, 1);
        QVERIFY(!store.isModified());
        store.StoreEntry(1, 1, 2001, QStringLiteral("a"), QString());
        QCOMPARE(calls, 2);
        QVERIFY(store.isModified());
        QVERIFY(store.SaveDiary().ok());
        QVERIFY(!store.isModified());
        // Neither call changes anything: the first repeats the stored entry, the second would
        // delete a date that has none. So no call is made, and the saved state stands.
        store.StoreEntry(1, 1, 2001, QStringLiteral("a"), QString());
        store.StoreEntry(2, 1, 2001, QString(), QString());
        QCOMPARE(calls, 2);
        QVERIFY(!store.isModified());
        QVERIFY(store.DeleteEntry(1));
        QCOMPARE(calls, 3);
        QVERIFY(store.isModified());
        // The entry is gone already, so the same number is now out of range.
        QVERIFY(!store.DeleteEntry(1));
        QCOMPARE(calls, 3);
    }

    void fullDiary() {
        // The file is built line by line, the count and then five lines for each entry, the last
        // two being empty title and text. Loading it shows that the largest count is still
        // accepted.
        QStringList values{kestrova::bareText(std::int32_t(DiaryStore::MaxEntries))};
        for (int i = 0; i < DiaryStore::MaxEntries; ++i) {
            std::int16_t d, m, y;
            diaryfixture::dateOf(i, d, m, y);
            values << kestrova::signedText(d) << kestrova::signedText(m) << kestrova::signedText(y)
                   << QString() << QString();
        }
        QTemporaryDir dir;
        writeAll(diaryPath(dir), scrambledFile(values));
        DiaryStore store(dir.path());
        QCOMPARE(store.load().status, LoadStatus::Loaded);
        QCOMPARE(store.EntryCount(), DiaryStore::MaxEntries);
        // A new date is refused with a reason once the diary is full.
        const DiaryStoreResult r = store.StoreEntry(1, 1, 2200, QStringLiteral("one too many"), QString());
        QCOMPARE(r.change, Change::Refused);
        QVERIFY(!r.reason.isEmpty());
        // The fixture's date for i = 0 is 1/1/1950, so this is entry 1. Replacing needs no room
        // and must go on working in a full diary.
        QCOMPARE(store.StoreEntry(1, 1, 1950, QStringLiteral("still changes"), QString()).change,
                 Change::Replaced);
        QCOMPARE(store.EntryCount(), DiaryStore::MaxEntries);
    }
};

// The application made here has no windows, but it gives the child processes and the queued call
// the event handling they need.
QTEST_GUILESS_MAIN(DiaryStoreTest)
#include "tst_diarystore.moc"
