// The quadratic factoriser's step engine: the texts of every step, exact to the blank, and an oracle
// that reads the texts back as mathematics and checks them against the typed equation.
#include "core/shell/Class1.h"
#include "core/solvers/QuadSteps.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using kestrova::QuadOutcome;
using kestrova::QuadPress;
using kestrova::QuadSolver;

namespace {

// Presses the step button until the graph is drawn or the button is disabled; index 0 is the first press.
std::vector<QuadPress> solve(QuadSolver& s, const QString& a, const QString& b, const QString& c) {
    // Starts from step 0 and frees a solver held by an equation without real roots, so one solver
    // can be used for many equations.
    s.refresh();
    std::vector<QuadPress> presses;
    // A factorised equation takes seven presses, six steps and the graph, and a formula or zero
    // root takes two. The limit of ten ends the loop if the engine never reaches an end.
    for (int i = 0; i < 10; ++i) {
        presses.push_back(s.press(a, b, c));
        const auto o = presses.back().outcome;
        // The ending press is already in the list, so callers can look at its outcome as the last
        // element. Step, Formula and ZeroRoot go on to another press.
        if (o == QuadOutcome::Graph || o == QuadOutcome::Ignored || o == QuadOutcome::Refused ||
            o == QuadOutcome::NoRealRoots)
            break;
    }
    return presses;
}

// The part of a press a row of the step table checks.
enum Part { Equation, Roots, Answer, Explanation, NextCaption };
// Picks the field that a table row names. An optional text that is not set comes back as a null
// string, which compares equal to an empty one and so fails against a row that expects words.
QString partOf(const QuadPress& p, Part part) {
    switch (part) {
    case Part::Equation:
        return p.equation;
    case Part::Roots:
        return p.roots;
    case Part::Answer:
        return p.answer;
    case Part::Explanation:
        return p.explanation.value_or(QString());
    case Part::NextCaption:
        return p.nextCaption.value_or(QString());
    }
    return {};
}

// A press that shows nothing new.
bool nothingShown(const QuadPress& p) {
    // Tests for null and not for empty, so a press that sets a line to an empty text counts as
    // showing something. The caption and the enabled state of the button are left out; callers
    // check those themselves.
    return !p.coefficients && p.equation.isNull() && p.roots.isNull() && p.answer.isNull() &&
           !p.explanation && !p.coefficientsFixed && !p.graph;
}

// ---- a reader for the equation lines, independent of the engine -------------------------------------

using Poly = std::vector<long long>; // coefficients of x^0, x^1, x^2, ...

// Keeps one form for each polynomial, with no zero at the highest power, so that == on the vectors
// compares the polynomials. {6, 5, 0} becomes {6, 5}, and zero is the empty vector.
Poly trimmed(Poly p) {
    while (!p.empty() && p.back() == 0)
        p.pop_back();
    return p;
}
// Adds y times sign to x, so a sign of -1 subtracts. The shorter one counts as padded with zeros,
// and highest terms that cancel are trimmed away.
Poly plus(const Poly& x, const Poly& y, long long sign = 1) {
    Poly r(std::max(x.size(), y.size()), 0);
    for (size_t i = 0; i < x.size(); ++i)
        r[i] += x[i];
    for (size_t i = 0; i < y.size(); ++i)
        r[i] += sign * y[i];
    return trimmed(r);
}
Poly times(const Poly& x, const Poly& y) {
    // An empty vector is zero, and so is the product. Without this return two empty factors would
    // make the unsigned size below wrap round to a huge number.
    if (x.empty() || y.empty()) return {};
    // For example (x + 3)(x + 2) is {3, 1} times {2, 1}: 6 for x^0, 3 + 2 = 5 for x^1 and 1 for
    // x^2, so {6, 5, 1}.
    Poly r(x.size() + y.size() - 1, 0);
    for (size_t i = 0; i < x.size(); ++i)
        for (size_t j = 0; j < y.size(); ++j)
            r[i + j] += x[i] * y[j];
    return trimmed(r);
}

// line := expr "=" expr; expr := [sign] term {sign term}; term := factor {factor} (juxtaposition is a
// product); factor := primary ["²"]; primary := number | "x" | "(" expr ")".
class LineReader {
public:
    explicit LineReader(const QString& text) : s_(text) {}
    // Brings both sides to the left, so "x ² + 5 x + 6 = 0" gives {6, 5, 1}. Text left over after
    // the right side makes the line unreadable. The position is not set back, so a reader serves
    // for one call.
    std::optional<Poly> equation() {
        auto lhs = expr();
        if (!lhs || !eat('=')) return std::nullopt;
        auto rhs = expr();
        skip();
        if (!rhs || i_ != s_.size()) return std::nullopt;
        return plus(*lhs, *rhs, -1);
    }

private:
    void skip() {
        while (i_ < s_.size() && s_[i_] == ' ')
            ++i_;
    }
    QChar peek() {
        skip();
        // The null character at the end equals none of the characters the reader looks for, so the
        // end of the text stops every rule without a check of its own.
        return i_ < s_.size() ? s_[i_] : QChar();
    }
    // Moves on only if the character matches. Blanks before it are passed over in either case,
    // which is harmless because no rule gives them a meaning.
    bool eat(QChar c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    // Tells term() whether another factor follows without a sign between, as in "3x( 2x + 1 )".
    bool startsFactor() {
        const QChar c = peek();
        return c.isDigit() || c == 'x' || c == '(';
    }
    std::optional<Poly> expr() {
        long long sign = 1;
        if (eat('-'))
            sign = -1;
        else
            eat('+');
        auto t = term();
        if (!t) return std::nullopt;
        // The leading sign belongs to the first term alone, so it is multiplied in before further
        // terms are added. A leading plus is accepted and changes nothing.
        Poly r = times(*t, {sign});
        for (;;) {
            if (eat('+'))
                sign = 1;
            else if (eat('-'))
                sign = -1;
            else
                return r;
            auto u = term();
            if (!u) return std::nullopt;
            r = plus(r, *u, sign);
        }
    }
    std::optional<Poly> term() {
        // A term needs at least one factor, so a sign with nothing behind it, as in "x + = 0",
        // makes the whole line unreadable.
        if (!startsFactor()) return std::nullopt;
        Poly r{1};
        // The product starts at 1 and takes factors as long as they follow: "3x( 2x + 1 )" is 3,
        // then x, then {1, 2}, which gives {0, 3, 6}.
        while (startsFactor()) {
            auto f = factor();
            if (!f) return std::nullopt;
            r = times(r, *f);
        }
        return r;
    }
    std::optional<Poly> factor() {
        auto p = primary();
        // The square belongs to the one factor before it, so "6 x ²" is 6 times x² and not (6x)².
        // A blank before the ² is allowed.
        if (p && eat(QChar(0xB2))) p = times(*p, *p);
        return p;
    }
    std::optional<Poly> primary() {
        if (eat('x')) return Poly{0, 1};
        if (eat('(')) {
            // The bracket holds a full sum, which may contain brackets again. The sum stops at
            // ")", and a missing one is an error.
            auto e = expr();
            if (!e || !eat(')')) return std::nullopt;
            return e;
        }
        long long v = 0;
        bool any = false;
        // Blanks were skipped before the first digit but are not skipped between digits, so "1 2"
        // reads as two factors, 1 times 2.
        while (i_ < s_.size() && s_[i_].isDigit()) {
            v = v * 10 + s_[i_].digitValue();
            ++i_;
            any = true;
        }
        if (!any) return std::nullopt;
        // A typed 0 gives {0}; the multiplication in term() trims it to the empty vector, so parts
        // such as "0 x" drop out of the sum.
        return Poly{v};
    }

    QString s_;
    qsizetype i_ = 0;
};

// Reads a whole text as one number or fails. The blank that stands for a plus sign is trimmed
// first, since from_chars accepts no blanks before the digits; a number too large for long long
// also fails.
std::optional<long long> readInteger(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The fields compare as equal fractions only in the form normal() makes: lowest terms and a
// denominator above 0.
struct Rational {
    long long n = 0, d = 1;
};
Rational normal(long long n, long long d) {
    // Moves the sign to the numerator, so normal(2, -4) becomes -2 over 4 and then, divided by the
    // common factor 2, -1 over 2.
    if (d < 0) n = -n, d = -d;
    const long long g = std::gcd(n, d);
    // The common factor is 0 only if both numbers are 0, and 0 over 1 is returned then to avoid a
    // division by zero. A zero numerator over 5 also ends as 0 over 1.
    return g ? Rational{n / g, d / g} : Rational{0, 1};
}
bool operator==(Rational x, Rational y) {
    return x.n == y.n && x.d == y.d;
}

// " 1/ 2", "-3", " 0"
std::optional<Rational> readRoot(const QString& text) {
    // split gives at least one part, so parts[0] exists even for an empty text. Without a slash
    // the denominator is 1.
    const QStringList parts = text.split('/');
    auto n = readInteger(parts[0]);
    auto d = parts.size() == 2 ? readInteger(parts[1]) : std::optional<long long>(1);
    if (parts.size() > 2 || !n || !d || *d == 0) return std::nullopt;
    return normal(*n, *d);
}

// a r² + b r + c, times d² so it stays whole
long long residue(long long a, long long b, long long c, Rational r) {
    // Zero exactly when r is a root, with no rounding. For 6, 5, 1 and r = -1/2 it is 6 - 10 + 4 =
    // 0.
    return a * r.n * r.n + b * r.n * r.d + c * r.d * r.d;
}

// Works like readInteger for decimals. A number with no digit before the point, such as
// .618033988749895, is accepted.
std::optional<double> readDouble(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

bool isSquare(long long d) {
    if (d < 0) return false;
    // The square root is only a guess, rounded to a whole number; the exact test is the
    // multiplication below. 25 gives 5 and passes, 5 gives 2 and fails since 4 is not 5. Zero
    // counts as a square, the case of equal roots.
    long long r = (long long)std::llround(std::sqrt(double(d)));
    return r * r == d;
}

} // namespace

class TestQuadSteps : public QObject {
    Q_OBJECT

private slots:
    // The solver works with the table it is given: the program's own stays unbuilt here.
    void initTestCase() { QVERIFY(!kestrova::isBuilt(Class1::PrimeTable)); }

    void stepTexts_data();
    void stepTexts();
    void firstPressEndings();
    void noRealRootsHoldsUntilRefresh();
    void badInputIsRefusedWithoutChange_data();
    void badInputIsRefusedWithoutChange();
    void pressesOutsideASolution();
    void stepsEmptyTipMessage();
    void unbuiltTableIsRefused();
    void validation_data();
    void validation();
    void graphPress();
    void graphRoots();
    void randomProblems();
    void fixedTexts();
    void everyEquationInRange();
};

// label 0 is the step button's caption; press 1 is "Start Solving".
void TestQuadSteps::stepTexts_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<int>("press");
    // Holds a Part as an int; stepTexts() casts it back. The column order must match the order of
    // the values in the row helper.
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("expected");
    // The expected texts use this pair in some places and a bare carriage return in others. The
    // comparison is exact, so one cannot stand in for the other.
    const QString nl = "\r\n";

    auto row = [](const char* name, const char* a, const char* b, const char* c, int press, Part part,
                  const QString& text) {
        QTest::newRow(name) << QString(a) << QString(b) << QString(c) << press << int(part) << text;
    };

    // The middle term 5 is split into 3 and 2, since 3 times 2 is 6 and 3 + 2 is 5. A coefficient
    // of 1 before x² is not written, and a positive number keeps a blank for its sign.
    row("156 step 1 line", "1", "5", "6", 1, Equation, " x ²  +    5 x  +    6  =  0");
    row("156 step 1 text", "1", "5", "6", 1, Explanation,
        "STEP 1: The original equation\rThe program has now finished validating the given input. The "
        "equation "
        "according to your specifications is \r\n x ²  +    5 x  +    6  =  0 and should be shown in step "
        "1.");
    row("156 caption 1", "1", "5", "6", 1, NextCaption, "Proceed to step 2");
    row("156 step 2 line", "1", "5", "6", 2, Equation, " x ²  +    3 x  +     2 x   +     6  =  0");
    row("156 step 2 text", "1", "5", "6", 2, Explanation,
        "STEP 2: Splitting the middle term\rThe product of  1 and  6 is:  6. Now we can split up  6 into "
        "factors in "
        "such a way that the addition of the two numbers will be  5. Therefore, the numbers will be  3 and  "
        "2");
    row("156 caption 2", "1", "5", "6", 2, NextCaption, "Proceed to step 3");
    row("156 step 3 line", "1", "5", "6", 3, Equation, " (  x ²  +    3x )    +  (  2 x +    6 )   =  0");
    row("156 step 3 text", "1", "5", "6", 3, Explanation,
        "STEP 3: Grouping the first two and last two terms" + nl +
            "The first two terms and the last two terms have been grouped together");
    row("156 caption 3", "1", "5", "6", 3, NextCaption, "Proceed to step 4");
    row("156 step 4 line", "1", "5", "6", 4, Equation, "x(x  +    3 )  +    2( x  +    3 )  =  0");
    row("156 step 4 text", "1", "5", "6", 4, Explanation,
        "STEP 4: Taking the common term between the two groups" + nl +
            "In the first group we get x common. While in the second group we get  2 common.");
    row("156 caption 4", "1", "5", "6", 4, NextCaption, "Proceed to step 5");
    row("156 step 5 line", "1", "5", "6", 5, Equation, "( x  +    3 )   (x  +    2 )  =  0");
    row("156 step 5 text", "1", "5", "6", 5, Explanation,
        "Step 5: Taking the bracket common" + nl + "In this step we take the bracket " + nl +
            "( x  +    3 ) common. So the terms in the other bracket are ( x  +    2)" + nl);
    row("156 caption 5", "1", "5", "6", 5, NextCaption, "Proceed to Step 6");
    row("156 roots", "1", "5", "6", 6, Roots, "X  =  -3    or    X  =  -2");
    row("156 step 6 text", "1", "5", "6", 6, Explanation,
        "This is the last step in the solution process. The solution set is: " + nl + " {-3 ,  -2}");
    row("156 caption 6", "1", "5", "6", 6, NextCaption, "Show Graph");
    row("156 graph text", "1", "5", "6", 7, Explanation, "STEP 6: The graph of the given quadratic equation");

    // The product 6 and the sum 5 again give 3 and 2, so 6x² + 3x + 2x + 1 becomes 3x(2x + 1) +
    // (2x + 1). With only 1 to take out of the second group, the text says "nothing common".
    row("651 step 1 line", "6", "5", "1", 1, Equation, " 6 x ²  +    5 x  +    1  =  0");
    row("651 step 4 line", "6", "5", "1", 4, Equation, " 3x( 2x  +    1 )  +   (  2x  +    1 )  =  0");
    row("651 step 4 text", "6", "5", "1", 4, Explanation,
        "STEP 4: Taking the common term between the two groups" + nl +
            "In the first group we get  3x common. While in the second group we get nothing common.");
    row("651 step 5 line", "6", "5", "1", 5, Equation, "(  2x  +    1 )   ( 3x  +    1 )  =  0");
    row("651 step 5 text", "6", "5", "1", 5, Explanation,
        "Step 5: Taking the bracket common" + nl + "In this step we take the bracket " + nl +
            "(  2x  +    1 ) common. So the terms in the other bracket are " + nl + "( 3x  +    1)" + nl);
    row("651 roots", "6", "5", "1", 6, Roots, "X  =  -1/ 2    or    X  =  -1/ 3");
    row("651 step 6 text", "6", "5", "1", 6, Explanation,
        "This is the last step in the solution process. The solution set is:" + nl + " {-1/ 2 ,  -1/ 3} ");

    // The wording of steps 5 and 6 depends on the brackets. For 1, 5, 6 neither has a coefficient
    // before x, for 6, 5, 1 both have one, for 2, 3, 1 only the second and for 2, -7, 3 only the
    // first. Blanks and line breaks differ between these cases.
    row("231 step 4 line", "2", "3", "1", 4, Equation, " 2x(x  +    1 )  +   ( x  +    1 )  =  0");
    row("231 step 5 text", "2", "3", "1", 5, Explanation,
        "Step 5: Taking the bracket common" + nl + "In this step we take the bracket " + nl +
            "( x  +    1 )" + nl + " common. So the terms in the other bracket are " + nl + "( 2x  +    1)");
    row("231 roots", "2", "3", "1", 6, Roots, "X  =  -1    or    X  =  -1/ 2");
    row("231 step 6 text", "2", "3", "1", 6, Explanation,
        "This is the last step in the solution process. The solution set is: " + nl + " {-1 ,  -1/ 2} ");

    // A negative a turns all three signs, so -1, -1, 6 is solved as 1, 1, -6. The product -6 with
    // the sum 1 splits into 3 and -2.
    row("-1-16 step 1 line", "-1", "-1", "6", 1, Equation, " x ²  +    x  -    6  =  0");
    row("-1-16 step 1 text", "-1", "-1", "6", 1, Explanation,
        "STEP 1: The original equation\rThe program has now finished validating the given input. The "
        "equation "
        "according to your specifications is \r\n x ²  +    x  -    6  =  0 and should be shown in step 1." +
            nl +
            "TIP:  The value of a is -1 which is negative. The signs of the values of a, b, and c have been "
            "changed "
            "in order to make it positive.");
    row("-1-16 step 2 text", "-1", "-1", "6", 2, Explanation,
        "STEP 2: Splitting the middle term\rThe product of  1 and -6 is: -6. Now we can split up -6 into "
        "factors in "
        "such a way that the addition of the two numbers will be  1. Therefore, the numbers will be  3 and "
        "-2");
    row("-1-16 step 2 line", "-1", "-1", "6", 2, Equation, " x ²  +    3 x  -     2 x   -     6  =  0");

    // Both changes apply here, the sign first: -2, -4, 6 becomes 2, 4, -6 and then, divided by 2,
    // becomes 1, 2, -3. The tips follow in the same order.
    row("-2-46 tips", "-2", "-4", "6", 1, Explanation,
        "STEP 1: The original equation\rThe program has now finished validating the given input. The "
        "equation "
        "according to your specifications is \r\n x ²  +    2 x  -    3  =  0 and should be shown in step "
        "1." +
            nl +
            "TIP:  The value of a is -2 which is negative. The signs of the values of a, b, and c have been "
            "changed "
            "in order to make it positive.\rTIPS''  The three variables, a, b, and c have the common value "
            "of:  2. "
            "Hence they have been simplified to:  1,  2,  and -3 respectively.");

    // The grouping line keeps the algorithm's three blanks before the bare x.
    row("2-73 step 3 line", "2", "-7", "3", 3, Equation, " (  2 x ²  -   x )    -  (  6 x -    3 )   =  0");
    // The split is -1 and -6, with product 6 and sum -7. Taking the minus out of the second group
    // turns the sign inside it, so - 6x + 3 is written as - (6x - 3).
    row("2-73 step 4 line", "2", "-7", "3", 4, Equation, "x( 2x  -    1 )  -    3(  2x  -    1 )  =  0");
    row("2-73 step 4 text", "2", "-7", "3", 4, Explanation,
        "STEP 4: Taking the common term between the two groups" + nl +
            "In the first group we get  1x common. While in the second group we get -3 common.");
    row("2-73 step 5 text", "2", "-7", "3", 5, Explanation,
        "Step 5: Taking the bracket common" + nl + "In this step we take the bracket " + nl +
            "(  2x  -    1 ) common. So the terms in the other bracket are " + nl + "(x  -    3)" + nl);
    row("2-73 roots", "2", "-7", "3", 6, Roots, "X  =   1/ 2    or    X  =   3");
    row("2-73 step 6 text", "2", "-7", "3", 6, Explanation,
        "This is the last step in the solution process. The solution set is: " + nl + " { 1/ 2 ,   3} ");

    // A root of 0 keeps the blank of a positive number, just as the 3 does.
    row("1-30 roots", "1", "-3", "0", 6, Roots, "X  =   0    or    X  =   3");
    // The discriminant 16 - 16 is 0. The split is 2 and 2, and the one root is stated twice.
    row("441 roots", "4", "4", "1", 6, Roots, "X  =  -1/ 2    or    X  =  -1/ 2");

    // c = 0 with b > 0: the zero split goes first, so the second group is never (0, 0).
    row("130 step 2 line", "1", "3", "0", 2, Equation, " x ²  +    0 x  +     3 x   +     0  =  0");
    row("130 step 4 line", "1", "3", "0", 4, Equation, "x(x  +    0 )  +    3( x  +    0 )  =  0");
    row("130 step 5 line", "1", "3", "0", 5, Equation, "( x  +    0 )   (x  +    3 )  =  0");
    row("130 roots", "1", "3", "0", 6, Roots, "X  =   0    or    X  =  -3");
    // The same order with a above 1: 2x² + 0x + 5x + 0 is (x + 0)(2x + 5), so the roots are 0 and
    // -5/2.
    row("250 roots", "2", "5", "0", 6, Roots, "X  =   0    or    X  =  -5/ 2");

    // A common prime beyond the prime table still comes out whole.
    row("1229 step 4 line", "1229", "1230", "1", 4, Equation, " 1229x(x  +    1 )  +   ( x  +    1 )  =  0");
    // 1229 is the next prime after 1223, the last entry of the table. The split 1229 and 1 has the
    // sum 1230, and 1229 must still be taken out of the first group.
    row("1229 step 5 line", "1229", "1230", "1", 5, Equation, "( x  +    1 )   ( 1229x  +    1 )  =  0");
    row("1229 roots", "1229", "1230", "1", 6, Roots, "X  =  -1    or    X  =  -1/ 1229");

    // With b and c both 0 the equation and its root appear in one press, so both rows ask for
    // press 1.
    row("300 step 1 line", "3", "0", "0", 1, Equation, "X² = 0");
    row("300 step 2 line", "3", "0", "0", 1, Roots, "X = 0");
    row("300 text", "3", "0", "0", 1, Explanation,
        "This solution is obtained by elementary algebra. Since the coefficient of X² which is  3 divides "
        "the zero "
        "on the R.H.S, the resultant equation is X²=0 whose root is zero since the square root of zero is "
        "zero.");
    row("300 caption", "3", "0", "0", 1, NextCaption, "Show graph");
    // The quoted coefficient stays -5: this branch uses the typed value and adds no tip about the
    // sign.
    row("-500 text quotes a as typed", "-5", "0", "0", 1, Explanation,
        "This solution is obtained by elementary algebra. Since the coefficient of X² which is -5 divides "
        "the zero "
        "on the R.H.S, the resultant equation is X²=0 whose root is zero since the square root of zero is "
        "zero.");

    // The discriminant is 0 - 4 = -4.
    row("101 no real roots", "1", "0", "1", 1, Answer,
        "Sorry, This quadratic equation does not have a Real solution. Please press Refresh to start from "
        "the "
        "begenning.");
    // The discriminant is 5, which is no square, so the roots are (-1 + √5)/2 and (-1 - √5)/2.
    // They are written with 15 significant digits and without a zero before the point.
    row("11-1 formula", "1", "1", "-1", 1, Answer,
        "The values of a, b, and c cannot be determined by the factorization method, so we will use the "
        "standard "
        "formula to solve it." +
            nl + "The solution set is: { .618033988749895 , -1.61803398874989 }");
    row("11-1 caption", "1", "1", "-1", 1, NextCaption, "Show graph");
    // -2, -2, 2 becomes 1, 1, -1 by the change of sign and the division by 2, so the digits must
    // be those of the row above.
    row("formula uses reduced values", "-2", "-2", "2", 1, Answer,
        "The values of a, b, and c cannot be determined by the factorization method, so we will use the "
        "standard "
        "formula to solve it." +
            nl + "The solution set is: { .618033988749895 , -1.61803398874989 }");
}

void TestQuadSteps::stepTexts() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(int, press);
    QFETCH(int, part);
    QFETCH(QString, expected);
    QuadSolver s(kestrova::fixedPrimeTable());
    const auto presses = solve(s, a, b, c);
    QVERIFY(int(presses.size()) >= press);
    const QuadPress& p = presses[size_t(press - 1)];
    QCOMPARE(partOf(p, Part(part)), expected);
}

void TestQuadSteps::firstPressEndings() {
    QuadSolver s(kestrova::fixedPrimeTable());
    // Factorised: coefficients trimmed and fixed, step 1 shown, the step button left to the
    // validation.
    QuadPress p = s.press(" 1 ", " 5", "6 ");
    QCOMPARE(p.outcome, QuadOutcome::Step);
    QCOMPARE(p.step, 1);
    QVERIFY(p.coefficients.has_value());
    QCOMPARE(p.coefficients->at(0), QString("1"));
    QCOMPARE(p.coefficients->at(1), QString("5"));
    QCOMPARE(p.coefficients->at(2), QString("6"));
    QVERIFY(p.coefficientsFixed && p.answer.isNull());
    QVERIFY(!p.nextEnabled.has_value());
    QCOMPARE(s.step(), std::int16_t(1));
    QCOMPARE(s.problem().P, 3);
    QCOMPARE(s.problem().Q, 2);
    QCOMPARE(s.problem().ProductAC, 6);

    // Formula: the answer, coefficients left editable, the next press draws.
    s.refresh();
    p = s.press("1", "1", "-1");
    QCOMPARE(p.outcome, QuadOutcome::Formula);
    QVERIFY(p.coefficients && !p.answer.isEmpty() && !p.coefficientsFixed);
    QVERIFY(!p.explanation && p.equation.isNull());
    QCOMPARE(s.step(), std::int16_t(6));
    QCOMPARE(s.press("1", "1", "-1").outcome, QuadOutcome::Graph);
    QCOMPARE(s.step(), std::int16_t(7));

    // b = c = 0: the equation and its root at once, then the graph.
    s.refresh();
    p = s.press("3", "0", "0");
    QCOMPARE(p.outcome, QuadOutcome::ZeroRoot);
    QVERIFY(p.coefficients && !p.equation.isEmpty() && !p.roots.isEmpty() && !p.coefficientsFixed);
    QCOMPARE(s.step(), std::int16_t(6));

    // Equal roots are factorised with P = Q.
    s.refresh();
    QCOMPARE(s.press("4", "4", "1").outcome, QuadOutcome::Step);
    QCOMPARE(s.problem().P, 2);
    QCOMPARE(s.problem().Q, 2);
}

void TestQuadSteps::noRealRootsHoldsUntilRefresh() {
    QuadSolver s(kestrova::fixedPrimeTable());
    QuadPress p = s.press("1", "0", "1");
    QCOMPARE(p.outcome, QuadOutcome::NoRealRoots);
    QVERIFY(p.coefficients && !p.answer.isEmpty());
    QVERIFY(p.nextEnabled == std::optional<bool>(false));
    QCOMPARE(s.step(), std::int16_t(1));
    // Editing the boxes to a solvable equation does not free the button, and a press does nothing.
    QVERIFY(QuadSolver::inputsValid("1", "5", "6"));
    QVERIFY(!s.stepButtonEnabled("1", "5", "6"));
    p = s.press("1", "5", "6");
    QCOMPARE(p.outcome, QuadOutcome::Ignored);
    QVERIFY(nothingShown(p));
    QVERIFY(p.nextEnabled == std::optional<bool>(false));
    s.refresh();
    QCOMPARE(s.step(), std::int16_t(0));
    QVERIFY(s.stepButtonEnabled("1", "5", "6"));
    QCOMPARE(s.press("1", "5", "6").step, 1);
}

void TestQuadSteps::badInputIsRefusedWithoutChange_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("message");
    const QString zero = "The value of a must not be zero. Please enter a whole number other than 0 for a.";
    const QString large =
        "The values of a, b, and c are too large to be solved here. Please enter whole numbers "
        "between -999 and 9999.";
    // Values are rounded to whole numbers before a is tested, so 0.4 counts as 0.
    QTest::newRow("a rounds to 0") << "0.4"
                                   << "1"
                                   << "1" << zero;
    QTest::newRow("a is 0") << "0"
                            << "5"
                            << "6" << zero;
    // A text that is no number reads as 0, which brings up the message about a and not one about
    // unreadable input.
    QTest::newRow("a is text") << "a"
                               << "b"
                               << "c" << zero;
    // 99999 squared is 9999800001, more than 2147483647, the largest 32-bit whole number.
    QTest::newRow("b squared overflows") << "1"
                                         << "99999"
                                         << "1" << large;
    // Each value fits by itself, but 4 times 40000 times 40000 is 6400000000, so the products need
    // a check of their own.
    QTest::newRow("4ac overflows") << "-40000"
                                   << "1"
                                   << "40000" << large;
    QTest::newRow("a beyond 32 bits") << "1e12"
                                      << "1"
                                      << "1" << large;
    // The text lies beyond the range of a double; the row asks for the same refusal as any other
    // value that is too large.
    QTest::newRow("infinite c") << "1"
                                << "1"
                                << "1e999" << large;
}

