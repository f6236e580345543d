#include "core/shell/Class1.h"
#include "core/shell/Fault.h"
#include "numbers_locale.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using kestrova::Fault;

namespace {

// Gives the kind of a thrown Fault, or nothing if f returns normally; other exceptions pass
// through.
template <typename F> std::optional<Fault::Kind> faultOf(F&& f) {
    try {
        f();
    } catch (const Fault& e) {
        return e.kind();
    }
    return std::nullopt;
}

// Ends in one blank. The factor that follows brings its own leading blank in place of a plus sign,
// which is why the finished text has two.
const QString tipStart =
    QStringLiteral("\rTIPS''  The three variables, a, b, and c have the common value of: ");

} // namespace

class RoutinesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        KESTROVA_APPLY_RUN_LOCALE();
        Class1::BuildPrimeTable();
    }
    // Qt Test runs this before every test slot and every data row, so a tip from one row cannot
    // leak into the next.
    void init() { Class1::TipMessage.clear(); }

    void signAndCoefficient() {
        // Zero counts as positive, and only the sign is given, never the size.
        QCOMPARE(Class1::SignText(0), QString("+ "));
        QCOMPARE(Class1::SignText(3), QString("+ "));
        QCOMPARE(Class1::SignText(-0.5), QString("- "));
        // A factor of 1 is left unwritten and -1 shrinks to its minus, as in x and -x. Other
        // values use the signed form with a blank for plus.
        QCOMPARE(Class1::CoefText(1), QString(""));
        QCOMPARE(Class1::CoefText(-1), QString("-"));
        QCOMPARE(Class1::CoefText(0), QString(" 0"));
        QCOMPARE(Class1::CoefText(2), QString(" 2"));
        QCOMPARE(Class1::CoefText(-2), QString("-2"));
        QCOMPARE(Class1::CoefText(0.5), QString(" .5"));
    }

    void reducePair_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("factor");
        QTest::addColumn<double>("newA");
        QTest::addColumn<double>("newB");
        QTest::newRow("12 and 18") << 12.0 << 18.0 << 6 << 2.0 << 3.0;
        QTest::newRow("coprime") << 7.0 << 9.0 << 1 << 7.0 << 9.0;
        QTest::newRow("last prime") << 1223.0 << 2446.0 << 1223 << 1.0 << 2.0;
        // 1229 divides both numbers, but the primes end at 1223, so the pair counts as already
        // reduced.
        QTest::newRow("1229 is beyond the table") << 1229.0 << 2458.0 << 1 << 1229.0 << 2458.0;
        QTest::newRow("signs stay") << -12.0 << 18.0 << 6 << -2.0 << 3.0;
        // Zero is divisible by everything, so the other number decides. The prime 2 goes out three
        // times, which makes the factor 8 and leaves 1.
        QTest::newRow("one zero") << 0.0 << 8.0 << 8 << 0.0 << 1.0;
        // Divisibility is judged on the rounded values 4 and 6, but the division applies to the
        // originals: 4.4 and 6.2 become 2.2 and 3.1.
        QTest::newRow("fractions keep their fraction") << 4.4 << 6.2 << 2 << 2.2 << 3.1;
        QTest::newRow("3.5 rounds to 4") << 3.5 << 8.0 << 4 << 0.875 << 2.0;
        // Every prime divides two values that round to 0: nothing is taken out.
        QTest::newRow("both zero") << 0.0 << 0.0 << 1 << 0.0 << 0.0;
        QTest::newRow("both round to zero") << 0.4 << -0.5 << 1 << 0.4 << -0.5;
    }
    void reducePair() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, factor);
        QFETCH(double, newA);
        QFETCH(double, newB);
        // QFETCH copies the cells into locals, so changing them in place does not touch the table.
        // This call must come before the two comparisons below.
        QCOMPARE(Class1::ReducePair(a, b), factor);
        QCOMPARE(a, newA);
        QCOMPARE(b, newB);
    }

    void reducePairKeepsTheKind() {
        float fa = 4.4f, fb = 6.2f;
        QCOMPARE(Class1::ReducePair(fa, fb), 2);
        QCOMPARE(fa, 4.4f / 2);
        QCOMPARE(fb, 6.2f / 2);
        // 0.5 rounds to 0, which 2 divides.
        float ha = 0.5f, hb = 2.0f;
        // After one halving the values are 0.25 and 1, which round to 0 and 1. No prime divides 1,
        // so the factor stays 2.
        QCOMPARE(Class1::ReducePair(ha, hb), 2);
        QCOMPARE(ha, 0.25f);
        QCOMPARE(hb, 1.0f);
        std::int32_t ia = 360, ib = -84;
        // The factor is built from repeated primes, 2 times 2 times 3, and stays positive while
        // -84 keeps its sign as -7.
        QCOMPARE(Class1::ReducePair(ia, ib), 12);
        QCOMPARE(ia, 30);
        QCOMPARE(ib, -7);
        std::int16_t sa = -32768, sb = 0;
        // The factor, 2 to the power 15, is one more than a 16-bit integer can hold, so it is
        // returned in a wider type than the arguments.
        QCOMPARE(Class1::ReducePair(sa, sb), 32768);
        QCOMPARE(sa, std::int16_t(-1));
        QCOMPARE(sb, std::int16_t(0));
    }

    void reducePairFaults() {
        // 6 would share factors with 3E+09, but the rounded value has to fit 32 bits before any
        // prime is tried.
        double a = 3e9, b = 6;
        QCOMPARE(faultOf([&] { Class1::ReducePair(a, b); }), Fault::Kind::Overflow);
        double n = std::numeric_limits<double>::quiet_NaN(), m = 2;
        QCOMPARE(faultOf([&] { Class1::ReducePair(n, m); }), Fault::Kind::Overflow);
        // The factor itself would need 2^31.
        std::int32_t z = 0, low = std::numeric_limits<std::int32_t>::min();
        QCOMPARE(faultOf([&] { Class1::ReducePair(z, low); }), Fault::Kind::Overflow);
    }

    void reduceTriple_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("newA");
        QTest::addColumn<int>("newB");
        QTest::addColumn<int>("newC");
        QTest::addColumn<QString>("tip");
        QTest::newRow("2, 4, 6") << 2 << 4 << 6 << 1 << 2 << 3
                                 << "\rTIPS''  The three variables, a, b, and c have the common value of:  "
                                    "2. Hence they have been "
                                    "simplified to:  1,  2,  and  3 respectively.";
        // The two zeros divide by anything, so the 6 alone sets the factor and becomes 1.
        QTest::newRow("two zeros")
            << 0 << 0 << 6 << 0 << 0 << 1
            << tipStart + " 6. Hence they have been simplified to:  0,  0,  and  1 respectively.";
        QTest::newRow("negative")
            << -4 << 8 << 12 << -1 << 2 << 3
            << tipStart + " 4. Hence they have been simplified to: -1,  2,  and  3 respectively.";
        // With three zeros every prime would divide for ever; the values stay and no tip is
        // written.
        QTest::newRow("three zeros") << 0 << 0 << 0 << 0 << 0 << 0 << "";
        QTest::newRow("no common factor") << 3 << 5 << 7 << 3 << 5 << 7 << "";
    }
    void reduceTriple() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, newA);
        QFETCH(int, newB);
        QFETCH(int, newC);
        QFETCH(QString, tip);
        // Text already present shows that a tip is appended and does not replace it, and that rows
        // without a common factor leave the message alone.
        Class1::TipMessage = "earlier";
        std::int32_t x = a, y = b, z = c;
        Class1::ReduceTriple(x, y, z);
        QCOMPARE(x, newA);
        QCOMPARE(y, newB);
        QCOMPARE(z, newC);
        QCOMPARE(Class1::TipMessage, "earlier" + tip);
    }

    // The routines given a table use that one and leave TipMessage alone; a table that is not built
    // is an error, never a silent wrong answer.
    void givenTable() {
        const kestrova::PrimeTable& primes = kestrova::fixedPrimeTable();
        Class1::TipMessage = "earlier";
        std::int32_t x = 4, y = 8, z = 12;
        QCOMPARE(Class1::ReduceTriple(x, y, z, primes),
                 tipStart + " 4. Hence they have been simplified to:  1,  2,  and  3 respectively.");
        QCOMPARE(Class1::TipMessage, QString("earlier"));
        std::int32_t u = 3, v = 5, w = 7;
        QVERIFY(Class1::ReduceTriple(u, v, w, primes).isEmpty());
        double a = 12, b = 18;
        QCOMPARE(Class1::ReducePair(a, b, primes), 6);
        QCOMPARE(Class1::LeastCommonMultiple(4, 6, primes), 12.0);

        kestrova::PrimeTable unbuilt;
        QVERIFY(!kestrova::isBuilt(unbuilt));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Class1::ReducePair(a, b, unbuilt));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Class1::ReduceTriple(x, y, z, unbuilt));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Class1::LeastCommonMultiple(4, 6, unbuilt));
        // A 1 would divide for ever.
        kestrova::PrimeTable withOne = primes;
        withOne(200) = 1;
        QVERIFY(!kestrova::isBuilt(withOne));
        QVERIFY(kestrova::isBuilt(Class1::PrimeTable));
    }

    void reduceTripleOverflow() {
        // The zeros leave everything to the third number, whose factor would be 2 to the power 31,
        // one beyond the largest 32-bit value.
        std::int32_t a = 0, b = 0, c = std::numeric_limits<std::int32_t>::min();
        QCOMPARE(faultOf([&] { Class1::ReduceTriple(a, b, c); }), Fault::Kind::Overflow);
    }

    void leastCommonMultiple_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("lcm");
        QTest::newRow("4 and 6") << 4.0 << 6.0 << 12.0;
        // A special case: the product would give 0, but two zeros must yield 1, while a single
        // zero yields 0.
        QTest::newRow("both 0") << 0.0 << 0.0 << 1.0;
        QTest::newRow("one 0") << 0.0 << 5.0 << 0.0;
        QTest::newRow("both negative") << -4.0 << -6.0 << 12.0;
        // The sign follows the product: -24 divided by the common factor 2 is -12, while two
        // negatives give +12.
        QTest::newRow("opposite signs") << 4.0 << -6.0 << -12.0;
        QTest::newRow("coprime") << 7.0 << 9.0 << 63.0;
        QTest::newRow("last prime") << 1223.0 << 2446.0 << 2446.0;
        // Both round to 0 and no factor is taken out, so the plain product of the unrounded values
        // remains.
        QTest::newRow("both round to 0") << 0.4 << 0.3 << 0.4 * 0.3;
    }
    void leastCommonMultiple() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, lcm);
        QCOMPARE(Class1::LeastCommonMultiple(x, y), lcm);
    }

    // There is always one piece more than there are commas, so empty text gives one empty piece
    // and a trailing comma adds one. Blanks are not trimmed.
    void splitOnCommas_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("empty piece") << "1,2,,3" << QStringList{"1", "2", "", "3"};
        QTest::newRow("no comma") << "abc" << QStringList{"abc"};
        QTest::newRow("empty text") << "" << QStringList{""};
        QTest::newRow("trailing comma") << "7," << QStringList{"7", ""};
        QTest::newRow("comma only") << "," << QStringList{"", ""};
        QTest::newRow("blanks stay") << "1, 2" << QStringList{"1", " 2"};
        // Puts the first comma at index 40000, past the range of a signed 16-bit position, and
        // leaves two more pieces to be found after it.
        const QString longPiece(40000, QLatin1Char('9'));
        QTest::newRow("comma beyond 32766") << longPiece + ",5," << QStringList{longPiece, "5", ""};
    }
    void splitOnCommas() {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QCOMPARE(Class1::SplitOnCommas(text), pieces);
    }
};

int runRoutinesTests(int argc, char** argv) {
    RoutinesTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_routines.moc"
