#include "ui/controls/ProgressBar.h"

#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace ui {

QProgressBar* ProgressBar::bar() const {
    return static_cast<QProgressBar*>(widget());
}

QWidget* ProgressBar::createWidget(QWidget* parent) {
    auto* b = new QProgressBar(parent);
    b->setTextVisible(false);
    b->setRange(0, 1000);
    return b;
}

void ProgressBar::applyProperties() {
    show();
}

void ProgressBar::show() {
    QProgressBar* b = bar();
    if (!b) return;
    // The bar keeps its own value; Qt's would be thrown away when the maximum drops below it.
    const double span = double(state_.max) - double(state_.min);
    const double fraction = span > 0 ? (double(state_.value) - state_.min) / span : 1.0;
    const int shown = int(std::lround(std::clamp(fraction, 0.0, 1.0) * 1000));
    if (shown == b->value()) return;
    // Qt repaints the bar inside every write that moves it. A bar written hundreds of times in a row
    // (the start-up stages) is painted at most once a screen frame; the other writes are painted
    // with the next repaint.
    constexpr int kFrameMs = 16;
    if (painted_.isValid() && painted_.elapsed() < kFrameMs) {
        b->setUpdatesEnabled(false);
        b->setValue(shown);
        b->setUpdatesEnabled(true);
        return;
    }
    b->setValue(shown);
    painted_.start();
}

void ProgressBar::setMin(float v) {
    state_.min = v;
    show();
}
void ProgressBar::setMax(float v) {
    state_.max = v;
    show();
}
void ProgressBar::setValue(float v) {
    state_.value = v;
    show();
}

} // namespace ui
