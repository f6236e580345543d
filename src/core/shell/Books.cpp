/*
 * Loads a scrambled lesson book into one run of plain bytes, and picks the chapter number out of a
 * text. readLessonBook checks and reads the file, cuts it with splitBookLines and passes the lines
 * to joinBookLines. The cut must come before the unscrambling, whose key depends on the position
 * within a line.
 */
#include "core/shell/Books.h"

#include "core/shell/Class1.h"
#include "core/shell/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace kestrova {
namespace {
// A book is a few kilobytes; refusing anything absurdly large keeps a stray file in the book folder
// from exhausting memory.
constexpr qint64 kLargestBook = 256 * 1024 * 1024;
} // namespace

QList<QByteArray> splitBookLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] != '\r') continue;
        lines.append(bytes.mid(start, i - start));
        // Steps over the line feed of a pair so that it does not open the next line: "a\r\n\r\nb"
        // gives "a", "" and "b".
        if (i + 1 < n && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Bytes that finish with a line end add no empty last line.
    if (start < n) lines.append(bytes.mid(start));
    return lines;
}

QByteArray joinBookLines(const QList<QByteArray>& scrambledLines, BookJoin join) {
    QByteArray content;
    for (const QByteArray& line : scrambledLines) {
        if (join == BookJoin::CrLfBefore) content.append("\r\n");
        content.append(Class1::UnscrambleText(line));
    }
    return content;
}

std::optional<QByteArray> readLessonBook(const QString& path, BookJoin join, QString* error) {
    const QString resolved = resolvePathIgnoringCase(path);
    auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        if (error) *error = why;
        return std::nullopt;
    };
    const QFileInfo info(resolved);
    if (!info.exists()) return fail(QStringLiteral("no such file: ") + path);
    if (!info.isFile()) return fail(QStringLiteral("not a file: ") + path);
    if (info.size() > kLargestBook) return fail(QStringLiteral("file too large: ") + path);
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString() + QStringLiteral(": ") + path);
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got when reading fails, so this check tells a broken read from a
    // short or empty book.
    if (file.error() != QFileDevice::NoError) return fail(file.errorString() + QStringLiteral(": ") + path);
    if (error) error->clear();
    return joinBookLines(splitBookLines(bytes), join);
}

} // namespace kestrova

namespace Class1 {

// Takes the first digit and whatever character follows it: "Unit 123" gives "12", "7. Sets" gives
// "7.". Without a digit the result is a null string.
QString ChapterNumber(const QString& s) {
    for (qsizetype p = 0; p < s.size(); ++p)
        if (s[p] >= u'0' && s[p] <= u'9') return s.mid(p, 2);
    return QString();
}

} // namespace Class1
