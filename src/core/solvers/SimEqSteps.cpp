#include "core/solvers/SimEqSteps.h"

#include "core/shell/Class1.h"
#include "core/shell/Fault.h"
#include "core/shell/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace kestrova {

namespace {

using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;
// Products of two 32-bit values and their sums need more than 64 bits.
__extension__ typedef __int128 i128;

const QString CRLF = QStringLiteral("\r\n");

QString S(double v) {
    return Class1::SignText(v);
}
QString K(double v) {
    return Class1::CoefText(v);
}
QString N(i32 v) {
    return signedText(v);
}
QString N(i16 v) {
    return signedText(v);
}
QString N(double v) {
    return signedText(v);
}

// Placed after a line of text, n line breaks leave n - 1 empty lines.
QString lines(int n) {
    return CRLF.repeated(n);
}

QString DashRule(int n) {
    return QString(QChar(0x2014)).repeated(n);
}

// The sign and the size of b are written separately, so the size is taken without its sign. It is
// taken as a double because the smallest 32-bit value has no positive 32-bit counterpart, while a
// double holds it exactly.
QString EquationLine(const QString& p, i32 a, i32 b, i32 r) {
    return p + K(a) + QStringLiteral("X    ") + S(b) + QStringLiteral("    ") + K(std::abs(double(b))) +
           QStringLiteral("Y    =    ") + N(r);
}

const QString kFixedFirst = QStringLiteral("            ........Eq. (1)");
const QString kFixedSecond = QStringLiteral("            ........Eq. (2)");
const QString kSumTag = QStringLiteral("           ........Equation (3)");
const QString kDifferenceTag = QStringLiteral("            ........Equation(4)");
QString numberedTag(i16 n) {
    return QStringLiteral("            ........Eq. (") + N(n) + QStringLiteral(")");
}
QString resultTag(i16 n) {
    return QStringLiteral("            ........Equation(") + N(n) + QStringLiteral(")");
}

// Checked 32-bit arithmetic: a result out of range throws Fault::Overflow, which refuses the run.
i32 add(i32 x, i32 y) {
    // Widening one operand makes the whole sum 64-bit, so it cannot wrap before the check:
    // 2147483647 + 1 arrives as 2147483648 and is caught. sub and mul work the same way.
    return checkInt32(i64(x) + y);
}
i32 sub(i32 x, i32 y) {
    return checkInt32(i64(x) - y);
}
i32 mul(i32 x, i32 y) {
    return checkInt32(i64(x) * y);
}
i32 absv(i32 x) {
    // The size of -2147483648 is 2147483648, one more than a 32-bit value can hold, so that single
    // input is refused.
    return checkInt32(std::llabs(i64(x)));
}

// The signed common multiple (x / g) · (y / g) · g. Euclid gives the whole common factor g, also
// the primes beyond the prime table, so the multiple printed is the least one.
i64 commonMultiple(i32 x, i32 y) {
    // Two zeros have the common factor 0, which would be a division by zero below. With just one
    // zero the result is 0, which callers must not use as a multiple.
    if (x == 0 && y == 0) return 1;
    const i64 g = std::gcd(i64(x), i64(y));
    // Dividing before multiplying keeps the product small. The sign survives: for 4 and -6, g is 2
    // and the result is 2 · -6 = -12.
    return (i64(x) / g) * i64(y);
}

// An exact fraction n / d. The substitution works on these so that a solution prints as the
// double nearest to it, with no rounding residue (a zero shows as 0, never as 4E-16).
struct Fraction {
    // Values made by fraction() are in lowest terms with the sign in n, provided the denominator
    // passed in is not 0.
    i128 n = 0, d = 1;
};
i128 abs128(i128 v) {
    return v < 0 ? -v : v;
}
// Euclid's algorithm on the sizes, so the result is never negative. If one value is 0 the result
// is the size of the other; it is 0 only when both are.
i128 gcd128(i128 a, i128 b) {
    a = abs128(a);
    b = abs128(b);
    while (b != 0) {
        const i128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}
Fraction fraction(i128 n, i128 d) {
    // Moves the sign to the numerator, then reduces: 6 / -4 becomes -6 / 4 and, with g = 2, -3 /
    // 2. Callers may therefore pass a negative coefficient as the denominator.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const i128 g = gcd128(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    return {n, d};
}
double value(const Fraction& f) {
    if (f.n == 0) return 0.0;
    return double(f.n) / double(f.d);
}

class Run {
public:
    Run(const SimEqProblem& p, const PrimeTable& primes) : primes(primes) {
        w.a1 = p.a1;
        w.b1 = p.b1;
        w.c1 = p.c1;
        w.a2 = p.a2;
        w.b2 = p.b2;
        w.c2 = p.c2;
    }

    // Chooses the route. Mirrored coefficients, such as 2X + 3Y and 3X + 2Y, are first replaced by
    // their sum and difference. Other pairs go straight to combine() if a variable's coefficients
    // already match in size, and are scaled first if they do not. Where scaling is impossible,
    // directRoute() takes the place of combine().
    SimEqRun go() {
        const bool symmetric = w.a1 == w.b2 && w.a2 == w.b1;
        if (symmetric) {
            // With mirrored coefficients a1·b2 - a2·b1 equals a1² - a2², which is not 0 here, so
            // neither a1 + a2 nor a1 - a2 is 0. That is why the result of the scaling step needs
            // no test on this route.
            symmetricRoute();
            commonMultipleStep();
        } else if (std::abs(double(w.a1)) == std::abs(double(w.a2)) ||
                   std::abs(double(w.b1)) == std::abs(double(w.b2))) {
            // One variable's coefficients are already of equal size.
        } else if (!commonMultipleStep()) {
            directRoute();
            return finish();
        }
        combine();
        return finish();
    }

private:
    // The order of the calls is the order of the printed text. A piece marked as replacing
    // discards what was written before it when SimEqRun::text() joins the pieces.
    void write(SimEqStage stage, const QString& text, bool replaces = false) {
        out.writes.push_back({stage, text, replaces});
    }

    void symmetricRoute() {
        const SimEqStage st = SimEqStage::Symmetric;
        w.prev = true;
        write(st, CRLF, true);
        write(st, QStringLiteral("Adding Eqn. (1) and Eqn. (2),"));
        write(st, lines(2) + EquationLine(QStringLiteral("    "), w.a1, w.b1, w.c1) + kFixedFirst);
        write(st, CRLF + EquationLine(QStringLiteral("+  "), w.a2, w.b2, w.c2) + kFixedSecond);
        write(st, CRLF + DashRule(15));
        const i32 sa = add(w.a1, w.a2), sb = add(w.b1, w.b2), sc = add(w.c1, w.c2);
        const i32 da = sub(w.a1, w.a2), db = sub(w.b1, w.b2), dc = sub(w.c1, w.c2);
        write(st, CRLF + EquationLine(QStringLiteral("    "), sa, sb, sc));
        i32 ta1 = sa, tb1 = sb, tc1 = sc, ta2 = da, tb2 = db, tc2 = dc;
        out.tips += Class1::ReduceTriple(ta1, tb1, tc1, primes);
        out.tips += Class1::ReduceTriple(ta2, tb2, tc2, primes);
        write(st, CRLF + EquationLine(QStringLiteral("    "), ta1, tb1, tc1) + kSumTag);
        write(st, CRLF + DashRule(50));
        write(st, lines(4) + QStringLiteral("Subtracting Eqn. (2) from Eqn. (1),"));
        write(st, lines(2) + EquationLine(QStringLiteral("    "), w.a1, w.b1, w.c1) + kFixedFirst);
        write(st, CRLF + EquationLine(QStringLiteral("-  "), w.a2, w.b2, w.c2) + kFixedSecond);
        write(st, CRLF + DashRule(15));
        // The size of the Y coefficient is written as a number here, so a 1 shows.
        write(st, CRLF + QStringLiteral("    ") + K(da) + QStringLiteral("X    ") + S(db) +
                      QStringLiteral("    ") + N(absv(db)) + QStringLiteral("Y    =    ") + N(dc));
        write(st, CRLF + EquationLine(QStringLiteral("    "), ta2, tb2, tc2) + kDifferenceTag);
        // The working equations become the printed equations (3) and (4).
        w.a1 = ta1;
        w.b1 = tb1;
        w.c1 = tc1;
        w.a2 = ta2;
        w.b2 = tb2;
        w.c2 = tc2;
        w.eq1 = 3;
        w.eq2 = 4;
    }

    // Scales both equations so that one variable's coefficients are equal in size. False when
    // neither variable has two nonzero coefficients (one equation lacks X, the other Y).
    bool commonMultipleStep() {
        // The numbers must be set before the early return below, because directRoute() prints them
        // as well.
        if (!w.prev) {
            w.eq1 = 1;
            w.eq2 = 2;
        }
        const bool xUsable = w.a1 != 0 && w.a2 != 0;
        const bool yUsable = w.b1 != 0 && w.b2 != 0;
        if (!xUsable && !yUsable) return false;
        // Both multiples stay in 64 bits while they are compared, so a huge one for the variable
        // not chosen does not refuse the run. Only the chosen one is narrowed, with a check,
        // below.
        const i64 lx = commonMultiple(w.a1, w.a2), ly = commonMultiple(w.b1, w.b2);
        // The smaller multiple wins and a tie goes to Y. For 2X + 3Y and 5X + 4Y, lx is 10 and ly
        // is 12, so X is scaled.
        bool xRoute = std::llabs(lx) < std::llabs(ly);
        // A zero coefficient has no multiple to scale to: take the other variable.
        if (xRoute && !xUsable) xRoute = false;
        // A pair with one zero has the multiple 0, which looks smallest although it cannot be
        // used. At least one variable is usable here, so these two corrections settle on a valid
        // one.
        if (!xRoute && !yUsable) xRoute = true;

        const SimEqStage st = SimEqStage::CommonMultiple;
        const i32 p1 = xRoute ? w.a1 : w.b1, p2 = xRoute ? w.a2 : w.b2;
        const i32 L = checkInt32(commonMultiple(p1, p2));
        write(st, CRLF + DashRule(50) + CRLF);
        write(st, lines(2) +
                      (xRoute ? QStringLiteral(
                                    "The Least Common Multiple of the co-efficients of X from equations ")
                              : QStringLiteral(
                                    "The Least Common Multiple of the co-efficients of Y from equations ")) +
                      N(w.eq1) + QStringLiteral(" and ") + N(w.eq2));
        write(st, CRLF + QStringLiteral(" is ") + bareText(L) + CRLF);
        // L is a multiple of both coefficients, so the divisions are exact. The multipliers are
        // taken without sign, so no equation is flipped: for 4 and -6, L is -12, the multipliers
        // are 3 and 2, and the coefficients become 12 and -12.
        const i32 m1 = absv(toInt32(double(L) / p1)), m2 = absv(toInt32(double(L) / p2));
        w.a1 = mul(w.a1, m1);
        w.b1 = mul(w.b1, m1);
        w.c1 = mul(w.c1, m1);
        w.a2 = mul(w.a2, m2);
        w.b2 = mul(w.b2, m2);
        w.c2 = mul(w.c2, m2);
        write(st, lines(xRoute ? 1 : 2) + QStringLiteral("Multiplying equation (") + N(w.eq1) +
                      QStringLiteral(") by ") + N(m1) + QStringLiteral(", "));
        write(st, CRLF + EquationLine(QStringLiteral("    "), w.a1, w.b1, w.c1) + numberedTag(w.eq1));
        write(st, lines(2) + QStringLiteral("Multiplying equation (") + N(w.eq2) + QStringLiteral(") by ") +
                      N(m2) + QStringLiteral(", "));
        write(st, CRLF + EquationLine(QStringLiteral("   "), w.a2, w.b2, w.c2) + numberedTag(w.eq2));
        return true;
    }

    void combine() {
        if (!w.prev) {
            w.eq1 = 1;
            w.eq2 = 2;
        }
        bool adding = false, xRemoved = false;
        // Adding is tried first, for X and then for Y; subtracting follows in the same order. The
        // last case, with both flags false, relies on b1 == b2, which the routes into this method
        // ensure. For 2X + 3Y = 8 and 2X - 3Y = -4 the Y test matches before a1 == a2, giving 4X =
        // 4. The negation is done in 64 bits so that the smallest 32-bit value cannot overflow.
        if (w.a1 == -i64(w.a2)) {
            adding = xRemoved = true;
        } else if (w.b1 == -i64(w.b2)) {
            adding = true;
        } else if (w.a1 == w.a2) {
            xRemoved = true;
        }
        const auto op = [&](i32 u, i32 v) { return adding ? add(u, v) : sub(u, v); };
        // The removed variable comes out as 0. The other coefficient cannot be 0 as well, since
        // the equations have a single solution, so it can serve as a divisor.
        const i32 ra = op(w.a1, w.a2), rb = op(w.b1, w.b2), rc = op(w.c1, w.c2);

        const SimEqStage st = SimEqStage::Combining;
        write(st, CRLF + DashRule(50) + CRLF);
        write(st,
              lines(2) + (adding ? QStringLiteral("Adding eqn. (") + N(w.eq1) +
                                       QStringLiteral(")  and Eq. (") + N(w.eq2) + QStringLiteral("),")
                                 : QStringLiteral("Subtracting eqn. (") + N(w.eq2) +
                                       QStringLiteral(")  from Eq. (") + N(w.eq1) + QStringLiteral("),")));
        write(st, lines(2) + EquationLine(QStringLiteral("    "), w.a1, w.b1, w.c1) + numberedTag(w.eq1));
        write(st, CRLF +
                      EquationLine(adding ? QStringLiteral("+  ") : QStringLiteral("-  "), w.a2, w.b2, w.c2) +
                      numberedTag(w.eq2));
        write(st, CRLF + DashRule(15));
        write(st, CRLF + EquationLine(QStringLiteral("    "), ra, rb, rc) + resultTag(i16(w.eq2 + 1)));

        // The value found goes back into the first working equation, in its scaled form if it was
        // scaled, to match the equation printed above under that number.
        if (xRemoved)
            substituteY(rb, rc, w.a1, w.b1, w.c1, w.eq1);
        else
            substituteX(ra, rc, w.a1, w.b1, w.c1, w.eq1);
    }

    // One equation has no X and the other no Y: the one without X gives Y, which goes into the other.
    void directRoute() {
        // If the first equation lacks X, the second lacks Y, and the other way round, since an
        // equation lacking both is refused earlier. For 3Y = 6 and 2X = 8 the call below gets yb =
        // 3, yc = 6, a = 2, b = 0 and c = 8, which gives Y = 2 and X = 4.
        const bool firstLacksX = w.a1 == 0;
        const i32 a = firstLacksX ? w.a2 : w.a1, b = firstLacksX ? w.b2 : w.b1, c = firstLacksX ? w.c2 : w.c1;
        const i32 ya = firstLacksX ? w.a1 : w.a2, yb = firstLacksX ? w.b1 : w.b2,
                  yc = firstLacksX ? w.c1 : w.c2;
        const i16 yEq = firstLacksX ? w.eq1 : w.eq2, otherEq = firstLacksX ? w.eq2 : w.eq1;
        const SimEqStage st = SimEqStage::Direct;
        write(st, CRLF + DashRule(50) + CRLF);
        write(st, lines(2) + QStringLiteral("Equation (") + N(yEq) +
                      QStringLiteral(") has no X term, so it gives the value of Y directly,"));
        write(st, lines(2) + EquationLine(QStringLiteral("    "), ya, yb, yc) + numberedTag(yEq));
        substituteY(yb, yc, a, b, c, otherEq);
    }

    // X is gone: Y = rhs / coefY, then X from a X + b Y = c (equation n).
    void substituteY(i32 coefY, i32 rhs, i32 a, i32 b, i32 c, i16 n) {
        const SimEqStage st = SimEqStage::Substitution;
        // Neither coefY nor a may be 0. With Y = 1 / 3 in 2X + 3Y = 7, by is 3 / 3 = 1, r is (7·3
        // - 3·1) / 3 = 6 and X is 6 / 2 = 3. Fractions become doubles only for printing and for
        // the result, so no rounding error is carried from step to step.
        const Fraction fy = fraction(rhs, coefY);
        const Fraction by = fraction(i128(b) * fy.n, fy.d);
        const Fraction r = fraction(i128(c) * fy.d - i128(b) * fy.n, fy.d);
        const Fraction fx = fraction(r.n, r.d * a);
        const double y = value(fy), x = value(fx);
        write(st, CRLF + DashRule(50) + CRLF);
        write(st, lines(3) + QStringLiteral("Y    =    ") + N(y));
        write(st, lines(2) + QStringLiteral("Substituting the value of  Y = ") + N(y) +
                      QStringLiteral(" in equation (") + N(n) + QStringLiteral(")"));
        write(st, CRLF + K(a) + QStringLiteral("X    +    (") + N(b) + QStringLiteral(" * ") + N(y) +
                      QStringLiteral(")    =    ") + N(c));
        write(st, CRLF + K(a) + QStringLiteral("X    ") + S(value(by)) + QStringLiteral("    ") +
                      N(std::abs(value(by))) + QStringLiteral("    =    ") + N(c));
        write(st, CRLF + K(a) + QStringLiteral("X    =    ") + N(value(r)));
        write(st, CRLF + QStringLiteral("X    =    ") + N(x));
        solutionSet(x, y);
    }

    // Y is gone: X = rhs / coefX, then Y from a X + b Y = c (equation n).
    void substituteX(i32 coefX, i32 rhs, i32 a, i32 b, i32 c, i16 n) {
        const SimEqStage st = SimEqStage::Substitution;
        // The mirror image of substituteY: neither coefX nor b may be 0. A change to the
        // arithmetic in one method usually belongs in the other too.
        const Fraction fx = fraction(rhs, coefX);
        const Fraction ax = fraction(i128(a) * fx.n, fx.d);
        const Fraction r = fraction(i128(c) * fx.d - i128(a) * fx.n, fx.d);
        const Fraction fy = fraction(r.n, r.d * b);
        const double x = value(fx), y = value(fy);
        write(st, CRLF + DashRule(50) + CRLF);
        write(st, lines(3) + QStringLiteral("X    =    ") + N(x));
        write(st, lines(2) + QStringLiteral("Substituting the value of  X = ") + N(x) +
                      QStringLiteral(" in equation (") + N(n) + QStringLiteral(")"));
        write(st, CRLF + QStringLiteral("(") + N(a) + QStringLiteral("*") + N(x) + QStringLiteral(")") +
                      QStringLiteral("    +    ") + K(b) + QStringLiteral("Y    =    ") + N(c));
        write(st, CRLF + N(value(ax)) + QStringLiteral("    ") + S(b) + QStringLiteral("    ") +
                      K(std::abs(double(b))) + QStringLiteral("Y    =    ") + N(c));
        write(st, CRLF + N(b) + QStringLiteral("Y    =    ") + N(value(r)));
        write(st, CRLF + QStringLiteral("Y    =    ") + N(y));
        solutionSet(x, y);
    }

    // The last stage of each route. It also stores the solution as numbers, so callers need not
    // read it out of the text.
    void solutionSet(double x, double y) {
        const SimEqStage st = SimEqStage::SolutionSet;
        write(st, CRLF + DashRule(50) + CRLF);
        write(st, lines(5) + QStringLiteral("The solution set is: {(") + N(x) + QStringLiteral(", ") + N(y) +
                      QStringLiteral(")}"));
        write(st, CRLF + DashRule(50) + CRLF + CRLF + DashRule(50) + CRLF);
        out.x = x;
        out.y = y;
    }

    SimEqRun finish() {
        out.fields = w;
        // out is a member, so a plain return would copy it; the move hands over the collected text
        // pieces instead.
        return std::move(out);
    }

    const PrimeTable& primes;
    // The working equations and their printed numbers. The steps overwrite them, so the result
    // carries the equations as they stood at the end, not as entered.
    SimEqFields w;
    SimEqRun out;
};

// A refused run carries a reason and a message but no written steps, so its text() is empty.
SimEqRun refused(SimEqRefusal why, const QString& message) {
    SimEqRun r;
    r.refusal = why;
    r.message = message;
    return r;
}

SimEqRun tooLarge() {
    return refused(
        SimEqRefusal::TooLarge,
        QStringLiteral("The numbers in these equations are too large for this solver to work with. "
                       "Please use smaller whole numbers."));
}

// No single solution: a1·b2 = a2·b1. Says which of the three kinds it is.
SimEqRun noSingleSolution(const SimEqProblem& p) {
    const auto noUnknown = [](int n) {
        return refused(SimEqRefusal::NoUnknown,
                       QStringLiteral("Equation (%1) has neither X nor Y in it, so the two equations have no "
                                      "single solution. Please change that equation.")
                           .arg(n));
    };
    // These tests must come first. An equation 0 = 0 also satisfies the same-line test below and
    // would be reported as that.
    if (p.a1 == 0 && p.b1 == 0) return noUnknown(1);
    if (p.a2 == 0 && p.b2 == 0) return noUnknown(2);
    // All three terms must be in the same proportion. X + 2Y = 3 and 2X + 4Y = 6 pass, as 1·6 =
    // 2·3 and 2·6 = 4·3; with 7 in place of 6 the lines are parallel.
    if (i64(p.a1) * p.c2 == i64(p.a2) * p.c1 && i64(p.b1) * p.c2 == i64(p.b2) * p.c1)
        return refused(SimEqRefusal::SameLine,
                       QStringLiteral("The two equations describe the same line, so they have endlessly many "
                                      "solutions, not a single one. Please change one of the equations."));
    return refused(SimEqRefusal::Parallel,
                   QStringLiteral("The two equations have no common solution: their lines are parallel and "
                                  "never meet. Please change one of the equations."));
}

// The numbers a box may be solved with: it must read the same as a whole and by its leading part.
bool readsAsOneNumber(const QString& text) {
    if (trimBlanks(text).isEmpty() || !isNumeric(text)) return false;
    // solve() reads the boxes by their leading part, so a text whose strict reading differs would
    // be solved with another number than the one it stands for.
    return readStrict(text) == readLeading(text);
}

// Signs and sizes of the random problem: the sign draw first, negative below 0.5.
i32 draw(const std::function<float()>& next, int sizes) {
    const bool negative = next() < 0.5f;
    // As the random number is below 1, the size runs from 1 to sizes and is never 0: with 49
    // sizes, 0.5 gives floor(24.5) + 1 = 25. Each call takes two random numbers, the sign first.
    const i32 size = i32(std::floor(double(next()) * sizes)) + 1;
    return negative ? -size : size;
}

} // namespace

QString SimEqRun::text() const {
    QString all;
    for (const SimEqWrite& w : writes)
        all = w.replaces ? w.text : all + w.text;
    return all;
}

// All six boxes must pass; a single blank one is enough to keep solving disabled.
bool SimEqSolver::solveEnabled(const std::array<QString, 6>& boxes) {
    for (const QString& b : boxes)
        if (!readsAsOneNumber(b)) return false;
    return true;
}

bool SimEqSolver::refreshEnabled(const std::array<QString, 6>& boxes) {
    for (const QString& b : boxes)
        if (!trimBlanks(b).isEmpty()) return true;
    return false;
}

SimEqRun SimEqSolver::solve(const std::array<QString, 6>& boxes) const {
    requireBuilt(*primes_);
    SimEqProblem p;
    try {
        p.a1 = toInt32(readLeading(boxes[0]));
        p.b1 = toInt32(readLeading(boxes[1]));
        p.c1 = toInt32(readLeading(boxes[2]));
        p.a2 = toInt32(readLeading(boxes[3]));
        p.b2 = toInt32(readLeading(boxes[4]));
        p.c2 = toInt32(readLeading(boxes[5]));
    } catch (const Fault&) {
        return tooLarge();
    }
    return solve(p);
}

SimEqRun SimEqSolver::solve(const SimEqProblem& p) const {
    requireBuilt(*primes_);
    if (i64(p.a1) * p.b2 == i64(p.a2) * p.b1) return noSingleSolution(p);
    try {
        SimEqRun run = Run(p, *primes_).go();
        run.problem = p;
        return run;
    } catch (const Fault&) {
        return tooLarge();
    }
}

SimEqRandomProblem SimEqSolver::randomProblem(const std::function<float()>& next) {
    // The solution is drawn first and the right-hand sides are computed from it, so the answer is
    // a pair of whole numbers from -99 to 99 without 0.
    SimEqRandomProblem r;
    r.x = draw(next, 99);
    r.y = draw(next, 99);
    i32 t1 = 0, t2 = 0, t4 = 0, t5 = 0;
    // Draws all four coefficients again while they give no single solution, for example 1, 2 and
    // 2, 4, where 1·4 = 2·2.
    do {
        t1 = draw(next, 49);
        t2 = draw(next, 49);
        t4 = draw(next, 49);
        t5 = draw(next, 49);
    } while (i64(t1) * t5 == i64(t4) * t2);
    // With coefficients up to 49 and unknowns up to 99 in size, a right-hand side is at most
    // 49·99·2 = 9702, so plain 32-bit arithmetic is enough.
    r.boxTexts = {trimBlanks(signedText(t1)), trimBlanks(signedText(t2)), bareText(t1 * r.x + t2 * r.y),
                  trimBlanks(signedText(t4)), trimBlanks(signedText(t5)), bareText(t4 * r.x + t5 * r.y)};
    return r;
}

} // namespace kestrova
