#include "core/solvers/VariationSteps.h"

#include "core/shell/Class1.h"
#include "core/shell/Fault.h"
#include "core/shell/NumberText.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace kestrova {

namespace {

const QString NL = QStringLiteral("\r\n");

// Separate float and double versions keep a value from VariationValues single on its way to
// signedText, instead of widening it first and exposing the binary tail of its rounding.
QString S(float v) {
    return signedText(v);
}
QString S(double v) {
    return signedText(v);
}

double leading(const QString& text) {
    return readLeading(trimBlanks(text));
}

// A value that a single-precision field holds without overflowing or vanishing.
bool fitsSingle(double v) {
    if (!std::isfinite(v)) return false;
    const double a = std::fabs(v);
    // FLT_MIN is the smallest normal single, so 1e-40 is refused even though a float could hold it
    // with fewer digits. Zero lies below that bound and needs its own test.
    return a == 0 || (a <= double(FLT_MAX) && a >= double(FLT_MIN));
}

bool isWhole(double v) {
    // The finite test is needed because infinity equals its own floor and would otherwise count as
    // whole.
    return std::isfinite(v) && v == std::floor(v);
}

// The entry "0.33" stands for one third, exactly: the field keeps the entry's value (so its text
// stays " .33"), and every power worked out with it uses the third.
constexpr float kThirdEntry = 0.33f;
bool isThird(float p) {
    return p == kThirdEntry;
}
double exponentOf(float p) {
    return isThird(p) ? 1.0 / 3.0 : double(p);
}

// base to the power p; NaN for a negative base under a fractional power (no real value here).
double raise(double base, float p) {
    if (isThird(p)) return base < 0 ? std::numeric_limits<double>::quiet_NaN() : std::cbrt(base);
    if (p == 0.5f) return base < 0 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(base);
    return std::pow(base, double(p));
}

// The real value whose power p is `base`. A negative base has one only when p is an odd whole
// number: a fractional or even power of a real number is never negative.
double realRoot(double base, float p) {
    const double e = exponentOf(p);
    if (e == 1) return base;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (isThird(p)) return base < 0 ? nan : base * base * base;
    if (e == 0.5) return base < 0 ? nan : base * base;
    if (e == 2) return base < 0 ? nan : std::sqrt(base);
    if (e == 3) return std::cbrt(base);
    if (base < 0) {
        if (isWhole(e) && std::fmod(std::fabs(e), 2.0) == 1.0) return -std::pow(-base, 1.0 / e);
        return nan;
    }
    return std::pow(base, 1.0 / e);
}

// The words for taking the root of the other power p of a quotient (none for the power 1).
QString rootWords(float p) {
    const double e = exponentOf(p);
    if (e == 1) return {};
    if (e == 2) return QStringLiteral(", and taking the square root of the quotient");
    if (e == 3) return QStringLiteral(", and taking the cube root of the quotient");
    if (e == 0.5) return QStringLiteral(", and squaring the quotient");
    if (isThird(p)) return QStringLiteral(", and cubing the quotient");
    return QStringLiteral(", and raising the quotient to the power ") + S(1.0f) + QStringLiteral("/") + S(p);
}

// A display pattern's text with a 0 before the point when the pattern writes no digit at all.
QString patternText(double v, const QString& pattern) {
    const QString text = displayPattern(v, pattern);
    for (QChar c : text)
        if (c.isDigit()) return text;
    return QStringLiteral("0") + text;
}
const QString kPattern4 = QStringLiteral("####.####");
const QString kPattern10 = QStringLiteral("####.##########");

// ---- refusals --------------------------------------------------------------------------------------

VariationPress refused(VariationRefusal why, GivenValue variable = GivenValue::None) {
    VariationPress r;
    r.outcome = VariationOutcome::Refused;
    r.refusal = why;
    r.refusalVariable = variable;
    return r;
}

// Whether a power of a field is usable: a real, finite value within the single range.
std::optional<VariationPress> checkPower(double power) {
    if (std::isnan(power)) return refused(VariationRefusal::NegativeUnderFraction);
    if (!fitsSingle(power)) return refused(VariationRefusal::OutOfRange);
    return std::nullopt;
}

// x and y of step 1 raised to their powers, in double precision from the single fields they go into.
struct Powers {
    double x = 0, y = 0, px = 0, py = 0, xp = 0, yp = 0;
};
std::optional<VariationPress> raiseInputs(const VariationInputs& in, double px, double py, Powers& p) {
    p.x = leading(in.x);
    p.y = leading(in.y);
    p.px = px;
    p.py = py;
    if (!fitsSingle(p.x) || !fitsSingle(p.y) || !fitsSingle(px) || !fitsSingle(py))
        return refused(VariationRefusal::OutOfRange);
    p.xp = raise(double(float(p.x)), float(px));
    p.yp = raise(double(float(p.y)), float(py));
    for (double v : {p.xp, p.yp})
        if (auto refusal = checkPower(v)) return refusal;
    return std::nullopt;
}
void store(std::array<float, 7>& V, const Powers& p) {
    V[0] = float(p.x);
    V[1] = float(p.y);
    V[2] = float(p.px);
    V[3] = float(p.py);
}

// The smallest magnitude the four-decimal pattern shows as other than 0.
constexpr double kPattern4Least = 0.00005;

GivenValue other(GivenValue v) {
    return v == GivenValue::X ? GivenValue::Y : GivenValue::X;
}

} // namespace

