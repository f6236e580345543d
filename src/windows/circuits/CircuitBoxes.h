#pragma once
// Reading and writing the circuit windows' boxes.
#include "ui/Controls.h"

#include <QString>

namespace circuits {

inline ui::FontSpec times(double size) {
    return {QStringLiteral("Times New Roman"), size};
}

// A box's value by its leading number.
double Val(const ui::TextBox& box);
// The signed text of a value brought back into the double range.
QString text(double x);
QString text(float x);
// A program write; a box the student is not typing in shows the start of its text, as a long
// number's first digits say the most.
void writeBox(ui::TextBox& box, const QString& value);

} // namespace circuits
