#pragma once
// The step engine of the quadratic factoriser: what each press of the step button shows.
// In: the three coefficient texts, the prime table common factors are divided out with, and the
// step counter. Out: the press, with the tips it leaves. The solver keeps the counter and the
// problem between presses; whoever keeps a program-wide counter hands it in before a press and takes
// it back after.
#include "core/shell/PrimeTable.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kestrova {

// The numbers carried from one press to the next (one record per solver).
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
    Refused,     // refusal says why; nothing else changes (the step counter included)
    NoRealRoots, // the "no Real solution" answer; the step button stays disabled until Refresh
    ZeroRoot,    // b and c both 0: "X² = 0", answer given
    Formula,     // answered by the quadratic formula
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
    // The tips of the solution when the press sets them anew (unset: as they were). The first press
    // gives the tips of its normalising and reduction (step 1's explanation ends with them), steps
    // 2 to 5 give none.
    std::optional<QString> tips;
};

// A generated problem: the texts for the three boxes and the numbers they hold.
struct QuadRandomProblem {
    std::int32_t a = 0, b = 0, c = 0;
    std::array<QString, 3> boxTexts;
    bool wholeRoots = false;
    // The tips of the reductions that made a fractional problem, to be added to the earlier tips.
    QString tips;
};

class QuadSolver {
public:
    // `primes` must be built by the time the solver works with it (a press or a random problem
    // throws std::logic_error otherwise); the solver keeps a reference to it.
    explicit QuadSolver(const PrimeTable& primes);

    // One press of the step button, with the texts of a, b and c as they stand. The step counter's
    // old value decides what the press does; it is advanced first.
    QuadPress press(const QString& text1, const QString& text2, const QString& text3);

    // Refresh: the step counter back to 0 and the button free again.
    void refresh();

    // The step counter: 0 before the first press, 1 to 5 after steps 1 to 5, 6 once the answer
    // stands, 7 and more after the graph (it stops at 32767).
    std::int16_t step() const { return step_; }
    // Sets the counter, as a reset from elsewhere does: 0 starts a new solution at the next press.
    void setStep(std::int16_t step) { step_ = step; }

    // The boxes' change validation: a·4·c <= b·b, all three non-empty, a != 0 (leading-number readings).
    static bool inputsValid(const QString& text1, const QString& text2, const QString& text3);
    // Whether the validation may enable the step button: not while the no-real-roots message stands.
    bool stepButtonEnabled(const QString& text1, const QString& text2, const QString& text3) const;

    const QuadProblem& problem() const { return problem_; }

    // The parabola of a x² + b x + c (the graph press, and the enlarged graph with unrounded values).
    static QuadGraph graphOf(double a, double b, double c);

    // "Generate Random Problem". `next` gives the random numbers, 0 <= r < 1, already seeded.
    QuadRandomProblem randomProblem(const std::function<float()>& next) const;

    // Fixed texts.
    static QString loadDescription();    // the explanation before the first problem
    static QString refreshDescription(); // the explanation after Refresh
    static QString startCaption();       // the step button after Refresh: "Start Solving"

private:
    QuadPress firstPress(const QString& text1, const QString& text2, const QString& text3);
    QuadPress nextStep(int step);
    QuadPress graphPress(const QString& text1, const QString& text2, const QString& text3);

    const PrimeTable* primes_;
    std::int16_t step_ = 0;
    QuadProblem problem_;
    bool factorised_ = false;      // the record holds a factorised problem for steps 2 to 6
    bool awaitingRefresh_ = false; // the no-real-roots message stands
};

} // namespace kestrova
