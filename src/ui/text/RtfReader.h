#pragma once
// A small reader for the rich text of the lesson books: fonts, colours, bold, italic, underline,
// sizes, super- and subscript, paragraphs with alignment and indents, Windows-1252 and Unicode
// characters. Tables, pictures and the rest of the format are skipped. It builds a QTextDocument and
// never fails: malformed input (unbalanced braces, truncated files, binary noise) gives whatever text
// could be read.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace ui {

// True when the content, after leading white space, starts with "{\rtf".
bool isRtf(const QByteArray& content);
bool isRtf(const QString& content);

// Replaces the document's content with the rich text. Bytes are Windows-1252. Indents and spacing
// are given in twips; twipsPerPixel 0 takes the primary screen's (15 when there is no screen).
void readRtf(QTextDocument& doc, const QByteArray& rtf, double twipsPerPixel = 0);
void readRtf(QTextDocument& doc, const QString& rtf, double twipsPerPixel = 0);

// What the reader pane does with a book's content: rich text when it is RTF, else plain text.
void setRichOrPlainText(QTextDocument& doc, const QByteArray& content, double twipsPerPixel = 0);
void setRichOrPlainText(QTextDocument& doc, const QString& content, double twipsPerPixel = 0);

} // namespace ui
