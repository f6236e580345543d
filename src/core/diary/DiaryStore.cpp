#include "core/diary/DiaryStore.h"

#include "core/shell/Class1.h"
#include "core/shell/Cp1252.h"
#include "core/shell/Fault.h"
#include "core/shell/NumberText.h"
#include "core/shell/Paths.h"
#include "core/shell/ScopedValue.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <sys/stat.h>

namespace kestrova {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
// Stands for a line break inside an entry's text, so that the text takes exactly one line of the
// file.
const QString kBreakMark = QStringLiteral("<BR>");

bool exists(const QString& path) {
    const QFileInfo info(path);
    // For a link whose target is gone, exists() is false, so the link itself is asked about too;
    // otherwise its name would seem free.
    return info.exists() || info.isSymLink();
}

// What stands at `path` when it is not a plain file that the diary may read and replace: links are
// not followed, so a save never writes through one to a file outside the program folder. Empty for
// a plain file of a sane size, or when nothing is there.
QString oddFileKind(const QString& path) {
    struct stat st {};
    // When lstat fails nothing odd is reported, and the later existence test or opening decides
    // what happens.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return QString();
    if (S_ISREG(st.st_mode))
        return st.st_size > DiaryStore::MaxFileBytes ? QStringLiteral("a file of more than 64 MB")
                                                     : QString();
    if (S_ISLNK(st.st_mode)) return QStringLiteral("a link to another file");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("a named pipe");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("a device");
    return QStringLiteral("not a plain file");
}

// An interrupted save can leave its temporary beside the file: the file's name, a dot and six
// letters or digits. Only plain files of that pattern go.
void removeStaleTemporaries(const QString& path) {
    // The name is escaped and the pattern anchored at both ends. For "x.dat" it takes
    // "x.dat.a1B2c3" but not "x.dat.bak" or "x.dat.bak.2", so the kept copies stay.
    const QFileInfo info(path);
    const QRegularExpression pattern(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())),
        QRegularExpression::CaseInsensitiveOption);
    const QDir folder = info.dir();
    for (const QString& name :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!pattern.match(name).hasMatch()) continue;
        const QString candidate = folder.filePath(name);
        struct stat st {};
        // The entry is looked at again just before removal, without following links, so only a
        // plain file is deleted.
        if (::lstat(QFile::encodeName(candidate).constData(), &st) == 0 && S_ISREG(st.st_mode))
            QFile::remove(candidate);
    }
}

// Lines end at CR LF or at a lone CR; a lone LF belongs to its line. A last line without a line end
// counts; nothing after the last line end does. The lines share the bytes of `bytes`.
QByteArrayList splitLines(const QByteArray& bytes) {
    // For "a", CR LF, "b", CR, "c" the result is the three lines a, b and c. The list owns no
    // bytes, so the source array must outlive it and stay unchanged.
    QByteArrayList lines;
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] != '\r') continue;
        lines.append(QByteArray::fromRawData(data + start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise become the first character of
        // the next line.
        if (i + 1 < n && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(QByteArray::fromRawData(data + start, n - start));
    return lines;
}

QString unscrambled(const QByteArray& line) {
    const QByteArray plain = Class1::UnscrambleText(line);
    // The string starts with undefined contents, so the loop has to write all its characters: one
    // for each byte.
    QString text(plain.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < plain.size(); ++i)
        out[i] = cp1252Char(static_cast<unsigned char>(plain[i]));
    return text;
}

QString unscrambledText(const QByteArray& line) {
    QString text = unscrambled(line);
    // Only entry texts go through here. Titles are read without this replacement, just as they are
    // written without the opposite one.
    if (text.contains(kBreakMark)) text.replace(kBreakMark, kLineBreak);
    return text;
}

// A whole number as the writer writes it: blanks, an optional "-" (only when signed), digits, blanks.
bool readWholeLine(const QString& s, bool allowSign, int low, int high, int& value) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s[i] == u' ')
        ++i;
    bool negative = false;
    if (allowSign && i < n && s[i] == u'-') {
        negative = true;
        ++i;
    }
    const qsizetype digitsStart = i;
    long long v = 0;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') {
        v = v * 10 + (s[i].unicode() - u'0');
        // Stops at once above 100000, whatever the upper limit is, so a long run of digits cannot
        // overflow the sum.
        if (v > 100000) return false;
        ++i;
    }
    // At least one digit must follow directly: "-" alone and "- 5" are refused, and so is "-5"
    // where no sign is allowed.
    if (i == digitsStart) return false;
    while (i < n && s[i] == u' ')
        ++i;
    // Anything left after the closing blanks refuses the line, so "12a" is no whole number while "
    // 12 " is 12.
    if (i != n) return false;
    if (negative) v = -v;
    if (v < low || v > high) return false;
    value = int(v);
    return true;
}