void TestQuadSteps::badInputIsRefusedWithoutChange() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, message);
    QuadSolver s(kestrova::fixedPrimeTable());
    s.press("1", "5", "6"); // a record to keep
    s.refresh();
    const QuadPress p = s.press(a, b, c);
    QCOMPARE(p.outcome, QuadOutcome::Refused);
    QCOMPARE(p.refusal, message);
    QVERIFY(nothingShown(p) && !p.nextCaption && !p.nextEnabled);
    QCOMPARE(s.step(), std::int16_t(0));
    // The earlier tips stand.
    QVERIFY(!p.tips);
    QCOMPARE(s.problem().P, 3);
    QCOMPARE(s.press("1", "5", "6").step, 1);
}

void TestQuadSteps::pressesOutsideASolution() {
    QuadSolver s(kestrova::fixedPrimeTable());
    // A step number left by someone else, with no factorised problem behind it.
    s.setStep(3);
    QuadPress p = s.press("1", "5", "6");
    QCOMPARE(p.outcome, QuadOutcome::Ignored);
    QVERIFY(p.nextEnabled == std::optional<bool>(false));
    // After the graph every press only disables the button.
    const auto presses = solve(s, "1", "5", "6");
    QCOMPARE(presses.back().outcome, QuadOutcome::Graph);
    QCOMPARE(s.step(), std::int16_t(7));
    p = s.press("1", "5", "6");
    QCOMPARE(p.outcome, QuadOutcome::Ignored);
    QVERIFY(nothingShown(p));
    QVERIFY(p.nextEnabled == std::optional<bool>(false));
    // The counter never wraps.
    s.setStep(32767);
    s.press("1", "5", "6");
    QCOMPARE(s.step(), std::int16_t(32767));
    // A reset from elsewhere starts a new solution.
    s.setStep(0);
    QCOMPARE(s.press("2", "3", "1").step, 1);
}

