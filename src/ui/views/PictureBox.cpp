#include "ui/views/PictureBox.h"

#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double kTwipsPerCm = 567.0;
// The backing image never grows beyond this many pixels a side, whatever size the program asks.
constexpr int kMaxSide = 4096;
// Bounds the work of one circle whatever its radius or aspect.
constexpr int kMaxArcSteps = 100000;

class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, PictureBox& box) : QWidget(parent), box_(box) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        box_.paintOn(p, event->rect());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        int button = 0;
        if (event->buttons() & Qt::LeftButton) button |= 1;
        if (event->buttons() & Qt::RightButton) button |= 2;
        if (event->buttons() & Qt::MiddleButton) button |= 4;
        int shift = 0;
        if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (event->modifiers() & Qt::ControlModifier) shift |= 2;
        if (event->modifiers() & Qt::AltModifier) shift |= 4;
        box_.mouseMoved(button, shift, event->position(), event->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The handler may close the window; nothing here touches the widget afterwards.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) box_.clicked();
    }

private:
    PictureBox& box_;
};

bool finite(double v) {
    return std::isfinite(v);
}
bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The pixel a continuous position falls in. A position on the far edge belongs to the last pixel,
// so the lower-right corner of a scale is still drawn.
// Positions far outside are held at a bound that no surface reaches.
int pixelIndex(double f, int n) {
    constexpr double bound = 1 << 24;
    if (std::isnan(f)) return int(-bound);
    if (f >= n && f <= n + 1e-7) return n - 1;
    return int(std::clamp(std::floor(f + 1e-9), -bound, bound));
}

// Liang-Barsky: cuts the segment to the rectangle; false when nothing of it is inside.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    const double x0 = a.x(), y0 = a.y();
    const double dx = b.x() - x0, dy = b.y() - y0;
    double t0 = 0, t1 = 1;
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, x0 - r.left()) || !edge(dx, r.right() - x0) || !edge(-dy, y0 - r.top()) ||
        !edge(dy, r.bottom() - y0))
        return false;
    b = QPointF(x0 + t1 * dx, y0 + t1 * dy);
    a = QPointF(x0 + t0 * dx, y0 + t0 * dy);
    return finite(a) && finite(b);
}

// Chebyshev distance from a point to a rectangle (0 inside); never more than the true distance.
double distanceOutside(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::max(dx, dy);
}

