#pragma once
// The parabola of a quadratic equation on a drawing surface, shared by the small graph of the
// factoriser and the enlarged graph window.
#include "core/solvers/QuadSteps.h"

namespace ui {
class PictureBox;
}

namespace kestrova {

// Where the "0" at the origin is written among the root labels.
enum class ZeroLabel { First, Last };

// Clears the surface and draws the curve, the axis of symmetry and the x axis (or, for equal roots,
// the vertical through the root and the horizontal through the vertex) with the root labels.
// The curve is sampled at the surface's own resolution, so any coefficients draw in bounded time;
// for a negative a the view is mirrored so the roots stay in sight. A graph that is not drawable
// leaves the surface cleared.
void drawParabola(ui::PictureBox& surface, const QuadGraph& graph, ZeroLabel zero);

// The number of segments the curve is drawn with on that surface.
int parabolaSegments(const ui::PictureBox& surface);

} // namespace kestrova
