/*
 * Holds the program's run state: the loaded forms, the nested modal loops and the flags for
 * ending. Handlers run through dispatch or raise, which turn exceptions into a line on stderr,
 * while EndRequested passes through as the signal that the program is ending. Ending only asks the
 * loops to quit; each runModal then wakes in turn and throws EndRequested again, until a dispatch
 * stops it. Message boxes and screen measures come from Qt unless presenter_ or screen_ is set.
 */
#include "ui/Runtime.h"

#include "core/shell/Fault.h"
#include "ui/AppObjects.h"
#include "ui/Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <exception>

namespace ui {
namespace {

class QtScreenInfo final : public ScreenInfo {
public:
    QSize pixels() const override {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().size() : QSize(1024, 768);
    }
    double logicalDpiX() const override {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->logicalDotsPerInchX() : 96.0;
    }
    double logicalDpiY() const override {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->logicalDotsPerInchY() : 96.0;
    }
};

class QtMessageBoxPresenter final : public MessageBoxPresenter {
public:
    int present(const QString& text, int style, const QString& title) override {
        QMessageBox box;
        box.setWindowTitle(title);
        box.setText(text);
        // The icon sits in bits 4 to 6 of the style and the button set in bits 0 to 2, so 0x24
        // splits into icon 0x20 and buttons 4.
        switch (style & 0x70) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        if (style & vbSystemModal) box.setWindowFlag(Qt::WindowStaysOnTopHint);
        QPushButton* first = nullptr;
        auto add = [&](const QString& caption, int result) {
            QPushButton* b = box.addButton(caption, QMessageBox::AcceptRole);
            // All buttons share one role, so the answer travels on the button itself.
            b->setProperty("kestrovaResult", result);
            if (!first) first = b;
            return b;
        };
        switch (style & 0x7) {
        case vbYesNoCancel: {
            add(QStringLiteral("&Yes"), vbYes);
            add(QStringLiteral("&No"), vbNo);
            box.setEscapeButton(add(QStringLiteral("Cancel"), vbCancel));
            break;
        }
        case vbYesNo:
            // A Yes/No box has no answer for Escape: it must be answered.
            add(QStringLiteral("&Yes"), vbYes);
            add(QStringLiteral("&No"), vbNo);
            break;
        default:
            box.setEscapeButton(add(QStringLiteral("OK"), vbOK));
            break;
        }
        box.setDefaultButton(first);
        // A Yes/No box closed without an answer is shown again.
        while (true) {
            box.exec();
            if (auto* clicked = box.clickedButton()) {
                const QVariant result = clicked->property("kestrovaResult");
                if (result.isValid()) return result.toInt();
            }
            // Closed without a button: only boxes with an escape answer may end that way.
            if (QAbstractButton* escape = box.escapeButton())
                return escape->property("kestrovaResult").toInt();
            // Ends the repeating once the program is ending. MsgBox throws right after, so its
            // caller never sees this vbNo.
            if (Runtime::instance().ended()) return vbNo;
        }
    }
};

} // namespace

Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() = default;

void Runtime::formLoaded(Form* form) {
    // A form is listed once however often it reports itself, so ending destroys it once.
    if (std::find(loaded_.begin(), loaded_.end(), form) == loaded_.end()) loaded_.push_back(form);
}

void Runtime::formUnloaded(Form* form) {
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), form), loaded_.end());
    // Wakes the runModal call that shows this form, if there is one, so its caller can go on.
    leaveModal(*form);
    if (loaded_.empty()) lastFormUnloaded();
}

void Runtime::lastFormUnloaded() {
    exitRequested_ = true;
    quitAllLoops();
    if (!testMode_) QCoreApplication::exit(0);
}

// Does not return: the throw unwinds the running handler. A second call skips the teardown and
// only throws.
void Runtime::endNow() {
    if (!ended_) {
        ended_ = true;
        exitRequested_ = true;
        // Runs over a copy, so a form that leaves loaded_ while being destroyed does not disturb
        // the loop.
        const auto forms = loaded_;
        for (Form* form : forms)
            form->destroyWithoutHandlers();
        loaded_.clear();
        quitAllLoops();
        if (!testMode_) QCoreApplication::exit(0);
    }
    throw EndRequested{};
}

void Runtime::quitAllLoops() {
    for (auto& frame : modal_)
        if (frame.loop) frame.loop->quit();
}

// The outermost guard for a handler: neither a fault nor EndRequested gets past it into the event
// loop that called it.
void Runtime::dispatch(const std::function<void()>& handler, const char* where) {
    try {
        if (const auto fault = trapFaults(handler)) report(where, *fault);
    } catch (const EndRequested&) {
        // Every loop has been told to end; nothing more runs in this handler.
    }
}

