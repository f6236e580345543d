#pragma once
// Number text and number reading, the same on every machine: none of these follow the C locale.
// The kind of a value (16-bit, 32-bit, single, double) decides how many digits its text carries,
// so each conversion has one overload per kind.
#include <QString>
#include <cstdint>

namespace kestrova {

// Signed number text: a blank in place of the sign for values of 0 and above, "-" otherwise,
// no 0 before the point (" .5", "-.25"), 15 significant digits for doubles and 7 for singles,
// exponent form (" 1E-05", " 1.23456789012346E+15") outside the fixed range.
QString signedText(double x);
QString signedText(float x);
QString signedText(std::int32_t x);
QString signedText(std::int16_t x);

// Bare number text: no blank in front and a 0 before the point ("0.5", "-0.25", "1E-05"). This is
// also what a number becomes when it is joined to a text or written into a caption or a cell.
QString bareText(double x);
QString bareText(float x);
QString bareText(std::int32_t x);
QString bareText(std::int16_t x);

// Leading-number reading: skips blanks, tabs and line feeds until the reading stops, then reads the
// longest leading number ("12abc" -> 12, "3 4" -> 34, "&H1F" -> 31); no number reads as 0.
double readLeading(const QString& text);

// Strict number reading: the whole text (blanks allowed at either end) must be a number, with
// optional thousands separators ","; anything else throws Fault::TypeMismatch.
double readStrict(const QString& text);
float readStrictSingle(const QString& text);
// True exactly when readStrict would succeed.
bool isNumeric(const QString& text);

// Rounding to decimals, halves to the even neighbour; the result keeps the kind of the value.
double roundTo(double x, int decimals = 0);
float roundTo(float x, int decimals = 0);

// Rounding to a whole number, halves to even; out of range throws Fault::Overflow.
std::int16_t toInt16(double x);
std::int32_t toInt32(double x);
// Checked whole-number arithmetic results: out of range throws Fault::Overflow.
std::int16_t checkInt16(std::int64_t x);
std::int32_t checkInt32(std::int64_t x);

// Whole part: the greatest whole number not above x (-2.5 -> -3).
double wholePart(double x);

// Whole-number remainder: both operands rounded to 32-bit first; the sign of the first;
// a divisor that rounds to 0 throws Fault::DivisionByZero.
std::int32_t wholeRemainder(double a, double b);

// Display patterns "####.####", "####.##########" and "###.#": 15 significant digits, then rounded
// half away from zero to the pattern's decimals; the point is always written ("." for 0, "2." for 2).
QString displayPattern(double x, const QString& pattern);

// Removes blanks (code 32 only) at both ends.
QString trimBlanks(const QString& text);

} // namespace kestrova