// ---- fixed texts -----------------------------------------------------------------------------------

QString VariationSolver::directHelp() {
    return QStringLiteral(
               "To start solving, you must first fill in the values of x and y which are given in the "
               "problem "
               "where, x varies directly as y. Then fill in the values of the power to which x or y is to be "
               "raised. If x is not raised to any power, then it will be one by default. It cannot be zero "
               "because x to the power zero is 1.") +
           NL +
           QStringLiteral(
               " For example, if the problem states: x varies directly as  y and when y = 4, x = 2. "
               "Then the values of x and y will be 2  and 4 respectively, and their powers will be 1.") +
           NL +
           QStringLiteral(
               " But, if the problem states: The cube of x varies directly as y then the power of x "
               "will be 3.");
}

QString VariationSolver::inverseHelp() {
    return QStringLiteral(
               "To start solving, you must first fill in the values of x and y which are given in the "
               "problem "
               "where, x varies inversly as y. Then fill in the values of the power to which x or y is to be "
               "raised. If x is not raised to any power, then it will be one by default. It cannot be zero "
               "because x to the power zero is 1.") +
           NL +
           QStringLiteral(
               " For example, if the problem states: x varies inversly as y and when y = 4, x = 2. "
               "Then the values of x and y will be 2 and 4 respectively, and their powers will be 1.") +
           NL +
           QStringLiteral(
               " But, if the problem states: The cube of x varies inversly as y then the power of x "
               "will be 3.");
}

QString VariationSolver::tableHelp() {
    return QStringLiteral(
        "In this sub-module, you must fill in the values for x and y in at least two coloumns and the "
        "remaining coloumns may be filled fully, partially, or not at all. Then click on 'Start Solving'. "
        "The "
        "software will then determine the type of variation between the two or more fully filled coloumns "
        "and the based on that relation it will fill in the unfilled parts of the table with the "
        "corresponding values of x or y.");
}

// ---- input rules -----------------------------------------------------------------------------------

bool VariationSolver::inputsValid(const QString& x, const QString& y) {
    const QString tx = trimBlanks(x), ty = trimBlanks(y);
    // Only x and y are judged here. The powers, and a zero where a division follows, are dealt
    // with in step 1.
    return !tx.isEmpty() && !ty.isEmpty() && isNumeric(tx) && isNumeric(ty);
}

