#include "core/shell/NumberText.h"

#include "core/shell/Fault.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace kestrova {

namespace {

[[noreturn]] void overflow() {
    throw Fault(Fault::Kind::Overflow, "Overflow");
}
[[noreturn]] void typeMismatch() {
    throw Fault(Fault::Kind::TypeMismatch, "Type mismatch");
}

// A magnitude rounded to a number of significant digits: digits without trailing zeros, and the
// decimal exponent of the first one (value = d.ddd x 10^exponent).
struct Digits {
    char digit[40];
    int count = 0;
    int exponent = 0;
};

// Reads to_chars' scientific form "d.ddde+XX" into digits and exponent.
Digits scientificDigits(const char* p, const char* end) {
    Digits d;
    for (; p != end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digit[d.count++] = *p;
    ++p; // the 'e'
    const bool negativeExponent = *p == '-';
    int e = 0;
    std::from_chars(p + 1, end, e);
    d.exponent = negativeExponent ? -e : e;
    while (d.count > 1 && d.digit[d.count - 1] == '0')
        --d.count;
    return d;
}

// to_chars works on the exact stored value of its argument, so a float is rounded from the float
// itself, not from its widened double.
template <typename T> Digits significantDigits(T magnitude, int precision) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    return scientificDigits(buf, res.ptr);
}

// Writes the text of a finite value; `signedForm` puts a blank before values of 0 and above and
// no 0 before the point of a magnitude below 1.
template <typename T> QString floatText(T x, int precision, bool signedForm) {
    const char* positivePrefix = signedForm ? " " : "";
    if (std::isnan(x)) return QString::fromLatin1(positivePrefix) + QStringLiteral("NaN");
    if (std::isinf(x)) return QString::fromLatin1(x < 0 ? "-" : positivePrefix) + QStringLiteral("Infinity");
    if (x == 0) return QString::fromLatin1(positivePrefix) + QLatin1Char('0');

    const Digits d = significantDigits(std::fabs(x), precision);
    char out[64];
    char* o = out;
    if (x < 0)
        *o++ = '-';
    else if (signedForm)
        *o++ = ' ';
    if (d.exponent >= -4 && d.exponent < precision) {
        if (d.exponent >= 0) {
            for (int i = 0; i <= d.exponent; ++i)
                *o++ = i < d.count ? d.digit[i] : '0';
            if (d.count > d.exponent + 1) {
                *o++ = '.';
                for (int i = d.exponent + 1; i < d.count; ++i)
                    *o++ = d.digit[i];
            }
        } else {
            if (!signedForm) *o++ = '0';
            *o++ = '.';
            for (int i = 0; i < -d.exponent - 1; ++i)
                *o++ = '0';
            for (int i = 0; i < d.count; ++i)
                *o++ = d.digit[i];
        }
    } else {
        *o++ = d.digit[0];
        if (d.count > 1) {
            *o++ = '.';
            for (int i = 1; i < d.count; ++i)
                *o++ = d.digit[i];
        }
        *o++ = 'E';
        *o++ = d.exponent < 0 ? '-' : '+';
        const int e = std::abs(d.exponent);
        if (e < 10) *o++ = '0';
        o = std::to_chars(o, out + sizeof out, e).ptr;
    }
    return QString::fromLatin1(out, qsizetype(o - out));
}

template <typename I> QString integerText(I x, bool signedForm) {
    char buf[16];
    char* p = buf;
    if (signedForm && x >= 0) *p++ = ' ';
    auto res = std::to_chars(p, buf + sizeof buf, x);
    return QString::fromLatin1(buf, qsizetype(res.ptr - buf));
}

// Texts are read as ASCII; any other character fits no number.
char asciiAt(const QString& s, qsizetype i) {
    if (i >= s.size()) return '\0';
    const char16_t u = s.at(i).unicode();
    return u < 128 ? char(u) : '\x7f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number already checked by its reader, as separate parts. `exponent` is clamped to a few
// digits: beyond that the value is out of range either way.
struct NumberParts {
    bool negative = false;
    std::string whole;    // integer digits
    std::string fraction; // digits after the point
    long exponent = 0;
};

// Whether a number too large or too small for its kind is too large (rather than too small).
bool beyondTop(const NumberParts& n) {
    const std::string all = n.whole + n.fraction;
    const auto first = all.find_first_not_of('0');
    if (first == std::string::npos) return false;
    const long order = long(n.whole.size()) - long(first) - 1 + n.exponent;
    return order > 0;
}

enum class Range { Ok, TooLarge, TooSmall };

template <typename T> Range convertParts(const NumberParts& n, T& value) {
    std::string s;
    s.reserve(n.whole.size() + n.fraction.size() + 16);
    if (n.negative) s.push_back('-');
    s += n.whole.empty() ? std::string("0") : n.whole;
    if (!n.fraction.empty()) {
        s.push_back('.');
        s += n.fraction;
    }
    s.push_back('e');
    s += std::to_string(n.exponent);
    T v{};
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) return beyondTop(n) ? Range::TooLarge : Range::TooSmall;
    if (std::isinf(v)) return Range::TooLarge;
    value = v == 0 ? T(0) : v;
    return Range::Ok;
}

// Reads exponent digits starting at i, saturating far beyond any representable exponent.
long readExponentDigits(const std::string& s, std::size_t& i) {
    long e = 0;
    while (i < s.size() && isDigit(s[i])) {
        if (e < 1000000) e = e * 10 + (s[i] - '0');
        ++i;
    }
    return e;
}

// Strict number grammar over an already trimmed text; false when the text is not a number.
bool parseStrict(const QString& text, NumberParts& n) {
    std::string s;
    s.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i)
        s.push_back(asciiAt(text, i));
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.negative = s[i++] == '-';
    // Thousands separators may follow the first digit of the whole part.
    if (i < s.size() && isDigit(s[i])) {
        while (i < s.size() && (isDigit(s[i]) || s[i] == ',')) {
            if (s[i] != ',') n.whole.push_back(s[i]);
            ++i;
        }
    }
    // "5." is a number: a box holds it while the student types "5.5".
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            n.fraction.push_back(s[i++]);
    }
    if (n.whole.empty() && n.fraction.empty()) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        if (i >= s.size() || !isDigit(s[i])) return false;
        const long e = readExponentDigits(s, i);
        n.exponent = negativeExponent ? -e : e;
    }
    return i == s.size();
}

