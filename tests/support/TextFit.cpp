#include "support/TextFit.h"

#include "ui/runtime/Control.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <climits>

namespace testing {
namespace {

// Qt's line edit keeps two pixels on each side of its text.
constexpr int kLineEditMargin = 2;

// The position is relative to the top left of the widget's window, in pixels, so a control inside
// a frame can still be found.
QString describe(const QWidget* w, const QString& text, QSize needed, QSize room) {
    const QWidget* window = w->window();
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    const QString name = QStringLiteral("%1 at %2,%3")
                             .arg(QString::fromLatin1(w->metaObject()->className()))
                             .arg(at.x())
                             .arg(at.y());
    QString shown = text;
    shown.replace(u'\n', u' ');
    // 57 characters and three dots keep a long text at 60.
    if (shown.size() > 60) shown = shown.left(57) + QStringLiteral("...");
    return QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
        .arg(name, shown)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// A text exactly as large as its room fits; one pixel more in either direction is reported.
void check(QStringList& out, const QWidget* w, const QString& text, QSize needed, QSize room) {
    if (needed.width() > room.width() || needed.height() > room.height())
        out.append(describe(w, text, needed, room));
}

void checkLabel(QStringList& out, const QLabel* l) {
    const QString text = l->text();
    if (text.isEmpty()) return;
    // QLabel's margin lies inside its contents rectangle, so it comes off all four sides.
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm(l->font());
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // INT_MAX / 2 stands for no limit and leaves headroom for sums on coordinates. Wrapped text is
    // held to the label's width, so too many lines show up as height, and a single word too long
    // for a line still shows up as width. Only the size is used, so where the alignment places the
    // text in the huge rectangle does not matter.
    const QRect needed = l->wordWrap() ? fm.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), flags, text)
                                       : fm.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), flags, text);
    check(out, l, text, needed.size(), room.size());
}

void checkButton(QStringList& out, QAbstractButton* b) {
    const QString text = b->text();
    if (text.isEmpty()) return;
    const QFontMetrics fm(b->font());
    // With the mnemonic flag the ampersand takes no width: "&Open" is measured as "Open".
    const QSize textSize = fm.size(Qt::TextShowMnemonic, text);
    QRect room;
    // The indicator takes part of a check box or option, so the style is asked for the rectangle
    // left for the text.
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = text;
        const QStyle::SubElement element =
            qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        room = b->style()->subElementRect(element, &option, b);
    } else {
        // The bevel may touch a line's leading, never its letters.
        room = b->rect();
    }
    check(out, b, text, textSize, room.size());
}

void checkLineEdit(QStringList& out, QLineEdit* e) {
    // The displayed text counts, not the stored one: a password box is measured by its mask
    // characters.
    const QString text = e->displayText();
    if (text.isEmpty()) return;
    QStyleOptionFrame option;
    option.initFrom(e);
    // initFrom does not fill in the frame's width, and the style insets the contents by it; a box
    // without a frame loses nothing.
    option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
    const QMargins margins = e->textMargins();
    // A contents rectangle 100 px wide without text margins leaves 96 px for the text.
    room = room.marginsRemoved(margins).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    const QFontMetrics fm(e->font());
    check(out, e, text, QSize(fm.horizontalAdvance(text), fm.height()), room.size());
}

// Measures the current choice only; longer items in the list are not looked at.
void checkCombo(QStringList& out, QComboBox* c) {
    const QString text = c->currentText();
    if (text.isEmpty()) return;
    QStyleOptionComboBox option;
    option.initFrom(c);
    // The style may lay out the text field differently for an editable combo box, so this is set
    // before asking for the rectangle.
    option.editable = c->isEditable();
    const QRect room =
        c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics fm(c->font());
    check(out, c, text, QSize(fm.horizontalAdvance(text), fm.height()), room.size());
}

// Checks the width only, as both heights passed on are 0. A caption that starts at 8 px and is 95
// px wide needs 103 and is reported in a frame 100 px wide.
void checkFrame(QStringList& out, QGroupBox* g) {
    const QString text = g->title();
    if (text.isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = text;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm(g->font());
    // The caption's own rectangle is clipped to the frame's width.
    check(out, g, text, QSize(label.left() + fm.horizontalAdvance(text), 0), QSize(g->width(), 0));
}

// A label in a scroll area: it keeps the area's width and is as tall as its text, so scrolling
// reaches every line.
void checkScrolledLabel(QStringList& out, QScrollArea* area) {
    // An empty scroll area, or one holding something other than a label, is passed over.
    auto* l = qobject_cast<QLabel*>(area->widget());
    if (!l || l->text().isEmpty()) return;
    const QRect room = l->contentsRect();
    const QFontMetrics fm(l->font());
    const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2),
                                         int(l->alignment()) | Qt::TextWordWrap, l->text());
    // The label may be wider than the part on view, so the narrower width counts. The height is
    // the label's own, because the rest can be scrolled to.
    const int width = std::min(room.width(), area->viewport()->width());
    check(out, l, l->text(), needed.size(), QSize(width, room.height()));
}

} // namespace

QStringList clippedTexts(ui::Form& form) {
    QStringList out;
    for (ui::Control* control : form.controls()) {
        QWidget* w = control->widget();
        // isVisible is also false when a parent or the window itself is hidden. The form must be
        // shown first, or the empty result says nothing about its texts.
        if (!w || !w->isVisible()) continue;
        // None of these classes derives from another, so the order of the casts is free; a widget
        // of any other class is passed over.
        if (auto* l = qobject_cast<QLabel*>(w))
            checkLabel(out, l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            checkButton(out, b);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            checkLineEdit(out, e);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            checkCombo(out, c);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            checkFrame(out, g);
        else if (auto* area = qobject_cast<QScrollArea*>(w))
            checkScrolledLabel(out, area);
    }
    return out;
}

} // namespace testing
