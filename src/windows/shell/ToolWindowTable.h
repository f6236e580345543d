#pragma once
#include "ui/runtime/Form.h"

#include <QString>

#include <functional>
#include <span>

// The main window opens the tool windows by key without knowing them: the program's entry, which
// knows every window, hands in the table of them once.

// Where a tool window is opened from, and so how it shows.
enum class ToolWindowOpening {
    // A menu-tree node shows it modally; the click returns when it closes.
    ModalFromTree,
    // A toolbar button shows it modeless, or brings it to the front when it is visible.
    ModelessFromToolbar,
};

struct ToolWindow {
    QString key; // the menu-tree node's or toolbar button's key
    ToolWindowOpening opening;
    // The window's one object, not yet loaded; opening it loads it.
    std::function<ui::Form&()> form;
};

// The table lives as long as the program.
void setToolWindowTable(std::span<const ToolWindow> table);
std::span<const ToolWindow> toolWindowTable();

// Opens the tool window with that key as its row says, if it is opened from there; false when no
// tool window with that key is opened from there.
bool openToolWindow(const QString& key, ToolWindowOpening from);