// A day, month or year line. One that is not a plain whole number is read as the leading number,
// rounded, or 0 when that does not fit 16 bits.
std::int16_t dateField(const QString& s, bool& wellFormed) {
    int v = 0;
    wellFormed = readWholeLine(s, true, -32768, 32767, v);
    if (wellFormed) return std::int16_t(v);
    try {
        // A line such as "12a" still gives 12, but the flag stays false so that the caller can
        // report it. A number too large for 16 bits faults in the conversion and ends as 0.
        return toInt16(readLeading(s));
    } catch (const Fault&) {
        return 0;
    }
}

// Reads the lines after the count line into entries, remembering the first fault.
class Reader {
public:
    // Keeps references only, so the lines, the bytes they share, the list and the result must all
    // live until read() returns.
    Reader(const QByteArrayList& lines, QList<DiaryEntry>& entries, DiaryLoadResult& result)
        : lines_(lines), entries_(entries), result_(result) {}

    void read() {
        if (lines_.isEmpty()) return fault(1, QStringLiteral("The diary file is empty."));
        int announced = 0;
        // The count takes no sign and may not exceed the largest number of entries, so a broken
        // first line cannot announce an endless loop.
        if (!readWholeLine(unscrambled(lines_[0]), false, 0, DiaryStore::MaxEntries, announced)) {
            fault(1, QStringLiteral("The first line of the diary file does not give the number of entries."));
            return readWithoutCount();
        }
        const qsizetype n = lines_.size();
        for (int k = 0; k < announced; ++k) {
            // Entries start at indexes 1, 6, 11 and so on, each holding day, month, year, title
            // and text.
            const qsizetype base = 1 + qsizetype(k) * 5;
            // Without all three date lines there is no entry. One with a date but no title or text
            // line is still kept, with the absent part empty.
            if (base + 2 >= n) break;
            DiaryEntry e;
            // Not strict: a bad date line is recorded as a fault, yet the entry stays, so as much
            // as possible is recovered.
            readDate(base, e, false);
            if (base + 3 < n) e.Title = unscrambled(lines_[base + 3]);
            if (base + 4 < n) e.Text = unscrambledText(lines_[base + 4]);
            entries_.append(e);
            if (base + 4 >= n) break;
        }
        const qsizetype needed = 1 + qsizetype(announced) * 5;
        if (n < needed)
            fault(int(n + 1),
                  QStringLiteral("The diary file holds only %1 of the %2 entries it announces.")
                      .arg(bareText(std::int32_t(entries_.size())), bareText(std::int32_t(announced))));
        else if (n > needed)
            fault(int(needed + 1), QStringLiteral("The diary file holds more lines than its %1 entries take.")
                                       .arg(bareText(std::int32_t(announced))));
    }

private:
    // Without a count, a group of lines is taken as an entry only while its date lines are plain
    // numbers: a foreign file or one scrambled with another key then gives no entries.
    void readWithoutCount() {
        const qsizetype n = lines_.size();
        for (qsizetype base = 1; base + 2 < n && entries_.size() < DiaryStore::MaxEntries; base += 5) {
            DiaryEntry e;
            // Stops at the first group with an odd date line; the entries gathered before it
            // remain.
            if (!readDate(base, e, true)) return;
            if (base + 3 < n) e.Title = unscrambled(lines_[base + 3]);
            if (base + 4 < n) e.Text = unscrambledText(lines_[base + 4]);
            entries_.append(e);
        }
    }

    bool readDate(qsizetype base, DiaryEntry& e, bool strict) {
        std::int16_t* fields[3] = {&e.Day, &e.Month, &e.Year};
        for (int j = 0; j < 3; ++j) {
            bool wellFormed = true;
            const std::int16_t v = dateField(unscrambled(lines_[base + j]), wellFormed);
            if (!wellFormed) {
                if (strict) return false;
                // Indexes count from 0 and reported lines from 1, hence the + 1.
                fault(int(base + j + 1),
                      QStringLiteral("Line %1 of the diary file is not a day, month or year.")
                          .arg(bareText(std::int32_t(base + j + 1))));
            }
            *fields[j] = v;
        }
        return true;
    }