void TestQuadSteps::stepsEmptyTipMessage() {
    QuadSolver s(kestrova::fixedPrimeTable());
    QuadPress p = s.press("2", "4", "2");
    QVERIFY(p.tips && p.tips->startsWith("\rTIPS''"));
    QVERIFY(p.explanation && p.explanation->endsWith(*p.tips));
    for (int step = 2; step <= 5; ++step) {
        p = s.press("2", "4", "2");
        QCOMPARE(p.step, step);
        QCOMPARE(p.tips, std::optional<QString>(QString()));
    }
    // The roots leave the tips alone.
    p = s.press("2", "4", "2");
    QCOMPARE(p.step, 6);
    QVERIFY(!p.tips);
}

// A table that was never built would refuse every solvable problem as too large: it is an error of
// the program, not of the problem.
void TestQuadSteps::unbuiltTableIsRefused() {
    const kestrova::PrimeTable unbuilt;
    QuadSolver s(unbuilt);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, s.press("1", "5", "6"));
    QCOMPARE(s.step(), std::int16_t(0));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, s.randomProblem([] { return 0.7f; }));
}

void TestQuadSteps::validation_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<bool>("enabled");
    // The discriminant is 4 - 4 = 0, which still counts as a real root. The next row has 1 - 4 =
    // -3 and is turned down.
    QTest::newRow("equal roots") << "1"
                                 << "2"
                                 << "1" << true;
    QTest::newRow("no real roots") << "1"
                                   << "1"
                                   << "1" << false;
    // An empty box is not read as 0, which would have made 1, 0, 1 of this row; the button waits
    // until something is typed.
    QTest::newRow("empty box") << "1"
                               << ""
                               << "1" << false;
    QTest::newRow("placeholders") << "a"
                                  << "b"
                                  << "c" << false;
    // With a valid a the letters count as b = 0 and c = 0, which is the solvable equation 2x² = 0.
    // In the row before, a itself reads as 0.
    QTest::newRow("placeholders read as 0") << "2"
                                            << "b"
                                            << "c" << true;
    QTest::newRow("zero a") << "0"
                            << "5"
                            << "1" << false;
    // The discriminant 0 + 16 is positive, so a negative a needs no change of sign to pass.
    QTest::newRow("negative a") << "-1"
                                << "0"
                                << "4" << true;
}

