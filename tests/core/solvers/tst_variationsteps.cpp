// The variation solver's step engine: the numbers and explanations of each step on the direct and
// the inverse tab, exact to the blank; the refusals that keep the state; the table of values over a
// table of cases; and oracles that read the numbers back and check them against the law of variation.
#include "core/shell/Class1.h"
#include "core/solvers/VariationSteps.h"

#include <QtTest>

#include <cmath>
#include <numeric>
#include <random>

using kestrova::GivenValue;
using kestrova::TableTexts;
using kestrova::TableVerdict;
using kestrova::VariationInputs;
using kestrova::VariationKind;
using kestrova::VariationOutcome;
using kestrova::VariationPress;
using kestrova::VariationRefusal;
using kestrova::VariationSolver;

Q_DECLARE_METATYPE(VariationRefusal)
Q_DECLARE_METATYPE(GivenValue)

namespace {

// Carriage return plus line feed. The whole-text comparisons hold both characters, so a solver
// text that breaks its lines with a bare line feed fails them.
const QString NL = QStringLiteral("\r\n");

// Presses the direct tab's step button through all five steps (or until a refusal).
std::vector<VariationPress> walkDirect(VariationSolver& s, const VariationInputs& in) {
    // The reset lets one solver serve many walks, as the oracles do with hundreds of trials.
    // Without it the second walk would start from the counter the first one left behind and its
    // presses would land on the wrong steps.
    s.reset();
    std::vector<VariationPress> presses;
    for (int i = 0; i < 5; ++i) {
        presses.push_back(s.pressDirect(in));
        // The press that stopped the walk stays in the list as its last element. A walk shorter
        // than five therefore means that the last entry is not a step, and callers compare the
        // size before they index.
        if (presses.back().outcome != VariationOutcome::Step) break;
    }
    return presses;
}
// The inverse counterpart of walkDirect: the same reset and the same early stop, but four presses,
// because this tab has no separate step for raising the values to their powers.
std::vector<VariationPress> walkInverse(VariationSolver& s, const VariationInputs& in) {
    s.reset();
    std::vector<VariationPress> presses;
    for (int i = 0; i < 4; ++i) {
        presses.push_back(s.pressInverse(in));
        if (presses.back().outcome != VariationOutcome::Step) break;
    }
    return presses;
}

// The number a shown text ends with ("k   =    3" -> 3, "y = 2." -> 2).
double numberAtEnd(const QString& text) {
    qsizetype i = text.size();
    // Walks back from the end over characters a number may hold and stops at the first other one,
    // so "x   =    1.5" stops at the blank and yields "1.5". A text that ends with a letter, such
    // as "1.5y", yields an empty piece.
    while (i > 0 && (text[i - 1].isDigit() || text[i - 1] == u'.' || text[i - 1] == u'-' ||
                     text[i - 1] == u'E' || text[i - 1] == u'+'))
        --i;
    bool ok = false;
    QString digits = text.mid(i);
    // The solver writes fractions without a zero before the point. The zero is put back here and
    // on the next line, so ".5" becomes "0.5" and "-.5" becomes "-0.5" before the conversion.
    if (digits.startsWith(u'.')) digits.prepend(u'0');
    digits.replace(QStringLiteral("-."), QStringLiteral("-0."));
    const double v = digits.toDouble(&ok);
    // NaN makes each later "difference <= tolerance" comparison false, so a text without a
    // readable number fails its oracle instead of passing as 0.
    return ok ? v : std::nan("");
}

// Builds the seven columns of the table from lists that may be shorter. Missing cells become empty
// texts, so a row of test data need only write the columns up to its last filled one; entries past
// the seventh are ignored.
TableTexts texts(const QStringList& xs, const QStringList& ys) {
    TableTexts t;
    for (int i = 0; i < 7; ++i) {
        t.x[std::size_t(i)] = i < xs.size() ? xs[i] : QString();
        t.y[std::size_t(i)] = i < ys.size() ? ys[i] : QString();
    }
    return t;
}

// Flattens the filled cells into one comparable string, in the order the solver reports them. Row
// 1 is x and the other row is y, with columns counted from 1. A fill of " 10" in the third y gives
// "y3= 10"; the blank belongs to the fill's own text.
QString fillsText(const TableVerdict& v) {
    QStringList out;
    for (const auto& f : v.fills)
        out << (f.row == 1 ? QStringLiteral("x") : QStringLiteral("y")) + QString::number(f.col) + u'=' +
                   f.text;
    return out.join(u';');
}

// The three verdict sentences are compared whole, so a changed word or blank in the solver's text
// has to be changed here too.
const QString kDirect =
    QStringLiteral("The variation between X and Y in this problem is Direct Variation. The blank "
                   "values have been filled out and are marked by gray boxes");
const QString kInverse =
    QStringLiteral("The variation between X and Y in this problem is Inverse Variation. The "
                   "blank values have been filled out and are marked by gray boxes");
const QString kUndetermined = QStringLiteral(
    "The type variation between x and y could not be determined. Either sufficient data was not "
    "provided, or the data was incorrect. Please correct the data and try again.");

} // namespace

