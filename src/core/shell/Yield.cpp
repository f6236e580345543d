#include "core/shell/Yield.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace kestrova {
namespace {
// Without a window runtime (tools, engine tests) the pending events are handed over plainly; the
// student's input waits, so that a click cannot change what is being written.
void handOver() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

YieldHandler& handler() {
    static YieldHandler h = &handOver;
    return h;
}
} // namespace

void setYieldHandler(YieldHandler h) {
    handler() = h ? h : &handOver;
}

void yieldToEvents() {
    handler()();
}

} // namespace kestrova