DrawOp opOf(DrawOp::Kind kind, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0) {
    DrawOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

QStringList linesOf(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

} // namespace

PictureBox::PictureBox(Container* parent, Rect rect, Design design) : DesignedControl(parent, rect, design) {}

PictureBox::~PictureBox() {
    endPainting();
}

QWidget* PictureBox::createWidget(QWidget* parent) {
    return new PictureWidget(parent, *this);
}

void PictureBox::resetToDesign() {
    endPainting();
    state_ = design_;
    state_.drawWidth = std::max(1, state_.drawWidth);
    userLeft_ = userTop_ = 0;
    userWidth_ = userHeight_ = 1;
    currentX_ = currentY_ = 0;
    image_ = QImage();
    ops_.clear();
}

void PictureBox::applyProperties() {
    ensureImage();
    widget()->setFocusPolicy(state_.tabStop ? Qt::StrongFocus : Qt::NoFocus);
    if (state_.customPointer && !state_.mouseIcon.isNull()) widget()->setCursor(QCursor(state_.mouseIcon));
}

void PictureBox::geometryApplied() {
    const QSize before = image_.size();
    ensureImage();
    if (image_.size() != before) relayoutChildren();
}

// ---- surface and scale ----

QSize PictureBox::surfaceSize() const {
    const QSizeF size = parent().unitsToPixelSize(rect_.width, rect_.height);
    auto side = [](double px) {
        if (!std::isfinite(px) || px <= 0) return 0;
        return int(std::min<double>(kMaxSide, std::lround(std::min(px, double(kMaxSide)))));
    };
    return {side(size.width()), side(size.height())};
}

PictureBox::Mapping PictureBox::mapping() const {
    const QSize px = surfaceSize();
    Mapping m{0, 0, 0, 0, px.width(), px.height()};
    switch (state_.scaleMode) {
    case ScaleMode::Twips:
        m.width = px.width() * Screen::TwipsPerPixelX();
        m.height = px.height() * Screen::TwipsPerPixelY();
        break;
    case ScaleMode::Centimeters:
        m.width = px.width() * Screen::TwipsPerPixelX() / kTwipsPerCm;
        m.height = px.height() * Screen::TwipsPerPixelY() / kTwipsPerCm;
        break;
    case ScaleMode::User:
        m.left = userLeft_;
        m.top = userTop_;
        m.width = userWidth_;
        m.height = userHeight_;
        break;
    }
    return m;
}

namespace {
QPointF toPixel(double left, double top, double width, double height, int w, int h, double x, double y) {
    return {width != 0 ? (x - left) * w / width : 0.0, height != 0 ? (y - top) * h / height : 0.0};
}
} // namespace

QPointF PictureBox::unitsToPixels(double x, double y) const {
    const Mapping m = mapping();
    return toPixel(m.left, m.top, m.width, m.height, m.pixelsX, m.pixelsY, x, y);
}

QSizeF PictureBox::unitsToPixelSize(double w, double h) const {
    const Mapping m = mapping();
    return {m.width != 0 ? std::abs(w * m.pixelsX / m.width) : 0.0,
            m.height != 0 ? std::abs(h * m.pixelsY / m.height) : 0.0};
}

QPointF PictureBox::pixelsToUnits(double x, double y) const {
    const Mapping m = mapping();
    return {m.left + (m.pixelsX > 0 ? x * m.width / m.pixelsX : 0.0),
            m.top + (m.pixelsY > 0 ? y * m.height / m.pixelsY : 0.0)};
}

QSizeF PictureBox::pixelSizeToUnits(double w, double h) const {
    const Mapping m = mapping();
    return {m.pixelsX > 0 ? std::abs(w * m.width / m.pixelsX) : 0.0,
            m.pixelsY > 0 ? std::abs(h * m.height / m.pixelsY) : 0.0};
}

QPoint PictureBox::pixelOf(double x, double y) const {
    const Mapping m = mapping();
    const QPointF f = toPixel(m.left, m.top, m.width, m.height, m.pixelsX, m.pixelsY, x, y);
    return {pixelIndex(f.x(), m.pixelsX), pixelIndex(f.y(), m.pixelsY)};
}

void PictureBox::setScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::User) {
        const Mapping m = mapping();
        userLeft_ = m.left;
        userTop_ = m.top;
        if (m.width != 0) userWidth_ = m.width;
        if (m.height != 0) userHeight_ = m.height;
    }
    state_.scaleMode = mode;
    relayoutChildren();
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
    const double w = x2 - x1, h = y2 - y1;
    if (!finite(x1) || !finite(y1) || !finite(w) || !finite(h) || w == 0 || h == 0) return;
    userLeft_ = x1;
    userTop_ = y1;
    userWidth_ = w;
    userHeight_ = h;
    state_.scaleMode = ScaleMode::User;
    relayoutChildren();
}

double PictureBox::ScaleLeft() const {
    return mapping().left;
}
double PictureBox::ScaleTop() const {
    return mapping().top;
}
double PictureBox::ScaleWidth() const {
    return mapping().width;
}
double PictureBox::ScaleHeight() const {
    return mapping().height;
}

void PictureBox::setScaleLeft(double v) {
    if (!finite(v)) return;
    setScaleMode(ScaleMode::User);
    userLeft_ = v;
    relayoutChildren();
}
void PictureBox::setScaleTop(double v) {
    if (!finite(v)) return;
    setScaleMode(ScaleMode::User);
    userTop_ = v;
    relayoutChildren();
}
void PictureBox::setScaleWidth(double v) {
    if (!finite(v) || v == 0) return;
    setScaleMode(ScaleMode::User);
    userWidth_ = v;
    relayoutChildren();
}
void PictureBox::setScaleHeight(double v) {
    if (!finite(v) || v == 0) return;
    setScaleMode(ScaleMode::User);
    userHeight_ = v;
    relayoutChildren();
}