    void fault(int line, const QString& reason) {
        // Later faults often follow from the first one, so only the first line and reason are
        // kept.
        if (result_.status == DiaryLoadResult::Status::Damaged) return;
        result_.status = DiaryLoadResult::Status::Damaged;
        result_.line = line;
        result_.reason = reason;
    }

    const QByteArrayList& lines_;
    QList<DiaryEntry>& entries_;
    DiaryLoadResult& result_;
};

// The scrambled line. A character that would scramble to CR would end the line early when read;
// it is written as "?" instead (or as a blank where "?" itself would give CR).
QByteArray scrambledLine(QByteArray plain, bool& replaced) {
    QByteArray s = Class1::ScrambleText(plain);
    for (const char substitute : {'?', ' '}) {
        if (!s.contains('\r')) break;
        // A CR at position p is cured by changing the plain character at p, which relies on the
        // scrambler keeping every character in its place and the length unchanged.
        for (qsizetype p = 0; p < s.size(); ++p)
            if (s[p] == '\r') plain[p] = substitute;
        s = Class1::ScrambleText(plain);
        // Set but never cleared here, so one flag can gather the replacements of all lines of a
        // save.
        replaced = true;
    }
    return s;
}

// A free name beside the file for the copy kept of it.
QString backupName(const QString& path) {
    // Tries ".bak", then ".bak.2" up to ".bak.999". An empty result means that all are taken, and
    // the caller then refuses to replace the file.
    const QString first = path + QStringLiteral(".bak");
    if (!exists(first)) return first;
    for (int i = 2; i < 1000; ++i) {
        const QString candidate = first + u'.' + bareText(std::int32_t(i));
        if (!exists(candidate)) return candidate;
    }
    return QString();
}

} // namespace

DiaryStore::DiaryStore(QString programFolder) : folder_(std::move(programFolder)) {
    // "/data//" becomes "/data", while "/" alone is kept because it names the root folder.
    while (folder_.size() > 1 && folder_.endsWith(u'/'))
        folder_.chop(1);
}

QString DiaryStore::filePath() const {
    // An empty folder gives the bare name, relative to the working directory; the root gets no
    // second slash.
    const QString path = folder_.isEmpty()                ? fileName()
                         : folder_ == QStringLiteral("/") ? folder_ + fileName()
                                                          : folder_ + u'/' + fileName();
    return resolvePathIgnoringCase(path);
}

const DiaryEntry& DiaryStore::entry(int number) const {
    // Entry numbers start at 1, so number n lies at index n - 1. The reference returned may not be
    // kept across a change to the list.
    if (number < 1 || number > EntryCount())
        throw Fault(Fault::Kind::Subscript, "diary entry " + std::to_string(number) + " does not exist");
    return entries_[number - 1];
}

void DiaryStore::changed() {
    // The revision rises before the callback runs, so a listener already sees the new state.
    ++revision_;
    if (changed_) changed_();
}

bool DiaryStore::needsConsentToSave() const {
    // Consent matters only while a file is there to be lost; once it has been moved away, a save
    // may go ahead.
    return fileUnread_ && exists(filePath());
}

QString DiaryStore::storableText(const QString& text, bool* replaced) {
    QString out;
    out.reserve(text.size());
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const int code = cp1252Code(c);
        // Characters without a code in the code page and the codes 14 to 31 are replaced. Tab, LF
        // and CR are below 14 and pass, so line breaks in a text survive.
        if (code >= 0 && (code < 14 || code > 31)) {
            out.append(c);
            continue;
        }
        // One "?" for a character outside the basic plane, not one for each half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out.append(u'?');
        any = true;
    }
    // The caller may pass null when it does not need to know.
    if (replaced) *replaced = any;
    return out;
}

