#include "core/tables/TableLookup.h"

#include "core/shell/Fault.h"
#include "core/shell/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tables {

using kestrova::bareText;
using kestrova::readLeading;
using kestrova::roundTo;
using kestrova::signedText;
using kestrova::trimBlanks;

const QString kLogNotPositive = QStringLiteral(
    "Sorry, Log function is not defined for negative values. Please enter positive numbers only.");
const QString kTooLarge = QStringLiteral("Sorry, the number you have given is too large to be processed.");
const QString kTooSmall = QStringLiteral("Sorry, the number you have given is too small to be processed.");

namespace {

QString digitsText(long long n) {
    char out[24];
    const auto end = std::to_chars(out, out + sizeof out, n).ptr;
    return QString::fromLatin1(out, qsizetype(end - out));
}

// The signed text of a row or column without its blank, for the sentences that say a lookup is
// not in the table ("row 5", "row -5").
QString plainText(double x) {
    return trimBlanks(signedText(x));
}

bool wholeIn(double x, int first, int last) {
    return x == std::floor(x) && x >= first && x <= last;
}

// "0" before a text that starts with the point, "-0" for a negative one: ".5" -> "0.5".
QString withLeadingZero(const QString& text) {
    if (text.startsWith(QLatin1Char('.'))) return QLatin1Char('0') + text;
    if (text.startsWith(QLatin1String("-."))) return QLatin1String("-0") + text.mid(1);
    return text;
}

} // namespace

// ---- cell texts ----

QString twoDigitText(int i) {
    const QString text = bareText(std::int32_t(i));
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

QString logCellText(float mantissa) {
    const float rounded = roundTo(mantissa, 4);
    // Straight from the whole number of ten-thousandths: the same text as the signed text of the
    // rounded single with its blank dropped, a 0 in front and zeros after, for 9,000 cells a switch.
    const double units = std::round(double(rounded) * 10000);
    if (units >= 0 && units < 100000) {
        const int n = int(units);
        char out[6] = {char('0' + n / 10000),     '.',
                       char('0' + n / 1000 % 10), char('0' + n / 100 % 10),
                       char('0' + n / 10 % 10),   char('0' + n % 10)};
        return QString::fromLatin1(out, 6);
    }
    return bareText(rounded);
}

QString antilogCellText(float value) {
    if (value == std::floor(value) && value >= 0 && value < 1e7f) return digitsText((long long)value);
    return bareText(value);
}

QString antilogRowLabel(int i) {
    const QString text = bareText(std::int32_t(i));
    return (text.size() == 1 ? QLatin1String("0.0") : QLatin1String("0.")) + text;
}

QString minuteHeader(int minute) {
    return signedText(std::int32_t(minute)) + QLatin1Char('\'');
}

int searchKey(int KeyAscii, const QString& text) {
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digit && KeyAscii != '.' && KeyAscii != 8) return 0;
    if (KeyAscii == '.' && text.contains(QLatin1Char('.'))) return 0;
    return KeyAscii;
}

// ---- log window ----

Lookup lookUpLog(const QString& typed) {
    Lookup found;
    const double n = readLeading(typed);
    if (n <= 0) {
        found.refusal = kLogNotPositive;
        return found;
    }
    const double lg = std::log(n) / std::log(10.0);
    const double lg4 = roundTo(lg, 4);

    // The number's first four digits name the table's row and column.
    QString digits = typed;
    if (const qsizetype point = digits.indexOf(QLatin1Char('.')); point >= 0) digits.remove(point, 1);
    if (digits.size() > 4) {
        const double v = roundTo(readLeading(digits) / std::pow(10.0, double(digits.size())), 4);
        digits = signedText(v).mid(2);
    }
    // Short texts, and the rounded ones whose signed text dropped its trailing zeros ("2.0000"
    // gives " .2"), get their zeros back: "2" and "20000" both name row 20, column 0.
    while (digits.size() < 4)
        digits.append(QLatin1Char('0'));
    const double row = readLeading(digits.left(2));
    const double column = readLeading(digits.mid(2, 2));

    const QString head = QStringLiteral("The log of ") + typed + QStringLiteral(" is ") + signedText(lg) +
                         QStringLiteral(" but it is rounded to ") + signedText(lg4);
    if (wholeIn(row, 10, 99) && wholeIn(column, 0, 99)) {
        found.result = head + QStringLiteral(".  You will find the log in row ") + signedText(row) +
                       QStringLiteral(" and coloumn ") + signedText(column) +
                       QStringLiteral(" in the table given below.");
        found.gridRow = int(row) - 9;
        found.gridCol = int(column) + 1;
    } else {
        found.result =
            head +
            QStringLiteral(".  You will not find the log in the table given below, which has no row ") +
            plainText(row) + QStringLiteral(" and column ") + plainText(column) + QLatin1Char('.');
    }
    return found;
}

