#include "core/solvers/QuadSteps.h"

#include "core/shell/Class1.h"
#include "core/shell/Cp1252.h"
#include "core/shell/Fault.h"
#include "core/shell/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace kestrova {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

const QString CR = QStringLiteral("\r");
const QString NL = QStringLiteral("\r\n");

QString SQ() {
    return QString(cp1252Char(178));
}
QString S(i32 v) {
    return Class1::SignText(v);
}
QString K(i32 v) {
    return Class1::CoefText(v);
}
QString T(i32 v) {
    return signedText(v);
}
QString T(double v) {
    return signedText(v);
}

// Checked 32-bit arithmetic: a result out of range throws Fault::Overflow.
i32 mul(i32 x, i32 y) {
    return checkInt32(i64(x) * y);
}
i32 sub(i32 x, i32 y) {
    return checkInt32(i64(x) - y);
}
i32 neg(i32 x) {
    // Widened before negating: -2147483648 has no positive 32-bit counterpart, so checkInt32
    // throws instead of the negation overflowing.
    return checkInt32(-i64(x));
}
i32 absv(i32 x) {
    return x < 0 ? neg(x) : x;
}

// The prime table ends at 1223, so a larger common prime survives ReducePair; Euclid takes out the
// rest, or the two brackets of the grouping would differ.
i32 takeCommonFactor(i32& x, i32& y, const PrimeTable& primes) {
    i32 f = Class1::ReducePair(x, y, primes);
    i64 u = std::llabs(x), v = std::llabs(y);
    while (v != 0) {
        const i64 t = u % v;
        u = v;
        v = t;
    }
    if (u > 1) {
        x = i32(x / u);
        y = i32(y / u);
        f = checkInt32(i64(f) * u);
    }
    return f;
}

QuadPress refused(const QString& why) {
    QuadPress r;
    r.outcome = QuadOutcome::Refused;
    r.refusal = why;
    return r;
}

QuadPress zeroARefused() {
    return refused(
        QStringLiteral("The value of a must not be zero. Please enter a whole number other than 0 for a."));
}

QuadPress tooLargeRefused() {
    return refused(
        QStringLiteral("The values of a, b, and c are too large to be solved here. Please enter whole "
                       "numbers between -999 and 9999."));
}

QString stepCaption(int shown) {
    switch (shown) {
    case 1:
        return QStringLiteral("Proceed to step 2");
    case 2:
        return QStringLiteral("Proceed to step 3");
    case 3:
        return QStringLiteral("Proceed to step 4");
    case 4:
        return QStringLiteral("Proceed to step 5");
    case 5:
        return QStringLiteral("Proceed to Step 6");
    default:
        return QStringLiteral("Show Graph");
    }
}

// Text without a number counts as 0 and halves go to the even neighbour ("2.5" gives 2). A number
// outside 32 bits throws, so callers need the try around this.
std::array<i32, 3> readBoxes(const std::array<QString, 3>& boxes) {
    return {toInt32(readLeading(boxes[0])), toInt32(readLeading(boxes[1])), toInt32(readLeading(boxes[2]))};
}

} // namespace

QuadSolver::QuadSolver(const PrimeTable& primes) : primes_(&primes) {}

QuadPress QuadSolver::press(const QString& text1, const QString& text2, const QString& text3) {
    // The message asks for Refresh; a press before it would work on a problem that was never set.
    if (awaitingRefresh_) {
        QuadPress r;
        r.nextEnabled = false;
        return r;
    }
    requireBuilt(*primes_);
    const int n = step_;
    if (n < 32767) step_ = std::int16_t(n + 1);

    QuadPress r;
    if (n == 0)
        r = firstPress(text1, text2, text3);
    else if (n >= 1 && n <= 5 && factorised_)
        r = nextStep(n + 1);
    else if (n == 6)
        r = graphPress(text1, text2, text3);
    else
        r.nextEnabled = false;

    if (r.outcome == QuadOutcome::Refused)
        step_ = std::int16_t(n);
    else if (r.outcome == QuadOutcome::ZeroRoot || r.outcome == QuadOutcome::Formula)
        step_ = 6;
    return r;
}