void TestQuadSteps::validation() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(bool, enabled);
    QCOMPARE(QuadSolver::inputsValid(a, b, c), enabled);
    QuadSolver s(kestrova::fixedPrimeTable());
    QCOMPARE(s.stepButtonEnabled(a, b, c), enabled);
}

void TestQuadSteps::graphPress() {
    QuadSolver s(kestrova::fixedPrimeTable());
    s.press("1", "1", "-1");
    // The graph reads the boxes as they now stand, neither normalised nor reduced.
    const QuadPress p = s.press("-2", "10", "-12");
    QCOMPARE(p.outcome, QuadOutcome::Graph);
    QVERIFY(p.nextEnabled == std::optional<bool>(false));
    QCOMPARE(p.explanation, std::optional<QString>("STEP 6: The graph of the given quadratic equation"));
    QVERIFY(p.graph && p.graph->drawable);
    QCOMPARE(p.graph->lo, 2.0);
    QCOMPARE(p.graph->hi, 3.0);
    QCOMPARE(s.problem().A, -2);
    QCOMPARE(s.problem().B, 10);
    QCOMPARE(s.problem().C, -12);

    // A zero a at the graph press is refused and the press can be made again.
    s.refresh();
    s.press("1", "1", "-1");
    QCOMPARE(s.press("0.2", "1", "1").outcome, QuadOutcome::Refused);
    QCOMPARE(s.step(), std::int16_t(6));
    QCOMPARE(s.press("1", "-5", "6").outcome, QuadOutcome::Graph);
}

