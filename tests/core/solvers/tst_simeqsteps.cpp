// The simultaneous-equation step engine: the worked texts of every route, exact to the blank, the
// refusals, the box rule and the random problems, and an oracle that solves each pair by Cramer's
// rule in exact integers and reads every printed equation back as mathematics.
#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/solvers/SimEqSteps.h"

#include <QtTest>

#include <cmath>
#include <numeric>
#include <optional>
#include <random>

using kestrova::SimEqProblem;
using kestrova::SimEqRefusal;
using kestrova::SimEqRun;
using kestrova::SimEqSolver;
using kestrova::SimEqStage;

Q_DECLARE_METATYPE(SimEqRefusal)
Q_DECLARE_METATYPE(SimEqProblem)

namespace {

const QString D15 = QString(QChar(0x2014)).repeated(15);
const QString D50 = QString(QChar(0x2014)).repeated(50);

QStringList linesOf(const SimEqRun& run) {
    return run.text().split(QStringLiteral("\r\n"));
}

// The solver with the fixed prime table: the program's own is never built here.
const SimEqSolver& solver() {
    static const SimEqSolver s(kestrova::fixedPrimeTable());
    return s;
}

SimEqRun solve(int a1, int b1, int c1, int a2, int b2, int c2) {
    return solver().solve(SimEqProblem{a1, b1, c1, a2, b2, c2});
}

// The closing lines every solved run ends with.
QStringList closing(const QString& x, const QString& y) {
    return {D50, "", "",  "", "", "", QStringLiteral("The solution set is: {(%1, %2)}").arg(x, y),
            D50, "", D50, ""};
}

// ---- an independent reader: an equation line as two linear forms evaluated at a point -------------

class Evaluator {
public:
    Evaluator(const QString& text, long double x, long double y) : s_(text), x_(x), y_(y) {}
    // lhs - rhs and the size of the largest term, or nothing when the text is not an equation.
    std::optional<std::pair<long double, long double>> residual() {
        const auto lhs = expr();
        if (!lhs || !eat('=')) return std::nullopt;
        const auto rhs = expr();
        skip();
        if (!rhs || i_ != s_.size()) return std::nullopt;
        return std::make_pair(*lhs - *rhs, scale_);
    }

private:
    void skip() {
        while (i_ < s_.size() && s_[i_] == u' ')
            ++i_;
    }
    bool eat(char c) {
        skip();
        if (i_ < s_.size() && s_[i_] == QLatin1Char(c)) {
            ++i_;
            return true;
        }
        return false;
    }
    bool at(char c) {
        skip();
        return i_ < s_.size() && s_[i_] == QLatin1Char(c);
    }
    std::optional<long double> expr() {
        auto v = term();
        while (v) {
            if (eat('+')) {
                auto t = term();
                if (!t) return std::nullopt;
                *v += *t;
            } else if (eat('-')) {
                auto t = term();
                if (!t) return std::nullopt;
                *v -= *t;
            } else {
                break;
            }
        }
        return v;
    }
    // Juxtaposition is a product: "10X", "-2Y".
    std::optional<long double> term() {
        auto v = factor();
        while (v) {
            if (eat('*') || at('X') || at('Y') || at('(')) {
                auto f = factor();
                if (!f) return std::nullopt;
                *v *= *f;
            } else {
                break;
            }
        }
        if (v) scale_ = std::max(scale_, std::fabs(*v));
        return v;
    }
    std::optional<long double> factor() {
        if (eat('-')) {
            auto f = factor();
            if (f) *f = -*f;
            return f;
        }
        if (eat('X')) return x_;
        if (eat('Y')) return y_;
        if (eat('(')) {
            auto v = expr();
            if (!v || !eat(')')) return std::nullopt;
            return v;
        }
        skip();
        const qsizetype start = i_;
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == u'.'))
            ++i_;
        if (i_ < s_.size() && s_[i_] == u'E') {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == u'+' || s_[i_] == u'-')) ++i_;
            while (i_ < s_.size() && s_[i_].isDigit())
                ++i_;
        }
        if (i_ == start) return std::nullopt;
        bool ok = false;
        const long double v = s_.mid(start, i_ - start).toDouble(&ok);
        if (!ok) return std::nullopt;
        return v;
    }

    QString s_;
    qsizetype i_ = 0;
    long double x_, y_;
    long double scale_ = 1;
};

