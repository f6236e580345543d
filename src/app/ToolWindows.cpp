#include "shell/ToolWindows.h"

#include "circuits/frmParallel.h"
#include "circuits/frmSeries.h"
#include "diary/frmDiary.h"
#include "solvers/frmQuad.h"
#include "tables/frmLog.h"
#include "tables/frmTrig.h"
#include "ui/Form.h"

bool showToolWindowModal(const QString& key) {
    if (key == QLatin1String("quad")) {
        frmQuad->Show(ui::vbModal);
        return true;
    }
    if (key == QLatin1String("ress")) {
        frmSeries->Show(ui::vbModal);
        return true;
    }
    if (key == QLatin1String("resp")) {
        frmParallel->Show(ui::vbModal);
        return true;
    }
    if (key == QLatin1String("personaldiary")) {
        frmDiary->Show(ui::vbModal);
        return true;
    }
    return false;
}

namespace {
// Asking whether the window is visible loads it when it is not loaded.
template <class Handle> void showOrFocus(Handle& window) {
    if (window->Visible())
        window->ZOrder();
    else
        window->Show(ui::vbModeless);
}
} // namespace

bool showTableWindow(const QString& key) {
    if (key == QLatin1String("trig")) {
        showOrFocus(frmTrig);
        return true;
    }
    if (key == QLatin1String("log")) {
        showOrFocus(frmLog);
        return true;
    }
    return false;
}
