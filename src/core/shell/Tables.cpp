#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Class1 {

Table1<std::int16_t, 1, 200> PrimeTable;
Table2<float, 10, 99, 0, 99> LogTable;
Table2<float, 0, 99, 0, 99> AntilogTable;
RatioTable SinTable, CosTable, TanTable, CotTable, SecTable, CosecTable;

QString ProgramFolder;
QString TipMessage;
std::int16_t QuadStep = 0;

namespace {

using kestrova::roundTo;
using kestrova::signedText;

// The fixed list of the first 200 primes (2 to 1223), worked out once by the compiler.
constexpr std::array<std::int16_t, 200> firstPrimes() {
    std::array<std::int16_t, 200> primes{};
    int found = 0;
    for (int n = 2; found < 200; ++n) {
        bool prime = true;
        for (int i = 0; i < found && primes[i] * primes[i] <= n; ++i)
            if (n % primes[i] == 0) {
                prime = false;
                break;
            }
        if (prime) primes[found++] = std::int16_t(n);
    }
    return primes;
}

constexpr auto kPrimes = firstPrimes();
static_assert(kPrimes[199] == 1223);

void advance(const std::function<void()>& step) {
    if (step) step();
}

// The angle of a table cell in radians: the minute rounded to 6 decimals, and the 15-digit
// constant divided by 180 before it multiplies the angle, so the cells match the printed tables.
double cellRadians(int deg, int min) {
    const double angle = roundTo(min / 60.0, 6) + deg;
    return (3.14159265358979 / 180) * angle;
}

// The signed text of a value rounded to 4 decimals, written straight from its whole number of
// ten-thousandths: the text signedText gives, at a fraction of the cost for the 32,400 cells.
QString fourDecimalText(double value) {
    const double rounded = roundTo(value, 4);
    const double units = std::round(rounded * 10000);
    if (!(std::fabs(units) < 1e15)) return signedText(rounded);
    const long long n = std::llabs(static_cast<long long>(units));
    if (n == 0) return QStringLiteral(" 0");
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    char out[32];
    char* o = out;
    *o++ = units < 0 ? '-' : ' ';
    const int whole = count - 4; // digits before the point
    for (int i = 0; i < whole; ++i)
        *o++ = digits[i];
    int last = count;
    while (last > std::max(whole, 0) && digits[last - 1] == '0')
        --last;
    if (last > whole) {
        *o++ = '.';
        for (int i = whole; i < 0; ++i)
            *o++ = '0';
        for (int i = std::max(whole, 0); i < last; ++i)
            *o++ = digits[i];
    }
    return QString::fromLatin1(out, qsizetype(o - out));
}

QString ratioText(double value) {
    return fourDecimalText(value);
}

QString reciprocalText(double value) {
    if (value == 0) return QStringLiteral("Undefined");
    return fourDecimalText(1 / value);
}

void fillRatioTable(RatioTable& table, QString (*cell)(double), double (*ratio)(double),
                    const std::function<void()>& step) {
    for (int deg = 0; deg <= 89; ++deg) {
        advance(step);
        for (int min = 0; min <= 59; ++min)
            table(deg, min) = cell(ratio(cellRadians(deg, min)));
    }
}

double sine(double r) {
    return std::sin(r);
}
double cosine(double r) {
    return std::cos(r);
}
double tangent(double r) {
    return std::tan(r);
}

} // namespace

void BuildPrimeTable() {
    for (int i = 1; i <= 200; ++i)
        PrimeTable(i) = kPrimes[std::size_t(i - 1)];
}

void BuildLogTable(const std::function<void()>& step) {
    for (int a = 10; a <= 99; ++a) {
        advance(step);
        for (int b = 0; b <= 99; ++b) {
            const std::int16_t n = std::int16_t(100 * a + b);
            const float L = float(std::log(double(n)) / std::log(10.0));
            LogTable(a, b) = float(L - std::floor(L));
        }
    }
}

void BuildAntilogTable(const std::function<void()>& step) {
    for (int x = 0; x <= 99; ++x) {
        advance(step);
        for (int y = 0; y <= 99; ++y) {
            const double t = x / 100.0 + y / 10000.0;
            const double q = std::pow(10.0, t) / 10;
            AntilogTable(x, y) = float(roundTo(q, 4) * 10000);
        }
    }
}

void BuildRatioTables(const std::function<void()>& step) {
    fillRatioTable(SinTable, ratioText, sine, step);
    fillRatioTable(CosTable, ratioText, cosine, step);
    fillRatioTable(TanTable, ratioText, tangent, step);
    fillRatioTable(CotTable, reciprocalText, tangent, step);
    fillRatioTable(SecTable, reciprocalText, cosine, step);
    fillRatioTable(CosecTable, reciprocalText, sine, step);
}

} // namespace Class1
