#include "ui/Controls.h"
#include "ui/Runtime.h"

#include <QCheckBox>
#include <QCursor>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace ui {

namespace {
// Breaks a caption at blanks into lines that fit `room` pixels; a word wider than the room keeps a
// line of its own.
QString wrapped(const QString& caption, const QFontMetrics& metrics, int room) {
    // A caption that fits keeps its runs of blanks; one that is wrapped loses the extra ones.
    if (metrics.horizontalAdvance(caption) <= room) return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // If the room is 50 pixels, "Save all" takes 45 and "Save all files" 70, then "Save all"
        // is closed as a line and "files" starts the next. The test for an empty line keeps a too
        // wide first word from leaving a blank line above it.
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
} // namespace

// ---- CommandButton ----
CommandButton::CommandButton(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}

QWidget* CommandButton::createWidget(QWidget* parent) {
    auto* b = new QPushButton(parent);
    // Enter and Escape belong to the window's default and cancel buttons only.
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
    // During build() this first runs before the button has its place; applyGeometry then brings it
    // here again with the final width.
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
    // The picture stays stored while the pointer is off, so switching it on again needs no new
    // one.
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

// ---- CheckBox ----
CheckBox::CheckBox(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

QCheckBox* CheckBox::box() const {
    return static_cast<QCheckBox*>(widget());
}

QWidget* CheckBox::createWidget(QWidget* parent) {
    auto* c = new QCheckBox(parent);
    QObject::connect(c, &QCheckBox::clicked, c, [this](bool checked) {
        state_.value = checked ? 1 : 0;
        dispatch(Click, "check click");
    });
    return c;
}

void CheckBox::applyProperties() {
    box()->setText(state_.caption);
    box()->setChecked(state_.value != 0);
}

void CheckBox::setValue(int v) {
    const bool changed = (v != 0) != (state_.value != 0);
    state_.value = v;
    if (QCheckBox* c = box()) {
        const bool blocked = c->blockSignals(true);
        c->setChecked(v != 0);
        c->blockSignals(blocked);
    }
    if (changed) raise(Click, "check click");
}

// ---- OptionButton ----
OptionButton::OptionButton(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(widget());
}

QWidget* OptionButton::createWidget(QWidget* parent) {
    auto* r = new QRadioButton(parent);
    QObject::connect(r, &QRadioButton::clicked, r, [this] {
        clearSiblings();
        state_.value = true;
        dispatch(Click, "option click");
    });
    return r;
}

void OptionButton::applyProperties() {
    radio()->setText(state_.caption);
    radio()->setChecked(state_.value);
}

void OptionButton::clearSiblings() {
    for (Control* sibling : parent().children())
        if (auto* option = dynamic_cast<OptionButton*>(sibling); option && option != this) {
            option->state_.value = false;
            if (QRadioButton* r = option->radio()) {
                const bool blocked = r->blockSignals(true);
                r->setAutoExclusive(false);
                r->setChecked(false);
                r->setAutoExclusive(true);
                r->blockSignals(blocked);
            }
        }
}

void OptionButton::setValue(bool on) {
    if (on) clearSiblings();
    state_.value = on;
    if (QRadioButton* r = radio()) {
        const bool blocked = r->blockSignals(true);
        r->setAutoExclusive(false);
        r->setChecked(on);
        r->setAutoExclusive(true);
        r->blockSignals(blocked);
    }
    if (on) raise(Click, "option click");
}

} // namespace ui
