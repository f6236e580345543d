#include "ui/text/RichTextBox.h"

#include "ui/runtime/AppObjects.h"
#include "ui/text/RtfReader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ui {

RichTextBox::RichTextBox(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), plain_(design.text) {}

QTextEdit* RichTextBox::edit() const {
    return static_cast<QTextEdit*>(widget());
}

QTextDocument* RichTextBox::document() const {
    return edit() ? edit()->document() : nullptr;
}

QWidget* RichTextBox::createWidget(QWidget* parent) {
    auto* e = new QTextEdit(parent);
    e->setReadOnly(true);
    e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    e->setAcceptRichText(false); // nothing is pasted or dropped into a reader
    e->setLineWrapMode(QTextEdit::WidgetWidth);
    if (!design_.border) e->setFrameShape(QFrame::NoFrame);
    return e;
}

void RichTextBox::resetToDesign() {
    rich_ = false;
    plain_ = design_.text;
    content_.clear();
}

void RichTextBox::fill(QTextDocument& doc) const {
    if (rich_)
        setRichOrPlainText(doc, content_, Screen::TwipsPerPixelX());
    else
        doc.setPlainText(plain_);
}

void RichTextBox::applyProperties() {
    if (QTextEdit* e = edit()) {
        fill(*e->document());
        // A new text is read from its beginning.
        e->moveCursor(QTextCursor::Start);
    }
}

void RichTextBox::setTextRTF(const QByteArray& content) {
    rich_ = true;
    content_ = content;
    plain_.clear();
    applyProperties();
}

void RichTextBox::setText(const QString& plain) {
    rich_ = false;
    plain_ = plain;
    plain_.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    content_.clear();
    applyProperties();
}

QString RichTextBox::Text() const {
    QString text;
    if (QTextEdit* e = edit()) {
        text = e->document()->toPlainText();
    } else if (rich_) {
        QTextDocument doc;
        fill(doc);
        text = doc.toPlainText();
    } else {
        text = plain_;
    }
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace ui