void TestQuadSteps::graphRoots() {
    auto g = QuadSolver::graphOf(1, -5, 6);
    QVERIFY(g.drawable && !g.equalRoots);
    QCOMPARE(g.lo, 2.0);
    QCOMPARE(g.hi, 3.0);
    // The curve turns at x = 2.5, where 6.25 - 12.5 + 6 is -0.25.
    QCOMPARE(g.vertexValue, -0.25);
    // With b = 0 the term -b is a negative zero, and dividing it by a positive number keeps that
    // sign. Both signs of a are tried, and the root must come out as plain 0 for each.
    for (double a : {3.0, -3.0}) {
        g = QuadSolver::graphOf(a, 0, 0);
        QVERIFY(g.drawable && g.equalRoots);
        QVERIFY(!std::signbit(g.lo) && !std::signbit(g.hi));
    }
    // Dividing by a negative a swaps the order of the two roots, so this case fails if they are
    // not sorted.
    g = QuadSolver::graphOf(-1, -1, 6);
    QCOMPARE(g.lo, -3.0);
    QCOMPARE(g.hi, 2.0);
    // Two ways to be undrawable: a = 0, which is no quadratic, and a discriminant of -3, which
    // leaves no real roots.
    QVERIFY(!QuadSolver::graphOf(0, 1, 1).drawable);
    QVERIFY(!QuadSolver::graphOf(1, 1, 1).drawable);
}

