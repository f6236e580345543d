#include "ui/runtime/Control.h"

#include "core/shell/Cp1252.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Form.h"
#include "ui/runtime/Runtime.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace ui {

QFont toQFont(const FontSpec& design, const QFont& base) {
    QFont font = base;
    // The windows were laid out for MS Sans Serif; fontconfig would give the much wider DejaVu Sans,
    // while Arial's metric twin keeps the captions inside their controls.
    if (design.name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        font.setFamily(QStringLiteral("Arial"));
    else if (!design.name.isEmpty())
        font.setFamily(design.name);
    if (design.size > 0) font.setPointSizeF(design.size);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

QPointF Container::unitsToPixels(double x, double y) const {
    return {x / Screen::TwipsPerPixelX(), y / Screen::TwipsPerPixelY()};
}
QSizeF Container::unitsToPixelSize(double w, double h) const {
    return {w / Screen::TwipsPerPixelX(), h / Screen::TwipsPerPixelY()};
}
QPointF Container::pixelsToUnits(double x, double y) const {
    return {x * Screen::TwipsPerPixelX(), y * Screen::TwipsPerPixelY()};
}
QSizeF Container::pixelSizeToUnits(double w, double h) const {
    return {w * Screen::TwipsPerPixelX(), h * Screen::TwipsPerPixelY()};
}
QFont Container::defaultFont() {
    return form().defaultFont();
}

void Container::relayoutChildren() {
    for (Control* child : children_)
        child->applyGeometry();
}

Control::Control(Container* parent, Rect rect, CommonDesign common)
    : rect_(rect), common_(common), parent_(parent), designRect_(rect), designCommon_(common) {
    parent_->adopt(this);
    parent_->form().registerControl(this);
}

Control::~Control() = default;

void Control::build() {
    rect_ = designRect_;
    common_ = designCommon_;
    resetToDesign();
    QWidget* host = parent_->containerWidget();
    widget_ = createWidget(host);
    widget_->setFont(effectiveFont());
    if (!common_.toolTip.isEmpty()) widget_->setToolTip(common_.toolTip);
    widget_->setEnabled(common_.enabled);
    applyProperties();
    QWidget* focusTaker = widget_->focusProxy() ? widget_->focusProxy() : widget_.data();
    naturalFocus_ = focusTaker->focusPolicy();
    applyGeometry();
    widget_->setVisible(common_.visible);
}

bool Control::inSight() const {
    if (!widget_) return false;
    QWidget* top = widget_->window();
    QRect visible(widget_->mapTo(top, QPoint(0, 0)), widget_->size());
    for (QWidget* p = widget_->parentWidget(); p && p != top; p = p->parentWidget())
        visible &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    // The window's client area as designed: a window system may not have resized it yet.
    const Form& f = form();
    visible &= QRect(0, 0, twipsToPixelsX(f.ScaleWidth()), twipsToPixelsY(f.ScaleHeight()));
    // A sliver at an edge (the slid-away tree shows one) is not a control the student can use.
    return visible.width() * 2 >= widget_->width() && visible.height() * 2 >= widget_->height() &&
           !visible.isEmpty();
}

void Control::updateFocusReach() {
    if (!widget_ || !isTabStop()) return;
    QWidget* focusTaker = widget_->focusProxy() ? widget_->focusProxy() : widget_.data();
    focusTaker->setFocusPolicy(inSight() ? naturalFocus_ : Qt::NoFocus);
}

void Control::release() {
    widget_ = nullptr;
}

QFont Control::effectiveFont() const {
    QFont base = parent_->defaultFont();
    return common_.font.isSet() ? toQFont(common_.font, base) : base;
}

void Control::applyGeometry() {
    if (!widget_) return;
    const QPointF topLeft = parent_->unitsToPixels(rect_.left, rect_.top);
    const QSizeF size = parent_->unitsToPixelSize(rect_.width, rect_.height);
    widget_->setGeometry(int(std::lround(topLeft.x())), int(std::lround(topLeft.y())),
                         std::max(0, int(std::lround(size.width()))),
                         std::max(0, int(std::lround(size.height()))));
    geometryApplied();
    form().updateFocusReach();
}

void Control::setLeft(double v) {
    rect_.left = v;
    applyGeometry();
}
void Control::setTop(double v) {
    rect_.top = v;
    applyGeometry();
}
void Control::setWidth(double v) {
    rect_.width = v;
    applyGeometry();
}
void Control::setHeight(double v) {
    rect_.height = v;
    applyGeometry();
}
void Control::Move(double left, double top) {
    rect_.left = left;
    rect_.top = top;
    applyGeometry();
}
void Control::Move(double left, double top, double width, double height) {
    rect_ = {left, top, width, height};
    applyGeometry();
}

void Control::setVisible(bool on) {
    common_.visible = on;
    if (widget_) widget_->setVisible(on);
}

void Control::setEnabled(bool on) {
    common_.enabled = on;
    if (widget_) widget_->setEnabled(on);
}

void Control::setFont(const FontSpec& font) {
    common_.font = font;
    if (widget_) widget_->setFont(effectiveFont());
}

void Control::setToolTipText(const QString& text) {
    common_.toolTip = text;
    if (widget_) widget_->setToolTip(text);
}

void Control::SetFocus() {
    if (!widget_ || !common_.visible || !common_.enabled) return;
    // Nor can a control inside a hidden container (another tab's page): Qt would give it the focus.
    if (QWidget* top = widget_->window(); top != widget_ && !widget_->isVisibleTo(top)) return;
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
    if (widget_) widget_->repaint();
}

void Control::dispatch(const std::function<void()>& handler, const char* where) const {
    if (handler) Runtime::instance().dispatch(handler, where, &form());
}

void Control::raise(const std::function<void()>& handler, const char* where) const {
    if (handler) Runtime::instance().raise(handler, where);
}

void shrinkFontUntil(Control& control, const std::function<bool(const QFontMetricsF&)>& fits,
                     double floorPoints) {
    QWidget* w = control.widget();
    if (!w) return;
    QFont font = w->font();
    double size = font.pointSizeF();
    const double designSize = size;
    while (size > floorPoints && !fits(QFontMetricsF(font))) {
        size -= 0.2;
        font.setPointSizeF(size);
    }
    if (size == designSize) return;
    FontSpec fitted = control.Font();
    fitted.size = size;
    control.setFont(fitted);
}

void fitCaption(Control& control, const QString& text, double roomTwips, int marginPixels) {
    const double room = twipsToPixelsX(roomTwips) - marginPixels;
    shrinkFontUntil(control, [&](const QFontMetricsF& m) { return m.horizontalAdvance(text) <= room; });
}

void fitWrappedCaption(Control& control, const QString& text) {
    if (!control.widget()) return;
    const QSizeF room = control.widget()->size();
    shrinkFontUntil(control, [&](const QFontMetricsF& m) {
        const QRectF needed = m.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
}

bool linesFit(const QFontMetricsF& metrics, const QStringList& lines, double roomX, double roomY) {
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest <= roomX && (roomY <= 0 || metrics.lineSpacing() * lines.size() <= roomY);
}

int keyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return event.key() - Qt::Key_A + 1;
        return -1;
    }
    const QString text = event.text();
    if (text.isEmpty()) return -1;
    const QChar c = text.at(0);
    if (c.unicode() < 32 && c.unicode() != 9) return -1;
    const int code = kestrova::cp1252Code(c);
    return code < 0 ? '?' : code;
}

} // namespace ui
