#pragma once
// The about box's way to a system-information viewer: a lookup that answers a key and value name
// with the viewer's path, and a launcher that starts that program directly (never through a shell).
// Tests put fakes of both in place.
#include <QString>

namespace kestrova {

class SystemInfoLocator {
public:
    virtual ~SystemInfoLocator() = default;
    // The value `valueName` of `keyName`; false when there is none. Changes nothing.
    virtual bool value(const QString& keyName, const QString& valueName, QString& result) const = 0;
};

// Answers "SOFTWARE\Microsoft\Shared Tools\MSINFO" / "PATH" with the first of hardinfo,
// gnome-system-monitor, kinfocenter and mate-system-monitor found on PATH; every other lookup,
// and that one when none is installed, fails.
class PathSystemInfoLocator : public SystemInfoLocator {
public:
    bool value(const QString& keyName, const QString& valueName, QString& result) const override;
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program without arguments and without waiting; false when it could not be started.
    virtual bool start(const QString& program) = 0;
};

class DetachedProcessLauncher : public ProcessLauncher {
public:
    bool start(const QString& program) override;
};

} // namespace kestrova
