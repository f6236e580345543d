#pragma once
// The robustness driver: loads a window and, from a fixed seed, types random characters into its
// text boxes, pastes extreme texts into them and clicks its enabled controls for a bounded number of
// steps. Message boxes get their first button; modal windows opened on the way are closed at once. A
// window passes when no fault reached the runtime's net and the program did not end.
//
// Every window is run over many seeds by tst_robustness and by the soak benchmark, from the table of
// support/AllWindows.h.
#include "ui/runtime/Form.h"

#include <QString>
#include <QStringList>

namespace testing {

struct RobustnessResult {
    unsigned seed = 0;
    int steps = 0;
    int faults = 0;
    bool ended = false;
    // The longest single step, in milliseconds (a window must answer at once).
    qint64 slowestStepMs = 0;
    QString log; // the last actions, for a failure message

    bool ok() const { return faults == 0 && !ended; }
};

// `insideWaits`: the steps come from a timer, so that they arrive inside the pauses of a handler that
// waits as well (for the animations at their real pace); otherwise one after the other.
RobustnessResult exerciseForm(ui::Form& form, unsigned seed, int steps, bool insideWaits = false);

// Seeds firstSeed, firstSeed + 1, ...: stops at the first seed that fails and returns it, or
// returns the last one (with the slowest step of all).
RobustnessResult exerciseSeeds(ui::Form& form, unsigned firstSeed, int seeds, int steps,
                               bool insideWaits = false);

// What the driver pastes now and then: very long numbers, NUL, digits of other scripts, numbers
// beyond every range, line breaks and text outside the code page.
const QStringList& extremeTexts();

} // namespace testing
