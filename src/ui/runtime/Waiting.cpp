#include "ui/runtime/Waiting.h"

#include "ui/runtime/Form.h"
#include "ui/runtime/Runtime.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {
double& scale() {
    static double s = 1;
    return s;
}
// A schedule that has fallen this far behind (slow painting, a covered window) starts again from
// now rather than racing to catch up.
constexpr double kMaxLag = 0.1;

// Opens a waiting frame for as long as the body runs, whatever way it ends.
class WaitFrame {
public:
    WaitFrame(Form* form, bool paced) { Runtime::instance().beginWait(form, paced); }
    ~WaitFrame() { Runtime::instance().endWait(); }
    WaitFrame(const WaitFrame&) = delete;
    WaitFrame& operator=(const WaitFrame&) = delete;
};
} // namespace

void Wait::setTimeScale(double s) {
    scale() = std::isfinite(s) && s > 0 ? s : 0;
}
double Wait::timeScale() {
    return scale();
}

void Wait::run(Form& form, const std::function<void(Wait&)>& body) {
    Runtime& runtime = Runtime::instance();
    if (runtime.pacedWaitOn(form)) return;
    if (runtime.ended()) throw EndRequested{};
    {
        Wait wait(form);
        wait.clock_.start();
        const WaitFrame frame(&form, true);
        try {
            body(wait);
        } catch (const WaitStopped&) {
            // Unwound for a close; its scope guards have cleaned up.
        }
    }
    runtime.carryOutCloses();
}

void Wait::stopIfAsked() const {
    Runtime& runtime = Runtime::instance();
    if (runtime.ended()) throw EndRequested{};
    if (runtime.closeRecorded(form_) || !form_.isLoaded()) throw WaitStopped{};
}

void Wait::pause(double seconds) {
    stopIfAsked();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    stopIfAsked();
    const double wait = std::isfinite(seconds) && seconds > 0 ? seconds * scale() : 0;
    if (wait == 0) return;
    const double now = double(clock_.nsecsElapsed()) * 1e-9;
    due_ = std::max(due_, now - kMaxLag) + wait;
    const double ahead = due_ - now;
    if (ahead < 1e-3) return;
    QEventLoop loop;
    QTimer::singleShot(int(std::min(ahead * 1e3, 3.6e6)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    Runtime::instance().setWaitLoop(&loop);
    loop.exec();
    Runtime::instance().setWaitLoop(nullptr);
    stopIfAsked();
}

void yieldToEvents() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    const WaitFrame frame(nullptr, false);
    // The student's input waits: a click in the middle of a save must not change what is written.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace ui
