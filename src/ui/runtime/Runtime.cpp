#include "ui/runtime/Runtime.h"

#include "core/shell/Fault.h"
#include "core/shell/Yield.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Form.h"
#include "ui/runtime/Waiting.h"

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
        // Over the window it speaks for, as one program window with it.
        setOpener(&box, openingWindow(), true);
        while (true) {
            box.exec();
            if (auto* clicked = box.clickedButton()) {
                const QVariant result = clicked->property("kestrovaResult");
                if (result.isValid()) return result.toInt();
            }
            // Closed without a button: only boxes with an escape answer may end that way.
            if (QAbstractButton* escape = box.escapeButton())
                return escape->property("kestrovaResult").toInt();
            if (Runtime::instance().ended()) return vbNo;
        }
    }
};

} // namespace

Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() {
    // The scrambler (an engine) yields through the runtime, so that its yields keep its promises.
    kestrova::setYieldHandler(&yieldToEvents);
}

void Runtime::formLoaded(Form* form) {
    if (std::find(loaded_.begin(), loaded_.end(), form) == loaded_.end()) loaded_.push_back(form);
}

void Runtime::formUnloaded(Form* form) {
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), form), loaded_.end());
    closes_.erase(std::remove_if(closes_.begin(), closes_.end(),
                                 [&](const RecordedClose& c) { return c.form == form; }),
                  closes_.end());
    leaveModal(*form);
    if (loaded_.empty()) lastFormUnloaded();
}

void Runtime::lastFormUnloaded() {
    exitRequested_ = true;
    quitAllLoops();
    if (!testMode_) QCoreApplication::exit(0);
}