// Lets EndRequested through, unlike dispatch, so the code that raised the event is unwound as
// well. After the end no handler is started.
void Runtime::raise(const std::function<void()>& handler, const char* where) {
    if (ended_) throw EndRequested{};
    if (const auto fault = trapFaults(handler)) report(where, *fault);
}

void Runtime::report(const char* where, const QString& fault) {
    ++faults_;
    std::fprintf(stderr, "kestrova: fault in %s: %s\n", where, qPrintable(fault));
    std::fflush(stderr);
}

std::optional<TrappedFault> trapNumberedFaults(const std::function<void()>& body) {
    try {
        body();
    } catch (const EndRequested&) {
        // Has to be caught before the catch-all below, which would otherwise report the end of the
        // program as a fault.
        throw;
    } catch (const kestrova::Fault& f) {
        return TrappedFault{QString::fromLocal8Bit(f.what()), f.number()};
    } catch (const std::exception& e) {
        return TrappedFault{QString::fromLocal8Bit(e.what()), kestrova::Fault::kOtherFault};
    } catch (...) {
        return TrappedFault{QStringLiteral("unknown fault"), kestrova::Fault::kOtherFault};
    }
    return std::nullopt;
}

std::optional<QString> trapFaults(const std::function<void()>& body) {
    if (auto fault = trapNumberedFaults(body)) return std::move(fault->text);
    return std::nullopt;
}

void Runtime::runModal(Form& form, QWidget* window) {
    QEventLoop loop;
    // The loop lives on this call's stack and modal_ keeps its address, so the entry is removed
    // below before returning.
    modal_.push_back({&form, &loop});
    if (modalHook_) {
        QPointer<QWidget> guard(window);
        // Fires once the loop below is running. The loop is its context, so the timer dies with
        // it, and the guard covers a window deleted in the meantime.
        QTimer::singleShot(0, &loop, [this, &form, guard] {
            if (guard && guard->isVisible() && modalHook_) dispatch([&] { modalHook_(form); }, "modal hook");
        });
    }
    loop.exec();
    modal_.erase(
        std::remove_if(modal_.begin(), modal_.end(), [&](const ModalFrame& f) { return f.loop == &loop; }),
        modal_.end());
    // Thrown only after the frame is gone, so the code that showed the form does not carry on
    // after the end.
    if (ended_) throw EndRequested{};
}

void Runtime::leaveModal(Form& form) {
    for (auto& frame : modal_)
        if (frame.form == &form && frame.loop) frame.loop->quit();
}

MessageBoxPresenter* Runtime::presenter() {
    static QtMessageBoxPresenter qtPresenter;
    return presenter_ ? presenter_ : &qtPresenter;
}

const ScreenInfo& Runtime::screenInfo() {
    static QtScreenInfo qtScreen;
    return screen_ ? *screen_ : qtScreen;
}

// Clears the end flags last, so the program can start again in the same process. The fault count
// and the display listeners stay.
void Runtime::reset() {
    const auto forms = loaded_;
    for (Form* form : forms)
        form->destroyWithoutHandlers();
    loaded_.clear();
    quitAllLoops();
    ended_ = false;
    exitRequested_ = false;
}

void Runtime::onDisplayChanged(std::function<void()> listener) {
    displayListeners_.push_back(std::move(listener));
    watchScreens();
}

void Runtime::watchScreens() {
    // Connects once. Without an application object the flag stays clear, so a later call can still
    // connect.
    if (screensWatched_ || !qApp) return;
    screensWatched_ = true;
    auto hook = [this](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, qApp, [this] { notifyDisplayChanged(); });
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, qApp,
                         [this] { notifyDisplayChanged(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        hook(screen);
    // A screen plugged in later needs its own connections. The lambda keeps a copy of hook, which
    // is gone when this function returns.
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [this, hook](QScreen* s) {
        hook(s);
        notifyDisplayChanged();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp, [this] { notifyDisplayChanged(); });
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, qApp, [this] { notifyDisplayChanged(); });
}

void Runtime::notifyDisplayChanged() {
    // Qt signals several times for one change; the listeners hear of it once.
    if (displayChangePending_) return;
    displayChangePending_ = true;
    QTimer::singleShot(0, qApp, [this] {
        // Cleared before the listeners run, so a change that arrives during them starts another
        // round.
        displayChangePending_ = false;
        for (auto& listener : displayListeners_)
            dispatch(listener, "display change");
    });
}

void DoEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int MsgBox(const QString& text, int style, const QString& title) {
    Runtime& runtime = Runtime::instance();
    if (runtime.ended()) throw EndRequested{};
    const int result = runtime.presenter()->present(text, style, title.isEmpty() ? App::Title() : title);
    // Checked again because the box runs its own event loop, in which the program may have ended.
    if (runtime.ended()) throw EndRequested{};
    return result;
}

} // namespace ui
