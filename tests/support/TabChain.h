#pragma once
// Walks a window's Tab chain as a student does and checks it against the design's order.
#include "ui/runtime/Control.h"
#include "ui/runtime/Form.h"

#include <QString>
#include <vector>

namespace testing {

// Presses Tab from the control that has the focus (the window's first when none has it yet) until
// the focus comes round again; returns the controls it visited, in order.
std::vector<const ui::Control*> walkTabChain(ui::Form& form);

// Empty when Tab visits exactly `expected`, in this order and round again, and every control it
// reaches is visible, enabled and in sight; otherwise what went wrong. The window must be shown.
QString checkTabChain(ui::Form& form, const std::vector<const ui::Control*>& expected);

} // namespace testing
