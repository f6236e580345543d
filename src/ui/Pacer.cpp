#include "ui/Pacer.h"

#include "ui/Runtime.h"

#include <QEventLoop>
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
} // namespace

void Pacer::setTimeScale(double s) {
    scale() = std::isfinite(s) && s > 0 ? s : 0;
}
double Pacer::timeScale() {
    return scale();
}

void Pacer::start() {
    clock_.start();
    due_ = 0;
}

void Pacer::pause(double seconds) {
    if (!clock_.isValid()) start();
    DoEvents();
    const double wait = std::isfinite(seconds) && seconds > 0 ? seconds * scale() : 0;
    if (wait == 0) return;
    const double now = double(clock_.nsecsElapsed()) * 1e-9;
    due_ = std::max(due_, now - kMaxLag) + wait;
    const double ahead = due_ - now;
    if (ahead < 1e-3) return;
    QEventLoop loop;
    QTimer::singleShot(int(std::min(ahead * 1e3, 3.6e6)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace ui