bool VariationSolver::oneNewValue(const QString& newX, const QString& newY) {
    const QString tx = trimBlanks(newX), ty = trimBlanks(newY);
    // The other box must be blank, not merely unreadable: "3" beside "abc" is rejected just as "3"
    // beside "4" is.
    return (!tx.isEmpty() && isNumeric(tx) && ty.isEmpty()) ||
           (!ty.isEmpty() && isNumeric(ty) && tx.isEmpty());
}

// ---- the presses -----------------------------------------------------------------------------------

void VariationSolver::advance() {
    // A 16-bit counter: it stops at its largest value instead of overflowing.
    if (stepcount < std::numeric_limits<std::int16_t>::max()) ++stepcount;
}

VariationPress VariationSolver::pressDirect(const VariationInputs& in) {
    const std::int16_t before = stepcount;
    advance();
    VariationPress r;
    if (stepcount >= 1 && stepcount <= kDirectSteps) {
        try {
            r = directStep(stepcount, in);
        } catch (const Fault&) {
            r = refused(VariationRefusal::OutOfRange);
        }
    } else {
        r.stepEnabled = false;
    }
    if (r.outcome == VariationOutcome::Refused) stepcount = before;
    return r;
}

VariationPress VariationSolver::pressInverse(const VariationInputs& in) {
    const std::int16_t before = stepcount;
    advance();
    VariationPress r;
    if (stepcount >= 1 && stepcount <= kInverseSteps) {
        try {
            r = inverseStep(stepcount, in);
        } catch (const Fault&) {
            r = refused(VariationRefusal::OutOfRange);
        }
    }
    if (r.outcome == VariationOutcome::Refused) stepcount = before;
    return r;
}

