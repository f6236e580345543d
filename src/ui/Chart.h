#pragma once
// The chart control: a data grid (ChartData) drawn with QPainter as a bar, line, step or pie chart
// in 2-D, or as boxes, ribbons or blocks in a turnable 3-D view. Drawing goes in two stages: the
// layout makes a scene of shapes in pixels (what tests read), then the scene is painted.
#include "ui/ChartData.h"
#include "ui/Control.h"

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <vector>

class QPainter;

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
        Text,    // a label in its rect
        Swatch,  // a legend entry's colour (rect)
    };
    Kind kind = Kind::Background;
    int row = 0, column = 0; // the data point shown, from 1; 0 for none
    QPolygonF polygon;
    QRectF rect;
    double startAngle = 0, spanAngle = 0;
    QColor fill, pen;
    QString text;
    int flags = 0; // text alignment
    double value = 0;
};

struct ChartScene {
    QRectF bounds;
    QRectF plot; // where the data is drawn
    std::vector<ChartShape> shapes;
    int legendShown = 0; // legend entries that found room
};

// The colour of series (or slice) n, from 1: distinct neighbours, any count.
QColor chartColor(int n);

ChartScene layoutChart(const ChartData& data, const QRectF& bounds, const QFont& font);
void paintChart(QPainter& painter, const ChartScene& scene, const QFont& font);

class Chart : public Control {
public:
    struct Design {
        KESTROVA_COMMON_DESIGN
    };
    Chart(Container* parent, Rect rect, Design design);
    Chart(Container* parent, Rect rect) : Chart(parent, rect, Design{}) {}

    int RowCount() const { return data_.RowCount(); }
    int ColumnCount() const { return data_.ColumnCount(); }
    int Row() const { return data_.Row(); }
    int Column() const { return data_.Column(); }
    void setRowCount(int n);
    void setColumnCount(int n);
    void setRow(int row);
    void setColumn(int column);
    QString RowLabel() const { return data_.RowLabel(); }
    QString ColumnLabel() const { return data_.ColumnLabel(); }
    QString Data() const { return data_.Data(); }
    void setRowLabel(const QString& text);
    void setColumnLabel(const QString& text);
    void setData(const QString& text);
    int ChartType() const { return data_.ChartType; }
    void setChartType(int kind);
    bool ShowLegend() const { return data_.ShowLegend; }
    void setShowLegend(bool on);
    float Rotation() const { return data_.Rotation(); }
    float Elevation() const { return data_.Elevation(); }
    void setRotation(float degrees);
    void setElevation(float degrees);
    // While off, changes are not drawn; switching it on draws at once.
    bool Repaint() const { return repaint_; }
    void setRepaint(bool on);
    // Draws at once, also while repaint is off.
    void Refresh();

    const ChartData& data() const { return data_; }
    // The scene as it would be drawn now at the control's size (for tests).
    ChartScene scene() const;
    // Times the widget was asked to draw (for tests of the repaint switch).
    int drawRequests() const { return drawRequests_; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;

private:
    void changed();
    ChartData data_;
    bool repaint_ = true;
    int drawRequests_ = 0;
};

} // namespace ui
