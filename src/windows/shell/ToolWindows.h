#pragma once
#include <QString>

// The windows the main window opens by key. Each returns false when no window has that key (yet).
// Shows the tool window behind a menu-tree key modally; returns when it closes.
bool showToolWindowModal(const QString& key);
// Shows a table window ("trig", "log") modeless, or brings it to the front when it is visible.
bool showTableWindow(const QString& key);
