#pragma once
// The chart control: a data grid (ChartData) drawn with QPainter as a bar, line, step or pie chart
// in 2-D, or as boxes, ribbons or blocks in a turnable 3-D view. Drawing goes in two stages: the
// layout (ChartLayout) makes a scene of shapes in pixels, then the control paints the scene.
#include "ui/chart/ChartData.h"
#include "ui/chart/ChartLayout.h"
#include "ui/runtime/Control.h"

#include <QFont>

class QPainter;

namespace ui {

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
