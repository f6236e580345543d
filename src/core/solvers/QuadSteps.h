#pragma once
// The step engine of the quadratic factoriser: what each press of the step button shows.
// It reads and advances Class1::QuadStep and fills Class1::TipMessage; the window only reads its boxes,
// calls press() and shows what comes back in its own labels and buttons.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kestrova {

// The numbers carried from one press to the next (one record per window).
struct QuadProblem {
    std::int32_t A = 0, B = 0, C = 0;
    std::int32_t SqrtDisc = 0;
    std::int32_t P = 0, Q = 0;
    std::int32_t ProductAC = 0;
    QString StepLine;
    std::int32_t G1 = 0, G2 = 0;
};

// What a press ended in.
enum class QuadOutcome {
    Ignored,     // nothing to do: the step button is disabled
    Refused,     // a message box, and nothing else changes (QuadStep included)
    NoRealRoots, // the "no Real solution" message in Label15; the button stays disabled until Refresh
    ZeroRoot,    // b and c both 0: "X² = 0", answer given
    Formula,     // answered by the quadratic formula in Label15
    Step,        // one of steps 1 to 6 (shownStep)
    Graph,       // the press after the answer: draw the parabola
};

// The roots and vertex the parabola is drawn around.
struct QuadGraph {
    bool drawable = false; // a != 0, finite, real roots
    double a = 0, b = 0, c = 0;
    double lo = 0, hi = 0; // the roots, lo <= hi (never -0)
    bool equalRoots = false;
    double vertexValue = 0; // c - b² / (4a)
};

// What one press of the step button gives, in the problem's own terms; the window decides where
// each part is shown.
struct QuadPress {
    QuadOutcome outcome = QuadOutcome::Ignored;
    // Step: the step now shown, 1 to 6.
    int step = 0;
    // The first press: the coefficients as they were read (blanks trimmed), to stand in their boxes.
    // From now on the problem is set, until Refresh.
    std::optional<std::array<QString, 3>> coefficients;
    // Steps 1 to 5, and ZeroRoot: the equation as this step leaves it.
    QString equation;
    // Step 6, and ZeroRoot: the roots.
    QString roots;
    // Formula and NoRealRoots: the whole answer.
    QString answer;
    // The new explanation of the solution, when the press gives one.
    std::optional<QString> explanation;
    // From step 1 on the coefficients stay as they are.
    bool coefficientsFixed = false;
    // The step button's next caption, and whether it may be pressed (unset: as it is).
    std::optional<QString> nextCaption;
    std::optional<bool> nextEnabled;
    // Refused: why; nothing else changes.
    QString refusal;
    // Graph: the parabola to draw.
    std::optional<QuadGraph> graph;
};

// A generated problem: the texts for the three boxes and the numbers they hold.
struct QuadRandomProblem {
    std::int32_t a = 0, b = 0, c = 0;
    std::array<QString, 3> boxTexts;
    bool wholeRoots = false;
};

class QuadSolver {
public:
    // One press of the step button, with the texts of Text1, Text2 and Text3 as they stand.
    QuadPress press(const QString& text1, const QString& text2, const QString& text3);

    // Refresh: QuadStep back to 0 and the button free again. The window does the rest of its reset.
    void refresh();

    // The boxes' change validation: a·4·c <= b·b, all three non-empty, a != 0 (leading-number readings).
    static bool inputsValid(const QString& text1, const QString& text2, const QString& text3);
    // Whether the validation may enable the step button: not while the no-real-roots message stands.
    bool stepButtonEnabled(const QString& text1, const QString& text2, const QString& text3) const;

    const QuadProblem& problem() const { return problem_; }

    // The parabola of a x² + b x + c (the graph press, and the enlarged graph with unrounded values).
    static QuadGraph graphOf(double a, double b, double c);

    // "Generate Random Problem". `next` gives the program-wide random numbers, 0 <= r < 1, already seeded.
    // The reductions of fractional problems append their tips to TipMessage.
    static QuadRandomProblem randomProblem(const std::function<float()>& next);

    // Fixed texts of the window.
    static QString loadDescription();    // Label1 at load
    static QString refreshDescription(); // Label1 at Refresh
    static QString startCaption();       // the step button after Refresh: "Start Solving"

private:
    QuadPress firstPress(const QString& text1, const QString& text2, const QString& text3);
    QuadPress nextStep(int step);
    QuadPress graphPress(const QString& text1, const QString& text2, const QString& text3);

    QuadProblem problem_;
    bool factorised_ = false;      // the record holds a factorised problem for steps 2 to 6
    bool awaitingRefresh_ = false; // the no-real-roots message stands
};

} // namespace kestrova