void QuadSolver::refresh() {
    step_ = 0;
    awaitingRefresh_ = false;
}

// Tests the numbers before rounding. 1, 2.5 and 1.55 pass with 6.2 <= 6.25, yet firstPress rounds
// them to 1, 2 and 2 and finds 4 < 8, which is why it tests again.
bool QuadSolver::inputsValid(const QString& text1, const QString& text2, const QString& text3) {
    const double a = readLeading(text1), b = readLeading(text2), c = readLeading(text3);
    return a * 4 * c <= b * b && !text1.isEmpty() && !text2.isEmpty() && !text3.isEmpty() && a != 0;
}

bool QuadSolver::stepButtonEnabled(const QString& text1, const QString& text2, const QString& text3) const {
    return !awaitingRefresh_ && inputsValid(text1, text2, text3);
}

QuadPress QuadSolver::firstPress(const QString& text1, const QString& text2, const QString& text3) {
    const std::array<QString, 3> boxes{trimBlanks(text1), trimBlanks(text2), trimBlanks(text3)};
    try {
        QuadProblem p = problem_;
        const auto abc = readBoxes(boxes);
        p.A = abc[0];
        p.B = abc[1];
        p.C = abc[2];
        // The validation only sees a != 0 before rounding; a pasted "0.4" still reads as 0 here.
        if (p.A == 0) return zeroARefused();

        QuadPress r;
        r.coefficients = boxes;
        QString tips;

        if (mul(p.B, p.B) < mul(mul(p.A, 4), p.C)) {
            r.outcome = QuadOutcome::NoRealRoots;
            r.answer = QStringLiteral("Sorry, This quadratic equation does not have a Real solution. "
                                      "Please press Refresh to start from the begenning.");
            r.nextEnabled = false;
            r.tips = tips;
            problem_ = p;
            factorised_ = false;
            awaitingRefresh_ = true;
            return r;
        }

        if (p.B == 0 && p.C == 0) {
            r.outcome = QuadOutcome::ZeroRoot;
            r.equation = "X" + SQ() + " = 0";
            r.roots = QStringLiteral("X = 0");
            r.explanation = "This solution is obtained by elementary algebra. Since the coefficient of X" +
                            SQ() + " which is " + T(p.A) +
                            " divides the zero on the R.H.S, the resultant equation is X" + SQ() +
                            "=0 whose root is zero since the square root of zero is zero.";
            r.nextCaption = QStringLiteral("Show graph");
            r.tips = tips;
            problem_ = p;
            factorised_ = false;
            return r;
        }

        if (p.A < 0) {
            tips = NL + "TIP:  The value of a is " + T(p.A) +
                   " which is negative. The signs of the values of a, b, and c have been changed in "
                   "order to make it positive.";
            p.A = neg(p.A);
            p.B = neg(p.B);
            p.C = neg(p.C);
        }
        tips += Class1::ReduceTriple(p.A, p.B, p.C, *primes_);

        p.ProductAC = mul(p.C, p.A);
        const i32 d = sub(mul(p.B, p.B), mul(mul(4, p.A), p.C));
        p.SqrtDisc = toInt32(std::sqrt(double(d)));
        p.P = toInt32((double(p.SqrtDisc) + double(p.B)) / 2);
        p.Q = sub(p.B, p.P);
        // With c = 0 and b > 0 the zero split would come second and leave the pair (0, 0) for the
        // second group; putting it first gives x(ax + b) and the true roots.
        if (p.Q == 0) std::swap(p.P, p.Q);

        if (mul(p.SqrtDisc, p.SqrtDisc) == sub(mul(p.B, p.B), mul(mul(4, p.A), p.C))) {
            const QString line = K(p.A) + " x " + SQ() + "  " + S(p.B) + "  " + K(absv(p.B)) + " x  " +
                                 S(p.C) + "  " + T(absv(p.C)) + "  =  0";
            r.outcome = QuadOutcome::Step;
            r.step = 1;
            r.equation = line;
            r.explanation = "STEP 1: The original equation" + CR +
                            "The program has now finished validating the given input. The equation "
                            "according to your specifications is " +
                            NL + line + " and should be shown in step 1." + tips;
            r.coefficientsFixed = true;
            r.nextCaption = stepCaption(1);
            r.tips = tips;
            problem_ = p;
            factorised_ = true;
            return r;
        }

        const double root = std::sqrt(double(d));
        const double x1 = (-double(p.B) + root) / (2.0 * p.A);
        const double x2 = (-double(p.B) - root) / (2.0 * p.A);
        r.outcome = QuadOutcome::Formula;
        r.answer = "The values of a, b, and c cannot be determined by the factorization method, so "
                   "we will use the standard formula to solve it." +
                   NL + "The solution set is: {" + T(x1) + " , " + T(x2) + " }";
        r.nextCaption = QStringLiteral("Show graph");
        r.tips = tips;
        problem_ = p;
        factorised_ = false;
        return r;
    } catch (const Fault&) {
        return tooLargeRefused();
    }
}

