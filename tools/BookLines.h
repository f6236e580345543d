#pragma once
// How the book tool cuts a source into the lines of a book file. The reader joins a book's lines with
// nothing between them, so the pieces must give back the source byte for byte.
#include <QByteArray>
#include <QList>

namespace kestrova::booktool {

// Pieces of an RTF source of at most about maxLength bytes each. A piece ends only after a blank or
// before an unescaped "\", "{" or "}", and never right after a control word, so a piece read by
// itself still ends where a token ends. A stretch without such a place stays whole.
QList<QByteArray> splitRtfSource(const QByteArray& source, qsizetype maxLength = 200);

// The lines of a text source, each without its line end (CR LF, CR or LF); the last needs none.
QList<QByteArray> splitSourceLines(const QByteArray& source);

// The offset of the first code 14..31 in bytes, or -1. Those codes are the only ones that scramble to
// a carriage return, which would end a line of the book file early.
qsizetype firstUnsafeCode(const QByteArray& bytes);

} // namespace kestrova::booktool
