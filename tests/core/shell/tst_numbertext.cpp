/*
 * Checks how numbers turn into text and back, and the rounding, range checks and remainder that go
 * with it. Most slots have a partner ending in _data that fills a table, and Qt Test runs the slot
 * once per row. Expected faults sit in the same tables as expected values: faultOf turns a throw
 * into an optional kind, and the value is compared only where no fault is due. The locale is
 * applied before the first row, so the same expected texts, with their decimal points, must hold
 * in both of main's passes.
 */
#include "numbers_locale.h"
#include "core/shell/Fault.h"
#include "core/shell/NumberText.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using kestrova::Fault;

// addColumn and QFETCH need the type known to Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand outside every namespace and ahead of the first use.
Q_DECLARE_METATYPE(std::optional<Fault::Kind>)

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Same value to the last bit (QCOMPARE on doubles is fuzzy); +0 and -0 count as equal.
bool same(double a, double b) {
    // NaN differs even from itself, so == alone would fail a row that expects it; infinities of
    // the same sign already compare equal.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Seventeen significant digits are enough to tell any two doubles apart, so a failure message
// shows even a difference in the last bit.
QString show(double x) {
    return QString::number(x, 'g', 17);
}

// Runs f and gives the kind of the fault it throws, or nothing.
template <typename F> std::optional<Fault::Kind> faultOf(F&& f) {
    try {
        // Only Fault is caught below; another exception type goes on to the caller and is not
        // mistaken for an expected kind.
        f();
    } catch (const Fault& e) {
        return e.kind();
    }
    return std::nullopt;
}

// These constants have the full optional type on purpose. A table cell must have exactly the type
// its column was declared with, so a bare Fault::Kind or std::nullopt streamed into a row would
// not match, and QCOMPARE wants the same type on both sides.
const std::optional<Fault::Kind> none;
const std::optional<Fault::Kind> overflow = Fault::Kind::Overflow;
const std::optional<Fault::Kind> mismatch = Fault::Kind::TypeMismatch;
const std::optional<Fault::Kind> byZero = Fault::Kind::DivisionByZero;

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration. A
// slot ending in _data is not a test itself but supplies the rows for the slot it is named after.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this by name once, before the first test slot, so the locale is in force for
    // the conversions that follow.
    void initTestCase() { KESTROVA_APPLY_RUN_LOCALE(); }

    // Doubles get at most 15 significant digits, without trailing zeros. The signed form puts a
    // blank where a minus would stand and drops the zero before the point; the bare form has no
    // blank and keeps that zero. Rounded magnitudes from 1E-4 up to but not including 1E+15 are
    // written in fixed form, others apart from zero with an exponent of at least two digits.
    void doubleText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("signedForm");
        QTest::addColumn<QString>("bareForm");
        QTest::newRow("zero") << 0.0 << " 0"
                              << "0";
        // -0.0 equals 0.0 but carries a sign bit, so a formatter that copied the sign would write
        // -0.
        QTest::newRow("negative zero") << -0.0 << " 0"
                                       << "0";
        QTest::newRow("five") << 5.0 << " 5"
                              << "5";
        QTest::newRow("minus three") << -3.0 << "-3"
                                     << "-3";
        QTest::newRow("hundred") << 100.0 << " 100"
                                 << "100";
        QTest::newRow("half") << 0.5 << " .5"
                              << "0.5";
        QTest::newRow("minus half") << -0.5 << "-.5"
                                    << "-0.5";
        QTest::newRow("minus quarter") << -0.25 << "-.25"
                                       << "-0.25";
        QTest::newRow("1234.5") << 1234.5 << " 1234.5"
                                << "1234.5";
        QTest::newRow("one third") << 1.0 / 3 << " .333333333333333"
                                   << "0.333333333333333";
        QTest::newRow("two thirds") << 2.0 / 3 << " .666666666666667"
                                    << "0.666666666666667";
        QTest::newRow("one sixth") << 1.0 / 6 << " .166666666666667"
                                   << "0.166666666666667";
        // The sum is 0.30000000000000004. At 15 digits it becomes 0.300000000000000, and dropping
        // the trailing zeros leaves .3.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << " .3"
                                   << "0.3";
        // The root is 1.4142135623730951. Fifteen digits give 1.41421356237310, whose last zero is
        // dropped, so only 14 digits show.
        QTest::newRow("root two") << std::sqrt(2.0) << " 1.4142135623731"
                                  << "1.4142135623731";
        QTest::newRow("0.35") << 0.35 << " .35"
                              << "0.35";
        QTest::newRow("1E-4 fixed") << 0.0001 << " .0001"
                                    << "0.0001";
        QTest::newRow("1E-5 exponent") << 0.00001 << " 1E-05"
                                       << "1E-05";
        QTest::newRow("minus 1E-5") << -0.00001 << "-1E-05"
                                    << "-1E-05";
        QTest::newRow("5E-06") << 5e-6 << " 5E-06"
                               << "5E-06";
        QTest::newRow("1.5E-05") << 1.5e-5 << " 1.5E-05"
                                 << "1.5E-05";
        // The form is chosen after rounding: sixteen nines round to 1E-4 at 15 digits, which
        // belongs to the fixed range although the value itself lies below it.
        QTest::newRow("rounding lifts into fixed") << 9.999999999999999e-05 << " .0001"
                                                   << "0.0001";
        QTest::newRow("15 nines") << 999999999999999.0 << " 999999999999999"
                                  << "999999999999999";
        // The same rule at the upper end: the value is below 1E+15, but 15 digits carry it to
        // 1E+15 and so into exponent form.
        QTest::newRow("rounding lifts into exponent") << 999999999999999.9 << " 1E+15"
                                                      << "1E+15";
        QTest::newRow("1E+14 fixed") << 1e14 << " 100000000000000"
                                     << "100000000000000";
        QTest::newRow("1E+15") << 1e15 << " 1E+15"
                               << "1E+15";
        QTest::newRow("16 digits") << 1234567890123456.0 << " 1.23456789012346E+15"
                                   << "1.23456789012346E+15";
        QTest::newRow("three exponent digits") << 1e100 << " 1E+100"
                                               << "1E+100";
        QTest::newRow("1E-100") << 1e-100 << " 1E-100"
                                << "1E-100";
        QTest::newRow("largest") << DBL_MAX << " 1.79769313486232E+308"
                                 << "1.79769313486232E+308";
        QTest::newRow("smallest") << 4.9406564584124654e-324 << " 4.94065645841247E-324"
                                  << "4.94065645841247E-324";
        // Widening keeps the single's own error, since 0.1f is about 0.100000001490116, and 15
        // digits are enough to show it. The tenth row of singleText_data gives .1 for the same
        // number as a float.
        QTest::newRow("widened single") << double(0.1f) << " .100000001490116"
                                        << "0.100000001490116";
        QTest::newRow("widened single divided") << double(0.1f) / 20 << " .00500000007450581"
                                                << "0.00500000007450581";
        QTest::newRow("table minute") << 0.983333 << " .983333"
                                      << "0.983333";
    }
    void doubleText() {
        QFETCH(double, value);
        QFETCH(QString, signedForm);
        QFETCH(QString, bareForm);
        // QCOMPARE leaves the slot on failure, so the bare form is checked only after the signed
        // form has matched.
        QCOMPARE(kestrova::signedText(value), signedForm);
        QCOMPARE(kestrova::bareText(value), bareForm);
    }

    // Seven digits, rounded from the float's own value.
    void singleText_data() {
        // The column has to be float, because the argument's type decides the number of digits.
        // Fetched as a double, the tenth would come out as .100000001490116.
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("signedForm");
        QTest::addColumn<QString>("bareForm");
        QTest::newRow("zero") << 0.0f << " 0"
                              << "0";
        QTest::newRow("half") << 0.5f << " .5"
                              << "0.5";
        QTest::newRow("minus quarter") << -0.25f << "-.25"
                                       << "-0.25";
        QTest::newRow("one third") << 1.0f / 3 << " .3333333"
                                   << "0.3333333";
        QTest::newRow("tenth") << 0.1f << " .1"
                               << "0.1";
        QTest::newRow("eleven sixths") << 11.0f / 6 << " 1.833333"
                                       << "1.833333";
        QTest::newRow("root two") << 1.41421354f << " 1.414214"
                                  << "1.414214";
        QTest::newRow("1234567") << 1234567.0f << " 1234567"
                                 << "1234567";
        // Eight whole digits are one too many for a single: 1.2345678 is cut to seven digits,
        // 1.234568, and takes an exponent, while 1234567 above stays fixed.
        QTest::newRow("12345678") << 12345678.0f << " 1.234568E+07"
                                  << "1.234568E+07";
        QTest::newRow("1E+15") << 1e15f << " 1E+15"
                               << "1E+15";
        // The nearest single lies just under 1E-4, at about 9.9999997E-05. Seven digits round it
        // up to 1E-4, so it is written in fixed form.
        QTest::newRow("1E-4 rounds up") << 0.0001f << " .0001"
                                        << "0.0001";
        QTest::newRow("1E-5") << 0.00001f << " 1E-05"
                              << "1E-05";
        QTest::newRow("largest") << FLT_MAX << " 3.402823E+38"
                                 << "3.402823E+38";
        // The literal is not itself a single. It becomes the smallest positive one, 2 to the power
        // -149, and the text shows that stored value.
        QTest::newRow("smallest") << 1e-45f << " 1.401298E-45"
                                  << "1.401298E-45";
    }
    void singleText() {
        QFETCH(float, value);
        QFETCH(QString, signedForm);
        QFETCH(QString, bareForm);
        QCOMPARE(kestrova::signedText(value), signedForm);
        QCOMPARE(kestrova::bareText(value), bareForm);
    }

    void integerText() {
        // The casts matter: a plain 0 is an int, and the 16-bit and 32-bit types are both to be
        // exercised, each at its two limits.
        QCOMPARE(kestrova::signedText(std::int16_t(0)), QString(" 0"));
        QCOMPARE(kestrova::signedText(std::int16_t(32767)), QString(" 32767"));
        QCOMPARE(kestrova::signedText(std::int16_t(-32768)), QString("-32768"));
        QCOMPARE(kestrova::bareText(std::int16_t(-5)), QString("-5"));
        QCOMPARE(kestrova::signedText(std::int32_t(2147483647)), QString(" 2147483647"));
        // 2147483648 does not fit a 32-bit int, so the smallest value is spelled as a subtraction.
        QCOMPARE(kestrova::signedText(std::int32_t(-2147483647 - 1)), QString("-2147483648"));
        QCOMPARE(kestrova::bareText(std::int32_t(1000000000)), QString("1000000000"));
    }

    // The lenient reader takes the longest start of the text that forms a number and ignores the
    // rest. Text with no number at its start gives 0, and the slot expects no fault for any row.
    void readLeading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks and tail") << "  -12.5x" << -12.5;
        // Blanks are skipped even between digits, so the two digits join to 34. The strict reader
        // below refuses such a text.
        QTest::newRow("blank inside") << "3 4" << 34.0;
        QTest::newRow("blanks everywhere") << "1 2 . 5" << 12.5;
        QTest::newRow("blank before exponent") << "3 e 2" << 300.0;
        QTest::newRow("tab and line feed") << "\t\n5" << 5.0;
        // Unlike tab and line feed, a carriage return ends the reading. Here it comes before any
        // digit, so the result is 0 and not 7.
        QTest::newRow("carriage return stops") << "\r\n7" << 0.0;
        QTest::newRow("letters after") << "12abc" << 12.0;
        QTest::newRow("second point") << "1.2.3" << 1.2;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("minus point") << "-.5" << -0.5;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("D exponent") << "1D2" << 100.0;
        QTest::newRow("negative d exponent") << "1d-2" << 0.01;
        // An exponent letter counts only when digits follow it; otherwise reading ends before the
        // letter and the 1 stands.
        QTest::newRow("exponent without digits") << "1e" << 1.0;
        QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
        // This must give 1 in the decimal-comma pass as well; a reader that followed the locale
        // would return 1.5 there.
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("minus alone") << "-" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        // The C library's strtod takes 0x10 as 16. Here reading stops at the x and leaves the 0;
        // hexadecimal needs the &H prefix.
        QTest::newRow("0x is not hex") << "0x10" << 0.0;
        QTest::newRow("written back by a window") << " 5E-06" << 5e-6;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("hex lower case") << "&h1f" << 31.0;
        QTest::newRow("hex after blanks") << "  &HFF" << 255.0;
        QTest::newRow("hex without digits") << "&H" << 0.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // 8 is not an octal digit, so only the 7 is taken, in the same way that a decimal number
        // ends at a letter.
        QTest::newRow("octal stops at 8") << "&O78" << 7.0;
        QTest::newRow("non-ASCII stops") << QString::fromUtf8("4\u00e95") << 4.0;
        QTest::newRow("too small") << "1e-400" << 0.0;
        // A value beyond the range is held at the largest finite double with its sign, not turned
        // into infinity; one that is too small becomes 0.
        QTest::newRow("too large") << "1e400" << DBL_MAX;
        QTest::newRow("too large negative") << "-1e400" << -DBL_MAX;
        // The exponent has twenty digits and exceeds a 64-bit integer. It must still count as huge
        // and not wrap round to a small or negative power.
        QTest::newRow("huge exponent digits") << "2e99999999999999999999" << DBL_MAX;
        // The exponent has to be applied to the whole mantissa: 1E-29 times 1E+30 is 10, although
        // the mantissa alone looks negligible.
        QTest::newRow("long mantissa scaled back") << "0.00000000000000000000000000001e30" << 10.0;
    }
    void readLeading() {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double got = kestrova::readLeading(text);
        QVERIFY2(same(got, value), qPrintable(show(got)));
    }

    // One table for strict reading and the numeric test, which must agree.
    void readStrict_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Fault::Kind>>("fault");
        QTest::addColumn<double>("value");
        QTest::newRow("blanks both ends") << "  5  " << none << 5.0;
        QTest::newRow("point last") << "5." << none << 5.0;
        QTest::newRow("point first") << ".5" << none << 0.5;
        QTest::newRow("negative") << "-3.25" << none << -3.25;
        QTest::newRow("plus") << "+2" << none << 2.0;
        // Commas are skipped in the whole part once a digit has come, so 1,234.5 reads as 1234.5
        // in both locales. A comma in front or after the point is refused further down.
        QTest::newRow("thousands") << "1,000" << none << 1000.0;
        QTest::newRow("thousands and decimals") << "1,234.5" << none << 1234.5;
        QTest::newRow("exponent") << "2.5E-2" << none << 0.025;
        QTest::newRow("D exponent") << "1D2" << none << 100.0;
        // A value too small for a double is still a number and reads as 0 without a fault; only
        // the upper end of the range raises one.
        QTest::newRow("too small") << "1e-400" << none << 0.0;
        QTest::newRow("empty") << "" << mismatch << 0.0;
        QTest::newRow("blanks only") << "   " << mismatch << 0.0;
        QTest::newRow("point alone") << "." << mismatch << 0.0;
        QTest::newRow("minus alone") << "-" << mismatch << 0.0;
        QTest::newRow("letters after") << "5abc" << mismatch << 0.0;
        QTest::newRow("letters") << "abc" << mismatch << 0.0;
        QTest::newRow("second point") << "1.2.3" << mismatch << 0.0;
        QTest::newRow("exponent without digits") << "1e" << mismatch << 0.0;
        QTest::newRow("blank inside") << "1 2" << mismatch << 0.0;
        // The strict reader skips blanks at the two ends but no tabs, whereas readLeading passes
        // over both.
        QTest::newRow("tab is no blank") << "\t5" << mismatch << 0.0;
        QTest::newRow("leading comma") << ",5" << mismatch << 0.0;
        QTest::newRow("comma after point") << "1.5,3" << mismatch << 0.0;
        QTest::newRow("hex") << "&H10" << mismatch << 0.0;
        // The text is well formed, so the fault is Overflow and not TypeMismatch. isNumeric must
        // still answer false for it.
        QTest::newRow("too large") << "1e400" << overflow << 0.0;
    }
    void readStrict() {
        QFETCH(QString, text);
        QFETCH(std::optional<Fault::Kind>, fault);
        QFETCH(double, value);
        double got = 0;
        QCOMPARE(faultOf([&] { got = kestrova::readStrict(text); }), fault);
        // When a fault is due, got keeps its initial 0 and the value column is a mere filler, so
        // nothing is compared.
        if (!fault) QVERIFY2(same(got, value), qPrintable(show(got)));
        // The numeric test has to be true exactly where strict reading succeeds, whichever kind of
        // fault stops it.
        QCOMPARE(kestrova::isNumeric(text), !fault.has_value());
    }

    void readStrictSingle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Fault::Kind>>("fault");
        QTest::addColumn<float>("value");
        QTest::newRow("tenth") << "0.1" << none << 0.1f;
        QTest::newRow("point last") << "5." << none << 5.0f;
        // 16777217 is 2 to the power 24 plus 1, halfway between two neighbouring singles. The tie
        // goes to the one with the even mantissa, 16777216.
        QTest::newRow("rounded to single") << "16777217" << none << 16777216.0f;
        // Read through a double first, this would round twice and give 1.
        QTest::newRow("rounded once")
            << "1.00000005960464477539062500000001" << none << std::nextafter(1.0f, 2.0f);
        // The decimal text lies slightly above FLT_MAX but nearer to it than half a step, so it
        // must round down to it and not count as overflow.
        QTest::newRow("largest") << "3.4028235e38" << none << FLT_MAX;
        QTest::newRow("too small") << "1e-50" << none << 0.0f;
        // 1e39 fits a double easily, so the range has to be checked against the single type.
        QTest::newRow("too large") << "1e39" << overflow << 0.0f;
        QTest::newRow("letters") << "x" << mismatch << 0.0f;
    }
    void readStrictSingle() {
        QFETCH(QString, text);
        QFETCH(std::optional<Fault::Kind>, fault);
        QFETCH(float, value);
        float got = 0;
        QCOMPARE(faultOf([&] { got = kestrova::readStrictSingle(text); }), fault);
        if (!fault) QVERIFY2(got == value, qPrintable(show(got)));
    }

    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. With decimals the same holds for
    // the last place kept, so 0.125 to two places is 12.5 hundredths and becomes 0.12.
    void roundTo_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.5") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5") << 3.5 << 0 << 4.0;
        QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
        QTest::newRow("0.5") << 0.5 << 0 << 0.0;
        QTest::newRow("1.5") << 1.5 << 0 << 2.0;
        QTest::newRow("2.6") << 2.6 << 0 << 3.0;
        QTest::newRow("0.125 to 2") << 0.125 << 2 << 0.12;
        QTest::newRow("0.03125 to 4") << 0.03125 << 4 << 0.0312;
        QTest::newRow("1.45 to 1 (stored below the half)") << 1.45 << 1 << 1.4;
        // 2.675 is stored a little low, but times 100 the product rounds to exactly 267.5 in
        // double arithmetic. The even neighbour is 268, hence 2.68.
        QTest::newRow("2.675 to 2 (scaled to an exact half)") << 2.675 << 2 << 2.68;
        QTest::newRow("59/60 to 6") << 59.0 / 60 << 6 << 0.983333;
        // Ten to the power 400 is no finite double. The value must come back unchanged and not as
        // infinity or NaN from the scaling.
        QTest::newRow("more decimals than digits") << 1.5 << 400 << 1.5;
        // Here the power is finite but the product, 1E+310, is not, so the scaled value needs the
        // same care as the power.
        QTest::newRow("huge value") << 1e300 << 10 << 1e300;
    }
    void roundTo() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        const double got = kestrova::roundTo(value, decimals);
        QVERIFY2(same(got, expected), qPrintable(show(got)));
    }

    // Rounding keeps the argument's type. Ten times 1.45f is about 14.5000005, past the half, so
    // 15 and then 1.5, where the double row above gives 1.4.
    void roundToSingle() {
        // The single 1.45 is stored above the half, so it rounds up, and the result stays single.
        QCOMPARE(kestrova::roundTo(1.45f, 1), 1.5f);
        QCOMPARE(kestrova::roundTo(2.5f), 2.0f);
        // The seven-digit text confirms that the result is still a single; widened to a double it
        // would show as .330000013113022.
        QCOMPARE(kestrova::signedText(kestrova::roundTo(1.0f / 3, 2)), QString(" .33"));
    }

    void toWhole_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("int16"); // INT_MIN: overflow
        QTest::addColumn<qint64>("int32");
        // Overflow is marked by the minimum of a wider type. The smallest int is no 16-bit value
        // and the smallest qint64 no 32-bit value, so neither can be mistaken for a real result.
        const int ovf16 = std::numeric_limits<int>::min();
        const qint64 ovf32 = std::numeric_limits<qint64>::min();
        QTest::newRow("2.5") << 2.5 << 2 << qint64(2);
        QTest::newRow("3.5") << 3.5 << 4 << qint64(4);
        QTest::newRow("-2.5") << -2.5 << -2 << qint64(-2);
        QTest::newRow("0.5") << 0.5 << 0 << qint64(0);
        QTest::newRow("1.5") << 1.5 << 2 << qint64(2);
        QTest::newRow("-0.5") << -0.5 << 0 << qint64(0);
        QTest::newRow("32767.4") << 32767.4 << 32767 << qint64(32767);
        // Rounding comes before the range check: the tie goes to the even 32768, one past the
        // largest 16-bit value, while 32767.4 falls back inside.
        QTest::newRow("32767.5 rounds out of 16 bits") << 32767.5 << ovf16 << qint64(32768);
        // At the lower end the same tie rule helps, because -32768 is even and still in range.
        QTest::newRow("-32768.5 rounds to even, inside") << -32768.5 << -32768 << qint64(-32768);
        QTest::newRow("-32768.6") << -32768.6 << ovf16 << qint64(-32769);
        QTest::newRow("2147483647.5") << 2147483647.5 << ovf16 << ovf32;
        QTest::newRow("-2147483648.5") << -2147483648.5 << ovf16 << qint64(-2147483648LL);
        QTest::newRow("1E+10") << 1e10 << ovf16 << ovf32;
        QTest::newRow("infinity") << infinity << ovf16 << ovf32;
        // Every ordered comparison with NaN is false, so a check that only asks whether the value
        // is too small or too large would let it through.
        QTest::newRow("not a number") << notANumber << ovf16 << ovf32;
    }
    void toWhole() {
        QFETCH(double, value);
        QFETCH(int, int16);
        QFETCH(qint64, int32);
        int got16 = 0;
        QCOMPARE(faultOf([&] { got16 = kestrova::toInt16(value); }),
                 int16 == std::numeric_limits<int>::min() ? overflow : none);
        if (int16 != std::numeric_limits<int>::min()) QCOMPARE(got16, int16);
        qint64 got32 = 0;
        QCOMPARE(faultOf([&] { got32 = kestrova::toInt32(value); }),
                 int32 == std::numeric_limits<qint64>::min() ? overflow : none);
        if (int32 != std::numeric_limits<qint64>::min()) QCOMPARE(got32, int32);
    }

    void checkedArithmetic() {
        QCOMPARE(kestrova::checkInt16(-32768), std::int16_t(-32768));
        QCOMPARE(faultOf([] { kestrova::checkInt16(32768); }), overflow);
        QCOMPARE(kestrova::checkInt32(2147483647), std::int32_t(2147483647));
        // The LL suffix keeps the argument wider than 32 bits, so checkInt32 receives the value
        // one below its range and not a wrapped one.
        QCOMPARE(faultOf([] { kestrova::checkInt32(-2147483649LL); }), overflow);
    }

    void wholePart() {
        QCOMPARE(kestrova::wholePart(2.7), 2.0);
        // The whole part goes down, not towards zero: -2.5 gives -3 and -0.1 gives -1.
        QCOMPARE(kestrova::wholePart(-2.5), -3.0);
        QCOMPARE(kestrova::wholePart(-0.1), -1.0);
        QCOMPARE(kestrova::wholePart(3.0), 3.0);
    }

    // Both operands are first rounded to 32-bit whole numbers, ties to even, and the remainder
    // takes the sign of the first. So 7.5 by 2 is 8 by 2 and leaves 0, and 6.5 by 4 is 6 by 4 and
    // leaves 2.
    void wholeRemainder_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<std::optional<Fault::Kind>>("fault");
        QTest::addColumn<int>("remainder");
        QTest::newRow("7 by 3") << 7.0 << 3.0 << none << 1;
        QTest::newRow("-7 by 3") << -7.0 << 3.0 << none << -1;
        QTest::newRow("7 by -3") << 7.0 << -3.0 << none << 1;
        QTest::newRow("7.5 becomes 8") << 7.5 << 2.0 << none << 0;
        QTest::newRow("6.5 becomes 6") << 6.5 << 4.0 << none << 2;
        // In C++ this remainder is undefined for 32-bit operands, because the quotient 2147483648
        // does not fit, and on some processors it traps. The case has to yield 0.
        QTest::newRow("smallest by -1") << -2147483648.0 << -1.0 << none << 0;
        // The divisor is tested after rounding: 0.4 is not zero, but it becomes 0.
        QTest::newRow("divisor rounds to 0") << 5.0 << 0.4 << byZero << 0;
        // The remainder would be 0, yet the first operand does not fit 32 bits, and that alone is
        // a fault.
        QTest::newRow("beyond 32 bits") << 3e9 << 2.0 << overflow << 0;
    }
    void wholeRemainder() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(std::optional<Fault::Kind>, fault);
        QFETCH(int, remainder);
        int got = 0;
        QCOMPARE(faultOf([&] { got = kestrova::wholeRemainder(a, b); }), fault);
        if (!fault) QCOMPARE(got, remainder);
    }

    // The places after the point set the most decimals shown, while whole digits are written in
    // full even beyond the pattern. Zeros that carry no value vanish on both sides and the point
    // stays, so zero is a lone point.
    void displayPattern_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        const QString p4 = "####.####", p10 = "####.##########", p1 = "###.#";
        // Unlike roundTo, the pattern sends ties away from zero: 312.5 ten-thousandths become 313
        // here, where roundTo gives 312.
        QTest::newRow("half away from zero") << 0.03125 << p4 << ".0313";
        QTest::newRow("0.25 to one decimal") << 0.25 << p1 << ".3";
        QTest::newRow("minus 0.25") << -0.25 << p1 << "-.3";
        QTest::newRow("zero") << 0.0 << p4 << ".";
        QTest::newRow("two") << 2.0 << p4 << "2.";
        QTest::newRow("half") << 0.5 << p4 << ".5";
        QTest::newRow("minus half") << -0.5 << p4 << "-.5";
        QTest::newRow("all whole digits") << 123456.7 << p4 << "123456.7";
        // The value is cut to 15 significant digits first, which makes it exactly 2.00005. The tie
        // at the fourth decimal then goes up, whatever the last bits of the binary value are.
        QTest::newRow("15 digits first") << 2.00005 << p4 << "2.0001";
        // The power comes out as 3.9999999999999996, not 4. Rounding carries it to 4 and leaves no
        // decimals to show.
        QTest::newRow("cube root of 64 by a power") << std::pow(64.0, 1.0 / 3) << p10 << "4.";
        QTest::newRow("third") << 1.0 / 3 << p10 << ".3333333333";
        QTest::newRow("0.04") << 0.04 << p1 << ".";
        QTest::newRow("0.05") << 0.05 << p1 << ".1";
        QTest::newRow("twelve") << 12.0 << p1 << "12.";
        // Tenths round from 99.6 to 100, so the carry has to lengthen the whole part to two
        // digits.
        QTest::newRow("carry into the whole part") << 9.96 << p1 << "10.";
        QTest::newRow("carry to one") << 0.99999 << p4 << "1.";
        // A minus is written only when a digit other than zero remains after rounding.
        QTest::newRow("negative rounding to zero") << -0.00001 << p1 << ".";
        QTest::newRow("beyond 15 digits") << 1e20 << p1 << "100000000000000000000.";
        QTest::newRow("tiny") << 1e-300 << p10 << ".";
    }
    void displayPattern() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(kestrova::displayPattern(value, pattern), text);
    }

    void trimBlanks() {
        QCOMPARE(kestrova::trimBlanks("  a b  "), QString("a b"));
        // Only blanks are trimmed; the tabs stay, and the blank after the last tab goes.
        QCOMPARE(kestrova::trimBlanks("\ta\t "), QString("\ta\t"));
        // QString treats null and empty as equal, so these two checks do not tell which of them is
        // returned.
        QCOMPARE(kestrova::trimBlanks("   "), QString());
        QCOMPARE(kestrova::trimBlanks(""), QString());
    }
};

// A new test object per call means that the second pass goes through initTestCase again and picks
// up the new locale. The result is the number of failed tests, which main adds up.
int runNumberTextTests(int argc, char** argv) {
    NumberTextTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_numbertext.moc"