QuadPress QuadSolver::nextStep(int step) {
    QuadProblem p = problem_;
    QuadPress r;
    r.outcome = QuadOutcome::Step;
    r.step = step;
    // Each of steps 2 to 5 leaves no tips.
    if (step <= 5) r.tips = QString();
    try {
        switch (step) {
        case 2: {
            r.explanation = "STEP 2: Splitting the middle term" + CR + "The product of " + T(p.A) + " and " +
                            T(p.C) + " is: " + T(p.ProductAC) + ". Now we can split up " + T(p.ProductAC) +
                            " into factors in such a way that the addition of the two numbers will be " +
                            T(p.B) + ". Therefore, the numbers will be " + T(p.P) + " and " + T(p.Q);
            p.StepLine = K(p.A) + " x " + SQ() + "  " + S(p.P) + "  " + K(absv(p.P)) + " x  " + S(p.Q) +
                         "   " + K(absv(p.Q)) + " x   " + S(p.C) + "   " + T(absv(p.C)) + "  =  0";
            r.equation = p.StepLine;
            break;
        }
        case 3: {
            p.StepLine = " ( " + K(p.A) + " x " + SQ() + "  " + S(p.P) + "  " + K(absv(p.P)) + "x ) " +
                         "   " + S(p.Q) + " ( " + K(absv(p.Q)) + " x ";
            if (p.Q < 0) p.C = neg(p.C);
            p.StepLine += S(p.C) + "  " + T(absv(p.C)) + " ) " + "  =  0";
            r.equation = p.StepLine;
            r.explanation = "STEP 3: Grouping the first two and last two terms" + NL +
                            "The first two terms and the last two terms have been grouped together";
            break;
        }
        case 4: {
            p.G1 = takeCommonFactor(p.A, p.P, *primes_);
            p.G2 = takeCommonFactor(p.Q, p.C, *primes_);
            if (p.Q < 0) {
                p.G2 = neg(p.G2);
                p.Q = neg(p.Q);
            }
            p.StepLine = K(p.G1) + "x" + "(" + K(p.A) + "x" + "  " + S(p.P) + "  " + T(absv(p.P)) + " )  " +
                         S(p.G2) + "  " + K(absv(p.G2)) + "( " + K(p.Q) + "x" + "  " + S(p.C) + "  " +
                         T(absv(p.C)) + " )" + "  =  0";
            r.equation = p.StepLine;
            QString rest;
            if (p.G2 == 1 && p.G1 > 1)
                rest = "In the first group we get " + T(p.G1) +
                       "x common. While in the second group we get nothing common.";
            else if (p.G2 > 1 && p.G1 == 1)
                rest = "In the first group we get x common. While in the second group we get " + T(p.G2) +
                       " common.";
            else
                rest = "In the first group we get " + T(p.G1) +
                       "x common. While in the second group we get " + T(p.G2) + " common.";
            r.explanation = "STEP 4: Taking the common term between the two groups" + NL + rest;
            break;
        }
        case 5: {
            p.StepLine = "( " + K(p.Q) + "x" + "  " + S(p.C) + "  " + T(absv(p.C)) + " )" + "   " + "(" +
                         K(p.G1) + "x" + "  " + S(p.G2) + "  " + T(absv(p.G2)) + " )" + "  =  0";
            r.equation = p.StepLine;
            const QString tailC = "  " + S(p.C) + "  " + T(absv(p.C)) + " )";
            const QString tailG2 = "  " + S(p.G2) + "  " + T(absv(p.G2)) + ")";
            const QString between = QStringLiteral(" common. So the terms in the other bracket are ");
            QString text =
                "Step 5: Taking the bracket common" + NL + "In this step we take the bracket " + NL;
            if (p.G1 > 1 && p.Q > 1)
                text += "( " + T(p.Q) + "x" + tailC + between + NL + "(" + T(p.G1) + "x" + tailG2 + NL;
            else if (p.G1 > 1 && p.Q == 1)
                text += "( " + QString("x") + tailC + NL + between + NL + "(" + T(p.G1) + "x" + tailG2;
            else if (p.G1 == 1 && p.Q > 1)
                text += "( " + T(p.Q) + "x" + tailC + between + NL + "(" + "x" + tailG2 + NL;
            else
                text += "( x" + tailC + between + "( x" + tailG2 + NL;
            r.explanation = text;
            break;
        }
        default: {
            QString r1 = T(neg(p.C));
            QString r2 = T(neg(p.G2));
            if (p.Q > 1) r1 += "/" + T(p.Q);
            if (p.G1 > 1) r2 += "/" + T(p.G1);
            QString start =
                QStringLiteral("This is the last step in the solution process. The solution set is: ");
            QString close = QStringLiteral("} ");
            if (p.G1 > 1 && p.Q > 1)
                start.chop(1);
            else if (!(p.G1 > 1 || p.Q > 1))
                close = QStringLiteral("}");
            r.roots = "X  =  " + r1 + "    or    X  =  " + r2;
            r.explanation = start + NL + " {" + r1 + " ,  " + r2 + close;
            break;
        }
        }
    } catch (const Fault&) {
        return tooLargeRefused();
    }
    r.nextCaption = stepCaption(step);
    problem_ = p;
    return r;
}

