#include "shell/ToolWindows.h"

#include "diary/frmDiary.h"
#include "ui/Form.h"

bool showToolWindowModal(const QString& key) {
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
