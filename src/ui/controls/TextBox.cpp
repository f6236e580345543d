#include "ui/controls/TextBox.h"
#include "core/shell/Cp1252.h"
#include "ui/runtime/Runtime.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <cmath>

namespace ui {
namespace {

class TextBoxFilter : public QObject {
public:
    TextBoxFilter(TextBox& box, QObject* parent) : QObject(parent), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Tab moves the focus out of a multi-line box, as on the platform; Ctrl+Tab types a tab.
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
                if (auto* area = qobject_cast<QPlainTextEdit*>(watched); area && !area->isReadOnly()) {
                    area->insertPlainText(QStringLiteral("\t"));
                    return true;
                }
            }
            int code = keyAsciiOf(*key);
            if (code < 0) return false;
            return box_.typed(code, *key);
        }
        case QEvent::FocusIn:
            if (box_.GotFocus) Runtime::instance().dispatch(box_.GotFocus, "got focus", &box_.form());
            return false;
        case QEvent::FocusOut:
            if (box_.LostFocus) Runtime::instance().dispatch(box_.LostFocus, "lost focus", &box_.form());
            return false;
        case QEvent::MouseButtonRelease:
            if (box_.Click) Runtime::instance().dispatch(box_.Click, "text click", &box_.form());
            return false;
        case QEvent::MouseButtonDblClick:
            if (box_.DblClick) Runtime::instance().dispatch(box_.DblClick, "text double click", &box_.form());
            return false;
        default:
            return false;
        }
    }

private:
    TextBox& box_;
};

QString toDisplay(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace

QLineEdit* TextBox::line() const {
    return state_.multiLine ? nullptr : static_cast<QLineEdit*>(widget());
}
QPlainTextEdit* TextBox::area() const {
    return state_.multiLine ? static_cast<QPlainTextEdit*>(widget()) : nullptr;
}

QWidget* TextBox::createWidget(QWidget* parent) {
    QWidget* w;
    if (state_.multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBarPolicy(state_.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setTabChangesFocus(true);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { userChanged(); });
        edit->installEventFilter(new TextBoxFilter(*this, edit));
        edit->viewport()->installEventFilter(new TextBoxFilter(*this, edit->viewport()));
        w = edit;
    } else {
        auto* edit = new QLineEdit(parent);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { userChanged(); });
        edit->installEventFilter(new TextBoxFilter(*this, edit));
        w = edit;
    }
    return w;
}

void TextBox::applyProperties() {
    writing_ = true;
    if (QLineEdit* e = line()) {
        e->setText(state_.text);
        e->setReadOnly(state_.locked);
        e->setFrame(state_.border);
        e->setAlignment(state_.alignment == Alignment::Right    ? Qt::AlignRight
                        : state_.alignment == Alignment::Center ? Qt::AlignHCenter
                                                                : Qt::AlignLeft);
        e->setCursorPosition(0);
    } else if (QPlainTextEdit* a = area()) {
        a->setPlainText(toDisplay(state_.text));
        a->setReadOnly(state_.locked);
        if (!state_.border) a->setFrameStyle(QFrame::NoFrame);
    }
    if (state_.backColor.isValid()) setBackColor(state_.backColor);
    writing_ = false;
}

QString TextBox::Text() const {
    if (QLineEdit* e = line()) return e->text();
    if (QPlainTextEdit* a = area()) {
        QString text = a->toPlainText();
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return text;
    }
    return state_.text;
}

void TextBox::setText(const QString& text) {
    state_.text = text;
    if (QWidget* w = widget()) {
        writing_ = true;
        const bool blocked = w->blockSignals(true);
        if (QLineEdit* e = line()) {
            e->setText(text);
            // A written text is shown from its start, as the student reads it.
            e->setCursorPosition(0);
        } else if (QPlainTextEdit* a = area()) {
            a->setPlainText(toDisplay(text));
        }
        w->blockSignals(blocked);
        writing_ = false;
    }
    // Every program write raises Change, also when the text did not change.
    raise(Change, "text change");
}

void TextBox::userChanged() {
    if (writing_) return;
    state_.text = Text();
    dispatch(Change, "text change");
}

bool TextBox::typed(int& code, QKeyEvent& event) {
    const int original = code;
    if (KeyPress) {
        int keyAscii = code;
        Runtime::instance().dispatch([&] { KeyPress(keyAscii); }, "key press", &form());
        code = keyAscii;
        if (!widget()) return true; // the handler closed the window
    }
    if (code == 0) return true;
    if (state_.locked) return false;
    const bool printable = code >= 32;
    if (printable && state_.maxLength > 0) {
        const int kept = int(Text().size()) - int(SelText().size());
        if (kept >= state_.maxLength) return true;
    }
    const QString typedText = event.text();
    const bool sameChar = !typedText.isEmpty() && typedText.at(0) == kestrova::cp1252Char(code);
    if (code == original && (sameChar || !printable)) return false;
    // The handler replaced the key, or the character has no code page value: type what it became.
    if (code == 8) {
        if (QLineEdit* e = line())
            e->backspace();
        else if (QPlainTextEdit* a = area())
            a->textCursor().deletePreviousChar();
        return true;
    }
    if (code < 32) return false;
    const QString insert(kestrova::cp1252Char(code));
    if (QLineEdit* e = line())
        e->insert(insert);
    else if (QPlainTextEdit* a = area())
        a->insertPlainText(insert);
    return true;
}

void TextBox::setLocked(bool on) {
    state_.locked = on;
    if (QLineEdit* e = line())
        e->setReadOnly(on);
    else if (QPlainTextEdit* a = area())
        a->setReadOnly(on);
}

int TextBox::SelStart() const {
    if (QLineEdit* e = line()) return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    if (QPlainTextEdit* a = area()) return a->textCursor().selectionStart();
    return 0;
}

void TextBox::setSelStart(int pos) {
    if (QLineEdit* e = line())
        e->setCursorPosition(pos);
    else if (QPlainTextEdit* a = area()) {
        QTextCursor c = a->textCursor();
        c.setPosition(pos);
        a->setTextCursor(c);
    }
}

int TextBox::SelLength() const {
    return int(SelText().size());
}

void TextBox::setSelLength(int n) {
    const int start = SelStart();
    if (QLineEdit* e = line())
        e->setSelection(start, n);
    else if (QPlainTextEdit* a = area()) {
        QTextCursor c = a->textCursor();
        c.setPosition(start);
        c.setPosition(start + n, QTextCursor::KeepAnchor);
        a->setTextCursor(c);
    }
}

QString TextBox::SelText() const {
    if (QLineEdit* e = line()) return e->selectedText();
    if (QPlainTextEdit* a = area()) return a->textCursor().selectedText();
    return {};
}

void TextBox::setBackColor(const QColor& c) {
    state_.backColor = c;
    if (QWidget* w = widget()) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Base, c);
        w->setPalette(palette);
    }
}

void fitLineText(TextBox& box, double floorPoints) {
    auto* e = qobject_cast<QLineEdit*>(box.widget());
    if (!e) return;
    box.setFont(box.designFont());
    // The line edit's own room for its text: inside the frame, its text margins and two pixels a side.
    QStyleOptionFrame option;
    option.initFrom(e);
    option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    const QRect room = e->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, e)
                           .marginsRemoved(e->textMargins())
                           .adjusted(2, 0, -2, 0);
    const QString text = e->displayText();
    shrinkFontUntil(
        box,
        [&](const QFontMetricsF& m) {
            return std::ceil(m.horizontalAdvance(text)) <= room.width() &&
                   std::ceil(m.height()) <= room.height();
        },
        floorPoints);
}

} // namespace ui
