// The graph plotter's engine: the sheet's origin, grid and read-out; the coefficient boxes' filter and
// reading; the point search checked against the equation itself; the end points; the random equation.
#include "core/plotting/GraphPoints.h"
#include "core/plotting/GraphSheet.h"
#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/shell/Random.h"

#include <QtTest>
#include <cmath>
#include <random>
#include <set>

using kestrova::GraphGeneration;
using kestrova::GraphOutcome;
using kestrova::GraphPlotter;
using kestrova::SheetLine;

namespace {

// The sheet as the window shows it: 9252 x 7212 twips at 12 twips a pixel, 567 twips a centimetre.
const double kSheetWidth = 771 * 12 / 567.0;
// Both sizes are in centimetres, about 16.32 wide and 12.72 high, so the whole centimetres on the
// sheet run 0 to 16 across and 0 to 12 down. The grid test's expected sets follow from these
// ranges.
const double kSheetHeight = 601 * 12 / 567.0;

// The lambda holds no state of its own: every draw advances the generator inside Class1, so a test
// that wants a repeatable run seeds it first.
std::function<float()> programSequence() {
    return [] { return Class1::Rnd(); };
}

// Values handed out in order, then the program's sequence.
std::function<float()> script(std::vector<float> values) {
    // The position lives on the heap because std::function may be copied as it is passed on; all
    // copies then advance one shared position instead of each restarting the script.
    auto at = std::make_shared<size_t>(0);
    // An exhausted script falls through to Class1::Rnd(), so a test fixes just the draws it cares
    // about: script({0.7f}) pins the first and leaves the rest to the program's sequence.
    return [values, at] { return *at < values.size() ? values[(*at)++] : Class1::Rnd(); };
}

// The tolerance is relative to the size of the terms. For 2X + Y = 4 at (10, -16) the scale is 20
// + 16 + 4 = 40, so an error of 4e-8 is accepted.
bool onLine(double A, double B, double C, double x, double y) {
    const double scale = std::abs(A * x) + std::abs(B * y) + std::abs(C) + 1e-300;
    return std::abs(A * x + B * y - C) <= 1e-9 * scale;
}

// One coordinate at plus or minus 10 is enough; the other is not limited. Both (-3, 10) and (10,
// -16) pass, since end points are taken on the square's side lines, extended beyond its corners.
bool onSquare(double x, double y) {
    return std::abs(std::abs(x) - 10) < 1e-9 || std::abs(std::abs(y) - 10) < 1e-9;
}

// Gives 10 to the power of zeros, written out in full because the boxes' validity check refuses
// exponent notation such as 1e5.
QString digits(int zeros) {
    return QLatin1Char('1') + QString(zeros, QLatin1Char('0'));
}
// The final 1 stands one place after the zeros, so tiny(300) is 1e-301, not 1e-300.
QString tiny(int zeros) {
    return QStringLiteral("0.") + QString(zeros, QLatin1Char('0')) + QLatin1Char('1');
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one its rows from the slot of the same
// name ending in _data. Class1's generator is shared by all of them, so a test must not rely on
// the position an earlier one left it in.
class TestGraphPoints : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test, so the table exists for all of them.
    void initTestCase() { Class1::BuildPrimeTable(); }

    // ---- the sheet ----

    void originOfTheDesignedSheet() {
        // The origin lies 8 cm from the left edge and 7 cm from the top. The axis positions, the
        // read-out rows and the limit of 8 on x in the search tests all rest on these numbers.
        const auto o = kestrova::sheetOrigin(kSheetWidth, kSheetHeight);
        QCOMPARE(o.x, 8.0);
        QCOMPARE(o.y, 7.0);
    }

    void gridLinesInOrderAcrossTheWholeSheet() {
        const auto lines = kestrova::sheetGrid(kSheetWidth, kSheetHeight);
        // The checks below call for at least 126 + 162 millimetre lines, 28 centimetre lines and 2
        // axes, 318 in all.
        QVERIFY(lines.size() > 300);
        // Millimetre lines first, then centimetre lines, then the two axes.
        size_t i = 0;
        while (i < lines.size() && lines[i].kind == SheetLine::Kind::Millimetre)
            ++i;
        // Both loops stop at the first line of another kind, so a line out of order leaves more
        // than two lines over and fails the count that follows.
        const size_t firstCm = i;
        while (i < lines.size() && lines[i].kind == SheetLine::Kind::Centimetre)
            ++i;
        QCOMPARE(lines.size() - i, size_t(2));
        // The horizontal axis at y = 7 comes before the vertical one at x = 8. The count above
        // ends the test unless exactly two lines remain, so both indexes exist here.
        QVERIFY(lines[i].kind == SheetLine::Kind::Axis && lines[i].y1 == 7 && lines[i].y2 == 7);
        QVERIFY(lines[i + 1].kind == SheetLine::Kind::Axis && lines[i + 1].x1 == 8 && lines[i + 1].x2 == 8);

        std::set<int> mmAcross, mmDown, cmAcross, cmDown;
        for (const SheetLine& l : lines) {
            // A line with equal y at both ends runs across and is placed by its y; any other must
            // be upright and is placed by its x. Each has to span the full sheet.
            const bool across = l.y1 == l.y2;
            if (across) {
                QVERIFY(l.x1 == 0 && l.x2 == kSheetWidth);
            } else {
                QVERIFY(l.x1 == l.x2 && l.y1 == 0 && l.y2 == kSheetHeight);
            }
            const double at = across ? l.y1 : l.x1;
            QVERIFY(at >= 0 && at <= (across ? kSheetHeight : kSheetWidth));
            if (l.kind == SheetLine::Kind::Millimetre) {
                // Tenths of a centimetre have no exact binary form, so the position is compared
                // with the nearest whole millimetre within a tolerance and then stored as an
                // integer that the sets can look up.
                const double tenths = at * 10;
                QVERIFY2(std::abs(tenths - std::round(tenths)) < 1e-6, qPrintable(QString::number(at)));
                (across ? mmAcross : mmDown).insert(int(std::lround(tenths)));
            } else if (l.kind == SheetLine::Kind::Centimetre) {
                QCOMPARE(at, std::round(at));
                (across ? cmAcross : cmDown).insert(int(at));
            }
        }
        // Every millimetre strictly inside the sheet has its line, and every centimetre but the axes.
        for (int t = 1; t < int(kSheetHeight * 10); ++t)
            QVERIFY2(mmAcross.count(t), qPrintable(QString::number(t)));
        for (int t = 1; t < int(kSheetWidth * 10); ++t)
            QVERIFY2(mmDown.count(t), qPrintable(QString::number(t)));
        // 7 is absent here, and 8 in the next set, because the axes take those places. 0 is
        // present: the sheet's edge gets a centimetre line.
        QCOMPARE(cmAcross, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
        QCOMPARE(cmDown, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}));
        QVERIFY(firstCm > 0);
    }

