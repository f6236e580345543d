#pragma once
// A rectangle, square, oval or circle, filled or transparent. Windowless.
#include "ui/runtime/Control.h"

namespace ui {

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

struct ShapeDesign {
    ShapeKind shape = ShapeKind::Rectangle;
    int fillStyle = 1; // 0 solid, 1 transparent
    QColor fillColor = Qt::black;
    QColor borderColor = Qt::black;
    int borderWidth = 1;
    bool backOpaque = false;
    QColor backColor = Qt::white;
    KESTROVA_COMMON_DESIGN
};

class Shape : public DesignedControl<ShapeDesign> {
public:
    using Kind = ShapeKind;
    using DesignedControl::DesignedControl;
    int FillStyle() const { return state_.fillStyle; }
    void setFillStyle(int style);
    void setFillColor(const QColor& c);
    void setBorderColor(const QColor& c);
    const Design& state() const { return state_; }
    bool windowless() const override { return true; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;
};

} // namespace ui
