#include "core/plotting/TriconGeometry.h"

#include "core/shell/NumberText.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace kestrova::tricon {

namespace {

const QString kBreak = QStringLiteral("\r\n\r\n");

QString s(double x) {
    return signedText(x);
}
// Texts on the board go without the surrounding blanks that s keeps for the sentences of the
// steps.
QString onBoard(double x) {
    return trimBlanks(signedText(x));
}

// The size is tested without its sign, so a negative length within the limits passes; infinity and
// NaN do not. Both ends of the range are allowed, whereas angleShown excludes its upper end.
bool lengthShown(double v) {
    return std::isfinite(v) && std::abs(v) >= kMinLength && std::abs(v) <= kMaxLength;
}
bool angleShown(double v) {
    return std::isfinite(v) && std::abs(v) >= kMinAngle && std::abs(v) < kMaxAngle;
}

Refusal refused(RefusalKind kind, const QString& text) {
    return {text, kind, false};
}

// Reads AB, Cx and Cy from the plan, so C must be computed before the call. The sweep along AB
// takes a thousandth of the length per step, whatever the size of the triangle.
void fit(Plan& plan, double labelShare) {
    plan.window = fitSquareWindow(plan.Cx, plan.Cy, plan.AB, labelShare);
    plan.ab = {0, plan.AB, plan.AB / 1000};
}

// Sine and cosine of an angle from 0 to 180 degrees. The reduction is done in degrees, where
// 180 - x and 90 - x are exact near the ends, so that sin 180 and cos 90 come out as 0 and a
// small angle keeps its digits.
double sinDegrees(double x) {
    return std::sin(radians(x <= 90 ? x : 180 - x));
}
double cosDegrees(double x) {
    return std::sin(radians(90 - x));
}

// A + B >= 180 without rounding: the sum rounded to 180 from below is still below it.
bool sumReaches180(double A, double B) {
    const double sum = A + B;
    if (sum != 180) return sum > 180;
    const double b = sum - A;
    const double rest = (A - (sum - b)) + (B - b); // A + B - sum, exactly
    return rest >= 0;
}

// For each side, by how much the other two exceed it (twice its distance from the half
// perimeter), and the perimeter. Taken from the sides sorted x >= y >= z and grouped so that nothing
// large cancels: x - y is exact when y is at least half of x, and when it is not, z - (x - y) is
// negative as it should be. So each excess has the sign of the true one, and the strict triangle
// inequality holds exactly when all three are positive.
struct Excess {
    double perimeter = 0;
    double ofAB = 0, ofAC = 0, ofBC = 0;
};
Excess excessOf(double AB, double AC, double BC) {
    const double side[3] = {AB, AC, BC};
    int order[3] = {0, 1, 2}; // longest first
    auto swapIf = [&](int i, int j) {
        if (side[order[i]] < side[order[j]]) std::swap(order[i], order[j]);
    };
    swapIf(0, 1);
    swapIf(1, 2);
    swapIf(0, 1);
    const double x = side[order[0]], y = side[order[1]], z = side[order[2]];
    double excess[3];
    excess[order[0]] = z - (x - y);
    excess[order[1]] = z + (x - y);
    excess[order[2]] = x + (y - z);
    return {x + (y + z), excess[0], excess[1], excess[2]};
}

} // namespace

double pi() {
    // The arctangent of 1 is a quarter of pi.
    return 4 * std::atan(1.0);
}

double radians(double degrees) {
    return degrees * pi() / 180;
}

// Brings a negative angle into the range from 0 up to, but not including, a full turn; zero and
// positive angles are only converted. -90 and -450 degrees both give three quarters of a turn.
double arcAngle(double degrees) {
    double r = radians(degrees);
    if (r < 0) {
        const double turn = 2 * pi();
        // fmod keeps the sign of its first operand, so the sum lies above 0 and at most at a full
        // turn.
        r = std::fmod(r, turn) + turn;
        // A whole number of negative turns, such as -360 degrees, arrives here as exactly one turn
        // and has to become 0. A tiny negative angle can also round up to it.
        if (r >= turn) r = 0;
    }
    return r;
}

