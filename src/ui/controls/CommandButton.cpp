#include "ui/controls/CommandButton.h"
#include "ui/runtime/Runtime.h"

#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

namespace ui {

namespace {
// Breaks a caption at blanks into lines that fit `room` pixels; a word wider than the room keeps a
// line of its own.
QString wrapped(const QString& caption, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(caption) <= room) return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

class PushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Enter presses the button that has the focus, as Space does, not the window's default one.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};
} // namespace

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}

QWidget* CommandButton::createWidget(QWidget* parent) {
    auto* b = new PushButton(parent);
    // Escape belongs to the window's cancel button, Enter to the focused button or the default one.
    b->setAutoDefault(false);
    b->setDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { dispatch(Click, "button click"); });
    return b;
}

void CommandButton::showCaption() {
    QPushButton* b = button();
    if (!b) return;
    if (!state_.wordWrap) {
        b->setText(state_.caption);
        return;
    }
    const int margin = 2 * (b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                            b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
    b->setText(wrapped(state_.caption, b->fontMetrics(), b->width() - margin));
}

void CommandButton::applyProperties() {
    showCaption();
    if (state_.customPointer && !state_.mouseIcon.isNull()) button()->setCursor(QCursor(state_.mouseIcon));
}

void CommandButton::setCaption(const QString& caption) {
    state_.caption = caption;
    showCaption();
}

void CommandButton::setMouseIcon(const QPixmap& picture) {
    state_.mouseIcon = picture;
    if (QPushButton* b = button(); b && state_.customPointer && !picture.isNull())
        b->setCursor(QCursor(picture));
}

void CommandButton::setCustomPointer(bool on) {
    state_.customPointer = on;
    if (QPushButton* b = button()) {
        if (on && !state_.mouseIcon.isNull())
            b->setCursor(QCursor(state_.mouseIcon));
        else
            b->unsetCursor();
    }
}

void CommandButton::press() {
    if (QPushButton* b = button(); b && b->isEnabled()) b->click();
}

} // namespace ui
