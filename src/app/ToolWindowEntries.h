#pragma once
#include "windows/shell/ToolWindowTable.h"

#include <span>

// Every tool window of the program, by menu-tree and toolbar key, in the tree's order and then the
// toolbar's.
std::span<const ToolWindow> toolWindowEntries();

// Hands the main window the table of tool windows.
void registerToolWindows();