    void noGridForAnUnusableSheet() {
        // Zero width, a NaN and a width that would need about 1e301 millimetre lines all have to
        // give an empty grid rather than a failure or an endless loop.
        QVERIFY(kestrova::sheetGrid(0, 10).empty());
        QVERIFY(kestrova::sheetGrid(std::nan(""), 10).empty());
        QVERIFY(kestrova::sheetGrid(1e300, 10).empty());
    }

    void readout_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("text");
        QTest::newRow("origin") << 8.0 << 7.0 << "( 0, 0)";
        // Sheet y grows downwards, so the shown values are x - 8 and 7 - y. Here 10.25 - 8 = 2.25
        // lies halfway and goes to the even digit, 2.2. A positive number carries a blank where
        // the minus would stand.
        QTest::newRow("half to even") << 10.25 << 4.5 << "( 2.2, 2.5)";
        QTest::newRow("negative") << 3.0 << 9.1 << "(-5,-2.1)";
        // Both differences are -0.04 and round to zero from below; the text must not keep the
        // minus sign.
        QTest::newRow("minus zero") << 7.96 << 7.04 << "( 0, 0)";
        QTest::newRow("no zero before the point") << 8.2 << 7.2 << "( .2,-.2)";
        QTest::newRow("corner") << 0.0 << 0.0 << "(-8, 7)";
    }
    void readout() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, text);
        QCOMPARE(kestrova::pointerReadout(x, y, {8, 7}), text);
    }

    // ---- the coefficient boxes ----

    void keyFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("passes");
        QTest::newRow("digit") << "" << int('7') << true;
        QTest::newRow("backspace") << "12" << 8 << true;
        QTest::newRow("minus anywhere") << "3-" << int('-') << true;
        QTest::newRow("point") << "3" << int('.') << true;
        // The filter bars mixing a point with a slash, not repeating either one. Typing can
        // therefore still produce text such as 1.2.3, which the validity check has to refuse
        // later.
        QTest::newRow("second point") << "3.5" << int('.') << true;
        QTest::newRow("point after slash") << "3/" << int('.') << false;
        QTest::newRow("slash") << "3" << int('/') << true;
        QTest::newRow("slash after point") << "3.5" << int('/') << false;
        QTest::newRow("second slash") << "1/2" << int('/') << true;
        QTest::newRow("letter") << "" << int('e') << false;
        QTest::newRow("blank") << "" << int(' ') << false;
        QTest::newRow("comma") << "1" << int(',') << false;
        QTest::newRow("enter") << "1" << 13 << false;
    }
    void keyFilter() {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(bool, passes);
        // The filter takes the code by reference and refuses a key by setting it to 0, so it works
        // on a copy and the fetched key stays available for the comparison.
        int code = key;
        kestrova::filterCoefficientKey(text, code);
        QCOMPARE(code, passes ? key : 0);
    }

    void coefficientText_data() {
        // Two functions are checked on each text: NoValB says whether it is well formed, while
        // NoVal reads a number even from malformed text, as with 1.2.3 giving 1.2. A caller needs
        // the first answer before trusting the second.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("badDenominator");
        QTest::newRow("whole") << "-2" << true << -2.0 << false;
        QTest::newRow("decimal") << "1.5" << true << 1.5 << false;
        QTest::newRow("fraction") << "-3/4" << true << -0.75 << false;
        QTest::newRow("negative denominator") << "3/-4" << true << -0.75 << false;
        QTest::newRow("zero over zero") << "0/0" << true << 0.0 << true;
        // A zero denominator is well formed as text. It shows in the separate flag alone, with 0
        // as the value, so a caller that ignores the flag would take it for a real zero.
        QTest::newRow("one over zero") << "1/0" << true << 0.0 << true;
        QTest::newRow("empty") << "" << false << 0.0 << false;
        QTest::newRow("minus alone") << "-" << false << 0.0 << false;
        // A missing denominator makes the text invalid but does not raise the zero-denominator
        // flag; the numerator is returned as it stands.
        QTest::newRow("open fraction") << "3/" << false << 3.0 << false;
        QTest::newRow("no numerator") << "/5" << false << 0.0 << false;
        QTest::newRow("two slashes") << "1/2/3" << false << 0.5 << false;
        QTest::newRow("two points") << "1.2.3" << false << 1.2 << false;
        QTest::newRow("double minus") << "--" << false << 0.0 << false;
        QTest::newRow("pasted comma") << "1,5" << false << 1.0 << false;
        QTest::newRow("pasted blank") << " 5" << false << 5.0 << false;
        QTest::newRow("pasted exponent") << "1e5" << false << 1e5 << false;
        QTest::newRow("pasted hex") << "&H1F" << false << 31.0 << false;
        // U+0663 is the Arabic-Indic digit three. It is a digit in Unicode, yet only 0 to 9 count
        // here, and it reads as 0.
        QTest::newRow("other digits") << QString::fromUtf8("\u0663") << false << 0.0 << false;
    }
    void coefficientText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        QFETCH(bool, badDenominator);
        QCOMPARE(kestrova::NoValB(text), valid);
        bool bad = false;
        QCOMPARE(kestrova::NoVal(text, bad), value);
        QCOMPARE(bad, badDenominator);
    }

    // ---- the point search ----

    void theExampleLine() {
        // 2X + Y = 4: attempt 1 gives x = 1, kept positive by the sign draw.
        GraphPlotter p;
        // Just the first draw is fixed, so point 1 is the only searched point with a known value:
        // y = 4 - 2 * 1 = 2. Points 2 to 6 vary.
        const GraphGeneration g = p.generate("2", "1", "4", script({0.7f}));
        QCOMPARE(int(g.outcome), int(GraphOutcome::Generated));
        QCOMPARE(p.PointX[1], 1.0);
        QCOMPARE(p.PointY[1], 2.0);
        // The ends are where the line meets x = 10, x = -10, y = 10 and y = -10, in that order: 4
        // - 20 = -16, 4 + 20 = 24, (4 - 10) / 2 = -3 and (4 + 10) / 2 = 7.
        const double ends[4][2] = {{10, -16}, {-10, 24}, {-3, 10}, {7, -10}};
        for (int i = 7; i <= 10; ++i) {
            QCOMPARE(p.PointX[i], ends[i - 7][0]);
            QCOMPARE(p.PointY[i], ends[i - 7][1]);
        }
        QCOMPARE(g.columns.size(), size_t(10));
        // The columns count from 0 but the points from 1, so columns[6] belongs to point 7, the
        // first end point.
        QCOMPARE(g.columns[6].xy, QStringLiteral("( 10, -16)"));
        QCOMPARE(g.columns[0].x, QStringLiteral(" 1"));
        QVERIFY(g.description.startsWith(QStringLiteral("You have given a valid equation which is : \r\n"
                                                        " 2X +   1Y =  4\r\nNow, you will see")));
        QCOMPARE(g.lastPoint, 10);
        QCOMPARE(p.drawnLines().size(), size_t(2));
    }

    void theFirstPointOnTheOtherSide() {
        // The sign draw negates attempt 1: (-1, 6) lies on the edge and is taken.
        GraphPlotter p;
        // A first draw of 0.2 flips the sign that 0.7 kept in the example above. Then y = 4 + 2 =
        // 6, which shows that the limit of 6 is inclusive.
        p.generate("2", "1", "4", script({0.2f, 0.7f}));
        QCOMPARE(p.PointX[1], -1.0);
        QCOMPARE(p.PointY[1], 6.0);
    }

    void horizontalLine() {
        GraphPlotter p;
        Class1::seedRandom(5);
        const GraphGeneration g = p.generate("0", "1", "2", programSequence());
        QCOMPARE(int(g.outcome), int(GraphOutcome::Generated));
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(p.PointY[i], 2.0);
        // A horizontal line never meets y = 10 or y = -10, so points 9 and 10 repeat the ends at x
        // = 10 and x = -10 instead of dividing by a zero slope.
        QCOMPARE(p.PointX[7], 10.0);
        QCOMPARE(p.PointX[9], 10.0);
        QCOMPARE(p.PointX[8], -10.0);
        QCOMPARE(p.PointX[10], -10.0);
    }

    void verticalLineLeavesNothingOfAnEarlierLine() {
        GraphPlotter p;
        Class1::seedRandom(6);
        // The slanted line fills all ten columns first. The vertical one has only eight points, so
        // columns 9 and 10 must be reported as emptied or the table would keep old values.
        p.generate("2", "1", "4", programSequence());
        const GraphGeneration g = p.generate("1", "0", "3", programSequence());
        QCOMPARE(int(g.outcome), int(GraphOutcome::Generated));
        QVERIFY(g.vertical);
        QCOMPARE(g.columns.size(), size_t(8));
        QCOMPARE(g.emptiedColumns, (std::vector<int>{9, 10}));
        QVERIFY(g.description.startsWith(
            QStringLiteral("You have given a valid equation which is : x =  3. Now")));
        QCOMPARE(p.PointX[7], 3.0);
        QCOMPARE(p.PointY[7], -10.0);
        QCOMPARE(p.PointY[8], 10.0);
        std::set<double> ys;
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(p.PointX[i], 3.0);
            QVERIFY(std::abs(p.PointY[i]) <= 6);
            // Along a vertical line x cannot tell the points apart, so they must differ in y, and
            // still do so after rounding to the one decimal the table shows.
            ys.insert(kestrova::roundTo(p.PointY[i], 1));
        }
        QCOMPARE(ys.size(), size_t(6));
        const auto lines = p.drawnLines();
        QCOMPARE(lines.size(), size_t(1));
        QCOMPARE(lines[0].from.y, -10.0);
        QCOMPARE(lines[0].to.y, 10.0);
        QCOMPARE(p.markedPoints().size(), size_t(8));
    }

    void refusalsChangeNoPoint_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero denominator in B")
            << "1"
            << "1/0"
            << "2" << int(GraphOutcome::ZeroDenominator) << kestrova::kZeroDenominatorMessage;
        QTest::newRow("zero denominator in C")
            << "1"
            << "1"
            << "0/0" << int(GraphOutcome::ZeroDenominator) << kestrova::kZeroDenominatorMessage;
        // 0/5 is a proper fraction worth zero, so this row reaches the both-zero refusal and not
        // the one for denominators.
        QTest::newRow("both zero") << "0"
                                   << "0/5"
                                   << "7" << int(GraphOutcome::BothZero) << kestrova::kBothZeroMessage;
    }
    void refusalsChangeNoPoint() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        GraphPlotter p;
        Class1::seedRandom(7);
        // A valid line is generated first so that there is something to lose: after the refusal
        // its x values and its two drawn segments must still be there.
        p.generate("2", "1", "4", programSequence());
        const auto before = p.PointX;
        const GraphGeneration g = p.generate(a, b, c, programSequence());
        QCOMPARE(int(g.outcome), outcome);
        QCOMPARE(g.message, message);
        QVERIFY(g.columns.empty());
        QVERIFY(p.PointX == before);
        QCOMPARE(p.drawnLines().size(), size_t(2));
    }

    void linesOffTheSheetTimeOut_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical beyond x = 8") << "1"
                                               << "0"
                                               << "9" << true;
        // Here y = 100 + x, which stays between 92 and 108 for x from -8 to 8, far above the limit
        // of 6.
        QTest::newRow("far above") << "-1"
                                   << "1"
                                   << "100" << false;
        // With y = -500x, y stays within 6 only for x within 0.012 of zero. To one decimal that
        // leaves a single x, never six different ones.
        QTest::newRow("too steep for six points") << "500"
                                                  << "1"
                                                  << "0" << false;
    }
    void linesOffTheSheetTimeOut() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(bool, vertical);
        GraphPlotter p;
        Class1::seedRandom(8);
        const GraphGeneration g = p.generate(a, b, c, programSequence());
        QCOMPARE(int(g.outcome), int(GraphOutcome::TimedOut));
        QCOMPARE(g.message, kestrova::kTimeOutMessage);
        QCOMPARE(g.vertical, vertical);
    }

    // Random integer equations against the equation itself: what is found lies on the line and on the
    // sheet, every line that crosses the sheet at six whole x values is found, and one that misses
    // the sheet is not.
    void randomEquationsAgainstTheEquation() {
        // The equations come from their own generator with a fixed seed, so the number of draws a
        // search uses up does not change which equations follow.
        std::mt19937 draw(20261226);
        std::uniform_int_distribution<int> coef(-12, 12);
        Class1::seedRandom(9);
        GraphPlotter p;
        int generated = 0, timedOut = 0;
        for (int n = 0; n < 400; ++n) {
            const int A = coef(draw), B = coef(draw), C = coef(draw) * 3;
            if (A == 0 && B == 0) continue;
            const GraphGeneration g =
                p.generate(QString::number(A), QString::number(B), QString::number(C), programSequence());
            const QString what = QStringLiteral("%1X + %2Y = %3").arg(A).arg(B).arg(C);
            // How many whole x in -7..7 give a point on the sheet, and whether any sheet point exists.
            int wholeOnSheet = 0;
            bool crossesSheet = false;
            // This count is the guarantee the search is held to: six or more whole x values on the
            // sheet mean that it must not time out.
            for (int x = -7; x <= 7; ++x)
                if (B != 0 && std::abs(double(C - A * x) / B) <= 6) ++wholeOnSheet;
            for (double x = -8; x <= 8; x += 0.001)
                crossesSheet =
                    crossesSheet || (B != 0 ? std::abs((C - A * x) / B) <= 6 : std::abs(double(C) / A) <= 8);
            // A vertical line within the sheet offers plenty of y values; 10 simply puts it above
            // the threshold of six, so a time-out there fails the test.
            if (B == 0 && std::abs(double(C) / A) <= 8) wholeOnSheet = 10;

            // With fewer than six whole x values either outcome is allowed. 12X + Y = 0, for one,
            // has only x = 0, so a time-out is accepted, while a generated result still has to
            // pass the checks below.
            if (g.outcome == GraphOutcome::TimedOut) {
                ++timedOut;
                QVERIFY2(wholeOnSheet < 6, qPrintable(what));
                continue;
            }
            QCOMPARE(int(g.outcome), int(GraphOutcome::Generated));
            QVERIFY2(crossesSheet, qPrintable(what));
            ++generated;
            std::set<double> seen;
            for (int i = 1; i <= 6; ++i) {
                QVERIFY2(onLine(A, B, C, p.PointX[i], p.PointY[i]), qPrintable(what));
                QVERIFY2(std::abs(p.PointX[i]) <= 8 && std::abs(p.PointY[i]) <= 6, qPrintable(what));
                seen.insert(kestrova::roundTo(B == 0 ? p.PointY[i] : p.PointX[i], 1));
            }
            QCOMPARE(seen.size(), size_t(6));
            const int ends = B == 0 ? 8 : 10;
            for (int i = 7; i <= ends; ++i) {
                QVERIFY2(onLine(A, B, C, p.PointX[i], p.PointY[i]), qPrintable(what));
                QVERIFY2(onSquare(p.PointX[i], p.PointY[i]), qPrintable(what));
            }
            QCOMPARE(int(g.columns.size()), ends);
            for (const auto& line : p.drawnLines())
                for (const auto& end : {line.from, line.to}) {
                    QVERIFY2(onLine(A, B, C, end.x, end.y), qPrintable(what));
                    QVERIFY2(onSquare(end.x, end.y), qPrintable(what));
                }
            // The table shows the points rounded to one decimal.
            for (const auto& col : g.columns) {
                // col.col is the point's number and indexes PointX directly, so the check holds
                // whatever order the columns come in.
                QCOMPARE(col.x, kestrova::signedText(kestrova::roundTo(p.PointX[col.col], 1)));
                QCOMPARE(col.xy, QStringLiteral("(%1, %2)").arg(col.x, col.y));
            }
        }
        // These minimum counts keep the test from passing emptily, with nearly all equations
        // ending in the same outcome.
        QVERIFY(generated > 100);
        QVERIFY(timedOut > 10);
    }

    // Coefficients at the ends of the number range give the sound result or a message, never a
    // non-finite point or drawn end.
    void extremeCoefficients_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<double>("m"); // the line near the sheet: y = m x + k
        QTest::addColumn<double>("k");
        const int generated = int(GraphOutcome::Generated), refused = int(GraphOutcome::OutOfRange);
        QTest::newRow("huge") << digits(300) << digits(300) << digits(300) << generated << -1.0 << 1.0;
        QTest::newRow("tiny") << tiny(300) << tiny(300) << "0" << generated << -1.0 << 0.0;
        // The line meets y = 10 only near x = -8e301. That is finite and allowed as a point, but
        // much too far out to draw.
        QTest::newRow("nearly horizontal") << tiny(300) << "1"
                                           << "2" << generated << -1e-301 << 2.0;
        // 1e-319 is below the normal range of a double, and 8 divided by it overflows. The line
        // therefore has to be treated as exactly horizontal, with m = 0.
        QTest::newRow("horizontal within the rounding") << tiny(318) << "1"
                                                        << "2" << generated << 0.0 << 2.0;
        QTest::newRow("beyond the range") << digits(400) << "1"
                                          << "1" << refused << 0.0 << 0.0;
        // Each coefficient fits a double, but their quotient, 1e300 / 1e-301, does not; the
        // refusal must come from the computed slope and not from reading the boxes.
        QTest::newRow("slope overflows") << digits(300) << tiny(300) << "1" << refused << 0.0 << 0.0;
        QTest::newRow("vertical x0 overflows") << tiny(300) << "0" << digits(300) << refused << 0.0 << 0.0;
        QTest::newRow("huge fraction") << digits(300) + "/" + tiny(300) << "1"
                                       << "1" << refused << 0.0 << 0.0;
    }
    void extremeCoefficients() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(int, outcome);
        QFETCH(double, m);
        QFETCH(double, k);
        GraphPlotter p;
        Class1::seedRandom(10);
        const GraphGeneration g = p.generate(a, b, c, programSequence());
        QCOMPARE(int(g.outcome), outcome);
        if (g.outcome != GraphOutcome::Generated) {
            QCOMPARE(g.message, kestrova::kOutOfRangeMessage);
            QVERIFY(g.columns.empty());
            return;
        }
        for (int i = 1; i <= 10; ++i)
            QVERIFY(std::isfinite(p.PointX[i]) && std::isfinite(p.PointY[i]));
        for (const auto& line : p.drawnLines())
            for (const auto& end : {line.from, line.to}) {
                // Stored points need only be finite, but drawn ends must stay within a million, so
                // a distant crossing cannot be passed on unchanged as the end of a segment.
                QVERIFY(std::abs(end.x) <= 1e6 && std::abs(end.y) <= 1e6);
                QVERIFY2(std::abs(end.y - (m * end.x + k)) < 1e-9 * (1 + std::abs(end.x)),
                         qPrintable(QStringLiteral("(%1, %2)").arg(end.x).arg(end.y)));
            }
    }

    // ---- the random equation ----

    void randomEquationForms_data() {
        QTest::addColumn<std::vector<float>>("draws");
        QTest::addColumn<QStringList>("texts");
        // Draws two to six are the same in both rows, yet B is -49 here and -50 below: the first
        // draw picks whole numbers or one decimal. The sizes fit 1 + 49 * draw, with the fraction
        // dropped here (25.5 gives 25) and rounded to a tenth below (23.344 gives 23.3).
        QTest::newRow("whole") << std::vector<float>{0.5f, 0.2f, 0.0f, 0.7f, 0.99999f, 0.4f, 0.5f}
                               << QStringList{"1", "-49", "25"};
        QTest::newRow("one decimal") << std::vector<float>{0.05f, 0.2f, 0.0f, 0.7f, 0.99999f, 0.4f, 0.456f}
                                     << QStringList{"1", "-50", "23.3"};
    }
    void randomEquationForms() {
        QFETCH(std::vector<float>, draws);
        QFETCH(QStringList, texts);
        const auto t = kestrova::randomEquation(script(draws));
        QCOMPARE(QStringList(t.begin(), t.end()), texts);
    }

    void randomEquationsAreNeverZero() {
        Class1::seedRandom(11);
        for (int n = 0; n < 2000; ++n)
            for (const QString& text : kestrova::randomEquation(programSequence())) {
                QVERIFY(kestrova::NoValB(text));
                bool bad = false;
                const double v = std::abs(kestrova::NoVal(text, bad));
                // A size of at least 1 also means that a random equation can never be refused for
                // having both A and B zero.
                QVERIFY2(v >= 1 && v <= 50, qPrintable(text));
                // Rounding to one decimal must change nothing, so no text carries more decimals
                // than the table can show.
                QCOMPARE(kestrova::roundTo(v, 1), v);
            }
    }
};

QTEST_APPLESS_MAIN(TestGraphPoints)
#include "tst_graphpoints.moc"
