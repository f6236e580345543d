#include "ui/controls/VScrollBar.h"
#include "ui/runtime/Runtime.h"

#include <QScrollBar>
#include <algorithm>

namespace ui {

QScrollBar* VScrollBar::bar() const {
    return static_cast<QScrollBar*>(widget());
}

QWidget* VScrollBar::createWidget(QWidget* parent) {
    auto* b = new QScrollBar(Qt::Vertical, parent);
    QObject::connect(b, &QScrollBar::valueChanged, b, [this, b](int v) {
        state_.value = v;
        dispatch(b->isSliderDown() ? Scroll : Change, b->isSliderDown() ? "scroll" : "scroll change");
    });
    QObject::connect(b, &QScrollBar::sliderReleased, b, [this] { dispatch(Change, "scroll change"); });
    return b;
}

void VScrollBar::applyProperties() {
    QScrollBar* b = bar();
    const bool blocked = b->blockSignals(true);
    b->setRange(std::min(state_.min, state_.max), std::max(state_.min, state_.max));
    b->setValue(state_.value);
    b->setSingleStep(state_.smallChange);
    b->setPageStep(state_.largeChange);
    b->blockSignals(blocked);
}

void VScrollBar::setMin(int v) {
    state_.min = v;
    if (bar()) applyProperties();
}

void VScrollBar::setMax(int v) {
    state_.max = v;
    const bool moved = state_.value > v && v >= state_.min;
    if (moved) state_.value = v;
    if (bar()) applyProperties();
    if (moved) raise(Change, "scroll change");
}

void VScrollBar::setValue(int v) {
    state_.value = std::clamp(v, std::min(state_.min, state_.max), std::max(state_.min, state_.max));
    if (bar()) applyProperties();
    raise(Change, "scroll change");
}

void VScrollBar::setSmallChange(int v) {
    state_.smallChange = v;
    if (bar()) applyProperties();
}

void VScrollBar::setLargeChange(int v) {
    state_.largeChange = v;
    if (bar()) applyProperties();
}

} // namespace ui
