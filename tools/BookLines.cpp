/*
 * Cuts RTF source into pieces, splits text into lines and finds control codes. splitRtfSource()
 * tries positions through canBreakAt(), which looks back over the bytes for escapes and control
 * words. Its pieces joined together give the source back unchanged, while splitSourceLines() drops
 * the line endings.
 */
#include "BookLines.h"

namespace kestrova::booktool {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when the byte at i is preceded by an odd number of backslashes, so that it is escaped.
bool isEscaped(const QByteArray& s, qsizetype i) {
    // Two backslashes before a brace are an escaped backslash, so the brace is live; a third one
    // escapes it.
    qsizetype count = 0;
    while (i - count - 1 >= 0 && s[i - count - 1] == '\\')
        ++count;
    return count % 2 == 1;
}

// True when the bytes before b end with a control word (backslash, letters, optional parameter).
bool endsWithControlWord(const QByteArray& s, qsizetype b) {
    // Walks backwards: for \li-720 it passes the digits, the minus and the letters, then needs a
    // backslash that isn't itself escaped.
    qsizetype i = b;
    while (i > 0 && isDigit(s[i - 1]))
        --i;
    if (i > 0 && s[i - 1] == '-') --i;
    const qsizetype letterEnd = i;
    while (i > 0 && isLetter(s[i - 1]))
        --i;
    if (i == letterEnd || i == 0 || s[i - 1] != '\\') return false;
    return !isEscaped(s, i - 1);
}

bool canBreakAt(const QByteArray& s, qsizetype b) {
    if (b <= 0 || b >= s.size()) return false;
    if (s[b - 1] == ' ') return true;
    const char next = s[b];
    if (next != '\\' && next != '{' && next != '}') return false;
    return !isEscaped(s, b) && !endsWithControlWord(s, b);
}

} // namespace

// maxLength is a goal, not a hard limit. The last break within it wins; failing that, the first
// one beyond it, or else the whole rest. With a limit of 10 and the only break at 14, the piece
// has 14 bytes.
QList<QByteArray> splitRtfSource(const QByteArray& source, qsizetype maxLength) {
    QList<QByteArray> pieces;
    if (maxLength < 1) maxLength = 1;
    qsizetype start = 0;
    const qsizetype n = source.size();
    while (start < n) {
        qsizetype end = n;
        if (n - start > maxLength) {
            end = -1;
            for (qsizetype b = start + maxLength; b > start; --b)
                if (canBreakAt(source, b)) {
                    end = b;
                    break;
                }
            for (qsizetype b = start + maxLength + 1; end < 0 && b < n; ++b)
                if (canBreakAt(source, b)) end = b;
            if (end < 0) end = n;
        }
        pieces.append(source.mid(start, end - start));
        start = end;
    }
    return pieces;
}

QList<QByteArray> splitSourceLines(const QByteArray& source) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (source[i] != '\r' && source[i] != '\n') continue;
        lines.append(source.mid(start, i - start));
        // Steps over the line feed so that a CR LF pair ends one line, not two.
        if (source[i] == '\r' && i + 1 < n && source[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text ending in a line break gets no extra empty line, but empty lines in between are kept.
    if (start < n) lines.append(source.mid(start));
    return lines;
}

qsizetype firstUnsafeCode(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Tab, line feed and carriage return (9, 10, 13) lie below this range; -1 means no byte
        // fell in it.
        if (c >= 14 && c <= 31) return i;
    }
    return -1;
}

} // namespace kestrova::booktool
