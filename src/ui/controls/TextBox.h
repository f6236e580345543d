#pragma once
// A text box, one line or several: every program write raises Change, typed characters reach
// KeyPress (locked boxes too), and the maximum length limits typing only.
#include "ui/runtime/Control.h"

class QLineEdit;
class QPlainTextEdit;
class QKeyEvent;

namespace ui {

struct TextBoxDesign {
    QString text;
    int maxLength = 0; // typing only; 0 = none
    bool multiLine = false;
    bool verticalScrollBar = false;
    bool locked = false;
    Alignment alignment = Alignment::Left;
    bool border = true;
    QColor backColor{};
    KESTROVA_COMMON_DESIGN
};

class TextBox : public DesignedControl<TextBoxDesign> {
public:
    using DesignedControl::DesignedControl;
    // Multi-line texts use CRLF line breaks, as they were written.
    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return state_.maxLength; }
    void setMaxLength(int n) { state_.maxLength = n; }
    bool Locked() const { return state_.locked; }
    void setLocked(bool on);
    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int n);
    QString SelText() const;
    void setBackColor(const QColor& c);

    std::function<void()> Change;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // The event filter's entry for a typed character; true when the key was swallowed.
    bool typed(int& code, class QKeyEvent& event);
    void userChanged();

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;

private:
    QLineEdit* line() const;
    QPlainTextEdit* area() const;
    bool writing_ = false;
};

// Shows the whole of a one-line box's text without widening the box: the design font when the text
// fits in it, else one just small enough, no lower than `floorPoints`.
void fitLineText(TextBox& box, double floorPoints = 6);

} // namespace ui
