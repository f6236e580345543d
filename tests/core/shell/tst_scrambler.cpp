// The scrambler of book and diary lines, and the chapter number of a file name.
#include "core/shell/Class1.h"
#include "core/shell/Cp1252.h"

#include <QCoreApplication>
#include <QtTest>

namespace {
// The codes wrap at 256, so allCodesFrom(250, 8) gives 250 to 255 and then 0 and 1. A length of
// 256 or more holds every code at least once.
QByteArray allCodesFrom(int first, int length) {
    QByteArray s;
    for (int i = 0; i < length; ++i)
        s.append(char((first + i) % 256));
    return s;
}

// Counts the user events that reach it. As postEvent only queues an event, the count rises when
// something works the queue off, which makes a yield inside ScrambleText visible.
class EventCounter : public QObject {
public:
    int seen = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++seen;
        return true;
    }
};
} // namespace

class TestScrambler : public QObject {
    Q_OBJECT
private slots:
    // The scrambling slots below read the key, so it is filled here, in the slot QtTest calls
    // before the others.
    void initTestCase() { Class1::FillScrambleKey(); }

    void keyKeepsEveryCodeAndLineEnds() {
        // Entry + offset in 238..255: total over 0..255, and only 14..31 can become a carriage return.
        for (int k = 1; k <= 12; ++k) {
            // Key entries count from 1. With the code added modulo 256, a shift of 238 takes 31 to
            // 269 - 256 = 13, and a shift of 255 takes 14 to the same 13, which gives the range
            // named above.
            const int shift = Class1::ScrambleKey(k) + Class1::scrambleOffset();
            QVERIFY2(shift >= 238 && shift <= 255, qPrintable(QString::number(k)));
        }
    }

    void roundTripsEveryCodeAtEveryPosition() {
        // Each code visits all twelve key entries, in lines longer than twelve characters.
        for (int first = 0; first < 256; first += 7) {
            // The step of 7 shares no factor with 12, so as first grows a code's position runs
            // through all twelve remainders.
            const QByteArray s = allCodesFrom(first, 256 + 11);
            const QByteArray scrambled = Class1::ScrambleText(s);
            QCOMPARE(scrambled.size(), s.size());
            QVERIFY(scrambled != s);
            QCOMPARE(Class1::UnscrambleText(scrambled), s);
        }
        QCOMPARE(Class1::ScrambleText(QByteArray()), QByteArray());
        QCOMPARE(Class1::UnscrambleText(QByteArray()), QByteArray());
    }

    void noScrambledCarriageReturnOutsideControlCodes() {
        for (int position = 1; position <= 12; ++position) {
            for (int code = 0; code < 256; ++code) {
                // The tested code stands last, so it meets the key entry of its own position. The
                // filler before it is not looked at.
                QByteArray s(position, 'x');
                s[position - 1] = char(code);
                const bool isCr = static_cast<unsigned char>(Class1::ScrambleText(s)[position - 1]) == 13;
                QVERIFY2(isCr == false || (code >= 14 && code <= 31),
                         qPrintable(QStringLiteral("code %1 at %2").arg(code).arg(position)));
            }
        }
    }

    void positionCountRestartsOnEveryLine() {
        const QByteArray a = "The first line, longer than twelve";
        const QByteArray b = "second";
        // Thirteen equal characters: position 13 uses the key entry of position 1.
        const QByteArray same = Class1::ScrambleText(QByteArray(13, 'A'));
        QCOMPARE(same[12], same[0]);
        QVERIFY(same[1] != same[0]);
        // A line reads back only by itself, never as a part of a longer text.
        QCOMPARE(Class1::UnscrambleText(Class1::ScrambleText(b)), b);
        // The text a has 34 characters, so in the joined text b starts at position 35, which uses
        // key entry 11, while b was scrambled from entry 1.
        QVERIFY(Class1::UnscrambleText(Class1::ScrambleText(a) + Class1::ScrambleText(b)) != a + b);
    }

    void textsGoThroughWindows1252() {
        const QString s = QStringLiteral("x\u00B2 \u2014 \u20AC5 caf\u00E9, longer than twelve");
        const QString scrambled = Class1::ScrambleText(s);
        QCOMPARE(scrambled.size(), s.size());
        QCOMPARE(Class1::UnscrambleText(scrambled), s);
        // The text form and the byte form must agree even where a character's code is not its
        // Unicode number, as with the euro sign, U+20AC but byte 0x80.
        QCOMPARE(kestrova::toCp1252(scrambled), Class1::ScrambleText(kestrova::toCp1252(s)));
        // A character with no code is a "?" before scrambling.
        QCOMPARE(Class1::UnscrambleText(Class1::ScrambleText(QStringLiteral("a\u4E2Db"))),
                 QStringLiteral("a?b"));
    }

    void scramblingHandsOverPendingEvents() {
        EventCounter counter;
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        QByteArray big(8 * 1024 * 1024, 'q');
        const QByteArray scrambled = Class1::ScrambleText(big);
        QCOMPARE(counter.seen, 1);
        QCOMPARE(Class1::UnscrambleText(scrambled), big);
        // Unscrambling never yields.
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        Class1::UnscrambleText(scrambled);
        QCOMPARE(counter.seen, 1);
        // Delivers the event that is still queued, which proves it was waiting, and leaves none
        // behind for the next part.
        QCoreApplication::sendPostedEvents(&counter);
        QCOMPARE(counter.seen, 2);
        // Many short lines, as a diary file has, yield as well.
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        const QByteArray line(40, 'd');
        // The loop ends at the first yield. Its bound of 200000 lines turns a missing yield into a
        // failed comparison and not an endless loop.
        for (int i = 0; i < 200000 && counter.seen == 2; ++i)
            Class1::ScrambleText(line);
        QCOMPARE(counter.seen, 3);
    }

    void chapterNumber_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        // The rows fix this rule: take the first digit from 0 to 9 and the one character after it,
        // whatever it is. No digit gives an empty text.
        QTest::newRow("two digits") << "ch01.book"
                                    << "01";
        QTest::newRow("digit and point") << "lesson7.book"
                                         << "7.";
        QTest::newRow("leading number") << "12 Rain.book"
                                        << "12";
        QTest::newRow("no digit") << "intro.book"
                                  << "";
        QTest::newRow("digit last") << "part9"
                                    << "9";
        QTest::newRow("first digit wins") << "a5b1.book"
                                          << "5b";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("other digits are no digits") << QStringLiteral("ch\u0663\u0664.book") << "";
    }
    void chapterNumber() {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QCOMPARE(Class1::ChapterNumber(name), number);
    }
};

QTEST_GUILESS_MAIN(TestScrambler)
#include "tst_scrambler.moc"
