#pragma once
// Where the category names go under a chart's category axis, each hanging below its point on the axis.
// Every name is written: side by side when they fit, else staggered on two lines, else turned to read
// upwards, else staggered on more lines. Only when none of these fits are names left out, evenly, as
// few as it takes.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QFontMetricsF;

namespace ui {

struct AxisLabel {
    int row = 0; // the category, from 1
    QString text;
    QPointF anchor; // the top centre of the label's place
};

struct PlacedLabel {
    int row = 0;
    QString text;        // cut short with an ellipsis only when wider than the room across
    QRectF rect;         // where it shows on the screen
    bool turned = false; // reads upwards; rect is then tall and narrow
};

// The labels stay between `left` and `right`, and none reaches further below its anchor than
// `maxDepth` (at least one line). Empty labels take no place. The result is in the labels' order.
std::vector<PlacedLabel> placeAxisLabels(const std::vector<AxisLabel>& labels, const QFontMetricsF& fm,
                                         double left, double right, double maxDepth);

} // namespace ui
