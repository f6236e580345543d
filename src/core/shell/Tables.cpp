#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/shell/PrimeTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

namespace Class1 {

kestrova::PrimeTable PrimeTable;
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

// The angle of each table cell in radians: the minute rounded to 6 decimals, and the 15-digit
// constant divided by 180 before it multiplies the angle, so the cells match the printed tables.
using Angles = std::array<std::array<double, 60>, 90>;
const Angles& cellRadians() {
    static const Angles angles = [] {
        Angles a{};
        for (int min = 0; min <= 59; ++min) {
            const double minutes = roundTo(min / 60.0, 6);
            for (int deg = 0; deg <= 89; ++deg)
                a[deg][min] = (3.14159265358979 / 180) * (minutes + deg);
        }
        return a;
    }();
    return angles;
}

// The signed text of a value rounded to 4 decimals, written straight from its whole number of
// ten-thousandths: the text signedText gives, at a fraction of the cost for the 32,400 cells.
// Returns the length written to `out` (at least 24 characters), or 0 when the value is too large
// for that and signedText must write it.
int fourDecimalChars(double value, char16_t* out) {
    const double rounded = roundTo(value, 4);
    const double units = std::round(rounded * 10000);
    if (!(std::fabs(units) < 1e15)) return 0;
    const long long n = std::llabs(static_cast<long long>(units));
    char16_t* o = out;
    if (n == 0) {
        *o++ = u' ';
        *o++ = u'0';
        return int(o - out);
    }
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    *o++ = units < 0 ? u'-' : u' ';
    const int whole = count - 4; // digits before the point
    for (int i = 0; i < whole; ++i)
        *o++ = char16_t(digits[i]);
    int last = count;
    while (last > std::max(whole, 0) && digits[last - 1] == '0')
        --last;
    if (last > whole) {
        *o++ = u'.';
        for (int i = whole; i < 0; ++i)
            *o++ = u'0';
        for (int i = std::max(whole, 0); i < last; ++i)
            *o++ = char16_t(digits[i]);
    }
    return int(o - out);
}

// The texts of one ratio table side by side in one block that lives as long as the program: each
// cell is a view into it, so filling a table allocates nothing per cell. A rebuild writes the same
// texts to the same places.
class TextBlock {
public:
    void rewind() { used_ = 0; }
    QString fourDecimals(double value) {
        constexpr std::size_t kLongest = 24;
        if (used_ + kLongest <= kCapacity)
            if (const int length = fourDecimalChars(value, chars_.get() + used_)) {
                const QString text =
                    QString::fromRawData(reinterpret_cast<const QChar*>(chars_.get() + used_), length);
                used_ += std::size_t(length);
                return text;
            }
        return signedText(roundTo(value, 4));
    }

private:
    static constexpr std::size_t kCapacity = 5400 * 12;
    std::unique_ptr<char16_t[]> chars_ = std::make_unique_for_overwrite<char16_t[]>(kCapacity);
    std::size_t used_ = 0;
};

QString ratioText(TextBlock& block, double value) {
    return block.fourDecimals(value);
}

QString reciprocalText(TextBlock& block, double value) {
    if (value == 0) return QStringLiteral("Undefined");
    return block.fourDecimals(1 / value);
}

void fillRatioTable(RatioTable& table, QString (*cell)(TextBlock&, double), double (*ratio)(double),
                    const std::function<void()>& step) {
    static std::map<const RatioTable*, TextBlock> blocks;
    TextBlock& block = blocks[&table];
    block.rewind();
    const Angles& radians = cellRadians();
    for (int deg = 0; deg <= 89; ++deg) {
        advance(step);
        for (int min = 0; min <= 59; ++min)
            table(deg, min) = cell(block, ratio(radians[deg][min]));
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
    PrimeTable = kestrova::fixedPrimeTable();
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

namespace kestrova {

const PrimeTable& fixedPrimeTable() {
    static const PrimeTable table = [] {
        PrimeTable t;
        for (int i = t.first; i <= t.last; ++i)
            t(i) = Class1::kPrimes[std::size_t(i - t.first)];
        return t;
    }();
    return table;
}

bool isBuilt(const PrimeTable& primes) {
    for (int i = primes.first; i <= primes.last; ++i)
        if (primes(i) < 2) return false;
    return true;
}

void requireBuilt(const PrimeTable& primes) {
    if (!isBuilt(primes)) throw std::logic_error("the prime table is not built");
}

} // namespace kestrova
