#include "app/ToolWindows.h"

#include "windows/shell/ToolWindows.h"

#include "ui/runtime/Form.h"
#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"
#include "windows/diary/frmDiary.h"
#include "windows/plotting/frmGraph.h"
#include "windows/plotting/frmStats.h"
#include "windows/plotting/frmTricon.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmSimEq.h"
#include "windows/solvers/frmVariation.h"
#include "windows/tables/frmLog.h"
#include "windows/tables/frmTrig.h"

namespace {
bool showModal(const QString& key) {
    if (key == QLatin1String("quad")) {
        frmQuad->Show(ui::vbModal);
        return true;
    }
    if (key == QLatin1String("variation")) {
        frmVariation->Show(ui::vbModal);
        return true;
    }
    if (key == QLatin1String("simeq")) {
        frmSimEq->Show(ui::vbModal);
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
    if (key == QLatin1String("graph")) {
        frmGraph->Show(ui::vbModal);
        return true;
    }
    if (key == QLatin1String("stats")) {
        frmStats->Show(ui::vbModal);
        return true;
    }
    if (key == QLatin1String("tricon")) {
        frmTricon->Show(ui::vbModal);
        return true;
    }
    if (key == QLatin1String("personaldiary")) {
        frmDiary->Show(ui::vbModal);
        return true;
    }
    return false;
}

// Asking whether the window is visible loads it when it is not loaded.
template <class Handle> void showOrFocus(Handle& window) {
    if (window->Visible())
        window->ZOrder();
    else
        window->Show(ui::vbModeless);
}

bool showTable(const QString& key) {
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
} // namespace

void registerToolWindows() {
    setToolWindowOpeners({showModal, showTable});
}
