#pragma once
// What the chart's layout shares between its 2-D and pie charts (ChartLayout.cpp) and its 3-D view
// (ChartSpace.cpp): the colours, the value axis and the scene's small shapes. For those two files only.
#include "ui/chart/ChartLabels.h"
#include "ui/chart/ChartLayout.h"

#include <QColor>
#include <QFontMetricsF>
#include <numbers>
#include <vector>

namespace ui::chartlayout {

using Kind = ChartShape::Kind;

constexpr double kPi = std::numbers::pi;
inline const QColor kGround(255, 255, 255);
inline const QColor kFrame(190, 194, 200);
inline const QColor kGrid(222, 226, 232);
inline const QColor kAxis(110, 116, 124);
inline const QColor kText(40, 44, 52);
inline const QColor kWall(244, 246, 250);
inline const QColor kFloor(232, 236, 242);

struct Axis {
    double low = 0, high = 1, step = 0.2;
    double span() const { return high - low; }
};

// The values the data holds.
struct Range {
    double low = 0, high = 0;
    bool any = false;
    bool whole = true;
};
Range dataRange(const ChartData& d);
// From 0 (or below, for negative data) to a round number above the largest value, in 1-2-5 steps.
Axis valueAxis(const Range& r);
QString tickText(double v, double step);
// The widest value label of an axis.
double tickWidth(const Axis& axis, const QFontMetricsF& fm);

ChartShape text(const QRectF& rect, const QString& s, int flags, const QColor& colour = kText);
ChartShape line(QPointF a, QPointF b, const QColor& colour);
QString elided(const QFontMetricsF& fm, const QString& s, double width);

// The category names as they were placed under the axis.
void addNames(const std::vector<PlacedLabel>& names, ChartScene& scene);
// How deep below its axis a name may reach, staggered or turned, before names are left out.
double namesDepth(const QRectF& area, const QFontMetricsF& fm);

// The 3-D kinds: boxes, ribbons or blocks in a plot box turned and tilted by the view.
void layoutSpace(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene);

} // namespace ui::chartlayout
