/*
 * Converts between box text and numbers for the circuit windows, and fits the font before each
 * change handler runs.
 */
#include "windows/circuits/CircuitBoxes.h"

#include "core/circuits/CircuitMath.h"
#include "core/shell/NumberText.h"

namespace circuits {

double Val(const ui::TextBox& box) {
    return kestrova::readLeading(box.Text());
}

QString text(double x) {
    return kestrova::signedText(saturate(x));
}

QString text(float x) {
    return kestrova::signedText(x);
}

void fitBox(ui::TextBox& box) {
    ui::fitLineText(box, kSmallestPoints);
}

void fittedOnChange(ui::TextBox& box, std::function<void()> handler) {
    // The closure refers to the box and is stored in it, so a wired box must stay at its address.
    box.Change = [&box, handler = std::move(handler)] {
        fitBox(box);
        handler();
    };
}

void writeBox(ui::TextBox& box, const QString& value) {
    box.setText(value);
    if (QWidget* w = box.widget(); w && !w->hasFocus()) box.setSelStart(0);
}

} // namespace circuits
