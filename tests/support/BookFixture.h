#pragma once
// Program folders for the window tests: lesson books written the way the program stores them, each
// line scrambled by itself.
#include "core/shell/Class1.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace fixture {

inline bool writeBook(const QString& path, const QList<QByteArray>& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) file.write("\r\n");
        file.write(Class1::ScrambleText(lines[i]));
    }
    return true;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A one-paragraph rich-text book whose text is split over several lines of the file.
inline QList<QByteArray> rtfBook(const QByteArray& text) {
    const qsizetype half = text.size() / 2;
    return {QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}"),
            QByteArray("\\f0\\fs24 ") + text.left(half), text.mid(half) + QByteArray("\\par}")};
}

} // namespace fixture
