#pragma once
// Lesson-book files: text lines, each scrambled by itself, that unscramble to rich text. The start
// book, the start page, the chapters of the book collection and the credits all have this form.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrova {

// How the unscrambled lines are put together: a lesson book joins them with nothing; the credits
// put a carriage return and line feed before every line, the first one too.
enum class BookJoin { Nothing, CrLfBefore };

// The lines of a file's bytes: each ends at CR LF or at a lone CR; the last needs no line end.
// A line feed that follows no carriage return stays inside its line.
QList<QByteArray> splitBookLines(const QByteArray& bytes);

// Unscrambles every line and joins them by the rule.
QByteArray joinBookLines(const QList<QByteArray>& scrambledLines, BookJoin join);

// Reads the lesson book at `path` (its name matched without regard to letter case) and gives its
// content, 8-bit codes of Windows-1252; an empty file gives empty content. Nothing when the file is
// missing or cannot be read; *error (when given) then says why, for diagnostics.
std::optional<QByteArray> readLessonBook(const QString& path, BookJoin join, QString* error = nullptr);

} // namespace kestrova