// Reads the boxes afresh because the steps have reduced, divided and turned the stored
// coefficients. problem_ is overwritten only once the graph is known to be drawable.
QuadPress QuadSolver::graphPress(const QString& text1, const QString& text2, const QString& text3) {
    std::array<i32, 3> abc{};
    try {
        abc = readBoxes({text1, text2, text3});
    } catch (const Fault&) {
        return tooLargeRefused();
    }
    if (abc[0] == 0) return zeroARefused();
    const QuadGraph g = graphOf(abc[0], abc[1], abc[2]);
    if (!g.drawable)
        return refused(
            QStringLiteral("This quadratic equation does not have a Real solution, so there is no graph to "
                           "show. Please press Refresh to start from the begenning."));
    problem_.A = abc[0];
    problem_.B = abc[1];
    problem_.C = abc[2];
    QuadPress r;
    r.outcome = QuadOutcome::Graph;
    r.nextEnabled = false;
    r.explanation = QStringLiteral("STEP 6: The graph of the given quadratic equation");
    r.graph = g;
    return r;
}

// Works in doubles and reports failure through drawable instead of throwing; a = 0 or a negative
// or infinite d returns before any root is worked out. 1, -1, -6 gives lo = -2, hi = 3 and the
// vertex value -6 - 1 / 4 = -6.25.
QuadGraph QuadSolver::graphOf(double a, double b, double c) {
    QuadGraph g;
    g.a = a;
    g.b = b;
    g.c = c;
    const double d = b * b - 4 * a * c;
    if (a == 0 || !std::isfinite(d) || d < 0) return g;
    double root1 = (std::sqrt(d) - b) / (2 * a);
    double root2 = (-b - std::sqrt(d)) / (2 * a);
    // With a negative a the root taken with the plus sign is the smaller or equal one's
    // counterpart, so the pair is put in order for lo and hi.
    if (root1 > root2) std::swap(root1, root2);
    // + 0.0 turns a -0 into 0, so a root at the origin is labelled " 0".
    g.lo = root1 + 0.0;
    g.hi = root2 + 0.0;
    g.equalRoots = g.lo == g.hi;
    g.vertexValue = c - b * b / (4 * a);
    g.drawable = std::isfinite(g.lo) && std::isfinite(g.hi) && std::isfinite(g.vertexValue);
    return g;
}