// Uses arccos v = atan(-v / sqrt(1 - v²)) + pi/2; for v = 0.5 that is -30 + 90 = 60 degrees. The
// early returns avoid the zero divisor at 1 and -1, and the root of a negative number when
// rounding pushes a cosine slightly past them.
double arccos(double v) {
    if (v >= 1) return 0;
    if (v <= -1) return pi();
    return std::atan(-v / std::sqrt(1 - v * v)) + 2 * std::atan(1.0);
}

// Goes through the loop with a body that only counts, giving the number of passes and the position
// run returns.
LoopEnd runEmpty(const Loop& loop) {
    LoopEnd end;
    end.position = run(loop, [&](double) {
        ++end.passes;
        return true;
    });
    return end;
}

// The box covers A, B and C wherever they lie, so a negative AB or a C below the x axis still
// fits.
Window fitSquareWindow(double Cx, double Cy, double AB, double labelShare) {
    const double minX = std::min({0.0, AB, Cx}), maxX = std::max({0.0, AB, Cx});
    const double minY = std::min(0.0, Cy), maxY = std::max(0.0, Cy);
    // A label beside a vertex takes `share` of the window's side; the side is the figure plus two
    // margins, so the margin m must satisfy m >= share * (extent + 2m).
    const double share = std::clamp(labelShare, 0.0, 0.4);
    const double extent = std::max(maxX - minX, maxY - minY);
    // Solving the inequality for m gives share * extent / (1 - 2 * share); capping the share at
    // 0.4 keeps the divisor at 0.2 or more. An extent of 10 with share 0.1 gives m = 1.25 and a
    // side of 12.5, a tenth of which is again 1.25. Small figures get a margin of at least 1.
    const double margin = std::max(1.0, share * extent / (1 - 2 * share));
    Window w{minX - margin, maxY + margin, maxX + margin, minY - margin};
    const double width = w.right - w.left, height = w.top - w.bottom;
    // The shorter direction is widened equally on both sides, which keeps the figure centred and
    // one unit the same length both ways. A width of 12.5 and a height of 8.5 add 2 above and 2
    // below.
    if (height < width) {
        const double d = (width - height) / 2;
        w.top += d;
        w.bottom -= d;
    } else if (width < height) {
        const double d = (height - width) / 2;
        w.left -= d;
        w.right += d;
    }
    return w;
}

// The limits are spelled out in the sentence, so it must change together with the constants that
// lengthShown and angleShown test.
QString boundsText() {
    return QStringLiteral("Sorry, the drawing board cannot show this triangle. Please keep every length "
                          "between .01 and 1000000 units and every angle between .01 and 360 degrees "
                          "(leaving out any minus sign).");
}