VariationPress VariationSolver::directStep(int step, const VariationInputs& in) {
    auto& V = VariationValues;
    VariationPress r;
    r.outcome = VariationOutcome::Step;
    r.step = step;
    switch (step) {
    case 1: {
        Powers p;
        if (auto refusal = raiseInputs(in, readLeading(in.px), readLeading(in.py), p)) return *refusal;
        const double xp = p.xp, yp = p.yp;
        if (float(yp) == 0) return refused(VariationRefusal::ZeroY);
        if (!fitsSingle(double(float(xp)) / double(float(yp)))) return refused(VariationRefusal::OutOfRange);
        store(V, p);
        r.xPowered = S(roundTo(xp, 4));
        r.yPowered = S(roundTo(yp, 4));
        r.lockInputs = true;
        r.enableRefresh = true;
        r.explanation =
            QStringLiteral("Step 1: In this step, we calculate the values of x and y by raising them "
                           "to their specified powers, which are ") +
            S(xp) + QStringLiteral(" and ") + S(yp) + QStringLiteral(" respectively.") + NL +
            QStringLiteral("Here, k is the constant of variation.");
        return r;
    }
    case 2: {
        const double xp = raise(double(V[0]), V[2]);
        const double yp = raise(double(V[1]), V[3]);
        V[4] = float(xp / yp);
        V[5] = float(xp);
        V[6] = float(yp);
        // k is shown as the fraction of the two powers in lowest terms when both are whole; the sign
        // goes to the numerator, and the denominator shows whenever it is not 1.
        const double limit = std::numeric_limits<std::int32_t>::max();
        if (isWhole(V[5]) && isWhole(V[6]) && std::fabs(V[5]) <= limit && std::fabs(V[6]) <= limit) {
            // Euclid takes out every common factor (the same lowest terms the prime table's
            // reduction reaches, without reading the program's table).
            const std::int64_t g = std::gcd(std::int64_t(V[5]), std::int64_t(V[6]));
            if (g > 1) {
                V[5] = float(double(V[5]) / double(g));
                V[6] = float(double(V[6]) / double(g));
            }
        }
        if (V[6] < 0) {
            V[5] = -V[5];
            V[6] = -V[6];
        }
        const bool fraction = V[6] != 1;
        r.kNumerator = S(V[5]);
        if (fraction) r.kDenominator = S(V[6]);
        r.explanation =
            QStringLiteral("Step 2: In this step we calculate the value of k, by dividing the value "
                           "of x which is ") +
            S(V[0]) + QStringLiteral(" to the power ") + S(V[2]) +
            QStringLiteral(" by the value of y which is ") + S(V[1]) + QStringLiteral(" to the power ") +
            S(V[3]) + QStringLiteral(". Hence, the value of k comes out to be ") + S(V[5]);
        if (fraction) r.explanation += QStringLiteral("/") + S(V[6]);
        return r;
    }
    case 3:
        r.kNumerator = S(V[5]);
        if (V[6] != 1) r.kDenominator = S(V[6]);
        r.explanation = QStringLiteral("Step 3: In this step we evaluate the equation of variation by "
                                       "substituting the value of k in the equation") +
                        NL + QStringLiteral("x   =   k y") + NL +
                        QStringLiteral("Hence, the equation of variation is: x   =   ") + S(V[4]) +
                        QStringLiteral("y");
        return r;
    case 4:
        r.askNewValue = true;
        r.stepEnabled = false;
        r.explanation =
            QStringLiteral("Step 4: In this step, enter the value given of either x or y, so we can "
                           "use the equation of variation to find the other value");
        return r;
    default:
        break;
    }

    // The last step: the other variable from the one value given.
    const bool xGiven = !trimBlanks(in.newX).isEmpty() && trimBlanks(in.newY).isEmpty();
    const bool yGiven = trimBlanks(in.newX).isEmpty() && !trimBlanks(in.newY).isEmpty();
    if (!xGiven && !yGiven) {
        r.lockNewValues = true;
        r.stepEnabled = false;
        r.refusal = VariationRefusal::NotOneValue;
        return r;
    }
    const double v = xGiven ? leading(in.newX) : leading(in.newY);
    if (!fitsSingle(v)) return refused(VariationRefusal::OutOfRange);
    const float given = float(v);
    const double givenPower = raise(double(given), xGiven ? V[2] : V[3]);
    if (auto refusal = checkPower(givenPower)) return *refusal;
    if (xGiven) {
        if (V[5] == 0) return refused(VariationRefusal::ZeroK);
        const double y = realRoot(givenPower * double(V[6]) / double(V[5]), V[3]);
        const double yByK = realRoot(givenPower / double(V[4]), V[3]);
        if (std::isnan(y) || std::isnan(yByK)) return refused(VariationRefusal::NoRealValue, GivenValue::Y);
        if (!std::isfinite(y) || !std::isfinite(yByK)) return refused(VariationRefusal::OutOfRange);
        V[0] = given;
        r.given = GivenValue::X;
        r.result = patternText(y, kPattern10);
        r.explanation =
            QStringLiteral("Step 5: This is the final step. You have entered the value of x, and we "
                           "will now calculate the value of y accordingly by dividing the value of "
                           "x to the power ") +
            S(V[2]) + QStringLiteral(", which is ") + S(givenPower) +
            QStringLiteral(" by the value of k, which is ") + S(V[4]) + QStringLiteral(". ") + NL +
            QStringLiteral(" Therefore, the value of y comes out to be ") + S(yByK);
    } else {
        const double x = realRoot(givenPower * double(V[5]) / double(V[6]), V[2]);
        const double xByK = realRoot(double(V[4]) * givenPower, V[2]);
        if (std::isnan(x) || std::isnan(xByK)) return refused(VariationRefusal::NoRealValue, GivenValue::X);
        if (!std::isfinite(x) || !std::isfinite(xByK)) return refused(VariationRefusal::OutOfRange);
        V[1] = given;
        r.given = GivenValue::Y;
        r.result = patternText(x, kPattern10);
        r.explanation =
            QStringLiteral("Step 5: This is the final step. You have entered the value of y, and we "
                           "will now calculate the value of x accordingly by multiplying the value "
                           "of k by the value of y to the power ") +
            S(V[3]) + QStringLiteral(", which is ") + S(givenPower) + QStringLiteral(". ") + NL +
            QStringLiteral("Therefore, the value of x comes out to be ") + S(xByK);
    }
    r.lockNewValues = true;
    r.stepEnabled = false;
    return r;
}