// The line without its equation tag, and without the operator of the second line of a pair.
QString equationPart(QString line) {
    const qsizetype tag = line.indexOf(QStringLiteral("........"));
    if (tag >= 0) line.truncate(tag);
    if (line.startsWith(QStringLiteral("+  ")) || line.startsWith(QStringLiteral("-  "))) line = line.mid(3);
    return line;
}

bool looksLikeEquation(const QString& line) {
    if (!line.contains(u'=')) return false;
    for (QChar c : line)
        if (!(c.isDigit() || QStringLiteral(" .XYE+-*()=").contains(c))) return false;
    return true;
}

struct Exact {
    long long det, nx, ny; // x = nx / det, y = ny / det
};
Exact cramer(const SimEqProblem& p) {
    const long long det = 1LL * p.a1 * p.b2 - 1LL * p.a2 * p.b1;
    return {det, 1LL * p.c1 * p.b2 - 1LL * p.c2 * p.b1, 1LL * p.a1 * p.c2 - 1LL * p.a2 * p.c1};
}
// The signed number text of the double nearest to n / d.
QString nearest(long long n, long long d) {
    const long long g = std::gcd(n, d);
    n /= g;
    d /= g;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return kestrova::signedText(n == 0 ? 0.0 : double(n) / double(d));
}

// Checks one run against the exact solution; an empty text when it holds.
QString checkAgainstOracle(const SimEqProblem& p, const SimEqRun& run) {
    const Exact e = cramer(p);
    if (e.det == 0) {
        if (run.solved()) return QStringLiteral("solved a pair with no single solution");
        if (!run.writes.empty()) return QStringLiteral("a refusal wrote text");
        return {};
    }
    if (!run.solved()) return QStringLiteral("refused: ") + run.message;
    const QString x = nearest(e.nx, e.det), y = nearest(e.ny, e.det);
    const QStringList lines = linesOf(run);
    const QString set = QStringLiteral("The solution set is: {(%1, %2)}").arg(x, y);
    if (!lines.contains(set)) return QStringLiteral("no line \"%1\"").arg(set);
    if (kestrova::signedText(run.x) != x || kestrova::signedText(run.y) != y)
        return QStringLiteral("solution fields differ");
    const long double ex = (long double)e.nx / e.det, ey = (long double)e.ny / e.det;
    int equations = 0;
    for (const QString& line : lines) {
        const QString eq = equationPart(line);
        if (!looksLikeEquation(eq)) continue;
        const auto r = Evaluator(eq, ex, ey).residual();
        if (!r) return QStringLiteral("unreadable equation \"%1\"").arg(line);
        if (std::fabs(r->first) > 1e-12L * r->second)
            return QStringLiteral("\"%1\" does not hold at the solution").arg(line);
        ++equations;
    }
    if (equations < 6) return QStringLiteral("only %1 equations").arg(equations);
    return {};
}

// Values in a sequence, then the last one again.
std::function<float()> sequence(std::vector<float> values) {
    auto at = std::make_shared<size_t>(0);
    return [values, at] { return values[std::min((*at)++, values.size() - 1)]; };
}

} // namespace

class TestSimEqSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!kestrova::isBuilt(Class1::PrimeTable)); }

    // Every write of one route is shown, exact to the blank, as the lines of the text.
    void goldenTexts_data() {
        QTest::addColumn<SimEqProblem>("problem");
        QTest::addColumn<QStringList>("lines");

        // Not symmetric, no equal sizes: the X route, then subtracting removes X.
        QTest::newRow("X route, subtract X")
            << SimEqProblem{2, 3, 13, 5, 4, 22}
            << (QStringList{"",
                            D50,
                            "",
                            "",
                            "The Least Common Multiple of the co-efficients of X from equations  1 and  2",
                            " is 10",
                            "",
                            "Multiplying equation ( 1) by  5, ",
                            "     10X    +      15Y    =     65            ........Eq. ( 1)",
                            "",
                            "Multiplying equation ( 2) by  2, ",
                            "    10X    +      8Y    =     44            ........Eq. ( 2)",
                            D50,
                            "",
                            "",
                            "Subtracting eqn. ( 2)  from Eq. ( 1),",
                            "",
                            "     10X    +      15Y    =     65            ........Eq. ( 1)",
                            "-   10X    +      8Y    =     44            ........Eq. ( 2)",
                            D15,
                            "     0X    +      7Y    =     21            ........Equation( 3)",
                            D50,
                            "",
                            "",
                            "",
                            "Y    =     3",
                            "",
                            "Substituting the value of  Y =  3 in equation ( 1)",
                            " 10X    +    ( 15 *  3)    =     65",
                            " 10X    +      45    =     65",
                            " 10X    =     20",
                            "X    =     2"}
                << closing(" 2", " 3"));

        // Symmetric: the add-and-subtract route renumbers the equations 3 and 4; the tie of the
        // common multiples goes to Y; adding removes X and is tagged 5.
        QTest::newRow("symmetric")
            << SimEqProblem{2, 3, 12, 3, 2, 13}
            << (QStringList{"",
                            "Adding Eqn. (1) and Eqn. (2),",
                            "",
                            "     2X    +      3Y    =     12            ........Eq. (1)",
                            "+   3X    +      2Y    =     13            ........Eq. (2)",
                            D15,
                            "     5X    +      5Y    =     25",
                            "    X    +     Y    =     5           ........Equation (3)",
                            D50,
                            "",
                            "",
                            "",
                            "Subtracting Eqn. (2) from Eqn. (1),",
                            "",
                            "     2X    +      3Y    =     12            ........Eq. (1)",
                            "-   3X    +      2Y    =     13            ........Eq. (2)",
                            D15,
                            "    -X    +      1Y    =    -1",
                            "    -X    +     Y    =    -1            ........Equation(4)",
                            D50,
                            "",
                            "",
                            "The Least Common Multiple of the co-efficients of Y from equations  3 and  4",
                            " is 1",
                            "",
                            "",
                            "Multiplying equation ( 3) by  1, ",
                            "    X    +     Y    =     5            ........Eq. ( 3)",
                            "",
                            "Multiplying equation ( 4) by  1, ",
                            "   -X    +     Y    =    -1            ........Eq. ( 4)",
                            D50,
                            "",
                            "",
                            "Adding eqn. ( 3)  and Eq. ( 4),",
                            "",
                            "    X    +     Y    =     5            ........Eq. ( 3)",
                            "+  -X    +     Y    =    -1            ........Eq. ( 4)",
                            D15,
                            "     0X    +      2Y    =     4            ........Equation( 5)",
                            D50,
                            "",
                            "",
                            "",
                            "Y    =     2",
                            "",
                            "Substituting the value of  Y =  2 in equation ( 3)",
                            "X    +    ( 1 *  2)    =     5",
                            "X    +      2    =     5",
                            "X    =     3",
                            "X    =     3"}
                << closing(" 3", " 2"));

        // Equal X sizes skip the common multiple; the opposite Y coefficients are added.
        QTest::newRow("equal sizes, add Y")
            << SimEqProblem{3, 2, 12, 3, -2, 0}
            << (QStringList{"",
                            D50,
                            "",
                            "",
                            "Adding eqn. ( 1)  and Eq. ( 2),",
                            "",
                            "     3X    +      2Y    =     12            ........Eq. ( 1)",
                            "+   3X    -      2Y    =     0            ........Eq. ( 2)",
                            D15,
                            "     6X    +      0Y    =     12            ........Equation( 3)",
                            D50,
                            "",
                            "",
                            "",
                            "X    =     2",
                            "",
                            "Substituting the value of  X =  2 in equation ( 1)",
                            "( 3* 2)    +     2Y    =     12",
                            " 6    +      2Y    =     12",
                            " 2Y    =     6",
                            "Y    =     3"}
                << closing(" 2", " 3"));

        // One equation lacks X and the other Y: no multiple can make them meet, so the one
        // without X gives Y and the other gives X.
        QTest::newRow("no X in one, no Y in the other")
            << SimEqProblem{0, 2, 4, 3, 0, 6}
            << (QStringList{"", D50, "", "",
                            "Equation ( 1) has no X term, so it gives the value of Y directly,", "",
                            "     0X    +      2Y    =     4            ........Eq. ( 1)", D50, "", "", "",
                            "Y    =     2", "", "Substituting the value of  Y =  2 in equation ( 2)",
                            " 3X    +    ( 0 *  2)    =     6", " 3X    +      0    =     6",
                            " 3X    =     6", "X    =     2"}
                << closing(" 2", " 2"));
    }
    void goldenTexts() {
        QFETCH(SimEqProblem, problem);
        QFETCH(QStringList, lines);
        const SimEqRun run = solver().solve(problem);
        QVERIFY(run.solved());
        const QStringList got = linesOf(run);
        for (qsizetype i = 0; i < std::min(got.size(), lines.size()); ++i)
            QCOMPARE(got[i], lines[i]);
        QCOMPARE(got.size(), lines.size());
    }

    // Lines that show the branches the golden texts do not reach.
    void branchLines_data() {
        QTest::addColumn<SimEqProblem>("problem");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("second substitution line carries the sign")
            << SimEqProblem{3, -2, 0, 3, 2, 12}
            << QStringList{"( 3* 2)    +    -2Y    =     0", " 6    -      2Y    =     0", "-2Y    =    -6",
                           "Y    =     3"}
            << 2.0 << 3.0;
        QTest::newRow("one half")
            << SimEqProblem{1, 1, 1, 1, -1, 0}
            << QStringList{"     2X    +      0Y    =     1            ........Equation( 3)", "X    =     .5",
                           "The solution set is: {( .5,  .5)}"}
            << 0.5 << 0.5;
        QTest::newRow("Y route with a negative multiple")
            << SimEqProblem{4, 2, 8, 6, -3, 0}
            << QStringList{"The Least Common Multiple of the co-efficients of Y from equations  1 and  2",
                           " is -6",
                           "Multiplying equation ( 1) by  3, ",
                           "     12X    +      6Y    =     24            ........Eq. ( 1)",
                           "    12X    -      6Y    =     0            ........Eq. ( 2)",
                           "     24X    +      0Y    =     24            ........Equation( 3)"}
            << 1.0 << 2.0;
        QTest::newRow("opposite X coefficients are added")
            << SimEqProblem{2, 3, 13, -2, 1, -1}
            << QStringList{"Adding eqn. ( 1)  and Eq. ( 2),",
                           "     0X    +      4Y    =     12            ........Equation( 3)"}
            << 2.0 << 3.0;
        QTest::newRow("equal Y coefficients are subtracted")
            << SimEqProblem{2, 3, 13, 5, 3, 19}
            << QStringList{"Subtracting eqn. ( 2)  from Eq. ( 1),",
                           "    -3X    +      0Y    =    -6            ........Equation( 3)",
                           "( 2* 2)    +     3Y    =     13", " 3Y    =     9"}
            << 2.0 << 3.0;
        // The X multiple is 0 with a1 = 0: the Y coefficients are scaled instead.
        QTest::newRow("no X in equation 1")
            << SimEqProblem{0, 2, 4, 3, 5, 16}
            << QStringList{" is 10", "Multiplying equation ( 1) by  5, ",
                           "     0X    +      10Y    =     20            ........Eq. ( 1)"}
            << 2.0 << 2.0;
        QTest::newRow("no Y in equation 1")
            << SimEqProblem{2, 0, 4, 2, 3, 13}
            << QStringList{"Subtracting eqn. ( 2)  from Eq. ( 1),",
                           "     0X    -      3Y    =    -9            ........Equation( 3)",
                           " 2X    +    ( 0 *  3)    =     4", " 2X    +      0    =     4"}
            << 2.0 << 3.0;
        QTest::newRow("no X in equation 2, no Y in equation 1")
            << SimEqProblem{5, 0, 10, 0, 4, -8}
            << QStringList{"Equation ( 2) has no X term, so it gives the value of Y directly,",
                           "Substituting the value of  Y = -2 in equation ( 1)",
                           " 5X    +    ( 0 * -2)    =     10"}
            << 2.0 << -2.0;
        // Worked in floating point the substitution leaves residues (X = -3.5527136788005E-15,
        // X = -6.40000000000001); the exact values are 0 and -6.4.
        QTest::newRow("zero without residue")
            << SimEqProblem{1, -11, -30, 1, 0, 0}
            << QStringList{"X    =     0", "The solution set is: {( 0,  2.72727272727273)}"} << 0.0
            << 30.0 / 11;
        QTest::newRow("decimal without residue")
            << SimEqProblem{1, -12, -40, 1, -7, -26}
            << QStringList{"Y    =     2.8", "X    -      33.6    =    -40", "X    =    -6.4"} << -6.4 << 2.8;
    }
    void branchLines() {
        QFETCH(SimEqProblem, problem);
        QFETCH(QStringList, expected);
        QFETCH(double, x);
        QFETCH(double, y);
        const SimEqRun run = solver().solve(problem);
        QVERIFY2(run.solved(), qPrintable(run.message));
        const QStringList lines = linesOf(run);
        for (const QString& line : expected)
            QVERIFY2(lines.contains(line),
                     qPrintable(QStringLiteral("missing \"%1\" in\n%2").arg(line, lines.join(u'\n'))));
        QCOMPARE(run.x, x);
        QCOMPARE(run.y, y);
    }

    // One write per step, in stage order; only the symmetric route starts the text afresh; the
    // fields end as the working equations and numbers the run used.
    void writesAndFields() {
        const SimEqRun symmetric = solve(2, 3, 12, 3, 2, 13);
        QVERIFY(symmetric.writes.front().replaces);
        QCOMPARE(symmetric.writes.front().text, QStringLiteral("\r\n"));
        for (size_t i = 1; i < symmetric.writes.size(); ++i) {
            QVERIFY(!symmetric.writes[i].replaces);
            QVERIFY(symmetric.writes[i].stage >= symmetric.writes[i - 1].stage);
        }
        QCOMPARE(symmetric.writes.front().stage, SimEqStage::Symmetric);
        QCOMPARE(symmetric.writes.back().stage, SimEqStage::SolutionSet);
        QVERIFY(symmetric.fields.prev);
        QCOMPARE(symmetric.fields.eq1, std::int16_t(3));
        QCOMPARE(symmetric.fields.eq2, std::int16_t(4));
        QCOMPARE(symmetric.fields.a2, -1);
        // The sum loses its common 5; the difference has none.
        QCOMPARE(symmetric.tips,
                 QStringLiteral("\rTIPS''  The three variables, a, b, and c have the common value of:  5. "
                                "Hence they have been simplified to:  1,  1,  and  5 respectively."));

        const SimEqRun plain = solve(2, 3, 13, 5, 4, 22);
        QVERIFY(!plain.fields.prev);
        QCOMPARE(plain.fields.eq1, std::int16_t(1));
        QCOMPARE(plain.fields.a1, 10);
        QCOMPARE(plain.fields.c2, 44);
        QVERIFY(plain.tips.isEmpty());
        for (const auto& w : plain.writes)
            QVERIFY(!w.replaces);
        QCOMPARE(plain.writes.front().stage, SimEqStage::CommonMultiple);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<SimEqRefusal>("why");
        QTest::addColumn<QString>("message");
        const QString parallel =
            QStringLiteral("The two equations have no common solution: their lines are parallel "
                           "and never meet. Please change one of the equations.");
        const QString same =
            QStringLiteral("The two equations describe the same line, so they have endlessly many "
                           "solutions, not a single one. Please change one of the equations.");
        const QString large =
            QStringLiteral("The numbers in these equations are too large for this solver to "
                           "work with. Please use smaller whole numbers.");
        QTest::newRow("parallel") << QStringList{"2", "3", "5", "4", "6", "7"} << SimEqRefusal::Parallel
                                  << parallel;
        QTest::newRow("same line") << QStringList{"2", "-3", "5", "-4", "6", "-10"} << SimEqRefusal::SameLine
                                   << same;
        QTest::newRow("both without Y")
            << QStringList{"2", "0", "4", "3", "0", "9"} << SimEqRefusal::Parallel << parallel;
        QTest::newRow("equation 1 empty")
            << QStringList{"0", "0", "4", "3", "1", "9"} << SimEqRefusal::NoUnknown
            << QStringLiteral("Equation (1) has neither X nor Y in it, so the two equations have no single "
                              "solution. Please change that equation.");
        QTest::newRow("equation 2 empty")
            << QStringList{"1", "1", "2", "0.4", "0", "0"} << SimEqRefusal::NoUnknown
            << QStringLiteral("Equation (2) has neither X nor Y in it, so the two equations have no single "
                              "solution. Please change that equation.");
        QTest::newRow("box beyond 32 bits")
            << QStringList{"2147483648", "1", "1", "1", "2", "3"} << SimEqRefusal::TooLarge << large;
        QTest::newRow("common multiple beyond 32 bits")
            << QStringList{"65537", "65521", "1", "65539", "65519", "1"} << SimEqRefusal::TooLarge << large;
        QTest::newRow("scaled right side beyond 32 bits")
            << QStringList{"2", "3", "2000000000", "3", "5", "1"} << SimEqRefusal::TooLarge << large;
        QTest::newRow("symmetric sum beyond 32 bits")
            << QStringList{"2147483647", "1", "1", "1", "2147483647", "1"} << SimEqRefusal::TooLarge << large;
        QTest::newRow("combined right side beyond 32 bits")
            << QStringList{"1", "1", "2000000000", "-1", "1", "2000000000"} << SimEqRefusal::TooLarge
            << large;
    }
    // Refused before anything is written, and with no tips to add.
    void refusals() {
        QFETCH(QStringList, boxes);
        QFETCH(SimEqRefusal, why);
        QFETCH(QString, message);
        const SimEqRun run = solver().solve(
            std::array<QString, 6>{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]});
        QCOMPARE(run.refusal, why);
        QCOMPARE(run.message, message);
        QVERIFY(run.writes.empty());
        QVERIFY(run.tips.isEmpty());
    }

    // A table that was never built would refuse solvable pairs as too large: it is an error of the
    // program, not of the pair.
    void unbuiltTableIsRefused() {
        const kestrova::PrimeTable unbuilt;
        const SimEqSolver s(unbuilt);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, s.solve(SimEqProblem{2, 3, 12, 3, 2, 13}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 s.solve(std::array<QString, 6>{"2", "3", "13", "5", "4", "22"}));
    }

    // The largest values that still fit are solved, not refused.
    void largestValuesThatFit() {
        const SimEqRun run = solve(2147483647, 1, 2147483647, 1, 0, 1);
        QVERIFY2(run.solved(), qPrintable(run.message));
        QCOMPARE(run.x, 1.0);
        QCOMPARE(run.y, 0.0);
        QVERIFY(checkAgainstOracle(SimEqProblem{2147483647, 1, 2147483647, 1, 0, 1}, run).isEmpty());
    }

    void boxRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("solvable");
        QTest::addColumn<bool>("fills");
        QTest::newRow("whole") << "12" << true << true;
        QTest::newRow("blanks around") << " 3 " << true << true;
        QTest::newRow("decimal") << "2.5" << true << true;
        QTest::newRow("point first") << ".5" << true << true;
        QTest::newRow("plus sign") << "+2" << true << true;
        QTest::newRow("exponent") << "1e3" << true << true;
        QTest::newRow("thousands separator reads as 1") << "1,000" << false << true;
        QTest::newRow("letter after") << "1x" << false << true;
        QTest::newRow("lone minus") << "-" << false << true;
        QTest::newRow("blanks only") << "   " << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("blank inside") << "3 4" << false << true;
    }
    void boxRule() {
        QFETCH(QString, text);
        QFETCH(bool, solvable);
        QFETCH(bool, fills);
        const std::array<QString, 6> one{text, "1", "2", "3", "4", "5"};
        QCOMPARE(SimEqSolver::solveEnabled(one), solvable);
        const std::array<QString, 6> alone{"", "", "", "", text, ""};
        QCOMPARE(SimEqSolver::refreshEnabled(alone), fills);
        QVERIFY(!SimEqSolver::solveEnabled(alone));
    }

    // Boxes are read by their leading number, rounded with halves to even.
    void reading() {
        const SimEqRun rounded =
            solver().solve(std::array<QString, 6>{"2.5", " 3 ", "+13", "5", "3.5", "22"});
        QCOMPARE(rounded.text(), solve(2, 3, 13, 5, 4, 22).text());
    }

    // Every coefficient pattern in [-5, 5] (zeros in every place) and a seeded sample of the pairs
    // with coefficients in [-12, 12], right-hand sides in [-40, 40]: either the exact solution, with
    // every printed equation holding at it, or a refusal exactly when the determinant is 0.
    void oracle() {
        std::mt19937 rng(20240611u);
        std::uniform_int_distribution<int> rhs(-40, 40), coefficient(-12, 12);
        int solved = 0, refused = 0;
        const auto check = [&](const SimEqProblem& p) {
            const SimEqRun run = solver().solve(p);
            const QString fault = checkAgainstOracle(p, run);
            if (!fault.isEmpty()) {
                QTest::qFail(qPrintable(QStringLiteral("%1X + %2Y = %3, %4X + %5Y = %6: %7")
                                            .arg(p.a1)
                                            .arg(p.b1)
                                            .arg(p.c1)
                                            .arg(p.a2)
                                            .arg(p.b2)
                                            .arg(p.c2)
                                            .arg(fault)),
                             __FILE__, __LINE__);
                return false;
            }
            (run.solved() ? solved : refused)++;
            return true;
        };
        for (int a1 = -5; a1 <= 5; ++a1)
            for (int b1 = -5; b1 <= 5; ++b1)
                for (int a2 = -5; a2 <= 5; ++a2)
                    for (int b2 = -5; b2 <= 5; ++b2)
                        if (!check({a1, b1, rhs(rng), a2, b2, rhs(rng)})) return;
        for (int i = 0; i < 60000; ++i)
            if (!check({coefficient(rng), coefficient(rng), rhs(rng), coefficient(rng), coefficient(rng),
                        rhs(rng)}))
                return;
        QVERIFY(solved > 60000);
        QVERIFY(refused > 1000);
    }

    // A scripted draw: signs before sizes, the texts trimmed, and a proportional pair drawn again.
    void randomProblemScripted() {
        // x = -50, y = 1; the proportional pair 2, 4 with 1, 2 is drawn again as 2, -4 with 1, 2.
        const auto next = sequence({0.1f, 0.5f,  0.9f, 0.0f,                             // x = -50, y = 1
                                    0.9f, 0.03f, 0.9f, 0.07f, 0.9f, 0.0f, 0.9f, 0.03f,   // 2, 4, 1, 2
                                    0.9f, 0.03f, 0.2f, 0.07f, 0.9f, 0.0f, 0.9f, 0.03f}); // 2, -4, 1, 2
        const kestrova::SimEqRandomProblem r = SimEqSolver::randomProblem(next);
        QCOMPARE(r.x, -50);
        QCOMPARE(r.y, 1);
        QCOMPARE(r.boxTexts[0], QStringLiteral("2"));
        QCOMPARE(r.boxTexts[1], QStringLiteral("-4"));
        QCOMPARE(r.boxTexts[2], QStringLiteral("-104"));
        QCOMPARE(r.boxTexts[3], QStringLiteral("1"));
        QCOMPARE(r.boxTexts[4], QStringLiteral("2"));
        QCOMPARE(r.boxTexts[5], QStringLiteral("-48"));
    }

    // From many seeds: coefficients in ±1..49, a whole solution in ±1..99, always solvable.
    void randomProblemsAlwaysSolve() {
        std::mt19937 rng(7u);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        for (int i = 0; i < 3000; ++i) {
            const kestrova::SimEqRandomProblem r =
                SimEqSolver::randomProblem([&] { return std::min(u(rng), 0.99999994f); });
            QVERIFY(r.x != 0 && std::abs(r.x) <= 99 && r.y != 0 && std::abs(r.y) <= 99);
            for (int box : {0, 1, 3, 4}) {
                const int t = r.boxTexts[box].toInt();
                QVERIFY(t != 0 && std::abs(t) <= 49);
                QVERIFY(!r.boxTexts[box].startsWith(u' '));
            }
            QVERIFY(SimEqSolver::solveEnabled(r.boxTexts));
            const SimEqRun run = solver().solve(r.boxTexts);
            QVERIFY2(run.solved(), qPrintable(r.boxTexts[0]));
            QCOMPARE(run.x, double(r.x));
            QCOMPARE(run.y, double(r.y));
        }
    }
};

QTEST_GUILESS_MAIN(TestSimEqSteps)
#include "tst_simeqsteps.moc"
