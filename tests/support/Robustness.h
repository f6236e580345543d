#pragma once
// The robustness driver: loads a window and, from a fixed seed, types random characters into its
// text boxes and clicks its enabled controls for a bounded number of steps. Message boxes get their
// first button; modal windows opened on the way are closed at once. A window passes when no fault
// reached the runtime's net and the program did not end.
#include "ui/Form.h"

#include <QString>
#include <functional>

namespace testing {

struct RobustnessResult {
    int steps = 0;
    int faults = 0;
    bool ended = false;
    QString log; // the last actions, for a failure message
};

RobustnessResult exerciseForm(ui::Form& form, unsigned seed, int steps);

} // namespace testing
