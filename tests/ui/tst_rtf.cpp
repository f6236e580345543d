// The rich-text reader of the lesson books.
#include "ui/text/RtfReader.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {
// The outer group stays open, so each body appended to this must bring its own closing brace. The
// colour table starts with an empty entry, which makes \cf1 red, \cf2 navy and \cf0 the automatic
// colour.
const QByteArray kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
    "{\\f1\\fswiss Arial;}{\\f2\\fmodern Courier New;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}";

// The blocks' texts joined with "|", with every character as the reader made it.
QString blocks(const QTextDocument& doc) {
    // An empty block adds an empty string, so "A||B" shows an empty paragraph in the middle.
    // toPlainText() would not do here, as it turns U+2028 and the no-break space into plain
    // characters.
    QStringList texts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        texts << b.text();
    return texts.join(u'|');
}

// The character format of the first character of `probe`.
QTextCharFormat formatOf(QTextDocument& doc, const QString& probe) {
    // The first match counts, so a probe must not occur earlier in the document as part of another
    // word.
    const QTextCursor found = doc.find(probe, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) return QTextCharFormat();
    QTextCursor c(&doc);
    // charFormat() describes the character before the cursor, hence the step of one past the start
    // of the match.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

QTextDocument* read(const QByteArray& rtf) {
    auto* doc = new QTextDocument;
    ui::readRtf(*doc, rtf, 12);
    return doc;
}
} // namespace

