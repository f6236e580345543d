#pragma once
// A read-only rich-text pane: rich text through the lesson books' reader (content that is not rich
// text shows as plain text), plain text, and the plain text read back with CRLF line breaks.
#include "ui/runtime/Control.h"

#include <QByteArray>

class QTextEdit;
class QTextDocument;

namespace ui {

class RichTextBox : public Control {
public:
    struct Design {
        QString text; // plain
        bool border = true;
        KESTROVA_COMMON_DESIGN
    };
    RichTextBox(Container* parent, Rect rect, Design design);
    RichTextBox(Container* parent, Rect rect) : RichTextBox(parent, rect, Design{}) {}

    // Content in the 8-bit code page: rich text when it is RTF, plain text otherwise.
    void setTextRTF(const QByteArray& content);
    void setText(const QString& plain);
    QString Text() const;
    // The shown document (nullptr while the window is not loaded).
    QTextDocument* document() const;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;

private:
    QTextEdit* edit() const;
    void fill(QTextDocument& doc) const;
    Design design_;
    bool rich_ = false;
    QString plain_;
    QByteArray content_;
};

} // namespace ui