// ---- backing image ----

void PictureBox::ensureImage() {
    const QSize size = surfaceSize();
    if (size.isEmpty()) {
        if (!image_.isNull()) {
            endPainting();
            image_ = QImage();
        }
        return;
    }
    if (image_.size() == size) return;
    endPainting();
    QImage next(size, QImage::Format_RGB32);
    // Text on the surface measures as it does in the window's other controls.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    next.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
    next.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
    next.fill(state_.backColor);
    if (!image_.isNull()) {
        // The drawing stays where it was; new area is back colour.
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

QPainter& PictureBox::painter() {
    // One painter stays open across drawing calls (a curve is thousands of short lines); it ends
    // before the image is shown, resized or read.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void PictureBox::endPainting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void PictureBox::changed() {
    if (QWidget* w = widget()) w->update();
}

QImage PictureBox::image() const {
    const_cast<PictureBox*>(this)->endPainting();
    return image_;
}

void PictureBox::paintOn(QPainter& p, const QRect& area) {
    endPainting();
    ensureImage();
    p.fillRect(area, state_.backColor);
    if (!image_.isNull()) p.drawImage(area.topLeft(), image_, area);
}

void PictureBox::setBackColor(const QColor& c) {
    state_.backColor = c;
    endPainting();
    if (!image_.isNull()) image_.fill(c);
    changed();
}

void PictureBox::setDrawWidth(int pixels) {
    state_.drawWidth = std::max(1, pixels);
}

QFont PictureBox::surfaceFont() const {
    return effectiveFont();
}

double PictureBox::FontSize() const {
    return surfaceFont().pointSizeF();
}

void PictureBox::setFontSize(double points) {
    if (!finite(points) || points <= 0) return;
    // Keeps the face and style; only the size changes.
    const QFont current = surfaceFont();
    FontSpec wanted = Font();
    if (wanted.name.isEmpty()) wanted.name = current.family();
    wanted.bold = current.bold();
    wanted.italic = current.italic();
    wanted.underline = current.underline();
    wanted.size = points;
    setFont(wanted);
}

void PictureBox::setMouseIcon(const QPixmap& picture) {
    state_.mouseIcon = picture;
    if (QWidget* w = widget(); w && state_.customPointer && !picture.isNull()) w->setCursor(QCursor(picture));
}

void PictureBox::setCustomPointer(bool on) {
    state_.customPointer = on;
    if (QWidget* w = widget()) {
        if (on && !state_.mouseIcon.isNull())
            w->setCursor(QCursor(state_.mouseIcon));
        else
            w->unsetCursor();
    }
}

// ---- drawing ----

namespace {
QPen penOf(const QColor& color, int width) {
    QPen pen(color);
    if (width <= 1) {
        pen.setWidth(0); // cosmetic: one pixel
        pen.setCapStyle(Qt::SquareCap);
    } else {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}
} // namespace

void PictureBox::Cls() {
    ops_.clear();
    ops_.push_back(opOf(DrawOp::Kind::Cls));
    endPainting();
    ensureImage();
    if (!image_.isNull()) image_.fill(state_.backColor);
    currentX_ = ScaleLeft();
    currentY_ = ScaleTop();
    changed();
}

void PictureBox::drawSegment(QPainter& p, QPointF a, QPointF b) {
    if (!finite(a) || !finite(b) || image_.isNull()) return;
    const double margin = state_.drawWidth + 2;
    const QRectF region(-margin, -margin, image_.width() + 2 * margin, image_.height() + 2 * margin);
    if (!clipSegment(a, b, region)) return;
    p.drawLine(QPoint(pixelIndex(a.x(), image_.width()), pixelIndex(a.y(), image_.height())),
               QPoint(pixelIndex(b.x(), image_.width()), pixelIndex(b.y(), image_.height())));
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
    const QColor c = colorOr(color);
    DrawOp op = opOf(DrawOp::Kind::Line, x1, y1, x2, y2);
    op.color = c;
    ops_.push_back(op);
    currentX_ = x2;
    currentY_ = y2;
    ensureImage();
    if (image_.isNull()) return;
    QPainter& p = painter();
    p.setPen(penOf(c, state_.drawWidth));
    drawSegment(p, unitsToPixels(x1, y1), unitsToPixels(x2, y2));
    changed();
}

void PictureBox::LineTo(double x2, double y2, const QColor& color) {
    Line(currentX_, currentY_, x2, y2, color);
}

void PictureBox::PSet(double x, double y, const QColor& color) {
    const QColor c = colorOr(color);
    DrawOp op = opOf(DrawOp::Kind::Point, x, y);
    op.color = c;
    ops_.push_back(op);
    currentX_ = x;
    currentY_ = y;
    ensureImage();
    if (image_.isNull()) return;
    const QPointF f = unitsToPixels(x, y);
    if (!finite(f)) return;
    const QPoint px(pixelIndex(f.x(), image_.width()), pixelIndex(f.y(), image_.height()));
    const int reach = state_.drawWidth;
    if (px.x() < -reach || px.y() < -reach || px.x() > image_.width() + reach ||
        px.y() > image_.height() + reach)
        return;
    QPainter& p = painter();
    p.setPen(penOf(c, state_.drawWidth));
    p.drawPoint(px);
    changed();
}

void PictureBox::Circle(double x, double y, double radius, const QColor& color, double start, double end,
                        double aspect) {
    const QColor c = colorOr(color);
    DrawOp op = opOf(DrawOp::Kind::Circle, x, y);
    op.radius = radius;
    op.start = start;
    op.end = end;
    op.aspect = aspect;
    op.color = c;
    ops_.push_back(op);
    currentX_ = x;
    currentY_ = y;
    ensureImage();
    if (image_.isNull()) return;
    if (!finite(radius) || !finite(start) || !finite(end) || !finite(aspect)) return;
    const Mapping m = mapping();
    const QPointF centre = unitsToPixels(x, y);
    if (!finite(centre) || m.width == 0) return;

    // The radius is measured across; the aspect decides which of the two radii it is.
    const double r = std::abs(radius * m.pixelsX / m.width);
    const double a = std::abs(aspect);
    const double rx = a < 1 ? r : r / a;
    const double ry = a < 1 ? r * a : r;
    if (!finite(rx) || !finite(ry)) return;

    const bool radiusToStart = start < 0;
    const bool radiusToEnd = end < 0;
    const double s = std::fmod(std::abs(start), kFullTurn);
    const double e = std::fmod(std::abs(end), kFullTurn);
    double sweep = e - s;
    if (sweep < 0) sweep += kFullTurn;
    // Angles a whole number of turns apart make a full figure.
    if (sweep == 0 && std::abs(end) != std::abs(start)) sweep = kFullTurn;

    QPainter& p = painter();
    p.setPen(penOf(c, state_.drawWidth));
    auto pointAt = [&](double t) {
        return QPointF(centre.x() + rx * std::cos(t), centre.y() - ry * std::sin(t));
    };
    const double rmax = std::max(rx, ry);
    if (rmax < 0.5) {
        // Smaller than a pixel: a dot.
        const QPoint px(pixelIndex(centre.x(), image_.width()), pixelIndex(centre.y(), image_.height()));
        if (QRect(QPoint(0, 0), image_.size()).contains(px)) p.drawPoint(px);
        changed();
        return;
    }

    const double margin = state_.drawWidth + 2;
    const QRectF region(-margin, -margin, image_.width() + 2 * margin, image_.height() + 2 * margin);
    std::vector<QLine> lines;
    auto addSegment = [&](QPointF from, QPointF to) {
        if (!clipSegment(from, to, region)) return;
        lines.emplace_back(
            QPoint(pixelIndex(from.x(), image_.width()), pixelIndex(from.y(), image_.height())),
            QPoint(pixelIndex(to.x(), image_.width()), pixelIndex(to.y(), image_.height())));
    };

    // Walks the arc: far from the surface in steps the figure cannot cross the distance in (its
    // speed is at most rmax a radian), near it in steps of about a pixel. So a huge or very flat
    // figure costs no more than the part that can be seen.
    const double tEnd = s + sweep;
    double t = s;
    QPointF prev = pointAt(t);
    for (int steps = 0; t < tEnd && steps < kMaxArcSteps; ++steps) {
        const double outside = distanceOutside(prev, region);
        double h;
        if (outside > 0) {
            h = std::max(outside / rmax, 1e-12);
        } else {
            const double speed = std::hypot(rx * std::sin(t), ry * std::cos(t));
            h = std::min(0.05, 0.75 / std::max(speed, 1e-12));
            auto far = [&](QPointF q) { return std::hypot(q.x() - prev.x(), q.y() - prev.y()) > 1.5; };
            // A step moves the point at most rmax * h; below 1.5 pixels there is nothing to check.
            while (rmax * h > 1.5 && h > 1e-15 && (far(pointAt(t + h)) || far(pointAt(t + h / 2))))
                h /= 2;
        }
        const double next = std::min(t + h, tEnd);
        if (next <= t) break;
        t = next;
        const QPointF cur = pointAt(t);
        addSegment(prev, cur);
        prev = cur;
    }
    if (radiusToStart) addSegment(centre, pointAt(s));
    if (radiusToEnd) addSegment(centre, pointAt(tEnd));
    if (!lines.empty()) p.drawLines(lines.data(), int(lines.size()));
    changed();
}

void PictureBox::Print(const QString& text) {
    const QColor c = state_.foreColor;
    DrawOp op = opOf(DrawOp::Kind::Text, currentX_, currentY_);
    op.color = c;
    op.text = text;
    ops_.push_back(op);
    const QStringList lines = linesOf(text);
    const double startY = currentY_;
    ensureImage();
    if (!image_.isNull()) {
        const QPointF f = unitsToPixels(currentX_, currentY_);
        const QPointF home = unitsToPixels(ScaleLeft(), currentY_);
        // Far outside the surface nothing can show.
        const double limit = 4.0 * kMaxSide;
        if (finite(f) && finite(home) && std::abs(f.x()) < limit && std::abs(f.y()) < limit) {
            const QFont font = surfaceFont();
            const QFontMetricsF metrics(font, &image_);
            QPainter& p = painter();
            p.setFont(font);
            p.setPen(c);
            double left = std::floor(f.x() + 1e-9);
            double top = std::floor(f.y() + 1e-9);
            for (const QString& line : lines) {
                if (!line.isEmpty()) p.drawText(QPointF(left, top + metrics.ascent()), line);
                top += metrics.height();
                left = std::floor(home.x() + 1e-9);
            }
            changed();
        }
    }
    currentX_ = ScaleLeft();
    currentY_ = startY + TextHeight(text);
}

double PictureBox::TextWidth(const QString& text) const {
    const QFontMetricsF metrics =
        image_.isNull() ? QFontMetricsF(surfaceFont()) : QFontMetricsF(surfaceFont(), &image_);
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const Mapping m = mapping();
    return m.pixelsX > 0 ? widest * m.width / m.pixelsX : 0.0;
}

double PictureBox::TextHeight(const QString& text) const {
    const QFontMetricsF metrics =
        image_.isNull() ? QFontMetricsF(surfaceFont()) : QFontMetricsF(surfaceFont(), &image_);
    const double px = metrics.height() * linesOf(text).size();
    const Mapping m = mapping();
    return m.pixelsY > 0 ? px * m.height / m.pixelsY : 0.0;
}

// ---- events ----

void PictureBox::mouseMoved(int button, int shift, QPointF pixel, QPoint globalPos) {
    if (!MouseMove) return;
    const QPointF at = pixelsToUnits(pixel.x(), pixel.y());
    const QString before = ToolTipText();
    QPointer<QWidget> w = widget();
    dispatch([&] { MouseMove(button, shift, at.x(), at.y()); }, "picture mouse move");
    // A read-out in the tool tip follows the pointer while the tip is showing.
    if (w && ToolTipText() != before && QToolTip::isVisible())
        QToolTip::showText(globalPos, ToolTipText(), w);
}

void PictureBox::clicked() {
    dispatch(Click, "picture click");
}

} // namespace ui