class TestRtf : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << kHeader + "Hello world}"
                               << "Hello world";
        // \par ends a paragraph, so two marks give two blocks and not a third, empty one.
        QTest::newRow("paragraphs, last mark opens none") << kHeader + "One\\par Two\\par\n}"
                                                          << "One|Two";
        QTest::newRow("empty paragraph kept") << kHeader + "A\\par\\par B}"
                                              << "A||B";
        QTest::newRow("source line ends ignored") << kHeader + "Hel\r\nlo\nworld}"
                                                  << "Helloworld";
        // \line stays within the block as U+2028, so no "|" appears. The space after a control
        // word only ends the word and is not text.
        QTest::newRow("line and tab") << kHeader + "a\\line b\\tab c}" << QStringLiteral("a\u2028b\tc");
        // Unlike a control word, an escaped symbol takes no delimiter, so the spaces after these
        // stay in the text.
        QTest::newRow("escapes") << kHeader + "\\\\ \\{ \\} a\\~b}" << QStringLiteral("\\ { } a\u00A0b");
        // Bytes 0x80 to 0x9F tell windows-1252 from Latin-1: 0x97 must become an em dash, not a
        // control character.
        QTest::newRow("windows-1252 hex") << kHeader + "x\\'b2 \\'97 \\'80\\'e9\\'93q\\'94}"
                                          << QStringLiteral("x\u00B2 \u2014 \u20AC\u00E9\u201Cq\u201D");
        QTest::newRow("raw 8-bit bytes")
            << kHeader + "caf\xe9 \x97 x\xb2}" << QStringLiteral("caf\u00E9 \u2014 x\u00B2");
        QTest::newRow("unicode skips one")
            << kHeader + "\\u8364?5 \\u-3?}" << QStringLiteral("\u20AC5 \uFFFD");
        // Inside the group "pi" is skipped and "x" stays. After it the count is one again, so only
        // "q" goes.
        QTest::newRow("uc2 skips two, groups restore it")
            << kHeader + "{\\uc2\\u960 pix}\\u960 qy}" << QStringLiteral("\u03C0x\u03C0y");
        QTest::newRow("uc0 skips none") << kHeader + "\\uc0\\u945 a}" << QStringLiteral("\u03B1a");
        // Three characters are due to be skipped, but the brace ends the skip at once, so both "b"
        // and "c" survive.
        QTest::newRow("skip stops at a brace") << kHeader + "\\uc3\\u946{b}c}" << QStringLiteral("\u03B2bc");
        QTest::newRow("named characters")
            << kHeader + "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}"
            << QStringLiteral("\u2014\u2013\u2022\u2018\u2019\u201C\u201D");
        // Known destinations such as \info and \pict vanish with their contents, and so does any
        // unknown one marked with \*, nested groups included.
        QTest::newRow("skipped destinations")
            << kHeader +
                   "{\\*\\generator Writer 1;}{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
                   "A{\\*\\unknownthing junk {nested}}B{\\pict\\pngblip 89504e47}C}"
            << "ABC";
        QTest::newRow("unknown words ignored") << kHeader + "\\foo12 \\bar a\\baz-3 b}"
                                               << "ab";
        // The five bytes after the delimiting space are "{}}\x". Read as RTF, their braces would
        // close the document before the "b".
        QTest::newRow("binary data skipped") << kHeader + "a\\bin5 {}}\\xb}"
                                             << "ab";
        QTest::newRow("text after the document") << kHeader + "in} out"
                                                 << "in";
        // The length of 4 is given because the data holds a zero byte, and the literal is split so
        // that "b" is not read as another hex digit of \x00.
        QTest::newRow("control codes dropped") << kHeader +
                                                      QByteArray("a\x01\x00"
                                                                 "b",
                                                                 4) +
                                                      "}"
                                               << "ab";
    }
    void text() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        // A failing QCOMPARE returns from the slot at once; the unique_ptr frees the document then
        // too.
        std::unique_ptr<QTextDocument> doc(read(rtf));
        QCOMPARE(blocks(*doc), text);
    }

    void characterFormats() {
        // Groups inherit and restore: "bita" is bold from the outer group and italic from its own,
        // while "ital" is no longer bold. The last group sets four properties so that \plain has
        // something to reset.
        std::unique_ptr<QTextDocument> doc(
            read(kHeader +
                 "norm {\\b bold{\\i bita}\\b0 pln}\\i ital\\i0 {\\ul under\\ulnone notul} "
                 "{\\f1 arial {\\f2 cour}} {\\cf1 red}{\\cf2 navy}\\cf0 auto {\\fs36 big} "
                 "x{\\super sup}{\\sub sub}{\\super hi\\nosupersub mid} {\\b\\i\\fs40\\f1 \\plain reset}}"));
        struct Expect {
            const char* probe;
            bool bold, italic, underline;
            const char* family;
            double points;
        };
        // \fs counts half points, so \fs36 gives 18 here.
        const Expect expect[] = {{"norm", false, false, false, "Times New Roman", 12},
                                 {"bold", true, false, false, "Times New Roman", 12},
                                 {"bita", true, true, false, "Times New Roman", 12},
                                 {"pln", false, false, false, "Times New Roman", 12},
                                 {"ital", false, true, false, "Times New Roman", 12},
                                 {"under", false, false, true, "Times New Roman", 12},
                                 {"notul", false, false, false, "Times New Roman", 12},
                                 {"arial", false, false, false, "Arial", 12},
                                 {"cour", false, false, false, "Courier New", 12},
                                 {"big", false, false, false, "Times New Roman", 18},
                                 {"reset", false, false, false, "Times New Roman", 12}};
        for (const Expect& e : expect) {
            const QTextCharFormat f = formatOf(*doc, e.probe);
            QVERIFY2(f.isValid(), e.probe);
            QCOMPARE(f.fontWeight() == QFont::Bold, e.bold);
            QCOMPARE(f.fontItalic(), e.italic);
            QCOMPARE(f.fontUnderline(), e.underline);
            // value(0) gives an empty string when no family is set, so that case fails the
            // comparison instead of reading past the list.
            QCOMPARE(f.fontFamilies().toStringList().value(0), QString(e.family));
            QCOMPARE(f.fontPointSize(), e.points);
        }
        QCOMPARE(formatOf(*doc, "red").foreground().color(), QColor(255, 0, 0));
        QCOMPARE(formatOf(*doc, "navy").foreground().color(), QColor(0, 0, 128));
        // Automatic colour means no foreground at all, not black, which leaves the choice to the
        // palette of whatever shows the text.
        QVERIFY(!formatOf(*doc, "auto").hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(!formatOf(*doc, "norm").hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(formatOf(*doc, "sup").verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatOf(*doc, "sub").verticalAlignment(), QTextCharFormat::AlignSubScript);
        QCOMPARE(formatOf(*doc, "hi").verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatOf(*doc, "mid").verticalAlignment(), QTextCharFormat::AlignNormal);
    }

    // The panose group inside an entry must not leak into the font name. \f9 follows \f1, so
    // Georgia for "c" shows that an unknown number returns to the default font and does not keep
    // Arial.
    void fontTableForms() {
        // Entries without groups of their own, a default font other than 0, and an unknown \f.
        std::unique_ptr<QTextDocument> doc(
            read("{\\rtf1\\deff3{\\fonttbl\\f1 Arial;\\f3\\fnil{\\*\\panose 0203}Georgia;}a\\f1 b\\f9 c}"));
        QCOMPARE(formatOf(*doc, "a").fontFamilies().toStringList().value(0), QString("Georgia"));
        QCOMPARE(formatOf(*doc, "b").fontFamilies().toStringList().value(0), QString("Arial"));
        QCOMPARE(formatOf(*doc, "c").fontFamilies().toStringList().value(0), QString("Georgia"));
    }

    void paragraphFormats() {
        // "G" has its \par inside the group, so it is centred, and the closing brace puts "after"
        // back to left.
        std::unique_ptr<QTextDocument> doc(read(kHeader + "\\qc C\\par\\qr R\\par\\qj J\\par\\pard L\\par"
                                                          "\\li720\\ri360\\fi-240\\sb120\\sa240 Ind\\par"
                                                          "{\\qc G\\par}after\\par\\qr Last\\par}"));
        QCOMPARE(blocks(*doc), "C|R|J|L|Ind|G|after|Last");
        const Qt::Alignment alignments[] = {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify,
                                            Qt::AlignLeft,    Qt::AlignLeft,  Qt::AlignHCenter,
                                            Qt::AlignLeft,    Qt::AlignRight};
        QTextBlock b = doc->begin();
        for (Qt::Alignment a : alignments) {
            // The mask drops the vertical bits, which alignment() may carry as well.
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, a);
            b = b.next();
        }
        const QTextBlockFormat ind = doc->findBlockByNumber(4).blockFormat();
        // 720 / 12 = 60; the other distances convert alike, and the negative \fi keeps its sign:
        // -240 / 12 = -20.
        QCOMPARE(ind.leftMargin(), 60.0); // twips at 12 per pixel
        QCOMPARE(ind.rightMargin(), 30.0);
        QCOMPARE(ind.textIndent(), -20.0);
        QCOMPARE(ind.topMargin(), 10.0);
        QCOMPARE(ind.bottomMargin(), 20.0);
        // The indents set after "L" must not reach back to it.
        QCOMPARE(doc->findBlockByNumber(3).blockFormat().leftMargin(), 0.0);
    }

    void notRtfIsPlainText_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rtf");
        QTest::newRow("plain lines") << QByteArray("Hello\r\nWorld\rthree\nfour") << "Hello|World|three|four"
                                     << false;
        QTest::newRow("braces in plain text") << QByteArray("{\\b not rtf}") << "{\\b not rtf}" << false;
        QTest::newRow("leading line break before rtf") << QByteArray("\r\n \t{\\rtf1 Hi}") << "Hi" << true;
        QTest::newRow("windows-1252 plain") << QByteArray("x\xb2") << QStringLiteral("x\u00B2") << false;
        QTest::newRow("empty") << QByteArray() << "" << false;
    }
    void notRtfIsPlainText() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(bool, rtf);
        QCOMPARE(ui::isRtf(content), rtf);
        QCOMPARE(ui::isRtf(QString::fromLatin1(content)), rtf);
        QTextDocument doc;
        doc.setPlainText("old content");
        ui::setRichOrPlainText(doc, content, 12);
        QCOMPARE(blocks(doc), text);
    }

    void malformedInput_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {\\b bold {\\i more") << "bold more";
        // The first closing brace already ends the document, so "b" is text after it.
        QTest::newRow("too many closes") << QByteArray("{\\rtf1 a}}}}b}") << "a";
        QTest::newRow("truncated hex") << QByteArray("{\\rtf1 a\\'4") << "a";
        // Only the \' is dropped; the two characters that are not hex digits stay as text.
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
        QTest::newRow("truncated word") << QByteArray("{\\rtf1 a\\") << "a";
        QTest::newRow("truncated unicode") << QByteArray("{\\rtf1 a\\u") << "a";
        QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999999999 a\\u99999999999 ?b"
                                                    "\\li-99999999999999 c\\uc999999999 \\u65 def\\par}")
                                      << "abcA";
        // A length beyond the end takes the rest of the input; in the next row a negative one
        // counts as zero and takes nothing.
        QTest::newRow("huge binary length") << QByteArray("{\\rtf1 a\\bin99999999999 bcd}") << "a";
        QTest::newRow("negative binary length") << QByteArray("{\\rtf1 a\\bin-5 bcd}") << "abcd";
        // 55357 is 0xD83D, a high surrogate. Followed by "x" it becomes U+FFFD; followed by 56832
        // (0xDE00) it forms U+1F600, although a fallback "?" stands between the halves.
        QTest::newRow("lone surrogate")
            << QByteArray("{\\rtf1 \\u55357?x\\u55357?\\u56832?}") << QStringLiteral("\uFFFDx\U0001F600");
        QTest::newRow("very long control word") << QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'q') + " b}"
                                                << "ab";
        // Recursion for each brace could exhaust the stack at this depth. " out" checks that the
        // levels are still counted correctly afterwards.
        QTest::newRow("very deep nesting")
            << QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + " out}"
            << "deep out";
        QTest::newRow("nothing but a header") << QByteArray("{\\rtf") << "";
    }
    void malformedInput() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        std::unique_ptr<QTextDocument> doc(read(rtf));
        QCOMPARE(blocks(*doc), text);
    }

    void noiseNeverBreaksTheReader() {
        // Random bytes, and a real document with random bytes changed, cut at random places.
        const QByteArray real =
            kHeader + "{\\b Title}\\par\\pard\\qc\\li720\\fs28 Some {\\i text} x\\'b2\\u8364?\\par}";
        QRandomGenerator random(20240611);
        for (int round = 0; round < 300; ++round) {
            QByteArray noise;
            if (round % 2 == 0) {
                noise = "{\\rtf1 ";
                const int n = random.bounded(4000);
                for (int i = 0; i < n; ++i) {
                    const char alphabet[] = "{}\\'*u0123456789-abfsparqc ;\x97\xb2\r\n";
                    noise.append(random.bounded(4) == 0 ? char(random.bounded(256))
                                                        : alphabet[random.bounded(int(sizeof alphabet) - 1)]);
                }
            } else {
                noise = real;
                for (int k = 0; k < 8; ++k)
                    noise[random.bounded(int(noise.size()))] = char(random.bounded(256));
                noise.truncate(random.bounded(int(noise.size())) + 1);
            }
            QTextDocument doc;
            ui::setRichOrPlainText(doc, noise, 12);
            QVERIFY(doc.blockCount() >= 1);
        }
    }
};

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
