#pragma once
// The chart's layout: pure geometry from the data grid, the chart's rectangle and the metrics of its
// font. It makes a scene of shapes in pixels (what tests read), which the control then paints: a bar,
// line, step or pie chart in 2-D, or boxes, ribbons or blocks in a turnable 3-D view.
#include "ui/chart/ChartData.h"

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

class QFont;
class QFontMetricsF;

namespace ui {

struct ChartShape {
    enum class Kind {
        Background, // the chart's ground and the plot's walls
        GridLine,   // value lines and axes (polygon: the line's points)
        Bar,        // a 2-D bar or histogram step (polygon: its rectangle)
        Line,       // one series' polyline piece
        Marker,     // a point of a line (rect)
        Slice,   // a pie slice (rect: the pie, angles in degrees, Qt's way: counter-clockwise from 3 o'clock)
        Outline, // an empty pie
        Face,    // a 3-D face, painted in the scene's order
        Text,    // a label in its rect; a category's name carries its row
        Swatch,  // a legend entry's colour (rect)
    };
    Kind kind = Kind::Background;
    int row = 0, column = 0; // the data point shown, from 1; 0 for none
    QPolygonF polygon;
    QRectF rect;
    double startAngle = 0, spanAngle = 0;
    QColor fill, pen;
    QString text;
    int flags = 0;       // text alignment
    bool turned = false; // a text that reads upwards, centred in its tall rect
    double value = 0;
};

struct ChartScene {
    QRectF bounds;
    QRectF plot;   // where the data is drawn
    QRectF legend; // empty when there is none
    std::vector<ChartShape> shapes;
    int legendShown = 0; // legend entries that found room
};

// The colour of series (or slice) n, from 1: distinct neighbours, any count.
QColor chartColor(int n);

ChartScene layoutChart(const ChartData& data, const QRectF& bounds, const QFontMetricsF& metrics);
ChartScene layoutChart(const ChartData& data, const QRectF& bounds, const QFont& font);

} // namespace ui