VariationPress VariationSolver::inverseStep(int step, const VariationInputs& in) {
    auto& V = VariationValues;
    VariationPress r;
    r.outcome = VariationOutcome::Step;
    r.step = step;
    switch (step) {
    case 1: {
        if (!isNumeric(in.px) || !isNumeric(in.py)) return refused(VariationRefusal::PowerNotNumber);
        const double px = readStrict(in.px), py = readStrict(in.py);
        if (fitsSingle(px) && fitsSingle(py) && (float(px) == 0 || float(py) == 0))
            return refused(VariationRefusal::ZeroPower);
        Powers p;
        if (auto refusal = raiseInputs(in, px, py, p)) return *refusal;
        const double product = p.xp * p.yp;
        if (!fitsSingle(product)) return refused(VariationRefusal::OutOfRange);
        if (std::fabs(product) < kPattern4Least) return refused(VariationRefusal::KTooSmall);
        store(V, p);
        V[4] = readStrictSingle(patternText(product, kPattern4));
        r.enableRefresh = true;
        r.k = S(V[4]);
        r.explanation =
            QStringLiteral("Step 1: In this step we calculate the value of k, by multiplying x which is ") +
            S(V[0]) + QStringLiteral(" to the power ") + S(V[2]) +
            QStringLiteral(" by the value of y which is ") + S(V[1]) + QStringLiteral(" to the power ") +
            S(V[3]) + QStringLiteral(". Hence, the value of k comes out to be ") + S(V[4]);
        return r;
    }
    case 2:
        r.k = S(V[4]);
        r.explanation =
            QStringLiteral("Step 2: In this step we have obtained the equation of variation by "
                           "substituting the value of k in 'xy = k'. Hence, the equation of variation "
                           "that we have obtained is: XY = ") +
            S(V[4]);
        return r;
    case 3:
        r.askNewValue = true;
        r.stepEnabled = false;
        r.explanation =
            QStringLiteral("Step 3: In this step you must provide either a value for x or for y but not "
                           "both. The computer will then calculate the respective value of x or y by "
                           "using the relation given by the equation of variation.");
        return r;
    default:
        break;
    }

    // The last step: k over the given value to its power, then the root of the other power.
    const GivenValue givenVariable = trimBlanks(in.newX).isEmpty() ? GivenValue::Y : GivenValue::X;
    const bool xGiven = givenVariable == GivenValue::X;
    const double v = xGiven ? leading(in.newX) : leading(in.newY);
    if (!fitsSingle(v)) return refused(VariationRefusal::OutOfRange);
    const float given = float(v);
    const float givenPowerOf = xGiven ? V[2] : V[3], otherPowerOf = xGiven ? V[3] : V[2];
    const double givenPower = raise(double(given), givenPowerOf);
    if (std::isnan(givenPower)) return refused(VariationRefusal::NegativeUnderFraction);
    if (given == 0 || givenPower == 0 || !std::isfinite(givenPower))
        return refused(VariationRefusal::ZeroGiven, givenVariable);
    const double R = realRoot(double(V[4]) / givenPower, otherPowerOf);
    if (std::isnan(R)) return refused(VariationRefusal::NoRealValue, other(givenVariable));
    if (!fitsSingle(R)) return refused(VariationRefusal::OutOfRange);
    if (std::fabs(R) < kPattern4Least) return refused(VariationRefusal::ResultTooSmall, other(givenVariable));
    const QString T = S(readStrict(patternText(R, kPattern4)));
    if (xGiven)
        V[0] = given;
    else
        V[1] = given;
    r.given = givenVariable;
    r.result = T;
    const QString name = xGiven ? QStringLiteral("x") : QStringLiteral("y");
    const QString found = xGiven ? QStringLiteral("y") : QStringLiteral("x");
    // With powers other than 1 the words say how the given value's power and the other power's
    // root enter the result.
    const QString givenPowerWords =
        exponentOf(givenPowerOf) == 1 ? QString() : QStringLiteral(" to the power ") + S(givenPowerOf);
    r.explanation = QStringLiteral("Step 4: This is the last step in the solution process. In this step, you "
                                   "have provided the value of ") +
                    name + QStringLiteral(". The computer has calculated the value of ") + found +
                    QStringLiteral(" by dividing k which is ") + S(V[4]) + QStringLiteral(" by ") + name +
                    QStringLiteral(" which is ") + S(given) + givenPowerWords + rootWords(otherPowerOf) +
                    QStringLiteral(". Hence, the value of ") + found + QStringLiteral(" came out to be ") + T;
    return r;
}