template <typename T> T readStrictAs(const QString& text) {
    NumberParts n;
    if (!parseStrict(trimBlanks(text), n)) typeMismatch();
    T v{};
    switch (convertParts(n, v)) {
    case Range::Ok:
        return v;
    case Range::TooSmall:
        return T(0);
    case Range::TooLarge:
        break;
    }
    overflow();
}

// Halves go to the even neighbour.
double roundHalfEven(double y) {
    const double lower = std::floor(y);
    const double diff = y - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    const double half = lower * 0.5;
    return half == std::floor(half) ? lower : lower + 1;
}

double roundToDecimals(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    if (decimals <= 0) return roundHalfEven(x);
    static constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double scale = decimals <= 22 ? exactPowers[decimals] : std::pow(10.0, decimals);
    const double scaled = x * scale;
    // Beyond this the value has no digit left to round at that many decimals.
    if (!std::isfinite(scale) || !std::isfinite(scaled)) return x;
    return roundHalfEven(scaled) / scale;
}

template <typename I> I toWhole(double x) {
    if (std::isnan(x)) overflow();
    const double r = roundHalfEven(x);
    if (r < double(std::numeric_limits<I>::min()) || r > double(std::numeric_limits<I>::max())) overflow();
    return I(r);
}

} // namespace

QString signedText(double x) {
    return floatText(x, 15, true);
}
QString signedText(float x) {
    return floatText(x, 7, true);
}
QString signedText(std::int32_t x) {
    return integerText(x, true);
}
QString signedText(std::int16_t x) {
    return integerText(x, true);
}

QString bareText(double x) {
    return floatText(x, 15, false);
}
QString bareText(float x) {
    return floatText(x, 7, false);
}
QString bareText(std::int32_t x) {
    return integerText(x, false);
}
QString bareText(std::int16_t x) {
    return integerText(x, false);
}

