#pragma once
// The step engine of the variation solver: what each press of the step button works out on the
// direct and the inverse tab, and how the table of values is classified and filled. It owns the
// step counter and the seven single-precision values. It hands back the numbers a step found as
// number texts, the step's explanation and what the press changes; the window composes its lines
// and messages from them.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrova {

enum class VariationOutcome {
    Ignored, // nothing worked out; stepEnabled may still be set
    Refused, // VariationPress::refusal says why, and nothing else changes (the step counter included)
    Step,    // one step of the solution (VariationPress::step)
};

// A variable of the problem: the value the student gave in the last step, or the one a refusal is
// about.
enum class GivenValue { None, X, Y };

// Why a press cannot go on.
enum class VariationRefusal {
    None,
    NegativeUnderFraction, // a negative number to the power 0.5 or 0.33
    OutOfRange,            // a value, power or result beyond what a single-precision field holds
    ZeroY,                 // direct, step 1: y to its power is 0, and k is divided by it
    ZeroK,                 // direct, last step: x given while k is 0
    NotOneValue,           // direct, last step: both or neither new value given
    PowerNotNumber,        // inverse, step 1: a typed power is no number
    ZeroPower,             // inverse, step 1: a power of 0
    KTooSmall,             // inverse, step 1: k below 0.00005 (shown to four decimals it is 0)
    ZeroGiven,             // inverse, last step: the given value (the refusal's variable) is 0
    ResultTooSmall,        // inverse, last step: the value of the refusal's variable is below 0.00005
    NoRealValue,           // the refusal's variable has no real value
};

// What the student typed on a tab: x, y, the power texts (the chosen entry, or what was typed into
// an editable power box), and the two boxes of the last step.
struct VariationInputs {
    QString x, y;
    QString px, py;
    QString newX, newY;
};

// Everything one press does to its tab. Number texts are signed number texts (a blank before values
// of 0 and above) unless said otherwise; those a step does not find stay empty.
struct VariationPress {
    VariationOutcome outcome = VariationOutcome::Ignored;
    int step = 0;        // 1 to kDirectSteps (direct) or 1 to kInverseSteps (inverse)
    QString explanation; // replaces the tab's explanation
    std::optional<bool> stepEnabled;
    bool enableRefresh = false; // step 1
    bool lockInputs = false;    // direct step 1: x, y and the powers can no longer be changed
    bool askNewValue = false;   // the two new-value boxes are shown, the focus in the new x
    bool lockNewValues = false; // direct, last step

    // Direct step 1: x and y raised to their powers, rounded to four decimals.
    QString xPowered, yPowered;
    // Direct steps 2 and 3: k as a fraction in lowest terms, the sign in the numerator; the
    // denominator is empty when it is 1.
    QString kNumerator, kDenominator;
    // Inverse steps 1 and 2: k.
    QString k;
    // The last step: the value the student gave, and the other variable worked out from it (direct:
    // the display pattern "####.##########" text; inverse: to four decimals).
    GivenValue given = GivenValue::None;
    QString result;

    // Refused, or the direct tab's last step with both or neither new value (a step all the same:
    // the new values are locked). `refusalVariable` is the variable the refusal is about.
    VariationRefusal refusal = VariationRefusal::None;
    GivenValue refusalVariable = GivenValue::None;
};

enum class VariationKind { None, Direct, Inverse };

// One cell the table's solver wrote: column 1 to 7, row 1 (x) or 2 (y).
struct TableFill {
    int col = 0;
    int row = 0;
    QString text;
};

struct TableVerdict {
    VariationKind kind = VariationKind::None;
    // The verdict's text; unset when the tab keeps its text (no complete column).
    std::optional<QString> text;
    float k = 0;
    std::vector<TableFill> fills; // in column order; the current cell ends on the last one
};

// The texts of the table's value cells, columns 1 to 7 at index 0 to 6.
struct TableTexts {
    std::array<QString, 7> x, y;
};

struct TableButtons {
    bool solve = false;   // some column has x and y not 0
    bool refresh = false; // some column has x or y not 0
};

class VariationSolver {
public:
    static constexpr int kDirectSteps = 5;
    static constexpr int kInverseSteps = 4;

    // The step counter: 0 after a reset, + 1 at every press on every tab (it stops at 32767).
    std::int16_t stepcount = 0;
    // x, y, px, py, k, the numerator and the denominator of k.
    std::array<float, 7> VariationValues{};

    void reset() { stepcount = 0; }

    // One press of the step button on the direct (0) or inverse (1) tab.
    VariationPress pressDirect(const VariationInputs& in);
    VariationPress pressInverse(const VariationInputs& in);
    // One press on the table tab: the kind of variation and the blanks filled.
    TableVerdict pressTable(const TableTexts& cells);

    // Whether the inverse tab's x and y boxes decide the step button (until the new values are asked).
    bool inverseInputsDecide() const { return stepcount < 3; }

    // x and y: both non-empty after blank trimming, both numbers.
    static bool inputsValid(const QString& x, const QString& y);
    // The two new values: exactly one given (blank-trimmed), and that one a number.
    static bool oneNewValue(const QString& newX, const QString& newY);

    // The table: the buttons' states for the texts as they stand, and a key typed into a cell
    // (Backspace, digits, one point, at most 5 characters): the cell's new text.
    static TableButtons tableButtons(const TableTexts& cells);
    static QString typedIntoCell(const QString& text, int keyAscii);

    // Fixed texts.
    static QString directHelp();
    static QString inverseHelp();
    static QString tableHelp();

private:
    VariationPress directStep(int step, const VariationInputs& in);
    VariationPress inverseStep(int step, const VariationInputs& in);
    void advance();
};

} // namespace kestrova