DiaryLoadResult DiaryStore::load() {
    DiaryLoadResult result;
    // A load in the middle of a save would swap the entries while they are being written.
    if (saving_) {
        result.status = DiaryLoadResult::Status::Busy;
        result.reason = QStringLiteral("The diary is being saved.");
        return result;
    }
    const QString path = filePath();
    removeStaleTemporaries(path);
    if (const QString odd = oddFileKind(path); !odd.isEmpty()) {
        // Nothing is read and nothing replaced: the entries in memory stay as they are.
        result.status = DiaryLoadResult::Status::NotAFile;
        result.reason =
            QStringLiteral("\"%1\" is %2, not a diary file: it was not read, and the diary will not "
                           "replace it. Move it out of the program folder to use the diary file.")
                .arg(path, odd);
        // The mark outlasts this call: if a plain file later takes the odd one's place, saving
        // over it still needs consent.
        fileUnread_ = true;
        backupPath_.clear();
        return result;
    }
    QList<DiaryEntry> loaded;
    if (!exists(path)) {
        result.status = DiaryLoadResult::Status::NoFile;
        result.reason = QStringLiteral("There is no diary file yet.");
    } else {
        QFile file(path);
        QByteArray bytes;
        bool read = file.open(QIODevice::ReadOnly);
        if (read) {
            // Asking for one byte above the limit shows a file that has grown past it since its
            // size was checked, without reading all of it.
            bytes = file.read(MaxFileBytes + 1);
            read = file.error() == QFileDevice::NoError && bytes.size() <= MaxFileBytes;
        }
        if (!read) {
            result.status = DiaryLoadResult::Status::Unreadable;
            result.reason =
                QStringLiteral("The diary file \"%1\" could not be read: %2.").arg(path, file.errorString());
        } else {
            // The temporary list of lines lives until the end of this statement, and the bytes
            // until the end of the block, as the reader needs.
            Reader(splitLines(bytes), loaded, result).read();
        }
    }
    // An unreadable or absent file leaves the diary empty; a damaged one leaves what could be
    // recovered.
    entries_ = std::move(loaded);
    fileUnread_ = !result.ok();
    backupPath_.clear();
    // The state just loaded counts as saved, although its revision is new.
    savedRevision_ = ++revision_;
    if (changed_) changed_();
    return result;
}

DiarySaveResult DiaryStore::SaveDiary(SaveMode mode) {
    DiarySaveResult result;
    if (saving_) {
        result.status = DiarySaveResult::Status::Busy;
        result.reason = QStringLiteral("The diary is already being saved.");
        return result;
    }
    // The scrambler hands pending events over; none of them may start another save.
    const ScopedValue<bool> guard(saving_, true);
    const QString path = filePath();
    if (const QString odd = oddFileKind(path); !odd.isEmpty()) {
        result.status = DiarySaveResult::Status::Failed;
        result.reason =
            QStringLiteral("The diary was not saved: \"%1\" is %2, and the diary replaces only a plain "
                           "file of its own in the program folder. Move it away, then save again.")
                .arg(path, odd);
        return result;
    }

    if (needsConsentToSave()) {
        if (mode != SaveMode::ReplaceUnreadFile) {
            result.status = DiarySaveResult::Status::NeedsConsent;
            result.reason =
                QStringLiteral("The diary file could not be read completely; saving now would replace it.");
            return result;
        }
        if (backupPath_.isEmpty()) {
            const QString copy = backupName(path);
            QString why = QStringLiteral("no free name for the copy");
            bool ok = !copy.isEmpty();
            if (ok) {
                QFile original(path);
                QByteArray bytes;
                ok = original.open(QIODevice::ReadOnly);
                if (ok) {
                    bytes = original.readAll();
                    ok = original.error() == QFileDevice::NoError;
                }
                why = original.errorString();
                if (ok) {
                    QSaveFile backup(copy);
                    ok = backup.open(QIODevice::WriteOnly) && backup.write(bytes) == bytes.size() &&
                         backup.commit();
                    why = backup.errorString();
                }
            }
            if (!ok) {
                result.status = DiarySaveResult::Status::Failed;
                result.reason =
                    QStringLiteral(
                        "The diary file \"%1\" was not replaced, because no copy of it could be kept: %2.")
                        .arg(path, why);
                return result;
            }
            backupPath_ = copy;
        }
        result.backupPath = backupPath_;
    }

    // The snapshot is taken before the first yield, so what is written is the diary of this moment.
    const std::uint64_t snapshot = revision_;
    QByteArrayList plain;
    plain.reserve(1 + entries_.size() * 5);
    plain.append(toCp1252(bareText(std::int32_t(entries_.size()))));
    for (const DiaryEntry& e : entries_) {
        plain.append(toCp1252(signedText(e.Day)));
        plain.append(toCp1252(signedText(e.Month)));
        plain.append(toCp1252(signedText(e.Year)));
        plain.append(toCp1252(e.Title));
        plain.append(toCp1252(QString(e.Text).replace(kLineBreak, kBreakMark)));
    }
    qsizetype size = 0;
    for (const QByteArray& line : plain)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QByteArray& line : plain) {
        bytes += scrambledLine(line, result.replacedCharacters);
        bytes += "\r\n";
    }

    if (bytes.size() > MaxFileBytes) {
        result.status = DiarySaveResult::Status::Failed;
        result.reason =
            QStringLiteral("The diary was not saved: it has grown larger than 64 MB, more than a "
                           "diary file may hold. Shorten or delete some entries, then save again.");
        return result;
    }

    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) ok = file.write(bytes) == bytes.size();
    if (ok) ok = file.commit();
    if (!ok) {
        result.status = DiarySaveResult::Status::Failed;
        result.reason =
            QStringLiteral("The diary could not be saved to \"%1\": %2.").arg(path, file.errorString());
        return result;
    }
    savedRevision_ = snapshot;
    fileUnread_ = false;
    backupPath_.clear();
    removeStaleTemporaries(path);
    return result;
}

