#pragma once
// Real-time pacing for an animation that runs inside an event handler. Each pause handles the
// pending window events once and then waits in the event loop (asleep, still answering events)
// until the animation's schedule is due. The schedule adds up every pause, so pauses far shorter
// than the timer's resolution still sum to the right time instead of being lost or rounded up.
#include <QElapsedTimer>

namespace ui {

class Pacer {
public:
    // Starts a new schedule from now.
    void start();
    // Handles pending events once, then waits until `seconds` more of the schedule have passed.
    void pause(double seconds);

    // Multiplies every wait (tests set 0: each pause then only handles the events once).
    static void setTimeScale(double scale);
    static double timeScale();

private:
    QElapsedTimer clock_;
    double due_ = 0; // seconds since start
};

} // namespace ui