QuadRandomProblem QuadSolver::randomProblem(const std::function<float()>& next) const {
    requireBuilt(*primes_);
    QuadRandomProblem q;
    q.wholeRoots = !(next() < 0.5f);
    i64 a = 0, b = 0, c = 0;
    do {
        if (q.wholeRoots) {
            i32 p = i32(wholePart(double(next()) * 49)) + 1;
            i32 r = i32(wholePart(double(next()) * 49)) + 1;
            if (next() < 0.5f) p = -p;
            if (next() < 0.5f) r = -r;
            a = 1;
            b = i64(r) + p;
            c = i64(r) * p;
        } else {
            const float u1 = float(1.0 + double(roundTo(next(), 2)));
            const float u2 = float(1.0 + double(roundTo(next(), 2)));
            i32 m1 = toInt32(double(u1) * 10), d1 = 10;
            i32 m2 = toInt32(double(u2) * 10), d2 = 10;
            i32 copy1 = m1, copy2 = m2;
            q.tips += Class1::ReduceTriple(m1, d1, copy1, *primes_);
            q.tips += Class1::ReduceTriple(m2, d2, copy2, *primes_);
            if (next() < 0.5f) m1 = -m1;
            if (next() < 0.5f) m2 = -m2;
            a = i64(d2) * d1;
            b = i64(m2) * d1 + i64(m1) * d2;
            c = i64(m2) * m1;
        }
    } while (!(b * b >= 4 * a * c && a > 0));
    q.a = i32(a);
    q.b = i32(b);
    q.c = i32(c);
    q.boxTexts = {signedText(q.a), signedText(q.b), signedText(q.c)};
    return q;
}

QString QuadSolver::loadDescription() {
    return "Please enter a problem alongside. Please fill in the values of a, b, and c in the three spaces "
           "provided "
           "alongside. The equation will be as follows:    ax" +
           SQ() + "+ bx + c. For example, if your equation is  12x" + SQ() +
           " + 8x + 1, then the values of a, b, and c will be 12, 8, and 1 respectively. The 'Start Solving' "
           "command will be available only if the values you have entered for a, b, and c are valid. If the "
           "equation entered by you has no roots, the command will not be available.";
}

QString QuadSolver::refreshDescription() {
    return "Please enter a problem alongside. Please fill in the values of a, b, and c if the three spaces "
           "provided "
           "alongside. The equation will be as follows:      ax" +
           SQ() + "+ bx + c. For example if your equation is      12x" + SQ() +
           " + 8x + 1, then the values of a, b and c will be 12, 8 and 1 respectively. The next step command "
           "will "
           "be available only if the values you have entered for a, b and c are valid. If the equation "
           "entered by "
           "you has no real roots, the button will not be available.";
}

QString QuadSolver::startCaption() {
    return QStringLiteral("Start Solving");
}

} // namespace kestrova
