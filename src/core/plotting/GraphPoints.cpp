/*
 * Turns the typed coefficients of AX + BY = C into points for a table and lines for a graph sheet,
 * and makes up random equations. The typed texts are filtered key by key, checked as a whole and
 * read as numbers or fractions; generate then searches the points one after another, since each is
 * compared with those before it. It keeps them in PointX and PointY, counted from 1, together with
 * the slope form of a line that is not vertical. The marked points and drawn lines are read from
 * that stored state, so they mean something after a successful generate.
 */
#include "core/plotting/GraphPoints.h"

#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"

#include <cmath>
#include <limits>

namespace kestrova {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPointsFollow = QStringLiteral(
    "Now, you will see random points which lie on the graph of the given equation in the adjoining table. "
    "To draw the graph on the graph sheet, click on 'Draw graph on the grid'. It will plot the points and "
    "join them with  line which is the required graph of the given equation.");

// From this far out (in cm) a drawn line's end is brought in along the line: the sheet looks the
// same, and the painter is never asked to clip a segment whose ends are astronomically far apart.
constexpr double kFarEnd = 1e6;

bool finite(double v) {
    return std::isfinite(v);
}

// A coefficient beyond the double range reads as the largest double: it is not the number typed.
bool inRange(double v) {
    return std::isfinite(v) && std::abs(v) < std::numeric_limits<double>::max();
}

// Compares at the precision the table shows, so two points that would look alike there count as
// duplicates.
bool sameAtOneDecimal(double a, double b) {
    return roundTo(a, 1) == roundTo(b, 1);
}

// A random whole number 1 to n (single precision, as the generator gives it).
double wholeUpTo(float r, float n) {
    // Expects r from 0 up to but not including 1: with n = 7, r = 0 gives 1 and r = 0.5 gives 3 +
    // 1 = 4.
    return wholePart(double(r * n)) + 1;
}

} // namespace

// ---- the coefficient boxes ----

void filterCoefficientKey(const QString& text, int& KeyAscii) {
    // Code 8 is the backspace. A minus sign is let through at any place, because this filter
    // judges single keys and leaves the form of the whole text to NoValB.
    if (KeyAscii == 8 || KeyAscii == '-') return;
    if (KeyAscii >= '0' && KeyAscii <= '9') return;
    // Point and slash exclude each other: after "1.5" a slash is swallowed, and after "1/2" a
    // point is. Setting KeyAscii to 0 drops the key.
    if (KeyAscii == '.' && !text.contains(QLatin1Char('/'))) return;
    if (KeyAscii == '/' && !text.contains(QLatin1Char('.'))) return;
    KeyAscii = 0;
}

bool NoValB(const QString& txt) {
    // A pasted text is held to what typing can make, so that its form and its value agree
    // ("1,5" would pass the numeric test and read as 1).
    for (QChar c : txt) {
        const char16_t u = c.unicode();
        if (!(u >= '0' && u <= '9') && u != '-' && u != '.' && u != '/') return false;
    }
    // The first slash splits the text and both sides must be numeric by themselves; a text that
    // ends in its first slash is tested whole, matching how NoVal reads it.
    const qsizetype p = txt.indexOf(QLatin1Char('/'));
    if (p < 0 || p == txt.size() - 1) return isNumeric(txt);
    return isNumeric(txt.left(p)) && isNumeric(txt.mid(p + 1));
}

// Reads "3/4" as 3 / 4 = 0.75. BadDenominator is set on a zero denominator but never cleared, so
// one flag can collect the result of several calls; the caller must start it as false and must not
// use the returned 0 when it is set.
double NoVal(const QString& txt, bool& BadDenominator) {
    const qsizetype p = txt.indexOf(QLatin1Char('/'));
    if (p < 0 || p == txt.size() - 1) return readLeading(txt);
    const double den = readLeading(txt.mid(p + 1));
    if (den != 0) return readLeading(txt.left(p)) / den;
    BadDenominator = true;
    return 0;
}

// ---- texts ----

QString graphIntroduction() {
    return QStringLiteral(
        "This module will draw a graph of any linear equation you specify. You must fill in the values of "
        "co-efficients in the skeleton equation provided in the lower left side of the screen. Then click on "
        "'Generate points from Equation' to get the co-ordinates of points which lie on the graph of that "
        "equation.");
}

QString graphDrawnDescription() {
    return QStringLiteral(
        "The points have been plotted and joined by a line. This line is the graphical representantion of "
        "the "
        "given equation. You may now move your mouse to any location on the graph sheet to view the "
        "co-ordinates of that point. You may now enter another equation, repeat the procedure for drawing "
        "it's graph and compare both their graphs.");
}

