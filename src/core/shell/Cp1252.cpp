/*
 * Converts between Unicode text and single-byte codes, character by character. Both directions
 * share one table for 0x80 to 0x9F, the only range where code and Unicode value can differ.
 */
#include "core/shell/Cp1252.h"

namespace kestrova {
namespace {
// Unicode of the codes 0x80..0x9F; 0 marks the undefined ones, which stay C1 controls.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

int cp1252Code(QChar c) {
    const char16_t u = c.unicode();
    // Must come before the search: U+0000 would otherwise equal the table's 0 marker and get code
    // 0x81.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u) return 0x80 + i;
        // U+0081 is its own code because entry 1 is 0, while U+0080 gets -1 because 0x80 belongs
        // to the euro sign.
        if (kHigh[i] == 0 && u == 0x80 + i) return u;
    }
    return -1;
}

QChar cp1252Char(int code) {
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0 && kHigh[code - 0x80] != 0) return QChar(kHigh[code - 0x80]);
    return QChar(char16_t(code));
}

QByteArray toCp1252(const QString& text, bool* replaced) {
    QByteArray out;
    out.reserve(text.size());
    bool any = false;
    // Works on UTF-16 units, so a character stored as a surrogate pair becomes two question marks.
    for (QChar c : text) {
        int code = cp1252Code(c);
        if (code < 0) {
            code = '?';
            any = true;
        }
        out.append(char(code));
    }
    if (replaced) *replaced = any;
    return out;
}

QString fromCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(cp1252Char(static_cast<unsigned char>(b)));
    return out;
}

QString toCp1252Repertoire(const QString& text, bool* replaced) {
    return fromCp1252(toCp1252(text, replaced));
}

} // namespace kestrova
