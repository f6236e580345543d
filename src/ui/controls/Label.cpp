#include "ui/controls/Label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

namespace ui {
namespace {

class ClickLabel : public QLabel {
public:
    explicit ClickLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// A label that scrolls: the label keeps the area's width and takes the height its caption needs.
class ScrollingArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    void fit() {
        QWidget* l = widget();
        if (!l) return;
        // Twice: a scroll bar that comes or goes changes the width to wrap at.
        for (int pass = 0; pass < 2; ++pass) {
            const int width = viewport()->width();
            const int height = l->hasHeightForWidth() ? l->heightForWidth(width) : l->sizeHint().height();
            l->resize(width, std::max(height, viewport()->height()));
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        fit();
    }
};

// Captions break lines at CRLF and at a CR alone.
QString displayText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Qt::Alignment qtAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

} // namespace

QLabel* Label::label() const {
    if (auto* area = qobject_cast<QScrollArea*>(widget())) return static_cast<QLabel*>(area->widget());
    return static_cast<QLabel*>(widget());
}

QWidget* Label::createWidget(QWidget* parent) {
    auto* l = new ClickLabel(parent, [this] { dispatch(Click, "label click"); });
    // Captions are shown as written, never guessed to be rich text.
    l->setTextFormat(Qt::PlainText);
    if (!design_.scrollBar) return l;
    // The label fills the area's width; a caption taller than the area scrolls.
    auto* area = new ScrollingArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(false);
    area->setFocusPolicy(Qt::NoFocus);
    area->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(l);
    return area;
}

void Label::applyProperties() {
    QLabel* l = label();
    l->setText(displayText(state_.caption));
    l->setWordWrap(state_.wordWrap);
    l->setAlignment(qtAlignment(state_.alignment));
    // A scrolling label's edge goes round the scroll bar too.
    auto* area = qobject_cast<QScrollArea*>(widget());
    QFrame* edge = area ? static_cast<QFrame*>(area) : l;
    if (state_.sunken)
        edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (state_.border)
        edge->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = l->palette();
    if (state_.foreColor.isValid()) palette.setColor(QPalette::WindowText, state_.foreColor);
    if (state_.backColor.isValid()) palette.setColor(QPalette::Window, state_.backColor);
    l->setPalette(palette);
    l->setAutoFillBackground(!state_.transparent && state_.backColor.isValid());
    if (state_.autoSize) fitToText();
    if (auto* scrolling = dynamic_cast<ScrollingArea*>(widget())) scrolling->fit();
}

void Label::fitToText() {
    QLabel* l = label();
    if (!l) return;
    const QFontMetricsF metrics(l->font());
    const QStringList lines = displayText(state_.caption).split(QLatin1Char('\n'));
    double widthPx = 0;
    double heightPx = 0;
    if (state_.wordWrap) {
        const QSizeF current = parent().unitsToPixelSize(rect_.width, rect_.height);
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1.0, current.width()), 1e6),
                                                   Qt::TextWordWrap, displayText(state_.caption));
        widthPx = current.width();
        heightPx = bounds.height();
    } else {
        for (const QString& line : lines)
            widthPx = std::max(widthPx, metrics.horizontalAdvance(line));
        heightPx = metrics.lineSpacing() * lines.size();
    }
    if (l->frameWidth() > 0) {
        widthPx += 2 * l->frameWidth();
        heightPx += 2 * l->frameWidth();
    }
    const QSizeF units = parent().pixelSizeToUnits(std::ceil(widthPx), std::ceil(heightPx));
    rect_.width = units.width();
    rect_.height = units.height();
    applyGeometry();
}

void Label::setCaption(const QString& caption) {
    state_.caption = caption;
    if (QLabel* l = label()) {
        l->setText(displayText(caption));
        if (state_.autoSize) fitToText();
        if (auto* scrolling = dynamic_cast<ScrollingArea*>(widget())) {
            scrolling->fit();
            scrolling->verticalScrollBar()->setValue(0);
        }
    }
    raise(Change, "label change");
}

void Label::setAutoSize(bool on) {
    state_.autoSize = on;
    if (on) fitToText();
}

void Label::setTransparent(bool on) {
    state_.transparent = on;
    if (QLabel* l = label()) l->setAutoFillBackground(!on && state_.backColor.isValid());
}

void Label::setAlignment(Alignment a) {
    state_.alignment = a;
    if (QLabel* l = label()) l->setAlignment(qtAlignment(a));
}

void Label::setForeColor(const QColor& c) {
    state_.foreColor = c;
    if (QLabel* l = label()) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, c);
        l->setPalette(palette);
    }
}

void Label::setBackColor(const QColor& c) {
    state_.backColor = c;
    if (QLabel* l = label()) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::Window, c);
        l->setPalette(palette);
        l->setAutoFillBackground(!state_.transparent);
    }
}

} // namespace ui