class TestVariationSteps : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase before the other tests, also when a single test is chosen on the
    // command line, so the table is built ahead of the first solver press.
    void initTestCase() { Class1::BuildPrimeTable(); }

    // ---- the direct tab ----

    void directSteps_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("px");
        QTest::addColumn<QString>("py");
        QTest::addColumn<QString>("newX");
        QTest::addColumn<QString>("newY");
        QTest::addColumn<QString>("xPowered");
        QTest::addColumn<QString>("yPowered");
        QTest::addColumn<QString>("kNumerator");
        QTest::addColumn<QString>("kDenominator");
        QTest::addColumn<QString>("kTail");        // end of the step-2 explanation
        QTest::addColumn<QString>("equationTail"); // end of the step-3 explanation
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("resultTail"); // end of the step-5 explanation

        const auto row = [](const char* name, const QStringList& in, const QStringList& out) {
            QTest::newRow(name) << in[0] << in[1] << in[2] << in[3] << in[4] << in[5] << out[0] << out[1]
                                << out[2] << out[3] << out[4] << out[5] << out[6] << out[7];
        };
        row("6 and 4, new x 3", {"6", "4", "1", "1", "3", ""},
            {" 6", " 4", " 3", " 2", "comes out to be  3/ 2", "x   =    1.5y", "2.",
             " Therefore, the value of y comes out to be  2"});
        row("6 and 3: no fraction", {"6", "3", "1", "1", "", "4"},
            {" 6", " 3", " 2", "", "comes out to be  2", "x   =    2y", "8.",
             "Therefore, the value of x comes out to be  8"});
        row("negative y: the sign goes to the numerator", {"6", "-4", "1", "1", "3", ""},
            {" 6", "-4", "-3", " 2", "be -3/ 2", "x   =   -1.5y", "-2.", "comes out to be -2"});
        row("y of .5: the fraction is the true k", {"6", " .5 ", "1", "1", "", "2"},
            {" 6", " .5", " 6", " .5", "be  6/ .5", "x   =    12y", "24.", "comes out to be  24"});
        row("common prime beyond the table", {"2458", "3687", "1", "1", "2", ""},
            {" 2458", " 3687", " 2", " 3", "be  2/ 3", "x   =    .6666667y", "3.",
             "comes out to be  2.99999991059304"});
        row("square root of x: single fields", {"2", "1", "0.5", "1", "", "3"},
            {" 1.4142", " 1", " 1.414214", "",
             "which is  2 to the power  .5 by the value of y which is  1 to the power  1. Hence, the value "
             "of k comes out to be  1.414214",
             "x   =    1.414214y", "17.9999993839", "comes out to be  17.9999993838862"});
        row("cube of y, a negative x given", {"8", "2", "1", "3", "-27", ""},
            {" 8", " 8", " 1", "", "comes out to be  1", "x   =    1y", "-3.", "comes out to be -3"});
        // "0.33" is one third: the cube root of 8 is 2, and the text of the power stays " .33".
        row("0.33 is a third: x", {"8", "2", "0.33", "1", "", "3"},
            {" 2", " 2", " 1", "",
             "which is  8 to the power  .33 by the value of y which is  2 to the power  1. Hence, the value "
             "of k comes out to be  1",
             "x   =    1y", "27.", "comes out to be  27"});
        row("0.33 is a third: y", {"2", "64", "1", "0.33", "3", ""},
            {" 2", " 4", " 1", " 2", "be  1/ 2", "x   =    .5y", "216.", "comes out to be  216"});
        // A result of 0 shows its digit before the point.
        row("k of 0, x of 0", {"0", "5", "1", "1", "", "3"},
            {" 0", " 5", " 0", "", "comes out to be  0", "x   =    0y", "0.", "comes out to be  0"});
        row("new x of 0, y of 0", {"6", "4", "1", "1", "0", ""},
            {" 6", " 4", " 3", " 2", "be  3/ 2", "x   =    1.5y", "0.", "comes out to be  0"});
    }
    void directSteps() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, px);
        QFETCH(QString, py);
        QFETCH(QString, newX);
        QFETCH(QString, newY);
        VariationSolver s;
        const auto p = walkDirect(s, {x, y, px, py, newX, newY});
        QCOMPARE(p.size(), std::size_t(5));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(p[std::size_t(i)].outcome, VariationOutcome::Step);
            QCOMPARE(p[std::size_t(i)].step, i + 1);
        }
        QTEST(p[0].xPowered, "xPowered");
        QTEST(p[0].yPowered, "yPowered");
        QVERIFY(p[0].lockInputs && p[0].enableRefresh);
        QTEST(p[1].kNumerator, "kNumerator");
        QTEST(p[1].kDenominator, "kDenominator");
        QFETCH(QString, kTail);
        QVERIFY2(p[1].explanation.endsWith(kTail), qPrintable(p[1].explanation));
        // The equation of variation is k again.
        QCOMPARE(p[2].kNumerator, p[1].kNumerator);
        QCOMPARE(p[2].kDenominator, p[1].kDenominator);
        QFETCH(QString, equationTail);
        QVERIFY2(p[2].explanation.endsWith(equationTail), qPrintable(p[2].explanation));
        QVERIFY(p[3].askNewValue);
        QCOMPARE(p[3].stepEnabled, std::optional<bool>(false));
        QTEST(p[4].result, "result");
        QFETCH(QString, resultTail);
        QVERIFY2(p[4].explanation.endsWith(resultTail), qPrintable(p[4].explanation));
        QCOMPARE(p[4].given, newX.isEmpty() ? GivenValue::Y : GivenValue::X);
        QVERIFY(p[4].lockNewValues);
        QCOMPARE(p[4].stepEnabled, std::optional<bool>(false));
        QCOMPARE(p[4].refusal, VariationRefusal::None);
    }

    void directExplanationsWhole() {
        VariationSolver s;
        const auto p = walkDirect(s, {"6", "4", "1", "1", "3", ""});
        QCOMPARE(p[0].explanation,
                 QStringLiteral(
                     "Step 1: In this step, we calculate the values of x and y by raising them to their "
                     "specified powers, which are  6 and  4 respectively.") +
                     NL + QStringLiteral("Here, k is the constant of variation."));
        QCOMPARE(p[1].explanation,
                 QStringLiteral(
                     "Step 2: In this step we calculate the value of k, by dividing the value of x which is "
                     " 6 to the power  1 by the value of y which is  4 to the power  1. Hence, the value of "
                     "k comes out to be  3/ 2"));
        QCOMPARE(p[2].explanation,
                 QStringLiteral(
                     "Step 3: In this step we evaluate the equation of variation by substituting the value "
                     "of k in the equation") +
                     NL + QStringLiteral("x   =   k y") + NL +
                     QStringLiteral("Hence, the equation of variation is: x   =    1.5y"));
        QCOMPARE(p[3].explanation,
                 QStringLiteral("Step 4: In this step, enter the value given of either x or y, so we "
                                "can use the equation of variation to find the other value"));
        QCOMPARE(
            p[4].explanation,
            QStringLiteral("Step 5: This is the final step. You have entered the value of x, and we will now "
                           "calculate the value of y accordingly by dividing the value of x to the power  1, "
                           "which is  3 by the value of k, which is  1.5. ") +
                NL + QStringLiteral(" Therefore, the value of y comes out to be  2"));
        const auto q = walkDirect(s, {"6", "4", "1", "1", "", "3"});
        QCOMPARE(q[4].explanation,
                 QStringLiteral(
                     "Step 5: This is the final step. You have entered the value of y, and we will now "
                     "calculate the value of x accordingly by multiplying the value of k by the value of y "
                     "to the power  1, which is  3. ") +
                     NL + QStringLiteral("Therefore, the value of x comes out to be  4.5"));
        QCOMPARE(q[4].result, QStringLiteral("4.5"));
        QCOMPARE(q[4].given, GivenValue::Y);
        // The values the steps kept, in single precision.
        QCOMPARE(s.VariationValues[1], 3.0f);
        QCOMPARE(s.VariationValues[4], 1.5f);
        QCOMPARE(s.VariationValues[5], 3.0f);
        QCOMPARE(s.VariationValues[6], 2.0f);
    }

    void directAfterTheLastStep() {
        VariationSolver s;
        walkDirect(s, {"6", "4", "1", "1", "3", ""});
        const VariationPress more = s.pressDirect({"6", "4", "1", "1", "3", ""});
        QCOMPARE(more.outcome, VariationOutcome::Ignored);
        QCOMPARE(more.stepEnabled, std::optional<bool>(false));
        QCOMPARE(s.stepcount, std::int16_t(6));
        // Both or neither new value: the message, the boxes locked and the button off.
        for (const auto& [nx, ny] : {std::pair{"3", "2"}, std::pair{"", " "}}) {
            s.reset();
            for (int i = 0; i < 4; ++i)
                s.pressDirect({"6", "4", "1", "1", nx, ny});
            const VariationPress last = s.pressDirect({"6", "4", "1", "1", nx, ny});
            QCOMPARE(last.outcome, VariationOutcome::Step);
            QCOMPARE(last.refusal, VariationRefusal::NotOneValue);
            QVERIFY(last.lockNewValues);
            QVERIFY(last.result.isEmpty());
            QCOMPARE(last.given, GivenValue::None);
        }
        // A blank in the other box is no value: the x alone is used.
        s.reset();
        const auto p = walkDirect(s, {"6", "4", "1", "1", "3", " "});
        QCOMPARE(p[4].result, QStringLiteral("2."));
        QCOMPARE(p[4].given, GivenValue::X);
    }

    // ---- the inverse tab ----

    void inverseSteps_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("px");
        QTest::addColumn<QString>("py");
        QTest::addColumn<QString>("newX");
        QTest::addColumn<QString>("newY");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("result");

        const auto row = [](const char* name, const QStringList& in, const char* k, const char* result) {
            QTest::newRow(name) << in[0] << in[1] << in[2] << in[3] << in[4] << in[5] << QString(k)
                                << QString(result);
        };
        row("2 and 4, new x 2", {"2", "4", "1", "1", "2", ""}, " 8", " 4");
        row("new y", {"2", "4", "1", "1", "", "16"}, " 8", " .5");
        row("four decimals", {"10", "1", "1", "1", "3", ""}, " 10", " 3.3333");
        row("the other power applies", {"3", "2", "2", "1", "", "4"}, " 18", " 2.1213");
        row("typed power", {"4", "2", " 0.5 ", "3", "2", ""}, " 16", " 2.2449");
        // A third: 3 to the power 1/3 is 1.44225, and k is read back from four decimals.
        row("k read back from four decimals", {"3", "3", "0.33", "1", "2", ""}, " 4.3267", " 3.4341");
        row("0.33 is a third", {"8", "2", "0.33", "1", "", "4"}, " 4", " 1");
        row("0.33 is a third, its root a cube", {"2", "8", "1", "0.33", "1", ""}, " 4", " 64");
        row("single k", {".45", "1", "1", "1", "9", ""}, " .45", " .05");
        row("odd power of a negative", {"2", "-2", "1", "3", "4", ""}, "-16", "-1.5874");
    }
    void inverseSteps() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, px);
        QFETCH(QString, py);
        QFETCH(QString, newX);
        QFETCH(QString, newY);
        VariationSolver s;
        const auto p = walkInverse(s, {x, y, px, py, newX, newY});
        QCOMPARE(p.size(), std::size_t(4));
        for (const auto& press : p)
            QCOMPARE(press.outcome, VariationOutcome::Step);
        QTEST(p[0].k, "k");
        QVERIFY(p[0].enableRefresh);
        QCOMPARE(p[1].k, p[0].k);
        QVERIFY(p[2].askNewValue);
        QCOMPARE(p[2].stepEnabled, std::optional<bool>(false));
        QTEST(p[3].result, "result");
        QCOMPARE(p[3].given, newX.isEmpty() ? GivenValue::Y : GivenValue::X);
        QVERIFY(!p[3].stepEnabled);
        // The explanation names the variable it found.
        const QString found = newX.isEmpty() ? QStringLiteral("x") : QStringLiteral("y");
        QVERIFY2(p[3].explanation.endsWith(QStringLiteral(". Hence, the value of ") + found +
                                           QStringLiteral(" came out to be ") + p[3].result),
                 qPrintable(p[3].explanation));
        // Further presses change nothing.
        const VariationPress more = s.pressInverse({x, y, px, py, newX, newY});
        QCOMPARE(more.outcome, VariationOutcome::Ignored);
        QVERIFY(!more.stepEnabled && more.explanation.isEmpty());
    }

    void inverseExplanations() {
        VariationSolver s;
        const auto p = walkInverse(s, {"0.1", "4", "1", "1", "", "2"});
        QCOMPARE(p[0].explanation,
                 QStringLiteral(
                     "Step 1: In this step we calculate the value of k, by multiplying x which is  .1 to the "
                     "power  1 by the value of y which is  4 to the power  1. Hence, the value of k comes "
                     "out to be  .4"));
        QCOMPARE(p[1].explanation,
                 QStringLiteral(
                     "Step 2: In this step we have obtained the equation of variation by substituting the "
                     "value of k in 'xy = k'. Hence, the equation of variation that we have obtained is: XY "
                     "=  .4"));
        QCOMPARE(p[2].explanation,
                 QStringLiteral(
                     "Step 3: In this step you must provide either a value for x or for y but not both. The "
                     "computer will then calculate the respective value of x or y by using the relation "
                     "given by the equation of variation."));
        QCOMPARE(p[3].explanation,
                 QStringLiteral(
                     "Step 4: This is the last step in the solution process. In this step, you have provided "
                     "the value of y. The computer has calculated the value of x by dividing k which is  .4 "
                     "by y which is  2. Hence, the value of x came out to be  .2"));
        // With x given, the value found is y.
        const auto q = walkInverse(s, {"2", "4", "1", "1", "2", ""});
        QCOMPARE(q[3].explanation,
                 QStringLiteral(
                     "Step 4: This is the last step in the solution process. In this step, you have provided "
                     "the value of x. The computer has calculated the value of y by dividing k which is  8 "
                     "by x which is  2. Hence, the value of y came out to be  4"));
    }

    // Where a power is not 1 the explanation says how it entered the value found.
    void inverseExplanationPowers_data() {
        QTest::addColumn<QStringList>("inputs"); // x, y, px, py, new x, new y
        QTest::addColumn<QString>("says");       // from "by dividing k" to the end
        const auto row = [](const char* name, const QStringList& in, const char* says) {
            QTest::newRow(name) << in << QString(says);
        };
        row("powers of 1: as ever", {"2", "4", "1", "1", "2", ""},
            "by dividing k which is  8 by x which is  2. Hence, the value of y came out to be  4");
        row("square root", {"1", "4", "1", "2", "2", ""},
            "by dividing k which is  16 by x which is  2, and taking the square root of the quotient. Hence, "
            "the value of y came out to be  2.8284");
        row("square root, y given", {"3", "2", "2", "1", "", "4"},
            "by dividing k which is  18 by y which is  4, and taking the square root of the quotient. Hence, "
            "the value of x came out to be  2.1213");
        row("cube root", {"2", "2", "1", "3", "2", ""},
            "by dividing k which is  16 by x which is  2, and taking the cube root of the quotient. Hence, "
            "the value of y came out to be  2");
        row("power .5: squaring", {"2", "4", "1", "0.5", "1", ""},
            "by dividing k which is  4 by x which is  1, and squaring the quotient. Hence, the value of y "
            "came out to be  16");
        row("power .33: cubing", {"2", "8", "1", "0.33", "1", ""},
            "by dividing k which is  4 by x which is  1, and cubing the quotient. Hence, the value of y "
            "came out to be  64");
        row("the given value's own power", {"3", "2", "2", "1", "3", ""},
            "by dividing k which is  18 by x which is  3 to the power  2. Hence, the value of y came out to "
            "be  2");
        row("a typed power", {"1", "2", "1", "4", "1", ""},
            "by dividing k which is  16 by x which is  1, and raising the quotient to the power  1/ 4. "
            "Hence, the value of y came out to be  2");
        row("both powers", {"2", "1", "2", "3", "", "1"},
            "by dividing k which is  4 by y which is  1 to the power  3, and taking the square root of the "
            "quotient. Hence, the value of x came out to be  2");
    }
    void inverseExplanationPowers() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, says);
        VariationSolver s;
        const auto p = walkInverse(s, {inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5]});
        QCOMPARE(p.size(), std::size_t(4));
        const QString& text = p[3].explanation;
        QCOMPARE(text.mid(text.indexOf(QStringLiteral("by dividing k"))), says);
    }

    // ---- what the steps refuse: a kind of refusal, and the state as it was ----

    void refusals_data() {
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<QStringList>("inputs"); // x, y, px, py, new x, new y
        QTest::addColumn<int>("refusedStep");
        QTest::addColumn<VariationRefusal>("refusal");
        QTest::addColumn<GivenValue>("variable");

        using R = VariationRefusal;
        const auto row = [](const char* name, bool inverse, const QStringList& in, int step, R refusal,
                            GivenValue variable = GivenValue::None) {
            QTest::newRow(name) << inverse << in << step << refusal << variable;
        };
        row("direct, y of 0", false, {"6", "0", "1", "1", "", ""}, 1, R::ZeroY);
        row("direct, y of . reads 0", false, {"6", ".", "1", "1", "", ""}, 1, R::ZeroY);
        row("direct, root of a negative", false, {"-4", "2", "0.5", "1", "", ""}, 1,
            R::NegativeUnderFraction);
        row("direct, a third of a negative", false, {"-8", "2", "0.33", "1", "", ""}, 1,
            R::NegativeUnderFraction);
        row("direct, pasted huge x", false, {"1e30", "2", "3", "1", "", ""}, 1, R::OutOfRange);
        row("direct, beyond single", false, {"1e39", "2", "1", "1", "", ""}, 1, R::OutOfRange);
        row("direct, k of 0 and x given", false, {"0", "5", "1", "1", "3", ""}, 5, R::ZeroK);
        row("direct, no real y", false, {"4", "1", "1", "2", "-4", ""}, 5, R::NoRealValue, GivenValue::Y);
        row("direct, no real x", false, {"4", "1", "0.33", "1", "", "-4"}, 5, R::NoRealValue, GivenValue::X);
        row("direct, huge new value", false, {"4", "1", "3", "1", "1e20", ""}, 5, R::OutOfRange);
        row("inverse, power not a number", true, {"2", "4", "abc", "1", "", ""}, 1, R::PowerNotNumber);
        row("inverse, power of 0", true, {"2", "4", "1", "0", "", ""}, 1, R::ZeroPower);
        row("inverse, huge power", true, {"50", "4", "999", "1", "", ""}, 1, R::OutOfRange);
        row("inverse, x of 0", true, {"0", "4", "1", "1", "", ""}, 1, R::KTooSmall);
        row("inverse, tiny k", true, {".001", ".01", "1", "1", "", ""}, 1, R::KTooSmall);
        row("inverse, root of a negative", true, {"-4", "2", "0.5", "1", "", ""}, 1,
            R::NegativeUnderFraction);
        row("inverse, new x of 0", true, {"2", "4", "1", "1", "0", ""}, 4, R::ZeroGiven, GivenValue::X);
        row("inverse, neither new value", true, {"2", "4", "1", "1", "", ""}, 4, R::ZeroGiven, GivenValue::Y);
        row("inverse, result too small", true, {".01", ".01", "1", "1", "9999", ""}, 4, R::ResultTooSmall,
            GivenValue::Y);
        row("inverse, no real value", true, {"-2", "4", "1", "2", "2", ""}, 4, R::NoRealValue, GivenValue::Y);
    }
    void refusals() {
        QFETCH(bool, inverse);
        QFETCH(QStringList, inputs);
        QFETCH(int, refusedStep);
        VariationSolver s;
        const VariationInputs in{inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5]};
        VariationPress r;
        for (int step = 1; step <= refusedStep; ++step) {
            const auto before = s.VariationValues;
            const auto count = s.stepcount;
            r = inverse ? s.pressInverse(in) : s.pressDirect(in);
            if (step < refusedStep) {
                QCOMPARE(r.outcome, VariationOutcome::Step);
                continue;
            }
            QCOMPARE(r.outcome, VariationOutcome::Refused);
            QTEST(r.refusal, "refusal");
            QTEST(r.refusalVariable, "variable");
            QVERIFY(r.explanation.isEmpty() && !r.stepEnabled && !r.lockNewValues && r.result.isEmpty());
            QCOMPARE(s.stepcount, count);
            QVERIFY(s.VariationValues == before);
        }
    }
    void counterStopsAtItsLargestValue() {
        VariationSolver s;
        s.stepcount = 32766;
        s.pressInverse({});
        s.pressInverse({});
        s.pressDirect({});
        s.pressTable({});
        QCOMPARE(s.stepcount, std::int16_t(32767));
    }

    void inputRules_data() {
        // The two expected flags are not opposites. bothValid needs a number in both texts, while
        // oneValue needs a number in one and nothing but blanks in the other, so junk makes both
        // false.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("bothValid");
        QTest::addColumn<bool>("oneValue");
        QTest::newRow("both numbers") << "6"
                                      << " 4 " << true << false;
        QTest::newRow("one empty") << "6"
                                   << "" << false << true;
        QTest::newRow("one blank") << ""
                                   << "  " << false << false;
        // The empty second box does not help: oneNewValue must also check that the filled text is
        // a number and not merely that it is there.
        QTest::newRow("junk") << "6x"
                              << "" << false << false;
        QTest::newRow("other junk") << ""
                                    << "-" << false << false;
        QTest::newRow("both junk") << "a"
                                   << "b" << false << false;
        QTest::newRow("exponent and point") << "1e3"
                                            << "." << false << false;
        QTest::newRow("only the second") << " "
                                         << "2.5" << false << true;
    }
    void inputRules() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // Both checks are static and look only at the two texts, so they can be asked before a
        // press without touching the solver's state.
        QTEST(VariationSolver::inputsValid(a, b), "bothValid");
        QTEST(VariationSolver::oneNewValue(a, b), "oneValue");
    }

    // ---- oracles: the shown numbers satisfy the law ----

    void directOracle() {
        std::mt19937 rng(1234);
        std::uniform_int_distribution<int> value(1, 50), power(1, 3);
        VariationSolver s;
        for (int trial = 0; trial < 400; ++trial) {
            const long long x = value(rng), y = value(rng), px = power(rng), py = power(rng), nx = value(rng);
            const bool giveX = trial % 2 == 0;
            const auto p = walkDirect(s, {QString::number(x), QString::number(y), QString::number(px),
                                          QString::number(py), giveX ? QString::number(nx) : QString(),
                                          giveX ? QString() : QString::number(nx)});
            QCOMPARE(p.size(), std::size_t(5));
            long long num = 1, den = 1;
            for (int i = 0; i < px; ++i)
                num *= x;
            for (int i = 0; i < py; ++i)
                den *= y;
            const long long g = std::gcd(num, den);
            num /= g;
            den /= g;
            // The fraction shown is k in lowest terms.
            const QString context = QStringLiteral("%1^%2 = k %3^%4").arg(x).arg(px).arg(y).arg(py);
            QVERIFY2(std::fabs(numberAtEnd(p[1].kNumerator) - double(num)) <= 1e-6 * double(num),
                     qPrintable(context));
            if (den == 1)
                QVERIFY2(p[1].kDenominator.isEmpty(), qPrintable(context));
            else
                QVERIFY2(std::fabs(numberAtEnd(p[1].kDenominator) - double(den)) <= 1e-6 * double(den),
                         qPrintable(context));
            // The value found satisfies x^px = k y^py to the precision of its text.
            const double k = double(num) / double(den);
            const double shown = numberAtEnd(p[4].result);
            const double lhs = giveX ? std::pow(double(nx), double(px)) : std::pow(shown, double(px));
            const double rhs = giveX ? k * std::pow(shown, double(py)) : k * std::pow(double(nx), double(py));
            QVERIFY2(std::fabs(lhs - rhs) <= 1e-6 * std::fabs(lhs), qPrintable(context + " " + p[4].result));
        }
    }

    void inverseOracle() {
        std::mt19937 rng(99);
        std::uniform_int_distribution<int> value(1, 50), power(1, 3);
        VariationSolver s;
        for (int trial = 0; trial < 400; ++trial) {
            const double x = value(rng), y = value(rng), px = power(rng), py = power(rng), nv = value(rng);
            const bool giveX = trial % 2 == 1;
            const auto p = walkInverse(s, {QString::number(x), QString::number(y), QString::number(px),
                                           QString::number(py), giveX ? QString::number(nv) : QString(),
                                           giveX ? QString() : QString::number(nv)});
            QCOMPARE(p.size(), std::size_t(4));
            const QString context =
                QStringLiteral("%1^%2 %3^%4 new %5").arg(x).arg(px).arg(y).arg(py).arg(nv);
            const double k = std::pow(x, px) * std::pow(y, py);
            // k is shown with the seven digits of a single.
            QVERIFY2(std::fabs(numberAtEnd(p[0].k) - k) <= 5e-7 * k, qPrintable(context + " " + p[0].k));
            // The other value to four decimals: the exact one is within half a unit of the last decimal
            // (plus k's single rounding).
            const double exact = std::pow(k / std::pow(nv, giveX ? px : py), 1.0 / (giveX ? py : px));
            const double shown = numberAtEnd(p[3].result);
            QVERIFY2(std::fabs(shown - exact) <= 5.0001e-5 + 1e-6 * exact,
                     qPrintable(context + " " + p[3].result + " " + QString::number(exact, 'g', 12)));
        }
    }

    // ---- the table of values ----

    void table_data() {
        // The lists hold the cells from the first column on, with "" for a blank between them;
        // texts() fills up the rest. The fills column uses the form of fillsText and so also fixes
        // the order of the fills.
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("k");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fills");

        // The kinds travel through the data table as int, and table() casts the solver's verdict
        // the same way before comparing.
        const int none = int(VariationKind::None), direct = int(VariationKind::Direct),
                  inverse = int(VariationKind::Inverse);
        // 2 / 4 and 3 / 6 both give .5, while the products 8 and 18 differ. The missing y is 5 /
        // .5 = 10.
        QTest::newRow("direct") << QStringList{"2", "3", "5"} << QStringList{"4", "6", ""} << direct << 0.5f
                                << kDirect << "y3= 10";
        // 2 * 6 and 3 * 4 both give 12, so the missing x is 12 / 8 = 1.5.
        QTest::newRow("inverse") << QStringList{"2", "3", ""} << QStringList{"6", "4", "8"} << inverse
                                 << 12.0f << kInverse << "x3= 1.5";
        // The single nearest to 1/3 is a little above it, and the fill is 9 times that single,
        // shown with a double's digits: 3.00000008940697. Rounding the fill to 3 would break this
        // row.
        QTest::newRow("direct with a single k")
            << QStringList{"1", "2", ""} << QStringList{"3", "6", "9"} << direct << float(1.0 / 3) << kDirect
            << "x3= 3.00000008940697";
        // Two equal columns satisfy both laws: the products are 6 twice and the quotients are
        // equal too. The order of the tests decides, and the inverse law wins.
        QTest::newRow("the product is tested first")
            << QStringList{"2", "2"} << QStringList{"3", "3"} << inverse << 6.0f << kInverse << "";
        // One complete column gives nothing to compare with, so the half-filled second column must
        // stay unfilled.
        QTest::newRow("a single complete column")
            << QStringList{"2", "5"} << QStringList{"3", ""} << none << 0.0f << kUndetermined << "";
        // With no complete column the verdict carries no text, which table() reads as empty, so
        // the caller keeps whatever it shows.
        QTest::newRow("no complete column: the text stays")
            << QStringList{"2", ""} << QStringList{"", "3"} << none << 0.0f << ""
            << "";
        // A product of 0 in the first column settles the verdict by itself, although a single
        // complete column is otherwise undetermined. Both blanks then become 0 divided by the
        // known x.
        QTest::newRow("first x of 0: inverse with k 0")
            << QStringList{"0", "4", "2"} << QStringList{"5", "", ""} << inverse << 0.0f << kInverse
            << "y2= 0;y3= 0";
        // Columns 3 and 5 hold an x that reads as 0 next to an empty y. They get no fill, although
        // the law is known and other half-filled columns would get one.
        QTest::newRow("a 0 in x alone is left alone")
            << QStringList{"2", "3", "0", "", "."} << QStringList{"4", "6", "", "", ""} << direct << 0.5f
            << kDirect << "";
        // The single nearest to .6 is .600000023841858, and dividing it by 1 shows these digits
        // unchanged.
        QTest::newRow("inverse decimals") << QStringList{"0.2", "0.3", "1"} << QStringList{"3", "2", ""}
                                          << inverse << 0.6f << kInverse << "y3= .600000023841858";
        // In binary, 0.3 / 0.1 does not come out as exactly 3, so a bitwise comparison of doubles
        // is no fit test for equal quotients.
        QTest::newRow("direct decimals") << QStringList{"0.3", "0.9", ""} << QStringList{"0.1", "0.3", "2"}
                                         << direct << 3.0f << kDirect << "x3= 6";
        // Columns 1 and 7 are the complete ones: 1 / 5 and 6 / 30 both give .2. The blank columns
        // between them must not end the search. The fills are 4 / .2 and .2 * 2 with the single
        // nearest to .2.
        QTest::newRow("blanks between, complete at both ends")
            << QStringList{"1", "4", "", "", "", "", "6"} << QStringList{"5", "", "2", "", "", "", "30"}
            << direct << 0.2f << kDirect << "y2= 19.9999997019768;x3= .400000005960464";
        // The quotients are .5, 5 and 5, so the first pair fails and the second decides. k comes
        // from the pair that matched, and y4 = 20 / 5 = 4.
        QTest::newRow("a later pair matches")
            << QStringList{"1", "5", "10", "20"} << QStringList{"2", "1", "2", ""} << direct << 5.0f
            << kDirect << "y4= 4";
        // Columns 1 and 3 both have the quotient .5, but the column with the y of 0 stands between
        // them and matches neither, so the verdict is none. The row also guards against a division
        // by 0.
        QTest::newRow("a y of 0 has no quotient") << QStringList{"1", "3", "2"} << QStringList{"2", "0", "4"}
                                                  << none << 0.0f << kUndetermined << "";
        QTest::newRow("a y of . has no quotient either")
            << QStringList{"1", "3"} << QStringList{"2", "."} << none << 0.0f << kUndetermined << "";
        // 3 * 0 = 0 in the first column leads to the inverse law with k = 0, as an x of 0 does
        // above. The fills are 0 / 2 and 0 / 5.
        QTest::newRow("y of 0 first: its product is 0")
            << QStringList{"3", "", "5"} << QStringList{"0", "2", ""} << inverse << 0.0f << kInverse
            << "x2= 0;y3= 0";
        // The products are 1000014129 and 1000014128. As singles they would be equal, because
        // singles of that size lie 64 apart, so the products must be compared more finely than
        // that.
        QTest::newRow("near products are not equal")
            << QStringList{"31623", "31622"} << QStringList{"31623", "31624"} << none << 0.0f << kUndetermined
            << "";
    }
    void table() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(int, kind);
        QFETCH(float, k);
        QFETCH(QString, text);
        VariationSolver s;
        const TableVerdict v = s.pressTable(texts(xs, ys));
        QCOMPARE(int(v.kind), kind);
        // An unset text and an empty one look the same here; the rows expect "" where the solver
        // has nothing to say.
        QCOMPARE(v.text.value_or(QString()), text);
        QTEST(fillsText(v), "fills");
        // k is compared only when a law was found, since without one it has no meaning. The solver
        // keeps it in slot 4, the slot the direct steps use too.
        if (v.kind != VariationKind::None) {
            QCOMPARE(v.k, k);
            QCOMPARE(s.VariationValues[4], k);
        }
        // One table press counts once, whatever the verdict.
        QCOMPARE(s.stepcount, std::int16_t(1));
    }

    void tableSolvedAgainKeepsItsVerdict() {
        // The filled x carries the single k's error; solving again with it in place still finds the law.
        VariationSolver s;
        // The quotients 1/3 and 2/6 agree, so the x belonging to 9 is filled as 9 times the single
        // k.
        TableTexts t = texts({"1", "", "2"}, {"3", "9", "6"});
        const TableVerdict first = s.pressTable(t);
        QCOMPARE(fillsText(first), QStringLiteral("x2= 3.00000008940697"));
        // Puts the fill back as if the cell now held it. Its quotient 3.00000008940697 / 9 differs
        // from 1/3 by about 3 parts in 100 million, and the quotient test has to accept that. With
        // each filled column complete, the second press has nothing left to fill.
        t.x[1] = first.fills[0].text;
        const TableVerdict second = s.pressTable(t);
        QCOMPARE(second.kind, VariationKind::Direct);
        QVERIFY(second.fills.empty());
    }

    void tableOracle() {
        // Tables made from a known law, with blanks: the filled values follow the law.
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> small(1, 60), coin(0, 2);
        VariationSolver s;
        for (int trial = 0; trial < 300; ++trial) {
            const bool direct = trial % 2 == 0;
            const double k = direct ? small(rng) / double(small(rng)) : double(small(rng) * small(rng));
            TableTexts t;
            std::array<double, 7> xs{};
            for (std::size_t c = 0; c < 7; ++c) {
                // The draw starts at 1, so x is at least 1 and neither division on the next line
                // meets a 0. The factor c + 1 spreads the values across the columns, up to 60 * 7
                // = 420.
                xs[c] = small(rng) * (c + 1);
                const double y = direct ? xs[c] / k : k / xs[c];
                // Two columns complete, the rest complete, half-filled or blank.
                const int shape = c < 2 ? 0 : coin(rng);
                // Shape 2 drops x, shape 1 drops y and shape 0 keeps both, so a column loses one
                // cell at the most. Seventeen digits let a double survive the way through text
                // unchanged; with fewer, the two sure columns might no longer agree on k.
                t.x[c] = shape == 2 ? QString() : QString::number(xs[c], 'g', 17);
                t.y[c] = shape == 1 ? QString() : QString::number(y, 'g', 17);
            }
            const TableVerdict v = s.pressTable(t);
            const QString context = QStringLiteral("k %1 %2").arg(k).arg(direct ? "direct" : "inverse");
            QCOMPARE(v.kind, direct ? VariationKind::Direct : VariationKind::Inverse);
            QVERIFY2(std::fabs(double(v.k) - k) <= 1e-6 * k, qPrintable(context));
            for (const auto& f : v.fills) {
                // Fills count their columns from 1, the arrays from 0.
                const std::size_t c = std::size_t(f.col - 1);
                const double filled = f.text.toDouble();
                // A fill in row 2 is a y, so its partner is the known x; otherwise the partner is
                // the y that was typed into the table.
                const double other = f.row == 2 ? xs[c] : t.y[c].toDouble();
                // Recomputes k from the completed column: x / y for the direct law, with the two
                // swapped according to which one was filled, and the product for the inverse law.
                const double lawK = direct ? (f.row == 2 ? other / filled : filled / other) : filled * other;
                QVERIFY2(std::fabs(lawK - k) <= 1e-6 * k, qPrintable(context + " " + f.text));
            }
        }
    }

    void cellKeys_data() {
        // Keys are character codes, with 8 for backspace and 13 for enter. The last column is the
        // text the cell should hold after the key.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("digit") << "12" << int('3') << "123";
        QTest::newRow("point") << "12" << int('.') << "12.";
        QTest::newRow("second point") << "1.2" << int('.') << "1.2";
        // Typing stops at five characters, and a point counts as one of them, as the next row
        // shows.
        QTest::newRow("sixth character") << "12345" << int('6') << "12345";
        QTest::newRow("sixth point") << "12345" << int('.') << "12345";
        QTest::newRow("backspace") << "1.2" << 8 << "1.";
        QTest::newRow("backspace on empty") << "" << 8 << "";
        // A filled text is longer than the five characters typing allows. Backspace must take off
        // just the last one and not shorten the text to the limit.
        QTest::newRow("backspace on a filled text") << " 3.00000008940697" << 8 << " 3.0000000894069";
        QTest::newRow("letter") << "1" << int('a') << "1";
        // The table takes no minus sign, unlike the inputs of the step tabs, which accept negative
        // numbers.
        QTest::newRow("minus") << "1" << int('-') << "1";
        QTest::newRow("enter") << "1" << 13 << "1";
    }
    void cellKeys() {
        QFETCH(QString, text);
        QFETCH(int, key);
        QTEST(VariationSolver::typedIntoCell(text, key), "after");
    }

    void tableButtons_data() {
        // Solve needs one column in which both cells hold something other than 0; refresh needs
        // only one such cell anywhere in the table.
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("empty") << QStringList{} << QStringList{} << false << false;
        // "0" and "." both read as 0, and a table of zeros enables neither button.
        QTest::newRow("zeros count as nothing")
            << QStringList{"0", "."} << QStringList{"0", ""} << false << false;
        QTest::newRow("one value") << QStringList{"", "2"} << QStringList{} << false << true;
        // Two values are there but share no column, so there is something to clear and nothing to
        // solve.
        QTest::newRow("x and y in different columns")
            << QStringList{"2"} << QStringList{"", "3"} << false << true;
        // The pair sits in the seventh column, so a search that stopped one column early would
        // miss it.
        QTest::newRow("a column with both") << QStringList{"", "", "", "", "", "", "2"}
                                            << QStringList{"", "", "", "", "", "", ".5"} << true << true;
    }
    void tableButtons() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        // A static call that needs only the texts, so the buttons can be updated after each key
        // without a solver press or a change to the counter.
        const kestrova::TableButtons b = VariationSolver::tableButtons(texts(xs, ys));
        QTEST(b.solve, "solve");
        QTEST(b.refresh, "refresh");
    }
};

// Supplies main and runs the class. The .moc include after it is needed because a class with
// Q_OBJECT is defined in this .cpp and not in a header; without it the class's meta-object code
// would be missing at link time.
QTEST_MAIN(TestVariationSteps)
#include "tst_variationsteps.moc"
