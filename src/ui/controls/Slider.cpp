#include "ui/controls/Slider.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace ui {

namespace {
// Reports the release of a mouse button after Qt has ended the drag.
class TrackBar : public QSlider {
public:
    TrackBar(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}
    std::function<void()> released;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QSlider::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && released)
            released();
    }
};
} // namespace

Slider::Slider(Container* parent, Rect rect, Design design) : DesignedControl(parent, rect, design) {
    design_.value = clamped(design_.value);
    state_.value = design_.value;
}

QSlider* Slider::slider() const {
    return static_cast<QSlider*>(widget());
}

int Slider::clamped(int v) const {
    return std::clamp(v, std::min(state_.min, state_.max), std::max(state_.min, state_.max));
}

QWidget* Slider::createWidget(QWidget* parent) {
    auto* s =
        new TrackBar(state_.orientation == Orientation::Vertical ? Qt::Vertical : Qt::Horizontal, parent);
    s->setTickPosition(QSlider::NoTicks);
    QObject::connect(s, &QSlider::valueChanged, s, [this](int v) { studentMoved(v); });
    QObject::connect(s, &QSlider::sliderPressed, s, [this] { valueAtPress_ = state_.value; });
    QObject::connect(s, &QSlider::sliderReleased, s, [this] {
        if (state_.value != valueAtPress_) dispatch(Change, "slider change");
    });
    s->released = [this] { dispatch(Click, "slider click"); };
    return s;
}

void Slider::studentMoved(int value) {
    state_.value = value;
    if (slider()->isSliderDown())
        dispatch(Scroll, "slider scroll");
    else
        dispatch(Change, "slider change");
}

void Slider::applyProperties() {
    QSlider* s = slider();
    const QSignalBlocker block(s);
    s->setRange(std::min(state_.min, state_.max), std::max(state_.min, state_.max));
    // Qt puts its minimum at the left and at the bottom; ours is at the left and at the top, and a
    // Min above Max turns the scale round.
    const bool inverted = (state_.orientation == Orientation::Vertical) != (state_.min > state_.max);
    s->setInvertedAppearance(inverted);
    s->setInvertedControls(inverted);
    s->setSingleStep(state_.smallChange);
    s->setPageStep(state_.largeChange);
    s->setValue(state_.value);
}

void Slider::rangeChanged() {
    const int before = state_.value;
    state_.value = clamped(state_.value);
    if (slider()) applyProperties();
    if (state_.value != before) raise(Change, "slider change");
}

void Slider::setMin(int v) {
    state_.min = v;
    rangeChanged();
}

void Slider::setMax(int v) {
    state_.max = v;
    rangeChanged();
}

void Slider::setValue(int v) {
    state_.value = clamped(v);
    if (slider()) applyProperties();
    raise(Change, "slider change");
}

void Slider::setSmallChange(int v) {
    state_.smallChange = v;
    if (slider()) applyProperties();
}

void Slider::setLargeChange(int v) {
    state_.largeChange = v;
    if (slider()) applyProperties();
}

} // namespace ui