// ---- the table of values ---------------------------------------------------------------------------

namespace {

// Significant digits of a number text (the mantissa's digits after any leading zeros).
int significantDigits(const QString& text) {
    int count = 0;
    bool started = false;
    for (QChar c : text) {
        // Digits of an exponent say nothing about precision, so counting stops there. "0.0125"
        // counts 3, "1200" counts 4 and "1.5E+10" counts 2; signs and points are passed over.
        if (c == QLatin1Char('E') || c == QLatin1Char('e')) break;
        if (!c.isDigit()) continue;
        if (c != QLatin1Char('0')) started = true;
        if (started) ++count;
    }
    return count;
}

// Typed cells are exact decimals of at most 5 characters: only the binary rounding of the reading
// is left, far below 1e-12. A longer text was written by the solver through the single-precision
// k and carries its error (about 1e-7).
double tolerance(const QString& x, const QString& y) {
    // One long text is enough to loosen the comparison, since the product and the quotient use
    // both cells and take on the larger error.
    return significantDigits(x) > 7 || significantDigits(y) > 7 ? 1e-6 : 1e-12;
}

bool same(double a, double b, double tol) {
    if (std::isnan(a) || std::isnan(b)) return false;
    // The tolerance is relative to the larger magnitude, so 0 matches 0 but never a non-zero
    // number, however small. 0.1 * 3 and 0.3 differ by about 5.6e-17, well inside the 3e-13
    // allowed at 1e-12.
    return std::fabs(a - b) <= tol * std::max(std::fabs(a), std::fabs(b));
}

QString kUndetermined() {
    return QStringLiteral(
        "The type variation between x and y could not be determined. Either sufficient data "
        "was not provided, or the data was incorrect. Please correct the data and try again.");
}

} // namespace

TableButtons VariationSolver::tableButtons(const TableTexts& cells) {
    TableButtons b;
    for (int c = 0; c < 7; ++c) {
        const double x = readLeading(cells.x[std::size_t(c)]), y = readLeading(cells.y[std::size_t(c)]);
        // Solving needs one column with two non-zero numbers, while a single non-zero cell is
        // enough for refreshing.
        if (x != 0 && y != 0) b.solve = true;
        if (x != 0 || y != 0) b.refresh = true;
    }
    return b;
}

QString VariationSolver::typedIntoCell(const QString& text, int keyAscii) {
    // Backspace (8) is handled before the length test, so a full cell can still be shortened.
    if (keyAscii == 8) return text.isEmpty() ? text : text.left(text.size() - 1);
    // The point counts towards the five characters, so "12.34" is full. A key that is not accepted
    // returns the text unchanged.
    if (text.size() >= 5) return text;
    if (keyAscii >= '0' && keyAscii <= '9') return text + QChar(keyAscii);
    if (keyAscii == '.' && !text.contains(QLatin1Char('.'))) return text + QLatin1Char('.');
    return text;
}

