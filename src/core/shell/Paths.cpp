/*
 * Finds files and folders whose names were written in another letter case, and lists folders in a
 * fixed order. resolvePathIgnoringCase walks a path from left to right and lets matchEntry look up
 * the real names. matchEntry and the two public listings share sortedEntries, so a choice between
 * near-equal names follows the order callers see.
 */
#include "core/shell/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kestrova {

namespace {

bool byNameIgnoringCase(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Names equal but for case fall back to the exact comparison; otherwise "A" and "a" would tie
    // and could come out in either order.
    return c != 0 ? c < 0 : a < b;
}

QStringList sortedEntries(const QString& folder, QDir::Filters filters) {
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end(), byNameIgnoringCase);
    return names;
}

// The entry of `folder` named `name`: the exact name when it exists, else the first name that
// differs only in letter case (in sorted order, so the choice is the same on every machine).
QString matchEntry(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return name;
    const QStringList names = sortedEntries(folder, QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& candidate : names)
        if (QString::compare(candidate, name, Qt::CaseInsensitive) == 0) return candidate;
    return QString();
}

} // namespace

QString resolvePathIgnoringCase(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const bool trailingSlash = path.endsWith(QLatin1Char('/'));
    // Skipping empty parts turns "a//b" into "a/b" but also loses the slashes at both ends, so
    // those are noted first and put back.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        QString name = part;
        if (part != QLatin1String(".") && part != QLatin1String("..")) {
            name = matchEntry(resolved.isEmpty() ? QStringLiteral(".") : resolved, part);
            // One part without a match gives back the caller's path, not a half-corrected one.
            if (name.isEmpty()) return path;
        }
        if (!resolved.isEmpty() && !resolved.endsWith(QLatin1Char('/'))) resolved += QLatin1Char('/');
        resolved += name;
    }
    if (trailingSlash && !resolved.endsWith(QLatin1Char('/'))) resolved += QLatin1Char('/');
    return resolved;
}

QStringList sortedSubfolders(const QString& folder) {
    return sortedEntries(folder, QDir::Dirs);
}

QStringList sortedFiles(const QString& folder) {
    return sortedEntries(folder, QDir::Files);
}

} // namespace kestrova
