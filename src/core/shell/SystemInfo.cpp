#include "core/shell/SystemInfo.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kestrova {

bool PathSystemInfoLocator::value(const QString& keyName, const QString& valueName, QString& result) const {
    if (keyName.compare(QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), Qt::CaseInsensitive) !=
            0 ||
        valueName.compare(QLatin1String("PATH"), Qt::CaseInsensitive) != 0)
        return false;
    for (const char* viewer : {"hardinfo", "gnome-system-monitor", "kinfocenter", "mate-system-monitor"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(viewer));
        if (!found.isEmpty()) {
            result = found;
            return true;
        }
    }
    return false;
}

bool DetachedProcessLauncher::start(const QString& program) {
    // The path is the program itself: no shell sees it, so blanks or shell characters in it cannot
    // start anything else.
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable()) return false;
    return QProcess::startDetached(info.absoluteFilePath(), {});
}

} // namespace kestrova
