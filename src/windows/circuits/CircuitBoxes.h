#pragma once
// Reading and writing the circuit windows' boxes.
#include "ui/Controls.h"

#include <QString>
#include <functional>

namespace circuits {

inline ui::FontSpec times(double size) {
    return {QStringLiteral("Times New Roman"), size};
}

// A box's value by its leading number.
double Val(const ui::TextBox& box);
// The signed text of a value brought back into the double range.
QString text(double x);
QString text(float x);
// The boxes are six digits wide at their design font, and a quotient can have seventeen: such a
// number is shown whole in a smaller font rather than cut off, and a short one in the design font.
inline constexpr double kSmallestPoints = 4;
void fitBox(ui::TextBox& box);
// Sets the box's Change handler, which first fits whatever the box now shows, typed or written.
void fittedOnChange(ui::TextBox& box, std::function<void()> handler);
// A program write; a box the student is not typing in shows the start of its text, as a long
// number's first digits say the most.
void writeBox(ui::TextBox& box, const QString& value);

} // namespace circuits