// Works in two passes: the first finds the relation and k from the complete columns, the second
// uses k to fill the half-filled ones. The cells themselves are not changed; the new values are
// returned in fills.
TableVerdict VariationSolver::pressTable(const TableTexts& cells) {
    advance();
    TableVerdict verdict;
    struct Column {
        double x = 0, y = 0;
        bool complete = false;
    };
    std::array<Column, 7> columns;
    for (std::size_t c = 0; c < 7; ++c) {
        columns[c].x = readLeading(cells.x[c]);
        columns[c].y = readLeading(cells.y[c]);
        // Completeness depends on the text and not the value, so a typed "0" counts as filled
        // although it reads the same as a number that is not there.
        columns[c].complete = !cells.x[c].isEmpty() && !cells.y[c].isEmpty();
    }

    // Each complete column against the complete one before it (the first against 0 and 0); the
    // product first. A y of 0 has no quotient: that column can only match by its product.
    double P = 0, Q = 0;
    double kValue = 0;
    QString previousX, previousY;
    // The first match ends the search. Columns (2, 6) and (3, 4) have products 12 and 12, so the
    // pair is inverse with k = 12. Columns (2, 4) and (3, 6) have products 8 and 18 but quotients
    // 0.5 and 0.5, so the pair is direct with k = 0.5.
    for (std::size_t c = 0; c < 7 && verdict.kind == VariationKind::None; ++c) {
        if (!columns[c].complete) continue;
        const double p = columns[c].x * columns[c].y;
        const double q =
            columns[c].y != 0 ? columns[c].x / columns[c].y : std::numeric_limits<double>::quiet_NaN();
        // The looser tolerance of the two columns applies. Before any complete column has been
        // met, the previous texts are empty, count no digits and give the strict one.
        const double tol = std::max(tolerance(cells.x[c], cells.y[c]), tolerance(previousX, previousY));
        if (same(p, P, tol)) {
            verdict.kind = VariationKind::Inverse;
            kValue = p;
        } else if (same(q, Q, tol)) {
            verdict.kind = VariationKind::Direct;
            kValue = q;
        } else {
            // Provisional: a later match replaces this text. With no complete column at all it is
            // never set, and the verdict goes back without a message.
            verdict.text = kUndetermined();
            P = p;
            Q = q;
            previousX = cells.x[c];
            previousY = cells.y[c];
        }
    }
    if (verdict.kind == VariationKind::None) return verdict;
    // k is about to be narrowed to float, so one that would overflow or vanish is treated as no
    // relation. A k of 0 passes.
    if (!fitsSingle(kValue)) {
        verdict.kind = VariationKind::None;
        verdict.text = kUndetermined();
        return verdict;
    }

    const bool direct = verdict.kind == VariationKind::Direct;
    verdict.text =
        direct ? QStringLiteral("The variation between X and Y in this problem is Direct Variation. The "
                                "blank values have been filled out and are marked by gray boxes")
               : QStringLiteral("The variation between X and Y in this problem is Inverse Variation. The "
                                "blank values have been filled out and are marked by gray boxes");
    verdict.k = float(kValue);
    VariationValues[4] = verdict.k;
    // Read back from the float slot, so the filled cells carry single-precision error. This is why
    // tolerance allows more for long texts when such a table is solved again.
    const double k = double(VariationValues[4]);
    for (std::size_t c = 0; c < 7; ++c) {
        const Column& col = columns[c];
        if (col.complete) continue;
        if (col.x != 0) {
            // y = x / k has no value for k = 0: the column is left as it is.
            if (direct && k == 0) continue;
            // Column numbers start at 1, and the second number is 1 for the x cell and 2 for the y
            // cell. With a direct k of 0.5, x = 5 fills y = 10; with an inverse k of 12, it fills
            // 2.4.
            verdict.fills.push_back({int(c) + 1, 2, S(direct ? col.x / k : k / col.x)});
        } else if (col.y != 0) {
            // Reached when x is blank or 0 and y is not 0, so the inverse division is defined. A
            // column with no non-zero number gets no fill.
            verdict.fills.push_back({int(c) + 1, 1, S(direct ? k * col.y : k / col.y)});
        }
    }
    return verdict;
}

} // namespace kestrova