DiaryStoreResult DiaryStore::StoreEntry(std::int16_t d, std::int16_t m, std::int16_t y, const QString& title,
                                        const QString& text) {
    DiaryStoreResult result;
    bool titleReplaced = false, textReplaced = false;
    // Both texts are converted before comparing, because the stored ones have been converted as
    // well; otherwise a replaced character would look like a change each time.
    const QString t = storableText(title, &titleReplaced);
    const QString x = storableText(text, &textReplaced);
    result.replacedCharacters = titleReplaced || textReplaced;
    const bool blank = trimBlanks(t).isEmpty() && trimBlanks(x).isEmpty();

    bool any = false;
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        DiaryEntry& e = entries_[i];
        if (e.Day != d || e.Month != m || e.Year != y) continue;
        // Storing blanks deletes the first entry of the date. Returning at once matters, as the
        // removal has shifted the later indexes.
        if (blank) {
            entries_.removeAt(i);
            result.change = DiaryStoreResult::Change::Deleted;
            result.number = int(i + 1);
            changed();
            return result;
        }
        // Reports the first entry of the date, though the new title and text go to all entries
        // that share it.
        if (result.number == 0) result.number = int(i + 1);
        if (e.Title != t || e.Text != x) {
            e.Title = t;
            e.Text = x;
            any = true;
        }
    }
    // Numbers start at 1, so 0 means that no entry has this date. Storing equal texts leaves the
    // revision alone and calls no listener.
    if (result.number != 0) {
        result.change = any ? DiaryStoreResult::Change::Replaced : DiaryStoreResult::Change::Unchanged;
        if (any) changed();
        return result;
    }
    // Nothing to delete and nothing to add, so the result goes back with no number.
    if (blank) return result;
    // The reader refuses a larger count, so the limit also keeps the saved file readable. Existing
    // entries can still be changed when the diary is full.
    if (entries_.size() >= MaxEntries) {
        result.change = DiaryStoreResult::Change::Refused;
        result.reason = QStringLiteral("The diary cannot hold more than %1 entries.")
                            .arg(bareText(std::int32_t(MaxEntries)));
        return result;
    }
    entries_.append(DiaryEntry{d, m, y, trimBlanks(t), trimBlanks(x)});
    result.change = DiaryStoreResult::Change::Added;
    result.number = int(entries_.size());
    changed();
    return result;
}

bool DiaryStore::DeleteEntry(int number) {
    // A wrong number gives false here, where entry() would throw. After a deletion all later
    // entries move down by one, so numbers held elsewhere must be fetched again.
    if (number < 1 || number > EntryCount()) return false;
    entries_.removeAt(number - 1);
    changed();
    return true;
}

QList<int> DiaryStore::entryNumbersOf(std::int16_t d, std::int16_t m, std::int16_t y) const {
    QList<int> numbers;
    // Numbers come out in rising order, and the list is empty when the date has no entry.
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const DiaryEntry& e = entries_[i];
        if (e.Day == d && e.Month == m && e.Year == y) numbers.append(int(i + 1));
    }
    return numbers;
}

QString DiaryStore::listItem(int number) const {
    const DiaryEntry& e = entry(number);
    // Day 5, month 3, year 2004 and the title "Exam" give "5/3/2004  -  Exam".
    return bareText(e.Day) + u'/' + bareText(e.Month) + u'/' + bareText(e.Year) + QStringLiteral("  -  ") +
           e.Title;
}

QStringList DiaryStore::listItems() const {
    QStringList items;
    items.reserve(entries_.size());
    // Items follow the entry order, so the item at index 0 belongs to entry 1.
    for (int i = 1; i <= EntryCount(); ++i)
        items.append(listItem(i));
    return items;
}

} // namespace kestrova
