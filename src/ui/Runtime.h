#pragma once
// The window runtime: the list of loaded windows, modal loops, program end, the fault net around
// event handlers, yielding, and the services tests replace (message boxes, screen, modal hook).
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

    // Runs a handler that Qt called for something the student did: faults go to standard error and
    // the program goes on; End leaves every loop.
    void dispatch(const std::function<void()>& handler, const char* where);
    // Runs a handler raised by a program write, inside the write: faults are reported the same way,
    // End goes on up to the statement that started it all.
    void raise(const std::function<void()>& handler, const char* where);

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

    // Coalesced display change: one notification per change, whatever Qt signals for it.
    void onDisplayChanged(std::function<void()> listener);
    void notifyDisplayChanged();

private:
    Runtime();
    void quitAllLoops();
    // Writes a fault the net caught to standard error, with where it happened.
    void report(const char* where, const QString& fault);
    void watchScreens();

    std::vector<Form*> loaded_;
    struct ModalFrame {
        Form* form;
        QEventLoop* loop;
    };
    std::vector<ModalFrame> modal_;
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

// Handles every pending window event, then returns.
void DoEvents();
// Message box with the style numbers above; an empty title shows the application title.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
// End at once.
[[noreturn]] inline void End() {
    Runtime::instance().endNow();
}

} // namespace ui
