/*
 * Keeps circuit values finite and reads and combines resistances.
 */
#include "core/circuits/CircuitMath.h"

#include "core/shell/Fault.h"
#include "core/shell/NumberText.h"

#include <cmath>
#include <limits>

namespace circuits {

double saturate(double x) {
    // NaN needs its own test, since it compares false with both limits.
    if (std::isnan(x)) return 0;
    constexpr double top = std::numeric_limits<double>::max();
    if (x > top) return top;
    if (x < -top) return -top;
    return x;
}

float toSingle(double x) {
    x = saturate(x);
    constexpr double top = std::numeric_limits<float>::max();
    if (x > top) return std::numeric_limits<float>::max();
    if (x < -top) return -std::numeric_limits<float>::max();
    return float(x);
}

double resistanceReading(const QString& text) {
    try {
        return kestrova::readStrict(text);
    } catch (const kestrova::Fault&) {
        // The lenient reading runs only after the strict one has thrown.
        return kestrova::readLeading(text);
    }
}

bool parallelEquivalent(double a, double b, double c, double& equivalent) {
    if (!(a > 0 && b > 0 && c > 0)) return false;
    // Reciprocals of positive finite values are finite; a subnormal one may give an infinite
    // reciprocal, whose inverse is the limit 0.
    const double reciprocals = 1 / a + 1 / b + 1 / c;
    // For 10, 20 and 20 the reciprocals add up to 0.2, giving 5. On a false return the output is
    // left untouched.
    equivalent = saturate(kestrova::roundTo(saturate(1 / reciprocals), 4));
    return true;
}

} // namespace circuits
