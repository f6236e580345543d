#pragma once
// The geometry of the triangle constructor: C from the data of each model, the square drawing
// window, the counted loops that animate each step, the step texts and the refusals. The window
// replays a plan onto its drawing board; nothing here knows the board.
//
// Drawing units: A is (0, 0), B is (AB, 0), angles in degrees counter-clockwise from the x axis.
#include <QString>
#include <optional>

namespace kestrova::tricon {

// 4 * arctan(1), as the constructions turn degrees into radians.
double pi();
double radians(double degrees);
// An angle in degrees as an arc angle of the board, in radians: negative angles become the same
// direction within one turn, so that the board draws a plain arc.
double arcAngle(double degrees);
// arctan(-v / sqrt(1 - v^2)) + 2 arctan(1), from 0 to pi; v at or beyond -1 or 1 gives pi or 0.
double arccos(double v);

// A counted loop from `from` to `to` in steps of `step`: the position starts at `from`, the body
// runs while it has not passed `to`, the step is added in double after each pass, and the loop's
// result is the first position past `to`. A step that no longer moves the position ends the loop
// after that pass (the result is then the position it stood at).
struct Loop {
    double from = 0, to = 0, step = 1;
};
// Runs the loop; the body gets each position and returns false to stop it there. Returns the
// position the loop left.
template <class Body> double run(const Loop& loop, Body&& body) {
    double t = loop.from;
    while (loop.step >= 0 ? t <= loop.to : t >= loop.to) {
        if (!body(t)) return t;
        const double next = t + loop.step;
        if (next == t || next != next) return t;
        t = next;
    }
    return t;
}
struct LoopEnd {
    long long passes = 0;
    double position = 0;
};
LoopEnd runEmpty(const Loop& loop);

// The square user scale: upper-left (left, top), lower-right (right, bottom), y upwards.
struct Window {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// A margin of at least one unit around A, B and C, the shorter side widened symmetrically to make
// the window square. `labelShare` is the part of the board's side that a label needs beside a
// vertex (0 for none): on a large figure the margin grows so that the labels stay on the board.
Window fitSquareWindow(double Cx, double Cy, double AB, double labelShare = 0);

// The smallest and largest lengths and angles the board can show.
inline constexpr double kMinLength = 0.01;
inline constexpr double kMaxLength = 1e6;
inline constexpr double kMinAngle = 0.01;
inline constexpr double kMaxAngle = 360;

// What a refused construction found wrong.
enum class RefusalKind {
    NoTriangle,    // the angles or sides give no triangle at all
    AnglesMake180, // the two angles already add up to 180 degrees
    OutOfBounds,   // a length or angle outside what can be drawn (boundsText)
    FullTurn,      // an angle of a full turn or more
    NoHeight,      // three sides that pass the checks but leave C on the line AB
};

struct Refusal {
    QString text;
    RefusalKind kind = RefusalKind::NoTriangle;
    // False: found by the checks of the data, before anything is drawn, so the old drawing stays.
    // True: found by the construction itself, once the drawing has been cleared for it.
    bool afterClear = false;
};

// Common to the three plans. `steps` is empty when the instructions are not to change.
struct Plan {
    QString steps;
    std::optional<Refusal> refusal;
    double AB = 0;
    double Cx = 0, Cy = 0;
    Window window;
    Loop ab; // segment AB: SweepPos from 0 to AB
};

// Angle-side-angle: A from t1, AB from t2, B from t3. The steps show even when refused.
struct AsaPlan : Plan {
    double A = 0, B = 0;
    double Bprime = 0; // 180 - B, the direction of the arm at B
    double AC = 0, BC = 0;
    double L = 0, L2 = 0; // arm lengths
    Loop armA, armB;
    QString abText, aText, bText; // the labels: lengths and angles as written on the board
};
AsaPlan planAngleSideAngle(double A, double AB, double B, double labelShare = 0);

// Side-angle-side: AB from t1, A from t2, AC from t3. The steps show even when refused.
struct SasPlan : Plan {
    double A = 0, AC = 0;
    double L = 0;
    Loop armA;
    Loop compass;
    Loop bc; // SweepPos from 1 to 1000
    QString abText, aText, acText;
};
SasPlan planSideAngleSide(double AB, double A, double AC, double labelShare = 0);

// Side-side-side: AB from t1, AC from t2, BC from t3. The steps are set only when accepted.
struct SssPlan : Plan {
    double AC = 0, BC = 0;
    double R = 0; // 16 times the squared area
    double angA = 0, angB = 0;
    Loop arcA, arcB;
    Loop sides; // SweepPos from 1 to 1000, for AC and for BC
};
SssPlan planSideSideSide(double AB, double AC, double BC, double labelShare = 0);

// The refusal texts.
QString boundsText();

} // namespace kestrova::tricon
