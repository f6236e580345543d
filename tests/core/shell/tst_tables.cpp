/*
 * Checks the prime, logarithm, antilogarithm and trigonometric ratio tables against values worked
 * out here by trial division or in long double, and against a few cells written out by hand. The
 * tables are static members of Class1, filled once before the first test and then shared by the
 * slots. Two slots run the builders again with a callback, to count the progress steps and to see
 * when they come; each of those builds runs to its end, so later slots still find full tables. The
 * ratio cells are texts, so they are read back as numbers before they are compared with exact
 * values.
 */
#include "numbers_locale.h"
#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"

#include <QTest>

#include <cmath>
#include <set>
#include <utility>

namespace {

// Returns the shared table itself, not a copy. Any name but the first five ends at CosecTable, so
// callers must pass one of the six names spelt exactly.
Class1::RatioTable& ratioTable(const QString& name) {
    if (name == "Sin") return Class1::SinTable;
    if (name == "Cos") return Class1::CosTable;
    if (name == "Tan") return Class1::TanTable;
    if (name == "Cot") return Class1::CotTable;
    if (name == "Sec") return Class1::SecTable;
    return Class1::CosecTable;
}

// Four decimals, halves to even, of a value given in long double.
long long fourDecimalUnits(long double v) {
    // llrint follows the current rounding mode, and halves go to even under the default one. For
    // example 0.3010299 becomes 3010.299 and then 3010.
    return std::llrint(v * 10000.0L);
}

} // namespace

class TablesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Applied before the builders run, so that what it sets already holds when the ratio texts
        // are written.
        KESTROVA_APPLY_RUN_LOCALE();
        Class1::BuildPrimeTable();
        Class1::BuildLogTable();
        Class1::BuildAntilogTable();
        Class1::BuildRatioTables();
    }

    void primeTable() {
        QCOMPARE(Class1::PrimeTable(1), std::int16_t(2));
        QCOMPARE(Class1::PrimeTable(2), std::int16_t(3));
        QCOMPARE(Class1::PrimeTable(200), std::int16_t(1223));
        // Entry i is the i-th prime: the entries are exactly the primes up to 1223, in order.
        int i = 1;
        for (int n = 2; n <= 1223; ++n) {
            bool prime = true;
            for (int d = 2; d * d <= n; ++d)
                if (n % d == 0) prime = false;
            if (prime) QCOMPARE(int(Class1::PrimeTable(i++)), n);
        }
        // Entries are taken from 1, so 200 matched primes leave i at 201. A smaller or larger
        // count would mean the table and the range up to 1223 do not end together.
        QCOMPARE(i, 201);
    }

    void barSteps() {
        int steps = 0;
        const auto step = [&] { ++steps; };
        Class1::BuildLogTable(step);
        // One step for each first index from 10 to 99. The count then runs on: 90 + 100
        // antilogarithm rows make 190. The 540 below equals six tables of 90 degrees.
        QCOMPARE(steps, 90);
        Class1::BuildAntilogTable(step);
        QCOMPARE(steps, 190);
        steps = 0;
        Class1::BuildRatioTables(step);
        QCOMPARE(steps, 540);
    }

    void barStepComesFirst() {
        // The bar moves at the start of each pass, before its cells are written.
        Class1::LogTable(10, 5) = -1;
        // A mantissa lies from 0 up to 1, so -1 marks a cell as not yet rewritten. The full build
        // that follows overwrites both marks.
        Class1::LogTable(11, 5) = -1;
        QList<std::pair<float, float>> seen;
        Class1::BuildLogTable([&] {
            if (seen.size() < 2) seen.append({Class1::LogTable(10, 5), Class1::LogTable(11, 5)});
        });
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].first, -1.0f);
        // At the second step row 10 is done, log10(1005) - 3 being about .0022, while row 11 still
        // holds its mark.
        QVERIFY(seen[1].first > 0);
        QCOMPARE(seen[1].second, -1.0f);
    }

    void logExamples() {
        QCOMPARE(Class1::LogTable(10, 0), 0.0f);
        // Single precision: L = 3.30103 stored as a float, less its whole part.
        QCOMPARE(kestrova::signedText(Class1::LogTable(20, 0)), QString(" .3010299"));
        // Near 3.3 floats lie about 2.4E-7 apart, so the mantissa comes out as .3010299 and not
        // .3010300. QCOMPARE allows floats a relative difference of 1E-5; the text above pins the
        // last digit.
        QCOMPARE(Class1::LogTable(20, 0), float(3.3010299956639813) - 3.0f);
        QCOMPARE(kestrova::signedText(Class1::LogTable(99, 99)), QString(" .9999566"));
        for (int a = 10; a <= 99; ++a)
            for (int b = 0; b <= 99; ++b)
                QVERIFY(Class1::LogTable(a, b) >= 0 && Class1::LogTable(a, b) < 1);
    }

    void logAgainstFourFigureTable() {
        // The cells rounded to 4 decimals match the exact mantissas so rounded, except where the
        // single-precision value falls on the other side of a half.
        const std::set<std::pair<int, int>> singlePrecisionCells = {{17, 11}, {21, 23}, {31, 25}, {32, 0},
                                                                    {35, 60}, {47, 19}, {94, 70}};
        std::set<std::pair<int, int>> differing;
        for (int a = 10; a <= 99; ++a)
            for (int b = 0; b <= 99; ++b) {
                // For 3200 this is .50514998, or 5051.4998 units, which rounds to 5051. The float
                // error is large enough to lift the stored cell over the half, to 5052.
                const long double exact = std::log10((long double)(100 * a + b)) - 3;
                if (fourDecimalUnits(exact) != fourDecimalUnits(Class1::LogTable(a, b)))
                    differing.insert({a, b});
            }
        QCOMPARE(differing, singlePrecisionCells);
        // For example 3200 shows 0.5052 where the exact mantissa gives 0.5051.
        QCOMPARE(fourDecimalUnits(Class1::LogTable(32, 0)), 5052LL);
    }

    void antilogExamples_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<float>("value");
        QTest::newRow("first cell") << 0 << 0 << 1000.0f;
        QTest::newRow("0.0001") << 0 << 1 << 1000.0f;
        // The indexes are the first and last two decimals of the mantissa: 30 and 10 mean 0.3010,
        // and 1000 times 10 to that power is 1999.86, stored as 2000.
        QTest::newRow("0.3010") << 30 << 10 << 2000.0f;
        QTest::newRow("0.5") << 50 << 0 << 3162.0f;
        QTest::newRow("last cell") << 99 << 99 << 9998.0f;
    }
    void antilogExamples() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(float, value);
        QCOMPARE(Class1::AntilogTable(x, y), value);
    }

    void antilogAgainstFourFigureTable() {
        // Every cell is the true four-figure antilogarithm, worked out here in long double.
        for (int x = 0; x <= 99; ++x)
            for (int y = 0; y <= 99; ++y) {
                const long double exact = std::pow(10.0L, (100 * x + y) / 10000.0L) * 1000;
                // Whole numbers of this size are exact in a float, and at 9998 the tolerance of
                // QCOMPARE is about 0.1, so a cell that is off by one fails.
                QCOMPARE(Class1::AntilogTable(x, y), float(std::llrint(exact)));
            }
    }

    void ratioExamples_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("deg");
        QTest::addColumn<int>("min");
        QTest::addColumn<QString>("text");
        QTest::newRow("sin 0") << "Sin" << 0 << 0 << " 0";
        QTest::newRow("cos 0") << "Cos" << 0 << 0 << " 1";
        QTest::newRow("sin 30") << "Sin" << 30 << 0 << " .5";
        // The cell texts keep a blank for the sign, no zero before the point and no zeros at the
        // end: .8660 is written as .866.
        QTest::newRow("cos 30") << "Cos" << 30 << 0 << " .866";
        QTest::newRow("tan 45") << "Tan" << 45 << 0 << " 1";
        QTest::newRow("sin 0 1") << "Sin" << 0 << 1 << " .0003";
        QTest::newRow("cot 0 1") << "Cot" << 0 << 1 << " 3437.6779";
        QTest::newRow("cosec 0 1") << "Cosec" << 0 << 1 << " 3437.6781";
        // The minute is rounded to 6 decimals: the exact angle would give 3437.7467.
        QTest::newRow("tan 89 59") << "Tan" << 89 << 59 << " 3437.6779";
        QTest::newRow("tan 89 58") << "Tan" << 89 << 58 << " 1718.8904";
        QTest::newRow("sec 89") << "Sec" << 89 << 0 << " 57.2987";
        QTest::newRow("sec 0") << "Sec" << 0 << 0 << " 1";
        QTest::newRow("cot 0") << "Cot" << 0 << 0 << "Undefined";
        QTest::newRow("cosec 0") << "Cosec" << 0 << 0 << "Undefined";
    }
    void ratioExamples() {
        QFETCH(QString, table);
        QFETCH(int, deg);
        QFETCH(int, min);
        QFETCH(QString, text);
        QCOMPARE(ratioTable(table)(deg, min), text);
    }

    void undefinedOnlyForZeroDivisors() {
        int undefined = 0;
        for (const QString name : {"Sin", "Cos", "Tan", "Cot", "Sec", "Cosec"})
            for (int deg = 0; deg <= 89; ++deg)
                for (int min = 0; min <= 59; ++min)
                    if (ratioTable(name)(deg, min) == "Undefined") {
                        QVERIFY2(deg == 0 && min == 0 && (name == "Cot" || name == "Cosec"),
                                 qPrintable(name));
                        ++undefined;
                    }
        // The check above only limits where the word may stand; the count makes sure that both
        // cells, Cot and Cosec of 0, really hold it.
        QCOMPARE(undefined, 2);
    }

    void ratioCellsAreFourDecimalSignedTexts() {
        for (const QString name : {"Sin", "Cos", "Tan", "Cot", "Sec", "Cosec"})
            for (int deg = 0; deg <= 89; ++deg)
                for (int min = 0; min <= 59; ++min) {
                    const QString cell = ratioTable(name)(deg, min);
                    if (cell == "Undefined") continue;
                    const double value = kestrova::readStrict(cell);
                    // Two conditions on each numeric cell: its value has no more than four
                    // decimals, and writing that value again gives the very same text.
                    QCOMPARE(kestrova::roundTo(value, 4), value);
                    QCOMPARE(kestrova::signedText(value), cell);
                }
    }

    void sineAndCosineAgainstExactAngles() {
        // Rounding the minute moves the angle by under 1E-6 degrees, which no sine or cosine cell
        // shows at 4 decimals: each cell is the exact angle's four-figure value, as a signed text.
        for (int deg = 0; deg <= 89; ++deg)
            for (int min = 0; min <= 59; ++min) {
                // Uses the unrounded minute. One minute is 0.0166667 degrees here and 0.016667 in
                // the tables, a difference of about 3.3E-7.
                const long double rad = (deg + min / 60.0L) * 3.141592653589793238462643383279503L / 180;
                QCOMPARE(kestrova::readStrict(Class1::SinTable(deg, min)),
                         fourDecimalUnits(std::sin(rad)) / 10000.0);
                QCOMPARE(kestrova::readStrict(Class1::CosTable(deg, min)),
                         fourDecimalUnits(std::cos(rad)) / 10000.0);
            }
    }
};

// Has no main function: the caller supplies the arguments and gets the result of qExec, which is 0
// when no test failed.
int runTablesTests(int argc, char** argv) {
    TablesTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_tables.moc"
