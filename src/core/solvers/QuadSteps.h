#pragma once
// The step engine of the quadratic factoriser: what each press of frmQuad's step button shows.
// It reads and advances Class1::QuadStep and fills Class1::TipMessage; the window only reads its boxes,
// calls press() and writes what comes back into its labels and buttons.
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

struct QuadLabelCaption {
    int label = 0; // 1, 9 to 13, 15 or 20: LabelN of frmQuad
    QString caption;
};

// Everything one press does to the window. Apply in this order:
//   1. boxTexts: write them into Text1, Text2, Text3 (the writes raise the validation);
//   2. when firstPress: disable Command1 and enable Command(1);
//   3. show every label in `show` (label numbers: 4 to 8, 14, 15, 18);
//   4. write `captions` in order;
//   5. lockBoxes: lock the three boxes; stepCaption and stepEnabled when set (unset: leave as is).
// For Graph: empty Label1 and disable the step button, run the frame animation, then write `captions`
// (Label1) and draw `graph`. For Refused: show the message box and do nothing else.
struct QuadPress {
    QuadOutcome outcome = QuadOutcome::Ignored;
    int shownStep = 0; // 1 to 6 for Step
    std::optional<std::array<QString, 3>> boxTexts;
    bool firstPress = false;
    std::vector<int> show;
    std::vector<QuadLabelCaption> captions;
    bool lockBoxes = false;
    std::optional<QString> stepCaption;
    std::optional<bool> stepEnabled;
    // Refused: the message box.
    QString message;
    int messageStyle = 0;
    QString messageTitle;
    std::optional<QuadGraph> graph;

    // The last caption written to LabelN by this press, or a null QString when none.
    QString caption(int label) const;
    bool shows(int label) const;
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