void TestQuadSteps::randomProblems() {
    auto sequence = [](std::vector<float> values) {
        return [values, i = size_t(0)]() mutable { return i < values.size() ? values[i++] : 0.f; };
    };
    const QuadSolver s(kestrova::fixedPrimeTable());
    // Whole roots: p = 3, q = -2.
    auto w = s.randomProblem(sequence({0.7f, 0.05f, 0.03f, 0.9f, 0.1f}));
    QVERIFY(w.wholeRoots);
    QCOMPARE(w.boxTexts[0], QString(" 1"));
    QCOMPARE(w.boxTexts[1], QString(" 1"));
    QCOMPARE(w.boxTexts[2], QString("-6"));
    QVERIFY(w.tips.isEmpty());

    // Fractional roots: single 1.35 gives 14/10 = 7/5, 1.25 gives 12/10 = 6/5 (halves to even).
    auto f = s.randomProblem(sequence({0.2f, 0.35f, 0.25f, 0.3f, 0.8f}));
    QVERIFY(!f.wholeRoots);
    QCOMPARE(f.a, 25);
    QCOMPARE(f.b, -5);
    QCOMPARE(f.c, -42);
    QCOMPARE(f.boxTexts[0], QString(" 25"));
    QCOMPARE(f.boxTexts[2], QString("-42"));
    QCOMPARE(f.tips.count("TIPS''"), 2);

    // The largest whole-root problem writes five characters.
    auto big = s.randomProblem(sequence({0.9f, 0.999f, 0.999f, 0.9f, 0.9f}));
    QCOMPARE(big.boxTexts[1], QString(" 98"));
    QCOMPARE(big.boxTexts[2], QString(" 2401"));
}

