#pragma once
// Arithmetic of the circuit windows. Box readings are finite (the leading-number reading saturates),
// and every computed value is brought back into range before it is stored or shown, so no product,
// quotient or sum ever shows as "Infinity" or "NaN" and none faults.
#include <QString>

namespace circuits {

// A value beyond the double range becomes the largest double of its sign; NaN becomes 0.
double saturate(double x);
// Storing into a single-precision field: beyond the single range it becomes the largest single.
float toSingle(double x);

inline double product(double a, double b) {
    return saturate(a * b);
}
inline double sum(double a, double b, double c) {
    return saturate(a + b + c);
}
// Callers check the divisor: a zero divisor leaves their result undetermined.
inline double quotient(double a, double b) {
    return saturate(a / b);
}

// A resistance box read for the equivalent resistance: strictly, or by its leading number when the
// strict reading refuses the text (a pasted "5abc", a number beyond the double range).
double resistanceReading(const QString& text);

// round4(1 / (1/a + 1/b + 1/c)), or false when a resistance is not above 0 and so has no
// reciprocal to add.
bool parallelEquivalent(double a, double b, double c, double& equivalent);

} // namespace circuits
