#include "shell/ToolWindows.h"

bool showToolWindowModal(const QString& key) {
    (void)key;
    return false;
}

bool showTableWindow(const QString& key) {
    (void)key;
    return false;
}
