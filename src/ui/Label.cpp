#include "ui/Label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

namespace ui {
namespace {

class ClickLabel : public QLabel {
public:
    explicit ClickLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    // A press dragged off the label and released outside is no click. The callback comes last, so
    // nothing here uses the label once a handler has run.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// Captions break lines at CRLF and at a CR alone.
QString displayText(const QString& caption) {
    QString text = caption;
    // The pair goes first: with the single CR first, one CRLF would become two breaks.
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
    return static_cast<QLabel*>(widget());
}

QWidget* Label::createWidget(QWidget* parent) {
    auto* l = new ClickLabel(parent, [this] { dispatch(Click, "label click"); });
    // Captions are shown as written, never guessed to be rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

void Label::applyProperties() {
    QLabel* l = label();
    l->setText(displayText(state_.caption));
    l->setWordWrap(state_.wordWrap);
    l->setAlignment(qtAlignment(state_.alignment));
    if (state_.sunken)
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (state_.border)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = l->palette();
    if (state_.foreColor.isValid()) palette.setColor(QPalette::WindowText, state_.foreColor);
    if (state_.backColor.isValid()) palette.setColor(QPalette::Window, state_.backColor);
    l->setPalette(palette);
    l->setAutoFillBackground(!state_.transparent && state_.backColor.isValid());
    if (state_.autoSize) fitToText();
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
        // An empty caption still splits into one empty line, so it keeps the height of one line.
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
