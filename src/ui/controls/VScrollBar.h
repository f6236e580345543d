#pragma once
// A vertical scroll bar: Change when the position settles, Scroll while the thumb is dragged.
#include "ui/runtime/Control.h"

class QScrollBar;

namespace ui {

struct VScrollBarDesign {
    int min = 0, max = 32767, value = 0, smallChange = 1, largeChange = 1;
    KESTROVA_COMMON_DESIGN
};

class VScrollBar : public DesignedControl<VScrollBarDesign> {
public:
    using DesignedControl::DesignedControl;
    int Min() const { return state_.min; }
    int Max() const { return state_.max; }
    int Value() const { return state_.value; }
    void setMin(int v);
    // Lowering the maximum below the position moves the position and raises Change.
    void setMax(int v);
    void setValue(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);

    std::function<void()> Change;
    std::function<void()> Scroll;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;

private:
    QScrollBar* bar() const;
};

} // namespace ui