double readLeading(const QString& text) {
    // Blanks, tabs and line feeds do not stop the reading; dropping them all first is the same,
    // since whatever follows the first character that stops it is not read anyway.
    std::string s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = asciiAt(text, i);
        if (c == ' ' || c == '\t' || c == '\n') continue;
        s.push_back(c);
        if (c == '\x7f') break;
    }
    std::size_t i = 0;
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        double v = 0;
        for (i = 2; i < s.size(); ++i) {
            int d = -1;
            const char c = s[i];
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            if (d < 0 || (!hex && d > 7)) break;
            v = v * (hex ? 16 : 8) + d;
        }
        return std::isfinite(v) ? v : std::numeric_limits<double>::max();
    }
    NumberParts n;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.negative = s[i++] == '-';
    while (i < s.size() && isDigit(s[i]))
        n.whole.push_back(s[i++]);
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            n.fraction.push_back(s[i++]);
    }
    if (n.whole.empty() && n.fraction.empty()) return 0;
    // An exponent letter counts only when digits follow it ("1e" reads as 1).
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            const long e = readExponentDigits(s, j);
            n.exponent = negativeExponent ? -e : e;
        }
    }
    double v = 0;
    switch (convertParts(n, v)) {
    case Range::Ok:
        return v;
    case Range::TooSmall:
        return 0;
    case Range::TooLarge:
        // This reading never fails: a number beyond the double range reads as the largest one.
        return n.negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    return v;
}

double readStrict(const QString& text) {
    return readStrictAs<double>(text);
}
float readStrictSingle(const QString& text) {
    return readStrictAs<float>(text);
}

bool isNumeric(const QString& text) {
    try {
        readStrict(text);
        return true;
    } catch (const Fault&) {
        return false;
    }
}

double roundTo(double x, int decimals) {
    return roundToDecimals(x, decimals);
}
float roundTo(float x, int decimals) {
    return float(roundToDecimals(double(x), decimals));
}

std::int16_t toInt16(double x) {
    return toWhole<std::int16_t>(x);
}
std::int32_t toInt32(double x) {
    return toWhole<std::int32_t>(x);
}

std::int16_t checkInt16(std::int64_t x) {
    if (x < std::numeric_limits<std::int16_t>::min() || x > std::numeric_limits<std::int16_t>::max())
        overflow();
    return std::int16_t(x);
}

std::int32_t checkInt32(std::int64_t x) {
    if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max())
        overflow();
    return std::int32_t(x);
}

double wholePart(double x) {
    return std::floor(x);
}

std::int32_t wholeRemainder(double a, double b) {
    const std::int32_t n = toInt32(a);
    const std::int32_t d = toInt32(b);
    if (d == 0) throw Fault(Fault::Kind::DivisionByZero, "Division by zero");
    // The smallest 32-bit value by -1 has no 32-bit quotient; its remainder is still 0.
    if (d == -1) return 0;
    return n % d;
}

QString displayPattern(double x, const QString& pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    if (!std::isfinite(x)) return bareText(x);

    // The 15 significant digits, then the digits kept up to the pattern's last decimal, plus the
    // rounding of the digit after them: halves away from zero.
    std::string kept;
    if (x != 0) {
        const Digits d = significantDigits(std::fabs(x), 15);
        const std::string digits(d.digit, std::size_t(d.count));
        const int exponent = d.exponent;
        const long keep = long(exponent) + 1 + decimals; // digits of |x| x 10^decimals before its point
        bool roundUp = false;
        if (keep >= long(digits.size())) {
            kept = digits + std::string(std::size_t(keep - long(digits.size())), '0');
        } else if (keep >= 0) {
            kept = digits.substr(0, std::size_t(keep));
            roundUp = digits[std::size_t(keep)] >= '5';
        }
        if (roundUp) {
            long i = long(kept.size()) - 1;
            for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
                kept[std::size_t(i)] = '0';
            if (i < 0)
                kept.insert(kept.begin(), '1');
            else
                ++kept[std::size_t(i)];
        }
    }
    if (kept.size() < std::size_t(decimals)) kept.insert(0, std::size_t(decimals) - kept.size(), '0');
    std::string whole = kept.substr(0, kept.size() - std::size_t(decimals));
    std::string fraction = kept.substr(kept.size() - std::size_t(decimals));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out;
    // A value that rounds to zero shows no sign.
    if (x < 0 && !(whole.empty() && fraction.empty())) out.push_back('-');
    out += whole;
    if (point >= 0) out.push_back('.');
    out += fraction;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString trimBlanks(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace kestrova
