#pragma once

// Hands the main window the openers of every tool window, by menu-tree and toolbar key.
void registerToolWindows();
