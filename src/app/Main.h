#pragma once

namespace Class1 {
// The program's start: splash, tables, single-instance and display checks, then the main window.
void Main();
} // namespace Class1
