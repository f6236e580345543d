#include "windows/shell/ToolWindowTable.h"

namespace {
std::span<const ToolWindow>& table() {
    static std::span<const ToolWindow> theTable;
    return theTable;
}
} // namespace

void setToolWindowTable(std::span<const ToolWindow> given) {
    table() = given;
}

std::span<const ToolWindow> toolWindowTable() {
    return table();
}

bool openToolWindow(const QString& key, ToolWindowOpening from) {
    for (const ToolWindow& row : table()) {
        if (row.key != key || row.opening != from) continue;
        ui::Form& window = row.form();
        // Loaded first, as touching it through its handle does: a table window is asked whether
        // it is visible, and asking loads it.
        window.Load();
        if (from == ToolWindowOpening::ModalFromTree)
            window.Show(ui::vbModal);
        else if (window.Visible())
            window.ZOrder();
        else
            window.Show(ui::vbModeless);
        return true;
    }
    return false;
}