AsaPlan planAngleSideAngle(double A, double AB, double B, double labelShare) {
    AsaPlan p;
    p.A = A;
    p.AB = AB;
    p.B = B;
    p.steps =
        QStringLiteral("Step 1: Draw line segment AB of given length ") % s(AB) %
        QStringLiteral(" units horizontal to the piece of paper at the very bottom of the drawing area "
                       "available on the paper.") %
        kBreak % QStringLiteral("Step 2: Then draw a line from point A making an angle of ") % s(A) %
        QStringLiteral(" degrees with the line AB of maximum length so long as it fits within the drawing "
                       "area of the piece of paper.") %
        kBreak % QStringLiteral("Step 3: Then draw a line from point B making an angle of ") % s(B) %
        QStringLiteral(" degrees with the line AB of maximum length so long as it fits on the drawing area "
                       "of the piece of paper.") %
        kBreak %
        QStringLiteral("Step 4: Name the intersection point of these two points as point C. The figure "
                       "thus formed is triangle ABC with one side of length ") %
        s(AB) % QStringLiteral(" units and its two adjacent angles of ") % s(A) %
        QStringLiteral(" degrees and ") % s(B) % QStringLiteral(" degrees.");
    const QString noTriangle = QStringLiteral("Sorry, no triangle exists having the given parameters.");
    if (A >= 90 && B >= 90) {
        p.refusal = refused(RefusalKind::NoTriangle, noTriangle);
        return p;
    }
    if (sumReaches180(A, B)) {
        p.refusal =
            refused(RefusalKind::AnglesMake180,
                    QStringLiteral("The sum of the two angles is already 180. They cannot form a triangle."));
        return p;
    }
    // With an angle of 0 or below the arms are parallel or meet below AB.
    if (!(A > 0) || !(B > 0)) {
        p.refusal = refused(RefusalKind::NoTriangle, noTriangle);
        return p;
    }
    if (!angleShown(A) || !angleShown(B) || !lengthShown(AB)) {
        p.refusal = refused(RefusalKind::OutOfBounds, boundsText());
        return p;
    }
    p.Bprime = 180 - B;
    // The law of sines, with the angle at C taken in degrees: the arms' tangents cancel for an
    // almost flat triangle. C is set off from the nearer of A and B, so the short side keeps its
    // digits.
    const double angleC = (180 - std::max(A, B)) - std::min(A, B);
    const double toAC = AB * sinDegrees(B) / sinDegrees(angleC);
    const double toBC = AB * sinDegrees(A) / sinDegrees(angleC);
    if (std::abs(toAC) <= std::abs(toBC)) {
        p.Cx = toAC * cosDegrees(A);
        p.Cy = toAC * sinDegrees(A);
    } else {
        p.Cx = AB - toBC * cosDegrees(B);
        p.Cy = toBC * sinDegrees(B);
    }
    if (!std::isfinite(p.Cx) || !std::isfinite(p.Cy)) {
        p.refusal = refused(RefusalKind::OutOfBounds, boundsText());
        return p;
    }
    fit(p, labelShare);
    p.AC = std::hypot(p.Cx, p.Cy);
    p.L = 1.2 * p.AC;
    p.BC = std::hypot(AB - p.Cx, p.Cy);
    p.L2 = 1.2 * p.BC;
    p.armA = {0, A, A / 1000};
    p.armB = {180, p.Bprime, (p.Bprime - 180) / 1000};
    p.abText = onBoard(AB);
    p.aText = onBoard(A);
    p.bText = onBoard(180 - p.Bprime);
    return p;
}

SasPlan planSideAngleSide(double AB, double A, double AC, double labelShare) {
    SasPlan p;
    p.AB = AB;
    p.A = A;
    p.AC = AC;
    p.steps =
        QStringLiteral("Step 1: Draw a line segment AB of given length ") % s(AB) %
        QStringLiteral(" units horizontal to the given piece of paper as close to the bottom as possible.") %
        kBreak % QStringLiteral("Step 2: Then from point A draw a line making an angle of ") % s(A) %
        QStringLiteral(
            " degrees with seg AB of maximum length so long as it fits on the given piece of paper.") %
        kBreak % QStringLiteral("Step 3: Now, take a distance of ") % s(AC) %
        QStringLiteral(
            " units between the two arms of the compass. Then keeping the still point of your compass "
            "on point 'A' draw an arc on the line drawn in Step 2. Name the intersection of this arc "
            "and the line as point C.") %
        kBreak %
        QStringLiteral(
            "Step 4: Now join the points B and C. The figure thus formed is triangle ABC with one angle "
            "of ") %
        s(A) % QStringLiteral(" degrees and its two adjacent sides of lengths ") % s(AB) %
        QStringLiteral(" and ") % s(AC) % QStringLiteral(" units.");
    if (A >= 360) {
        p.refusal =
            refused(RefusalKind::FullTurn,
                    QStringLiteral("Sorry, This is out of bounds of the SSC syllabus. Contact us for a "
                                   "better program to handle such problems."));
        return p;
    }
    if (!angleShown(A) || !lengthShown(AB) || !lengthShown(AC)) {
        p.refusal = refused(RefusalKind::OutOfBounds, boundsText());
        return p;
    }
    p.Cx = AC * std::cos(radians(A));
    p.Cy = AC * std::sin(radians(A));
    fit(p, labelShare);
    p.L = 1.2 * AC;
    p.armA = {0, A, A / 1000};
    p.compass = {A - 6, A + 6, 0.05};
    p.bc = {1, 1000, 1};
    p.abText = onBoard(AB);
    p.aText = onBoard(A);
    p.acText = onBoard(AC);
    return p;
}

