#pragma once
// A line between two end points in the container's units. Windowless.
#include "ui/runtime/Control.h"

namespace ui {

struct LineDesign {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor borderColor = Qt::black;
    int borderWidth = 1;
    KESTROVA_COMMON_DESIGN
};

class Line : public DesignedControl<LineDesign> {
public:
    explicit Line(Container* parent, Design design);
    double X1() const { return state_.x1; }
    double Y1() const { return state_.y1; }
    double X2() const { return state_.x2; }
    double Y2() const { return state_.y2; }
    void setEnds(double x1, double y1, double x2, double y2);
    void setBorderColor(const QColor& c);
    const Design& state() const { return state_; }
    bool windowless() const override { return true; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;
    void geometryApplied() override;

private:
    void placeFromEnds();
};

} // namespace ui
