/*
 * Matches a short key against four tool windows and shows the match modally. The result says only
 * whether the key was known, so false leaves the caller to handle it and no window has been shown.
 */
#include "shell/ToolWindows.h"

#include "circuits/frmParallel.h"
#include "circuits/frmSeries.h"
#include "diary/frmDiary.h"
#include "solvers/frmQuad.h"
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

bool showTableWindow(const QString& key) {
    (void)key;
    return false;
}
