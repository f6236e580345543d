#pragma once
// The about box's way to the system's information viewer. The original looked the viewer up in two
// values of the system's settings store and started it; here a read-only lookup answers with the
// same two-step shape, and the launcher starts a program directly (never through a shell).
#include <QString>

namespace kestrova {

class SystemInfoLocator {
public:
    virtual ~SystemInfoLocator() = default;
    // Reads the value `valueName` of `keyName`; false when there is no such value. Reads only.
    virtual bool value(const QString& keyName, const QString& valueName, QString& result) const = 0;
};

// This platform's answers: "SOFTWARE\Microsoft\Shared Tools\MSINFO" / "PATH" names the first
// system-information viewer found on PATH from a short fixed list; the second lookup has no
// counterpart here and always fails.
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
