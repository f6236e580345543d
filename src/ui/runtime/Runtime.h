#pragma once
// The window runtime: the list of loaded windows, modal loops, program end, the fault net around
// event handlers, waiting (Waiting.h), the deferred destruction of unloaded windows, and the services
// tests replace (message boxes, screen, modal hook).
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;
class QWidget;

namespace ui {

class Form;

// Thrown by End: unwinds the statements after it up to the event handler that Qt called.
struct EndRequested {};

// Message box styles and results.
enum MsgBoxStyle {
    vbOKOnly = 0,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbSystemModal = 4096
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // `title` is already the application title when the caller gave none.
    virtual int present(const QString& text, int style, const QString& title) = 0;
};

// What the program may know about the display: pixels and logical dots per inch.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    virtual QSize pixels() const = 0;
    virtual double logicalDpiX() const = 0;
    virtual double logicalDpiY() const = 0;
};

class Runtime {
public:
    static Runtime& instance();

    // Loaded windows, in load order.
    const std::vector<Form*>& loadedForms() const { return loaded_; }
    void formLoaded(Form* form);
    void formUnloaded(Form* form);

    // End at once: no unload handler runs, every window goes, every event loop is left.
    [[noreturn]] void endNow();
    bool ended() const { return ended_; }
    // Called when the last window is unloaded.
    void lastFormUnloaded();
    bool exitRequested() const { return exitRequested_; }

    // Runs a handler of `form` that Qt called for something the student did: faults go to standard
    // error and the program goes on; End leaves every loop. Closes recorded while a body waited are
    // carried out as it returns.
    void dispatch(const std::function<void()>& handler, const char* where, Form* form = nullptr);
    // Runs a handler raised by a program write, inside the write: faults are reported the same way,
    // End goes on up to the statement that started it all.
    void raise(const std::function<void()>& handler, const char* where);
    // Whether the handler running now was raised by a program write (a Change of the program's own
    // setText), not by something the student did.
    bool raisedByProgram() const { return !raisedStack_.empty() && raisedStack_.back(); }

    // Modal loops.
    void runModal(Form& form, QWidget* window);
    void leaveModal(Form& form);

    // Test services.
    void setPresenter(MessageBoxPresenter* presenter) { presenter_ = presenter; }
    MessageBoxPresenter* presenter();
    void setScreenInfo(ScreenInfo* info) { screen_ = info; }
    const ScreenInfo& screenInfo();
    using ModalHook = std::function<void(Form&)>;
    void setModalHook(ModalHook hook) { modalHook_ = std::move(hook); }
    const ModalHook& modalHook() const { return modalHook_; }
    // In tests End and the last unload only record what they would do.
    void setTestMode(bool on) { testMode_ = on; }
    bool testMode() const { return testMode_; }
    // Unloads everything without handlers and clears the end flags (between tests).
    void reset();
    // Faults the net caught (tests check that a window let none escape).
    int faultCount() const { return faults_; }

    // ---- waiting (see Waiting.h) ----
    // Hides an unloaded window's top-level widget; it is deleted once no handler runs.
    void retire(QWidget* window, Form* form);
    // A close of `form` while a body waits on it is recorded here (the first reason holds) and the
    // caller stops; false when nothing waits on it and the close may go on.
    bool deferClose(Form& form, int unloadMode);
    // Whether a close of `form` is recorded.
    bool closeRecorded(const Form& form) const;
    // Opens and ends a waiting body on `form` (nullptr: the running handler's window, if any).
    // `paced`: a paused body, which a recorded close unwinds; otherwise one that runs to its end.
    void beginWait(Form* form, bool paced);
    void endWait();
    // The event loop a paced body sleeps in: a recorded close wakes it.
    void setWaitLoop(QEventLoop* loop);
    bool pacedWaitOn(const Form& form) const;
    // Whether any body, paced or running to its end, waits on `form`.
    bool waitsOn(const Form& form) const;
    // Carries out the recorded closes of windows that nothing waits on any more.
    void carryOutCloses();

    // Coalesced display change: one notification per change, whatever Qt signals for it.
    void onDisplayChanged(std::function<void()> listener);
    void notifyDisplayChanged();

private:
    Runtime();
    void quitAllLoops();
    // Writes a fault the net caught to standard error, with where it happened.
    void report(const char* where, const QString& fault);
    void watchScreens();

    int modalBase() const { return modal_.empty() ? 0 : modal_.back().base; }
    bool handlerOf(const Form* form) const;
    void armSweep();
    void sweep();
    void settle();

    std::vector<Form*> loaded_;
    struct ModalFrame {
        Form* form;
        QEventLoop* loop;
        int base; // handlers running when the loop began
    };
    std::vector<ModalFrame> modal_;
    // The windows whose handlers are running, innermost last (nullptr: a handler of no window).
    std::vector<Form*> handlerForms_;
    // Per running handler, innermost last: raised by a program write (true) or dispatched (false).
    std::vector<bool> raisedStack_;
    int running_ = 0;
    struct WaitFrame {
        Form* form;
        bool paced;
        QEventLoop* loop;
    };
    std::vector<WaitFrame> waits_;
    struct RecordedClose {
        Form* form;
        int mode;
    };
    std::vector<RecordedClose> closes_;
    struct Retired {
        QPointer<QWidget> window;
        Form* form;
    };
    std::vector<Retired> retired_;
    bool sweepPosted_ = false;
    bool sweepWanted_ = false;
    bool ended_ = false;
    int faults_ = 0;
    bool exitRequested_ = false;
    bool testMode_ = false;
    bool displayChangePending_ = false;
    bool screensWatched_ = false;
    MessageBoxPresenter* presenter_ = nullptr;
    ScreenInfo* screen_ = nullptr;
    ModalHook modalHook_;
    std::vector<std::function<void()>> displayListeners_;
};

// Runs `body` as a handler that traps its errors does: a fault in it is caught and its text
// returned; nothing when it ran through. End is no fault: it goes on up.
std::optional<QString> trapFaults(const std::function<void()>& body);
// A trapped fault with its run-time error number, for the messages that report it.
struct TrappedFault {
    QString text;
    int number = 0;
};
// The same trap, handing back the fault's number too.
std::optional<TrappedFault> trapNumberedFaults(const std::function<void()>& body);

// Message box with the style numbers above; an empty title shows the application title.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
// End at once.
[[noreturn]] inline void End() {
    Runtime::instance().endNow();
}

} // namespace ui
