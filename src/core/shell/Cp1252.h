#pragma once
// The program's 8-bit code page is Windows-1252. Files are bytes; texts inside the program are
// QString. The five codes that Windows-1252 leaves undefined map to the C1 controls of the same
// value, so every byte 0..255 has exactly one character and the mapping round-trips.
#include <QByteArray>
#include <QString>

namespace kestrova {

// The code of a character in Windows-1252, or -1 when it has none.
int cp1252Code(QChar c);
// The character of a code 0..255.
QChar cp1252Char(int code);
// Characters without a code become "?"; *replaced (when given) tells whether any did.
QByteArray toCp1252(const QString& text, bool* replaced = nullptr);
QString fromCp1252(const QByteArray& bytes);
// The text with every character that has no code replaced by "?".
QString toCp1252Repertoire(const QString& text, bool* replaced = nullptr);

} // namespace kestrova