QString lineDescription(double A, double B, double C) {
    // B is written by its size because SignText stands before it for the sign.
    return QStringLiteral("You have given a valid equation which is : ") + kCrLf + Class1::CoefText(A) +
           QStringLiteral("X ") + Class1::SignText(B) + QLatin1Char(' ') + signedText(std::abs(B)) +
           QStringLiteral("Y = ") + signedText(C) + kCrLf + kPointsFollow;
}

QString verticalDescription(double x0) {
    return QStringLiteral("You have given a valid equation which is : x = ") + signedText(x0) +
           QStringLiteral(". ") + kPointsFollow;
}

// ---- generation ----

GraphGeneration GraphPlotter::generate(const QString& textA, const QString& textB, const QString& textC,
                                       const std::function<float()>& rnd) {
    GraphGeneration result;
    bool BadDenominator = false;
    const double A = NoVal(textA, BadDenominator);
    const double B = NoVal(textB, BadDenominator);
    const double C = NoVal(textC, BadDenominator);
    // Returns the result as filled so far, so after a time-out it still carries the columns
    // already written, and lastPoint names the point that could not be found.
    auto refuse = [&](GraphOutcome outcome, const QString& message) {
        result.outcome = outcome;
        result.message = message;
        return result;
    };
    // This has to come before the coefficients are used: a B of "1/0" was read as 0 and would
    // otherwise pass for a vertical line.
    if (BadDenominator) return refuse(GraphOutcome::ZeroDenominator, kZeroDenominatorMessage);
    if (!inRange(A) || !inRange(B) || !inRange(C))
        return refuse(GraphOutcome::OutOfRange, kOutOfRangeMessage);

    if (B != 0) {
        // Rewrites the equation as y = m * x + k: A = 2, B = 4, C = 8 gives m = -0.5 and k = 2. A
        // tiny B can overflow the quotients although each coefficient is in range, hence the
        // second range test.
        const double m = -A / B;
        const double k = C / B;
        if (!finite(m) || !finite(k)) return refuse(GraphOutcome::OutOfRange, kOutOfRangeMessage);
        // The stored line changes from here on; the refusals above leave the previous graph as it
        // was.
        vertical_ = false;
        m_ = m;
        k_ = k;
        for (int i = 1; i <= 10; ++i) {
            result.lastPoint = i;
            if (!searchLine(i, m, k, A, B, C, rnd, result))
                return refuse(GraphOutcome::TimedOut, kTimeOutMessage);
            writeColumn(i, result);
        }
        return result;
    }
    if (A == 0) return refuse(GraphOutcome::BothZero, kBothZeroMessage);

    const double x0 = C / A;
    if (!finite(x0)) return refuse(GraphOutcome::OutOfRange, kOutOfRangeMessage);
    result.vertical = true;
    vertical_ = true;
    for (int i = 1; i <= 8; ++i) {
        result.lastPoint = i;
        if (!searchVertical(i, x0, rnd, result)) return refuse(GraphOutcome::TimedOut, kTimeOutMessage);
        writeColumn(i, result);
    }
    // The vertical line has no points 9 and 10: nothing of an earlier line stays in their columns.
    result.emptiedColumns = {9, 10};
    return result;
}

bool GraphPlotter::searchLine(int i, double m, double k, double A, double B, double C,
                              const std::function<float()>& rnd, GraphGeneration& result) {
    // Every point starts again with the candidates 1, 2, 0 and -1, whose signs may be flipped,
    // then draws whole numbers from 1 to 7. From attempt 10000 on it draws fractions below 3,
    // because a steep line may have too few whole x values within the sheet.
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        double x;
        switch (attempt) {
        case 1:
            x = 1;
            break;
        case 2:
            x = 2;
            break;
        case 3:
            x = 0;
            break;
        case 4:
            x = -1;
            break;
        default:
            x = attempt < 10000 ? wholeUpTo(rnd(), 7) : double(rnd() * 3.0f);
            break;
        }
        if (rnd() < 0.5f) x = -x;

        bool duplicate = false;
        // This also applies to points 7 to 10, although their x is replaced below: they too must
        // first draw an x that no earlier point has.
        for (int j = 1; j < i && !duplicate; ++j)
            duplicate = sameAtOneDecimal(PointX[j], x);
        if (duplicate) continue;

        PointX[i] = x;
        PointY[i] = m * x + k;
        if (i >= 7) {
            // With A = 2, B = 4 and C = 8 this is -2, so y = 10 is reached at x = (10 - 2) * -2 =
            // -16. For A = 0 the division gives no usable number, which is why A is tested before
            // xAt is used.
            const double reachAt = B / -A; // x per unit of (y - C/B); A = 0 is the horizontal line
            switch (i) {
            // Points 7 and 8 are the line's ends at x = kEnd and -kEnd, points 9 and 10 its ends
            // at y = kEnd and -kEnd. They are accepted without the sheet test, since they are
            // meant to lie far out.
            case 7:
                PointX[i] = kEnd;
                PointY[i] = m * kEnd + k;
                break;
            case 8:
                PointX[i] = -kEnd;
                PointY[i] = m * -kEnd + k;
                break;
            default: {
                const double y = i == 9 ? kEnd : -kEnd;
                const double xAt = (y - C / B) * reachAt;
                if (A != 0 && finite(xAt)) {
                    PointX[i] = xAt;
                    PointY[i] = y;
                } else {
                    // Horizontal, or so nearly that the crossing is beyond the number range.
                    PointX[i] = i == 9 ? kEnd : -kEnd;
                    PointY[i] = C / B;
                }
                break;
            }
            }
            return true;
        }
        // Points 1 to 6 must fall on the sheet. A line that misses it fails every attempt, and
        // generate answers TimedOut.
        if (std::abs(PointX[i]) <= kSheetX && std::abs(PointY[i]) <= kSheetY) {
            result.description = lineDescription(A, B, C);
            return true;
        }
    }
    return false;
}

