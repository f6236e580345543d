#pragma once
// Paths are built with "/". File names the program looks up are matched without regard to letter
// case, as the file system the books were written for did.
#include <QString>
#include <QStringList>

namespace kestrova {

// The existing file or folder whose path equals `path` ignoring letter case, component by
// component (an exact match wins); the path unchanged when nothing matches.
QString resolvePathIgnoringCase(const QString& path);

// The entries of a folder, sorted by name ignoring case (then exactly), so listings are the same
// on every machine.
QStringList sortedSubfolders(const QString& folder);
QStringList sortedFiles(const QString& folder);

} // namespace kestrova
