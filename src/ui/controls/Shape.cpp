#include "ui/controls/Shape.h"

#include <QPainter>
#include <algorithm>

namespace ui {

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
        const double inset = s.borderWidth / 2.0;
        QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (s.shape == Shape::Kind::Circle || s.shape == Shape::Kind::Square ||
            s.shape == Shape::Kind::RoundedSquare) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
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

} // namespace ui
