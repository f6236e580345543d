#pragma once
#include <QString>

#include <functional>

// The main window opens the tool windows by key without knowing them: the program's entry, which
// knows every window, hands in the openers. Each opener returns false when no window has that key.
struct ToolWindowOpeners {
    // Shows the tool window behind a menu-tree key modally; returns when it closes.
    std::function<bool(const QString& key)> showModal;
    // Shows a table window ("trig", "log") modeless, or brings it to the front when it is visible.
    std::function<bool(const QString& key)> showTable;
};
void setToolWindowOpeners(ToolWindowOpeners openers);

bool showToolWindowModal(const QString& key);
bool showTableWindow(const QString& key);
