#pragma once
// A command button whose caption is written in the codes of the Symbol font. The caption is kept as
// those 8-bit codes (so the program reads back what it wrote) and painted as the Unicode characters
// they show, in a font that has them.
#include "ui/controls/CommandButton.h"

namespace ui {

// The Unicode character the Symbol font shows for a code; codes it shares with ASCII stay.
QChar symbolFontChar(int code);
QString symbolFontText(const QString& codes);

class SymbolButton : public CommandButton {
public:
    using CommandButton::CommandButton;
    // Codes of the Symbol font, one character a code.
    void setCaption(const QString& codes);

protected:
    void applyProperties() override;

private:
    void showCaption();
};

} // namespace ui
