// Reading lesson-book files, and the book tool that writes them from the sources in data/.
#include "BookLines.h"
#include "core/shell/Books.h"
#include "core/shell/Class1.h"
#include "ui/text/RtfReader.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using kestrova::BookJoin;

namespace {
// Creates missing folders on the way, and reports a short write as a failure. The file is closed
// when f goes out of scope, so callers can read it back at once.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty array, so callers that need
// content must check for that.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A book file from lines and what ends each of them.
QByteArray bookFile(const QList<QByteArray>& lines, const QList<QByteArray>& ends) {
    // Each line is scrambled on its own and its end is appended unscrambled, because the reader
    // has to find the ends before it can restore the lines. A missing entry in ends counts as no
    // line end.
    QByteArray file;
    for (qsizetype i = 0; i < lines.size(); ++i)
        file += Class1::ScrambleText(lines[i]) + ends.value(i);
    return file;
}

// The shipped books: source in data/, book file in the program folder.
struct Shipped {
    QString source, book;
    bool credits;
};
QList<Shipped> shippedBooks() {
    const QString data = QStringLiteral(KESTROVA_DATA_DIR);
    const QString program = QStringLiteral(KESTROVA_PROGRAM_DIR);
    // These three are listed by hand because their names or their way of joining lines do not
    // follow the pattern of the misc folder.
    QList<Shipped> books = {{data + "/start.rtf", program + "/start.book", false},
                            {data + "/start-page.rtf", program + "/start.htm", false},
                            {data + "/credits.txt", program + "/credits.book", true}};
    QDirIterator it(data + "/misc", {"*.rtf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Keeps the path below the data folder: data/misc/a/x.rtf becomes misc/a/x.rtf under the
        // program folder, and then x.book once the three letters of the extension are replaced.
        QString book = program + source.mid(data.size());
        book.chop(3);
        books.append({source, book + "book", false});
    }
    return books;
}
} // namespace

class TestBooks : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        // The key must be filled before anything is scrambled. Qt Test runs initTestCase ahead of
        // the other slots, so they can all rely on it.
        Class1::FillScrambleKey();
        QVERIFY(dir_.isValid());
    }

    void reading_data() {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QList<QByteArray>>("ends");
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QByteArray>("credits");
        using L = QList<QByteArray>;
        QTest::newRow("empty file") << L{} << L{} << QByteArray() << QByteArray();
        // Nothing drops the line ends, while CrLfBefore puts a CR LF ahead of each line, the first
        // included.
        QTest::newRow("no line end") << L{"{\\rtf1 only}"} << L{""} << QByteArray("{\\rtf1 only}")
                                     << QByteArray("\r\n{\\rtf1 only}");
        QTest::newRow("lines longer than the key")
            << L{"{\\rtf1 The first line of the book ", "and its second line}"} << L{"\r\n", "\r\n"}
            << QByteArray("{\\rtf1 The first line of the book and its second line}")
            << QByteArray("\r\n{\\rtf1 The first line of the book \r\nand its second line}");
        QTest::newRow("lone CR ends a line")
            << L{"one", "two"} << L{"\r", ""} << QByteArray("onetwo") << QByteArray("\r\none\r\ntwo");
        QTest::newRow("LF stays in the line") << L{"a\nb", "c\n"} << L{"\r\n", "\r\n"}
                                              << QByteArray("a\nbc\n") << QByteArray("\r\na\nb\r\nc\n");
        // The final line end closes the third line and does not open a fourth, so the credits form
        // has exactly three CR LF pairs.
        QTest::newRow("empty lines") << L{"", "x", ""} << L{"\r\n", "\r\n", "\r\n"} << QByteArray("x")
                                     << QByteArray("\r\n\r\nx\r\n");
        QTest::newRow("a lone CR is one empty line")
            << L{""} << L{"\r"} << QByteArray() << QByteArray("\r\n");
        // The line holds codes 10 and 13 as content, so a CR that was scrambled must not be taken
        // for a line end. Both expected values stay empty here and are filled in by reading().
        QTest::newRow("every code but 14..31") << L{[] {
            QByteArray s;
            for (int c = 0; c < 256; ++c)
                if (c < 14 || c > 31) s.append(char(c));
            return s;
        }()} << L{"\r\n"} << QByteArray() << QByteArray();
    }
    void reading() {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QList<QByteArray>, ends);
        QFETCH(QByteArray, book);
        QFETCH(QByteArray, credits);
        // Matches only a row that has lines but no expectations. The result is built for a single
        // line, with one CR LF in front.
        if (book.isEmpty() && credits.isEmpty() && !lines.isEmpty()) {
            book = lines.join();
            credits = "\r\n" + book;
        }
        const QString path = dir_.filePath("reading.book");
        QVERIFY(writeFile(path, bookFile(lines, ends)));
        // Comparing with an optional keeps an empty book, which is a valid result, apart from a
        // failed reading.
        QCOMPARE(kestrova::readLessonBook(path, BookJoin::Nothing), std::optional<QByteArray>(book));
        QCOMPARE(kestrova::readLessonBook(path, BookJoin::CrLfBefore), std::optional<QByteArray>(credits));
    }

    void failures() {
        QString error;
        QCOMPARE(kestrova::readLessonBook(dir_.filePath("missing.book"), BookJoin::Nothing, &error),
                 std::nullopt);
        QVERIFY(!error.isEmpty());
        QDir(dir_.path()).mkdir("folder.book");
        QCOMPARE(kestrova::readLessonBook(dir_.filePath("folder.book"), BookJoin::Nothing), std::nullopt);
        const QString locked = dir_.filePath("locked.book");
        QVERIFY(writeFile(locked, Class1::ScrambleText(QByteArray("x"))));
        QFile::setPermissions(locked, QFileDevice::Permissions());
        // An account such as root can open the file even with all permissions removed, and then no
        // failure could be observed.
        if (QFile(locked).open(QIODevice::ReadOnly))
            QSKIP("running with rights that ignore file permissions");
        QCOMPARE(kestrova::readLessonBook(locked, BookJoin::Nothing, &error), std::nullopt);
        QVERIFY(!error.isEmpty());
    }

    void namesIgnoreLetterCase() {
        QVERIFY(writeFile(dir_.filePath("Misc/Algebra/CH01.BOOK"), bookFile({"{\\rtf1 x}"}, {"\r\n"})));
        QCOMPARE(kestrova::readLessonBook(dir_.filePath("misc/algebra/ch01.book"), BookJoin::Nothing),
                 std::optional<QByteArray>("{\\rtf1 x}"));
    }

    void splittingRtf_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QList<QByteArray>>("pieces");
        using L = QList<QByteArray>;
        QTest::newRow("short stays whole") << QByteArray("{\\rtf1 Hi}") << 200 << L{"{\\rtf1 Hi}"};
        // The cut comes after the last blank that fits: "aaa " has 4 characters, and a fifth would
        // split the next word.
        QTest::newRow("after a blank") << QByteArray("aaa bbb ccc") << 5 << L{"aaa ", "bbb ", "ccc"};
        QTest::newRow("before a brace or backslash after text")
            << QByteArray("abcd{efgh}ij\\par") << 6 << L{"abcd", "{efgh", "}ij", "\\par"};
        // The first piece has 9 characters against a limit of 5, because the places before \b, \i
        // and the brace all follow a control word directly. The limit gives way when no permitted
        // cut fits.
        QTest::newRow("never right after a control word")
            << QByteArray("\\par\\b\\i{\\ul}") << 5 << L{"\\par\\b\\i{", "\\ul}"};
        QTest::newRow("the blank that ends a control word")
            << QByteArray("\\par Hello") << 6 << L{"\\par ", "Hello"};
        QTest::newRow("escaped characters stay whole")
            << QByteArray("ab\\\\cd\\{ef") << 3 << L{"ab", "\\\\cd", "\\{ef"};
        QTest::newRow("a long word stays whole")
            << QByteArray("abcdefghij klm") << 4 << L{"abcdefghij ", "klm"};
    }
    void splittingRtf() {
        QFETCH(QByteArray, source);
        QFETCH(int, maxLength);
        QFETCH(QList<QByteArray>, pieces);
        QCOMPARE(kestrova::booktool::splitRtfSource(source, maxLength), pieces);
    }

    void toolRefusesCodesThatScrambleToCr() {
        const QString source = dir_.filePath("bad.rtf");
        const QString output = dir_.filePath("bad.book");
        QVERIFY(writeFile(source, "{\\rtf1 line\nwith an escape \x1b code}"));
        QProcess tool;
        tool.start(QStringLiteral(KESTROVA_BOOKSCRAMBLE), {"book", source, output});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY(tool.readAllStandardError().contains("line 2, column 16: control code 27"));
        QVERIFY(!QFile::exists(output));
    }

    void shippedBooksReadBackAsTheirSources() {
        const QList<Shipped> books = shippedBooks();
        QVERIFY(books.size() >= 3 + 6);
        for (const Shipped& b : books) {
            const QByteArray source = readFile(b.source);
            QVERIFY2(!source.isEmpty(), qPrintable(b.source));
            QVERIFY2(kestrova::booktool::firstUnsafeCode(source) < 0, qPrintable(b.source));
            QByteArray expected = source;
            if (b.credits) {
                expected.clear();
                for (const QByteArray& line : kestrova::booktool::splitSourceLines(source))
                    expected += "\r\n" + line;
            } else {
                const QList<QByteArray> pieces = kestrova::booktool::splitRtfSource(source);
                QCOMPARE(pieces.join(), source);
                for (const QByteArray& piece : pieces)
                    QVERIFY2(piece.size() <= 200, piece.constData());
            }
            const QByteArray file = readFile(b.book);
            QVERIFY2(!file.isEmpty(), qPrintable(b.book));
            const auto content =
                kestrova::readLessonBook(b.book, b.credits ? BookJoin::CrLfBefore : BookJoin::Nothing);
            QVERIFY2(content == expected, qPrintable(b.book));
            QVERIFY2(ui::isRtf(*content), qPrintable(b.book));
            QTextDocument doc;
            ui::setRichOrPlainText(doc, *content);
            QVERIFY2(doc.toPlainText().size() > (b.credits ? 100 : 500), qPrintable(b.book));
            QVERIFY2(!doc.toPlainText().contains('\\') && !doc.toPlainText().contains('{'),
                     qPrintable(b.book));
        }
    }
};

QTEST_MAIN(TestBooks)
#include "tst_books.moc"
