#pragma once
// A track bar: a thumb the student moves along a scale of whole numbers from Min (left, or top when
// upright) to Max. Geometry is in the container's units (twips) like every control.
//
// Events:
// - Scroll: while the student drags the thumb, once for every position it passes.
// - Change: the value changed by the student (a key, a click on the track, the end of a drag that
//   moved it), and inside every program write of Value (also when the value stays the same).
// - Click: the student released the mouse button over the slider.
//
// Min may be larger than Max; the value then lies between the two. A program write of Value, Min or
// Max keeps the value inside the range; a Min or Max write that moves the value raises Change.
#include "ui/runtime/Control.h"

#include <functional>

class QSlider;

namespace ui {

enum class SliderOrientation { Horizontal, Vertical };

struct SliderDesign {
    SliderOrientation orientation = SliderOrientation::Horizontal;
    int min = 0;
    int max = 10;
    int value = 0;
    int smallChange = 1; // arrow keys
    int largeChange = 5; // Page Up/Down and clicks on the track
    KESTROVA_COMMON_DESIGN
};

class Slider : public DesignedControl<SliderDesign> {
public:
    using Orientation = SliderOrientation;
    Slider(Container* parent, Rect rect, Design design);
    Slider(Container* parent, Rect rect) : Slider(parent, rect, Design{}) {}

    int Min() const { return state_.min; }
    int Max() const { return state_.max; }
    int Value() const { return state_.value; }
    int SmallChange() const { return state_.smallChange; }
    int LargeChange() const { return state_.largeChange; }
    Orientation orientation() const { return state_.orientation; }
    void setMin(int v);
    void setMax(int v);
    // Clamped into the range; raises Change.
    void setValue(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);

    std::function<void()> Click;
    std::function<void()> Scroll;
    std::function<void()> Change;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;

private:
    QSlider* slider() const;
    int clamped(int v) const;
    // Keeps the value inside a new range; raises Change when that moved it.
    void rangeChanged();
    void studentMoved(int value);
    int valueAtPress_ = 0;
};

} // namespace ui
