#include "ui/controls/Line.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {
Rect boundsOf(const Line::Design& d) {
    return {std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::abs(d.x2 - d.x1), std::abs(d.y2 - d.y1)};
}

class LineWidget : public QWidget {
public:
    LineWidget(QWidget* parent, const Line& line) : QWidget(parent), line_(line) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPointF from, to; // in widget pixels

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(line_.state().borderColor, std::max(1, line_.state().borderWidth));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(from, to);
    }

private:
    const Line& line_;
};
} // namespace

Line::Line(Container* parent, Design design) : DesignedControl(parent, boundsOf(design), design) {}

QWidget* Line::createWidget(QWidget* parent) {
    return new LineWidget(parent, *this);
}

void Line::applyProperties() {}

void Line::setEnds(double x1, double y1, double x2, double y2) {
    state_.x1 = x1;
    state_.y1 = y1;
    state_.x2 = x2;
    state_.y2 = y2;
    rect_ = boundsOf(state_);
    applyGeometry();
}

void Line::setBorderColor(const QColor& c) {
    state_.borderColor = c;
    if (widget()) widget()->update();
}

void Line::geometryApplied() {
    auto* w = static_cast<LineWidget*>(widget());
    if (!w) return;
    // The widget is the ends' bounding box grown by the pen, so a level or upright line shows.
    const int margin = std::max(1, state_.borderWidth);
    const QPointF a = parent().unitsToPixels(state_.x1, state_.y1);
    const QPointF b = parent().unitsToPixels(state_.x2, state_.y2);
    const QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    w->setGeometry(box);
    w->from = a - box.topLeft();
    w->to = b - box.topLeft();
    w->update();
}

} // namespace ui
