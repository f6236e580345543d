#pragma once
// Every window of the program, for the checks that run over all of them (the robustness driver,
// the soak benchmark). A new window adds its row in AllWindows.cpp, a tool window its row in the
// program's table of tool windows (app/ToolWindowEntries.cpp).
#include "ui/runtime/Form.h"

#include <QString>
#include <functional>
#include <vector>

namespace testing {

struct WindowUnderTest {
    const char* name;
    std::function<ui::Form&()> form;
};

const std::vector<WindowUnderTest>& allWindows();

// What the windows need before the first of them loads, as the start-up gives it: the scramble
// key, the program-wide tables, `programFolder` as the program folder, no program started from the
// about box. Call once, after the application object exists.
void prepareAllWindows(const QString& programFolder);

} // namespace testing
