#include "ui/controls/SymbolButton.h"

#include <QPushButton>

namespace ui {

QChar symbolFontChar(int code) {
    switch (code) {
    case 0xAB:
        return QChar(0x2194); // left right arrow
    case 0xAC:
        return QChar(0x2190); // leftwards arrow
    case 0xAD:
        return QChar(0x2191); // upwards arrow
    case 0xAE:
        return QChar(0x2192); // rightwards arrow
    case 0xAF:
        return QChar(0x2193); // downwards arrow
    // The arrow extender; its own character (U+23AF) is in no installed font, the box-drawing
    // line joins the arrow heads as well.
    case 0xBE:
        return QChar(0x2500);
    default:
        return QChar(code);
    }
}

QString symbolFontText(const QString& codes) {
    QString shown;
    shown.reserve(codes.size());
    for (QChar c : codes)
        shown.append(symbolFontChar(c.unicode()));
    return shown;
}

void SymbolButton::setCaption(const QString& codes) {
    CommandButton::setCaption(codes);
    showCaption();
}

void SymbolButton::applyProperties() {
    CommandButton::applyProperties();
    showCaption();
}

void SymbolButton::showCaption() {
    auto* button = static_cast<QPushButton*>(widget());
    if (!button) return;
    QFont shown = button->font();
    // "Symbol" is not a font here; the size stays the design's.
    shown.setFamily(QStringLiteral("DejaVu Sans"));
    button->setFont(shown);
    button->setText(symbolFontText(Caption()));
}

} // namespace ui