bool GraphPlotter::searchVertical(int i, double x0, const std::function<float()>& rnd,
                                  GraphGeneration& result) {
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // Here x is fixed and y is searched. Whole numbers from 1 to 5 with either sign give ten
        // values, enough for the six points on the sheet.
        double y = attempt < 10000 ? wholeUpTo(rnd(), 5) : double(rnd() * 3.0f);
        if (rnd() < 0.5f) y = -y;

        bool duplicate = false;
        for (int j = 1; j < i && !duplicate; ++j)
            duplicate = sameAtOneDecimal(PointY[j], y);
        if (duplicate) continue;

        PointX[i] = x0;
        // The random y of points 7 and 8 serves the duplicate test alone; what is stored are the
        // line's lower and upper ends.
        PointY[i] = i == 7 ? -kEnd : i == 8 ? kEnd : y;
        if (i >= 7) return true;
        // When x0 itself is off the sheet no y can pass, so the search for point 1 uses up its
        // attempts and fails.
        if (std::abs(x0) <= kSheetX && std::abs(y) <= kSheetY) {
            result.description = verticalDescription(x0);
            return true;
        }
    }
    return false;
}

// Rounds for display only; PointX and PointY keep the full values, which the drawing uses.
void GraphPlotter::writeColumn(int i, GraphGeneration& result) const {
    GraphColumn column;
    column.col = i;
    column.x = signedText(roundTo(PointX[i], 1));
    column.y = signedText(roundTo(PointY[i], 1));
    column.xy = QLatin1Char('(') + column.x + QStringLiteral(", ") + column.y + QLatin1Char(')');
    result.columns.push_back(column);
}

std::vector<GraphPoint> GraphPlotter::markedPoints() const {
    std::vector<GraphPoint> points;
    // Stops at 8 because a vertical line has no points 9 and 10; the arrays may still hold those
    // of an earlier line.
    for (int i = 1; i <= 8; ++i)
        points.push_back({PointX[i], PointY[i]});
    return points;
}

std::vector<GraphSegment> GraphPlotter::drawnLines() const {
    auto pulledIn = [this](int i) {
        GraphPoint p{PointX[i], PointY[i]};
        // Moving x alone would tilt the line, so y is computed anew from the slope form: with m =
        // 0.001 and k = 2, an end at x = 5e6 becomes (1e6, 1002). A vertical line is left out
        // because m_ and k_ are not set for it.
        if (!vertical_ && std::abs(p.x) > kFarEnd) {
            p.x = std::copysign(kFarEnd, p.x);
            p.y = m_ * p.x + k_;
        }
        return p;
    };
    std::vector<GraphSegment> lines{{pulledIn(7), pulledIn(8)}};
    if (!vertical_) lines.push_back({pulledIn(9), pulledIn(10)});
    return lines;
}

// ---- random equation ----

std::array<QString, 3> randomEquation(const std::function<float()>& rnd) {
    // Drawn once, so all three coefficients have the same form; about one equation in ten uses
    // decimals.
    const bool oneDecimal = rnd() < 0.1f;
    std::array<QString, 3> texts;
    for (QString& text : texts) {
        const bool positive = rnd() < 0.5f;
        const float r = rnd();
        // r = 0.5 gives 24.5 + 1 = 25.5 with decimals and 24 + 1 = 25 without. The added 1 keeps
        // every coefficient away from 0, so a random equation is never vertical and never refused
        // as BothZero.
        const float n = oneDecimal ? roundTo(r * 49.0f, 1) + 1.0f : float(wholeUpTo(r, 49));
        text = bareText(positive ? n : -n);
    }
    return texts;
}

} // namespace kestrova