SssPlan planSideSideSide(double AB, double AC, double BC, double labelShare) {
    SssPlan p;
    p.AB = AB;
    p.AC = AC;
    p.BC = BC;
    const Excess e = excessOf(AB, AC, BC);
    if (!(e.ofAB > 0 && e.ofAC > 0 && e.ofBC > 0)) {
        p.refusal =
            refused(RefusalKind::NoTriangle,
                    QStringLiteral("Invalid Data. No triangle with values of these three sides exists."));
        return p;
    }
    if (!lengthShown(AB) || !lengthShown(AC) || !lengthShown(BC)) {
        p.refusal = refused(RefusalKind::OutOfBounds, boundsText());
        return p;
    }
    // Heron's formula on the excesses: each factor is accurate, so R keeps its digits however
    // flat the triangle is.
    p.R = e.perimeter * e.ofAB * e.ofAC * e.ofBC;
    // 4 AB (AC cos A) and 4 AB (BC cos B), by the law of cosines on the excesses; C is set off from
    // the nearer of A and B, so the short side keeps its digits.
    const double fromA = e.perimeter * e.ofBC - e.ofAC * e.ofAB;
    const double fromB = e.perimeter * e.ofAC - e.ofBC * e.ofAB;
    p.Cx = AC <= BC ? fromA / (4 * AB) : AB - fromB / (4 * AB);
    // R is positive whenever the inequality holds; this stays as the last guard before the board.
    p.Cy = p.R > 0 ? std::sqrt(p.R) / AB / 2 : 0;
    if (!(p.Cy > 0)) {
        p.refusal =
            Refusal{QStringLiteral("Sorry. But this data is invalid. No triangle with such side can exist."),
                    RefusalKind::NoHeight, true};
        return p;
    }
    fit(p, labelShare);
    p.steps =
        QStringLiteral("Step 1: Draw a line segment of length ") % s(AB) %
        QStringLiteral(" units horizontal to the piece of paper as close to the bottom as possible.") %
        kBreak % QStringLiteral("Step 2: Now, take a distance of ") % s(AC) %
        QStringLiteral(
            " units between the two arms of the compass. Then draw an arc above the segment AB (if "
            "possible, draw a semi-circle).") %
        kBreak % QStringLiteral("Step 3: Now, take a distance of ") % s(BC) %
        QStringLiteral(
            " units between the two arms of the compass. Then draw an arc above the line AB (if "
            "possible, draw a semi-circle) until it intersects the previously drawn arc. If it does not "
            "intersect the previously drawn arc, repeat Step 2 and extend the previously drawn arc. "
            "Repeat Steps 2 and 3 until the two arcs intersect each other.") %
        kBreak %
        QStringLiteral("Step 4: Name the intersection point of the two arcs as point C. Join AC and BC. This "
                       "figure is the required triangle ABC with three sides of lengths ") %
        s(AB) % QStringLiteral(", ") % s(AC) % QStringLiteral(" and ") % s(BC) % QStringLiteral(" units.");
    // The directions of C from A and from B, where the dotted arcs are centred.
    p.angA = std::atan2(p.Cy, p.Cx) * 180 / pi();
    p.angB = p.Cx == AB ? 90 : std::atan2(p.Cy, p.Cx - AB) * 180 / pi();
    p.arcA = {p.angA - 5, p.angA + 5, 0.01};
    p.arcB = {p.angB - 5, p.angB + 5, 0.01};
    p.sides = {1, 1000, 1};
    return p;
}

} // namespace kestrova::tricon
