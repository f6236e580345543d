#pragma once
// The one way a handler waits: a paced animation pausing between its steps, or a long piece of work
// (a save) handing pending events over now and then. Both run the event loop inside a handler, so
// the runtime keeps these promises for them:
//
// - No window, control or widget is destroyed while any handler is running, nor while Qt's focus or
//   activation change that led to it is still on the stack: an unloaded window is only hidden, and
//   its widgets go once the outermost handler has returned to the event loop (Runtime::retire).
// - A close of the window (close box, Exit, Esc, Unload, the program's end) while a body waits on it
//   is recorded and not carried out there. A paced body is unwound at its pause at once (the pause
//   throws WaitStopped, which its scope guards clean up after); a body that runs to its end (a save)
//   finishes first. The close is then carried out once, with its unload handlers.
// - A second paced body on a window that is already waiting does not start (a second Draw during a
//   Draw does nothing).
// - End unwinds every waiting body as it unwinds every handler (EndRequested).
#include <QElapsedTimer>
#include <functional>

namespace ui {

class Form;

// Thrown by a pause when its window is to close; caught where the body was started.
struct WaitStopped {};

// A body that pauses, opened on its window by Wait::run.
class Wait {
public:
    // Runs `body` as the window's paced work. Returns at once, without running it, when the window
    // is already at such work. A close asked for meanwhile is carried out after the body unwound.
    static void run(Form& form, const std::function<void(Wait&)>& body);

    // Handles the pending events, then waits (answering events, asleep) until `seconds` more of this
    // body's schedule have passed. The schedule adds every pause up, so pauses far below the timer's
    // resolution still sum to their time. Throws WaitStopped or EndRequested when the body is to stop.
    void pause(double seconds);

    Form& form() const { return form_; }

    // Multiplies every pause (tests set 0: each pause then only handles the events once).
    static void setTimeScale(double scale);
    static double timeScale();

private:
    explicit Wait(Form& form) : form_(form) {}
    void stopIfAsked() const;

    Form& form_;
    QElapsedTimer clock_;
    double due_ = 0; // seconds since the body started
};

// Hands the pending events over, except the student's input, inside work that runs to its end (the
// scrambler's saves). A close of the running handler's window waits until that handler returns.
void yieldToEvents();

} // namespace ui
