#pragma once
// The step engine of the variation solver: what each press of frmVariation's step button shows on
// the direct and the inverse tab, and how the table of values is classified and filled. It owns the
// step counter and the seven single-precision values; the window reads its boxes, calls the engine
// and writes what comes back into its labels, boxes and buttons.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrova {

enum class VariationOutcome {
    Ignored, // nothing shown; stepEnabled may still be set
    Refused, // a refusal (VariationPress::refusal), and nothing else changes (the step counter included)
    Step,    // one step of the solution (VariationPress::step)
};

// The value the student gave in the last step.
enum class GivenValue { None, X, Y };

// What the student typed on a tab: x, y, the power texts (the chosen entry, or what was typed into
// an editable power box), and the two boxes of the last step.
struct VariationInputs {
    QString x, y;
    QString px, py;
    QString newX, newY;
};

// Everything one press does to its tab. Texts that a step does not write stay empty.
struct VariationPress {
    VariationOutcome outcome = VariationOutcome::Ignored;
    int step = 0;        // 1 to 5 (direct) or 1 to 4 (inverse)
    QString explanation; // the tab's description, replaced
    std::optional<QString> nextCaption;
    std::optional<bool> stepEnabled;
    bool enableRefresh = false; // step 1
    bool lockInputs = false;    // direct step 1: x, y and the powers can no longer be changed
    bool askNewValue = false;   // show the two new-value boxes, the focus in the new x
    bool lockNewValues = false; // direct step 5

    // Direct step 1: the two powers with k ("  6  =   4k").
    QString powersLine;
    // The constant: direct step 2 "k   =    3" over kDenominator (empty: no fraction bar);
    // inverse step 1 "K    =     8".
    QString kLine, kDenominator;
    // The equation of variation: direct step 3 "x   =    3   y" over equationDenominator, with the
    // general form "x   =   ky"; inverse step 2 "XY    =     8".
    QString equationLine, equationDenominator, equationForm;
    // The other variable: direct step 5 "y = 2." with its formula "y      =      x" (over k when
    // x was given); inverse step 4 "Y    =     4" with its formula "Y    =    " K over X.
    GivenValue given = GivenValue::None;
    QString resultLine, resultForm;

    // Why the input cannot be used: Refused, or the direct tab's last step with both or neither
    // value given (a step all the same: the new values are locked). Empty when nothing is refused.
    QString refusal;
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
    // The description's new text; unset when it keeps its text (no complete column).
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
    static QString directDescription();
    static QString inverseDescription();
    static QString tableHelp();
    static QString startCaption() { return QStringLiteral("Start Solving"); }
    static QString tableCaption() { return QStringLiteral("Solve"); }

private:
    VariationPress directStep(int step, const VariationInputs& in);
    VariationPress inverseStep(int step, const VariationInputs& in);
    void advance();
};

} // namespace kestrova