void TestQuadSteps::fixedTexts() {
    QCOMPARE(QuadSolver::startCaption(), QString("Start Solving"));
    // Compares parts of the long texts, including the runs of blanks inside them, which are easily
    // lost when a text is wrapped again.
    QVERIFY(QuadSolver::loadDescription().contains(
        "follows:    ax²+ bx + c. For example, if your equation is  12x² "));
    QVERIFY(QuadSolver::loadDescription().endsWith("has no roots, the command will not be available."));
    QVERIFY(
        QuadSolver::refreshDescription().contains("c if the three spaces provided alongside. The equation "
                                                  "will be as follows:      ax²+ bx + c. For example if "
                                                  "your equation is      12x² + 8x + 1, then the values of "
                                                  "a, b and c will be 12, 8 and 1 respectively. The "
                                                  "next step command"));
    QVERIFY(
        QuadSolver::refreshDescription().endsWith("has no real roots, the button will not be available."));
}

// Every equation with coefficients from -30 to 30 that has real roots: the stated roots are the roots,
// and every equation line, read back, is the typed equation divided by the factor the tips state.
void TestQuadSteps::everyEquationInRange() {
    QuadSolver s(kestrova::fixedPrimeTable());
    int factorised = 0, formula = 0;
    for (long long a = -30; a <= 30; ++a) {
        if (a == 0) continue;
        for (long long b = -30; b <= 30; ++b) {
            for (long long c = -30; c <= 30; ++c) {
                const long long disc = b * b - 4 * a * c;
                if (disc < 0) continue;
                const QString name = QString("a=%1 b=%2 c=%3").arg(a).arg(b).arg(c);
                const auto presses = solve(s, QString::number(a), QString::number(b), QString::number(c));
                const QuadPress& first = presses.front();
                if (b == 0 && c == 0) {
                    if (first.outcome != QuadOutcome::ZeroRoot || first.roots != "X = 0")
                        QFAIL(qPrintable(name));
                    continue;
                }
                if (!isSquare(disc)) {
                    // Irrational roots: the formula, checked in floating point.
                    if (first.outcome != QuadOutcome::Formula) QFAIL(qPrintable(name + ": not by formula"));
                    ++formula;
                    const QString text = first.answer;
                    const qsizetype open = text.indexOf('{'), comma = text.indexOf(" , "),
                                    close = text.indexOf(" }");
                    auto x1 = readDouble(text.mid(open + 1, comma - open - 1));
                    auto x2 = readDouble(text.mid(comma + 3, close - comma - 3));
                    if (!x1 || !x2) QFAIL(qPrintable(name + ": unreadable " + text));
                    for (double x : {*x1, *x2}) {
                        const double scale = std::abs(a * x * x) + std::abs(b * x) + std::abs(double(c));
                        if (std::abs(a * x * x + b * x + c) > 1e-12 * scale)
                            QFAIL(qPrintable(name + ": not a root"));
                    }
                    if (std::abs(*x1 + *x2 + double(b) / a) > 1e-12 * (1 + std::abs(double(b) / a)))
                        QFAIL(qPrintable(name + ": not both roots"));
                    continue;
                }
                ++factorised;
                if (presses.size() != 7 || presses[6].outcome != QuadOutcome::Graph)
                    QFAIL(qPrintable(name + ": steps did not run to the graph"));
                for (int i = 0; i < 6; ++i)
                    if (presses[size_t(i)].step != i + 1) QFAIL(qPrintable(name + ": step out of order"));

                // The factor the explanation of step 1 says it divided out.
                const QString tips = first.explanation.value_or(QString());
                long long factor = tips.contains("TIP:  The value of a is") ? -1 : 1;
                const qsizetype at = tips.indexOf("have the common value of: ");
                if (at >= 0) {
                    const qsizetype from = at + qsizetype(strlen("have the common value of: "));
                    auto f = readInteger(tips.mid(from, tips.indexOf(". Hence", from) - from));
                    if (!f) QFAIL(qPrintable(name + ": unreadable factor"));
                    factor *= *f;
                }
                const Poly typed = trimmed({c, b, a});

                for (int i = 0; i < 5; ++i) {
                    const QString line = presses[size_t(i)].equation;
                    auto poly = LineReader(line).equation();
                    if (!poly) QFAIL(qPrintable(name + ": unreadable line " + line));
                    if (times(*poly, {factor}) != typed)
                        QFAIL(qPrintable(name + ": line does not expand to the equation: " + line));
                }

                const QString roots = presses[5].roots;
                const QStringList parts = roots.split("    or    ");
                if (parts.size() != 2 || !parts[0].startsWith("X  =  ") || !parts[1].startsWith("X  =  "))
                    QFAIL(qPrintable(name + ": unreadable roots " + roots));
                auto r1 = readRoot(parts[0].mid(6));
                auto r2 = readRoot(parts[1].mid(6));
                if (!r1 || !r2) QFAIL(qPrintable(name + ": unreadable roots " + roots));
                if (residue(a, b, c, *r1) != 0 || residue(a, b, c, *r2) != 0)
                    QFAIL(qPrintable(name + ": not a root: " + roots));
                // Both roots, with their multiplicity: r1 + r2 = -b/a and r1 r2 = c/a.
                const Rational sum = normal(r1->n * r2->d + r2->n * r1->d, r1->d * r2->d);
                const Rational product = normal(r1->n * r2->n, r1->d * r2->d);
                if (!(sum == normal(-b, a)) || !(product == normal(c, a)))
                    QFAIL(qPrintable(name + ": not both roots: " + roots));
            }
        }
    }
    QVERIFY(factorised > 0 && formula > 0);
}

QTEST_GUILESS_MAIN(TestQuadSteps)
#include "tst_quadsteps.moc"