Lookup lookUpAntilog(const QString& typed) {
    Lookup found;
    const QString s = trimBlanks(typed);
    if (kestrova::wholePart(readLeading(s)) > 10) {
        found.refusal = kTooLarge;
        return found;
    }
    double exact = 0, rounded = 0, fraction = 0;
    if (const qsizetype point = s.indexOf(QLatin1Char('.')); point >= 0) {
        const double before = readLeading(s.left(point));
        std::int16_t characteristic = 0;
        try {
            characteristic = kestrova::toInt16(before);
        } catch (const kestrova::Fault&) {
            // Only a pasted text gets here: a whole part below the 16-bit range.
            found.refusal = before < 0 ? kTooSmall : kTooLarge;
            return found;
        }
        fraction = readLeading(s.mid(point));
        const double power = std::pow(10.0, fraction);
        const double scale = std::pow(10.0, double(characteristic));
        exact = power * scale;
        rounded = std::isfinite(power) ? roundTo(power, 3) * scale : power;
    } else {
        exact = rounded = std::pow(10.0, readLeading(s));
    }
    if (!std::isfinite(exact) || !std::isfinite(rounded)) {
        // A pasted exponent in the fraction (".9e999"): no number to show.
        found.refusal = kTooLarge;
        return found;
    }

    // The fraction's first two decimals name the row, the next two the column.
    const QString t = signedText(roundTo(fraction, 4));
    const QString rowText = t.mid(1, 3);
    QString columnText = t.mid(4);
    if (columnText.isEmpty()) {
        columnText = QStringLiteral("0");
    } else if (columnText.size() == 1) {
        // The signed text drops a trailing zero: ".301" is column 10, not 01.
        columnText.append(QLatin1Char('0'));
    }

    const double rowValue = readLeading(rowText);
    const double rowIndex = std::round(rowValue * 100);
    const bool rowFound =
        rowIndex >= 0 && rowIndex <= 99 && readLeading(antilogRowLabel(int(rowIndex))) == rowValue;
    const QString heading = columnText.size() == 1 ? QLatin1Char('0') + columnText : columnText;
    auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const bool columnFound = heading.size() == 2 && digit(heading.at(0)) && digit(heading.at(1));

    const QString head = QStringLiteral("The antilog of ") + typed + QStringLiteral(" is ") +
                         signedText(exact) + QStringLiteral(" and it is rounded to ") + signedText(rounded);
    if (rowFound && columnFound) {
        found.result = head + QStringLiteral(". You will find the antilog in row ") + rowText +
                       QStringLiteral(" and coloumn ") + columnText +
                       QStringLiteral(" in the table given below.");
        found.gridRow = int(rowIndex) + 1;
        found.gridCol = (heading.at(0).unicode() - '0') * 10 + (heading.at(1).unicode() - '0') + 1;
    } else {
        found.result =
            head +
            QStringLiteral(". You will not find the antilog in the table given below, which has no row ") +
            rowText + QStringLiteral(" and column ") + columnText + QLatin1Char('.');
    }
    return found;
}

// ---- ratio window ----

QString lookUpRatio(int listIndex, const QString& typed) {
    static const char* const names[] = {"Sin(", "Cos(", "Tan(", "Cot(", "Sec(", "Cosec("};
    if (listIndex < 0 || listIndex > 5) return {};
    const QString name = QString::fromLatin1(names[listIndex]);
    const double a = readLeading(trimBlanks(typed));
    const double t = a * (3.14159265358979 / 180);

    double base = 0; // the function of t, or the one whose reciprocal the ratio is
    switch (listIndex) {
    case 0:
        base = std::sin(t);
        break;
    case 1:
        base = std::cos(t);
        break;
    case 2:
        base = std::tan(t);
        break;
    case 3:
        base = std::tan(t);
        break;
    case 4:
        base = std::cos(t);
        break;
    default:
        base = std::sin(t);
        break;
    }
    const bool reciprocal = listIndex >= 3;
    const bool undefined = reciprocal && base == 0;
    const double value = reciprocal && !undefined ? 1 / base : base;

    static const QString notInTable = QStringLiteral(
        " You will not find this value in the table because the table is limited to angles less than 90.");
    static const QString belowTable = QStringLiteral(" You will not find this value in the table because the "
                                                     "table is limited to angles from 0 to less than 90.");

    if (undefined) {
        QString text = QStringLiteral("The value for ") + name + typed + QStringLiteral(") is not defined.");
        if (a >= 90)
            text += notInTable;
        else if (a < 0)
            text += belowTable;
        return text;
    }
    if (!std::isfinite(value)) {
        // The reciprocal of a pasted angle so small that its sine is below the double range.
        return QStringLiteral("The value for ") + name + typed +
               QStringLiteral(") is too large to be shown.");
    }
    const QString exact = withLeadingZero(trimBlanks(signedText(value)));
    const QString rounded = withLeadingZero(trimBlanks(signedText(roundTo(value, 4))));
    const QString head = name + typed + QStringLiteral(")=") + exact +
                         QStringLiteral(" but is is rounded to ") + rounded + QLatin1Char('.');
    if (a >= 90) return head + notInTable;
    // Degrees and minutes only for the angles the table holds: a pasted "-1e300" has no 32-bit degree.
    if (a < 0) return head + belowTable;
    std::int32_t deg = std::int32_t(std::floor(a));
    std::int32_t min = kestrova::toInt32((a - deg) * 60);
    // Minutes that round up to 60 belong to the next degree: the table has no column 60.
    if (min == 60) {
        ++deg;
        min = 0;
    }
    if (deg >= 90) return head + notInTable;
    return head + QStringLiteral(" You will find the value in the row ") + bareText(deg) +
           QStringLiteral(" and coloumn ") + bareText(min) + QStringLiteral("'.");
}

} // namespace tables