void Runtime::endNow() {
    if (!ended_) {
        ended_ = true;
        exitRequested_ = true;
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
    for (auto& wait : waits_)
        if (wait.loop) wait.loop->quit();
}

void Runtime::dispatch(const std::function<void()>& handler, const char* where, Form* form) {
    ++running_;
    handlerForms_.push_back(form);
    raisedStack_.push_back(false);
    try {
        if (const auto fault = trapFaults(handler)) report(where, *fault);
    } catch (const EndRequested&) {
        // Every loop has been told to end; nothing more runs in this handler.
    } catch (const WaitStopped&) {
        // A waiting body reached outside its window's work; its close is carried out below.
    }
    try {
        if (const auto fault = trapFaults([this] { carryOutCloses(); })) report(where, *fault);
    } catch (const EndRequested&) {
    }
    raisedStack_.pop_back();
    handlerForms_.pop_back();
    --running_;
    settle();
}

void Runtime::raise(const std::function<void()>& handler, const char* where) {
    if (ended_) throw EndRequested{};
    raisedStack_.push_back(true);
    struct Pop {
        std::vector<bool>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{raisedStack_};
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
        throw;
    } catch (const WaitStopped&) {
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
    modal_.push_back({&form, &loop, running_});
    if (modalHook_) {
        QPointer<QWidget> guard(window);
        QTimer::singleShot(0, &loop, [this, &form, guard] {
            if (guard && guard->isVisible() && modalHook_) dispatch([&] { modalHook_(form); }, "modal hook");
        });
    }
    loop.exec();
    modal_.erase(
        std::remove_if(modal_.begin(), modal_.end(), [&](const ModalFrame& f) { return f.loop == &loop; }),
        modal_.end());
    settle();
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

void Runtime::reset() {
    const auto forms = loaded_;
    for (Form* form : forms)
        form->destroyWithoutHandlers();
    loaded_.clear();
    closes_.clear();
    quitAllLoops();
    ended_ = false;
    exitRequested_ = false;
    // Outside every handler the windows can go now.
    if (running_ == 0) sweep();
}

// ---- waiting and deferred destruction ----

void Runtime::retire(QWidget* window, Form* form) {
    if (!window) return;
    window->hide();
    retired_.push_back({window, form});
    armSweep();
}

bool Runtime::handlerOf(const Form* form) const {
    return std::find(handlerForms_.begin(), handlerForms_.end(), form) != handlerForms_.end() ||
           (form && waitsOn(*form));
}

void Runtime::armSweep() {
    if (sweepPosted_ || retired_.empty() || !qApp) return;
    sweepPosted_ = true;
    // A deferred deletion of our own: Qt delivers it from an event loop, never from inside the
    // focus or activation change that unloaded the window; tests flush it as they flush deleteLater.
    auto* token = new QObject;
    QObject::connect(token, &QObject::destroyed, qApp, [this] { sweep(); });
    token->deleteLater();
}

void Runtime::sweep() {
    sweepPosted_ = false;
    if (running_ > modalBase()) {
        // Delivered inside a handler's wait: the windows go when the outermost handler returns.
        sweepWanted_ = true;
        return;
    }
    std::vector<Retired> keep;
    std::vector<Retired> retired;
    retired.swap(retired_);
    for (Retired& r : retired) {
        if (!r.window) continue;
        if (handlerOf(r.form)) {
            keep.push_back(std::move(r)); // a handler of its window runs beneath the modal loop
            continue;
        }
        delete r.window.data();
    }
    retired_.insert(retired_.end(), std::make_move_iterator(keep.begin()),
                    std::make_move_iterator(keep.end()));
    if (!retired_.empty()) sweepWanted_ = true;
}

void Runtime::settle() {
    if (sweepWanted_ && running_ <= modalBase()) {
        sweepWanted_ = false;
        armSweep();
    }
}

bool Runtime::deferClose(Form& form, int unloadMode) {
    if (!waitsOn(form)) return false;
    if (!closeRecorded(form)) closes_.push_back({&form, unloadMode});
    // A paced body asleep on this window wakes to unwind now.
    for (WaitFrame& w : waits_)
        if (w.form == &form && w.paced && w.loop) w.loop->quit();
    return true;
}

bool Runtime::closeRecorded(const Form& form) const {
    return std::any_of(closes_.begin(), closes_.end(),
                       [&](const RecordedClose& c) { return c.form == &form; });
}

void Runtime::beginWait(Form* form, bool paced) {
    if (!form && !handlerForms_.empty()) form = handlerForms_.back();
    ++running_;
    waits_.push_back({form, paced, nullptr});
}

void Runtime::endWait() {
    if (waits_.empty()) return;
    waits_.pop_back();
    --running_;
    settle();
}

void Runtime::setWaitLoop(QEventLoop* loop) {
    if (!waits_.empty()) waits_.back().loop = loop;
}

bool Runtime::waitsOn(const Form& form) const {
    return std::any_of(waits_.begin(), waits_.end(), [&](const WaitFrame& w) { return w.form == &form; });
}

bool Runtime::pacedWaitOn(const Form& form) const {
    return std::any_of(waits_.begin(), waits_.end(),
                       [&](const WaitFrame& w) { return w.form == &form && w.paced; });
}

void Runtime::carryOutCloses() {
    for (std::size_t i = 0; i < closes_.size();) {
        Form* form = closes_[i].form;
        if (waitsOn(*form)) {
            ++i;
            continue;
        }
        const int mode = closes_[i].mode;
        closes_.erase(closes_.begin() + std::ptrdiff_t(i));
        if (form->isLoaded() && !ended_) form->Unload(UnloadMode(mode));
        i = 0; // the unload may have changed the list
    }
}

void Runtime::onDisplayChanged(std::function<void()> listener) {
    displayListeners_.push_back(std::move(listener));
    watchScreens();
}

void Runtime::watchScreens() {
    if (screensWatched_ || !qApp) return;
    screensWatched_ = true;
    auto hook = [this](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, qApp, [this] { notifyDisplayChanged(); });
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, qApp,
                         [this] { notifyDisplayChanged(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        hook(screen);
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
        displayChangePending_ = false;
        for (auto& listener : displayListeners_)
            dispatch(listener, "display change");
    });
}

int MsgBox(const QString& text, int style, const QString& title) {
    Runtime& runtime = Runtime::instance();
    if (runtime.ended()) throw EndRequested{};
    const int result = runtime.presenter()->present(text, style, title.isEmpty() ? App::Title() : title);
    if (runtime.ended()) throw EndRequested{};
    return result;
}

} // namespace ui
