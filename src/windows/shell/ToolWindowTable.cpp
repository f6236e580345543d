#include "windows/shell/ToolWindows.h"

namespace {
ToolWindowOpeners& openers() {
    static ToolWindowOpeners theOpeners;
    return theOpeners;
}
} // namespace

void setToolWindowOpeners(ToolWindowOpeners given) {
    openers() = std::move(given);
}

bool showToolWindowModal(const QString& key) {
    return openers().showModal && openers().showModal(key);
}

bool showTableWindow(const QString& key) {
    return openers().showTable && openers().showTable(key);
}
