#include "ui/Controls.h"
#include "ui/Runtime.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace ui {

// ---- Frame ----
Frame::Frame(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

QWidget* Frame::createWidget(QWidget* parent) {
    if (state_.border) {
        auto* box = new QGroupBox(parent);
        box->setFlat(false);
        return box;
    }
    return new QFrame(parent);
}

void Frame::applyProperties() {
    if (auto* box = qobject_cast<QGroupBox*>(widget())) box->setTitle(state_.caption);
    if (state_.backColor.isValid()) setBackColor(state_.backColor);
}

void Frame::setCaption(const QString& caption) {
    state_.caption = caption;
    if (auto* box = qobject_cast<QGroupBox*>(widget())) box->setTitle(caption);
}

void Frame::setBackColor(const QColor& c) {
    state_.backColor = c;
    if (QWidget* w = widget()) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, c);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

// ---- VScrollBar ----
VScrollBar::VScrollBar(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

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

// ---- ProgressBar ----
ProgressBar::ProgressBar(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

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

// ---- Image ----
Image::Image(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

QWidget* Image::createWidget(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void Image::applyProperties() {
    static_cast<QLabel*>(widget())->setPixmap(state_.picture);
}

void Image::setPicture(const QPixmap& picture) {
    state_.picture = picture;
    if (auto* l = static_cast<QLabel*>(widget())) l->setPixmap(picture);
}

// ---- Shape ----
namespace {
class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent, const Shape& shape) : QWidget(parent), shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& s = shape_.state();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on the outline, so half of it would fall outside the widget. With a
        // border of 4 the outline moves in by 2 on each side.
        const double inset = s.borderWidth / 2.0;
        QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (s.shape == Shape::Kind::Circle || s.shape == Shape::Kind::Square ||
            s.shape == Shape::Kind::RoundedSquare) {
            // The shorter side wins and the figure is centred: an area of 100 by 60 gives a side
            // of 60, from x 20 to 80.
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        // Painted before the figure, which would otherwise be hidden under it.
        if (s.backOpaque) {
            p.setPen(Qt::NoPen);
            p.setBrush(s.backColor);
            p.drawRect(r);
        }
        p.setPen(s.borderWidth > 0 ? QPen(s.borderColor, s.borderWidth) : QPen(Qt::NoPen));
        p.setBrush(s.fillStyle == 0 ? QBrush(s.fillColor) : QBrush(Qt::NoBrush));
        switch (s.shape) {
        case Shape::Kind::Oval:
        case Shape::Kind::Circle:
            p.drawEllipse(r);
            break;
        case Shape::Kind::RoundedRectangle:
        case Shape::Kind::RoundedSquare:
            p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
            break;
        default:
            p.drawRect(r);
            break;
        }
    }

private:
    const Shape& shape_;
};
} // namespace

Shape::Shape(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

QWidget* Shape::createWidget(QWidget* parent) {
    return new ShapeWidget(parent, *this);
}
void Shape::applyProperties() {}

void Shape::setFillStyle(int style) {
    state_.fillStyle = style;
    if (widget()) widget()->update();
}
void Shape::setFillColor(const QColor& c) {
    state_.fillColor = c;
    if (widget()) widget()->update();
}
void Shape::setBorderColor(const QColor& c) {
    state_.borderColor = c;
    if (widget()) widget()->update();
}

// ---- Line ----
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

Line::Line(Container* parent, Design design)
    : Control(parent, boundsOf(design), KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

QWidget* Line::createWidget(QWidget* parent) {
    return new LineWidget(parent, *this);
}

void Line::resetToDesign() {
    state_ = design_;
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
