#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"

#include <cstdint>
#include <type_traits>

namespace Class1 {

namespace {

using kestrova::checkInt32;
using kestrova::signedText;
using kestrova::toInt32;
using kestrova::wholeRemainder;

// Both values round to 0: every prime divides them, so the reduction would never end.
bool bothRoundToZero(double a, double b) {
    return toInt32(a) == 0 && toInt32(b) == 0;
}

// The quotient stored back in the caller's kind: floats stay floats, whole kinds round.
template <typename T> T storeQuotient(double q) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        return T(q);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return kestrova::toInt16(q);
    } else {
        return toInt32(q);
    }
}

template <typename T> std::int32_t reducePair(T& a, T& b, const kestrova::PrimeTable& primes) {
    kestrova::requireBuilt(primes);
    if (bothRoundToZero(double(a), double(b))) return 1;
    std::int32_t f = 1;
    for (int i = primes.first; i <= primes.last; ++i) {
        const double p = primes(i);
        while (wholeRemainder(double(a), p) == 0 && wholeRemainder(double(b), p) == 0) {
            f = checkInt32(std::int64_t(f) * std::int64_t(p));
            a = storeQuotient<T>(double(a) / p);
            b = storeQuotient<T>(double(b) / p);
        }
    }
    return f;
}

} // namespace

QString SignText(double x) {
    return x >= 0 ? QStringLiteral("+ ") : QStringLiteral("- ");
}

// Made to stand in front of an x, so a 1 is left out: 1 gives "", -1 gives "-", 3 gives " 3".
QString CoefText(double x) {
    if (x == 1) return QString();
    if (x == -1) return QStringLiteral("-");
    return signedText(x);
}

std::int32_t ReducePair(double& a, double& b, const kestrova::PrimeTable& primes) {
    return reducePair(a, b, primes);
}
std::int32_t ReducePair(float& a, float& b, const kestrova::PrimeTable& primes) {
    return reducePair(a, b, primes);
}
std::int32_t ReducePair(std::int32_t& a, std::int32_t& b, const kestrova::PrimeTable& primes) {
    return reducePair(a, b, primes);
}
std::int32_t ReducePair(std::int16_t& a, std::int16_t& b, const kestrova::PrimeTable& primes) {
    return reducePair(a, b, primes);
}
std::int32_t ReducePair(double& a, double& b) {
    return reducePair(a, b, PrimeTable);
}
std::int32_t ReducePair(float& a, float& b) {
    return reducePair(a, b, PrimeTable);
}
std::int32_t ReducePair(std::int32_t& a, std::int32_t& b) {
    return reducePair(a, b, PrimeTable);
}
std::int32_t ReducePair(std::int16_t& a, std::int16_t& b) {
    return reducePair(a, b, PrimeTable);
}

QString ReduceTriple(std::int32_t& a, std::int32_t& b, std::int32_t& c, const kestrova::PrimeTable& primes) {
    kestrova::requireBuilt(primes);
    if (a == 0 && b == 0 && c == 0) return {};
    std::int32_t f = 1;
    for (int i = primes.first; i <= primes.last; ++i) {
        const std::int32_t p = primes(i);
        while (wholeRemainder(a, p) == 0 && wholeRemainder(b, p) == 0 && wholeRemainder(c, p) == 0) {
            f = checkInt32(std::int64_t(f) * p);
            a /= p;
            b /= p;
            c /= p;
        }
    }
    if (f == 1) return {};
    return QChar(13) + QStringLiteral("TIPS''  The three variables, a, b, and c have the common value of: ") +
           signedText(f) + QStringLiteral(". Hence they have been simplified to: ") + signedText(a) +
           QStringLiteral(", ") + signedText(b) + QStringLiteral(", ") + QStringLiteral(" and ") +
           signedText(c) + QStringLiteral(" respectively.");
}

void ReduceTriple(std::int32_t& a, std::int32_t& b, std::int32_t& c) {
    TipMessage += ReduceTriple(a, b, c, PrimeTable);
}

double LeastCommonMultiple(double x, double y, const kestrova::PrimeTable& primes) {
    kestrova::requireBuilt(primes);
    if (x == 0 && y == 0) return 1;
    if (bothRoundToZero(x, y)) return x * y;
    double u = x, v = y;
    std::int32_t g = 1;
    for (int i = primes.first; i <= primes.last; ++i) {
        const double p = primes(i);
        while (wholeRemainder(u, p) == 0 && wholeRemainder(v, p) == 0) {
            g = checkInt32(std::int64_t(g) * std::int64_t(p));
            u = u / p;
            v = v / p;
        }
    }
    return (x / g) * (y / g) * g;
}

double LeastCommonMultiple(double x, double y) {
    return LeastCommonMultiple(x, y, PrimeTable);
}

// No 16-bit limit on the positions: a long pasted text splits like a short one.
QStringList SplitOnCommas(const QString& s) {
    return s.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

} // namespace Class1
