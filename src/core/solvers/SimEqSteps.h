#pragma once
// The step engine of the simultaneous-equation solver: the worked elimination of
//   a1 X + b1 Y = c1   (equation 1)
//   a2 X + b2 Y = c2   (equation 2)
// In: the six coefficient texts (or numbers) and the prime table the symmetric route reduces with.
// Out: the pieces of the solution text in the order they are written, the solution, the working
// fields the run leaves and the tips of its reductions. A pair that has no single solution, or
// whose working values leave 32 bits, is refused before anything is written.
#include "core/shell/PrimeTable.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kestrova {

// The stages of one run, in the order they can appear.
enum class SimEqStage {
    Symmetric,      // the add-and-subtract route of a symmetric pair
    CommonMultiple, // scaling both equations to a common multiple of one variable's coefficients
    Combining,      // adding or subtracting the equations to remove one variable
    Direct,         // one equation lacks X and the other Y: the first gives Y at once
    Substitution,   // solving for the remaining variable and substituting it back
    SolutionSet,    // the solution set and the closing rules
};

// One write of the solution text: appended to what it holds, or replacing it.
struct SimEqWrite {
    SimEqStage stage = SimEqStage::Combining;
    QString text;
    bool replaces = false;
};

// Why a problem is not solved.
enum class SimEqRefusal {
    None,
    TooLarge,  // a box or a working value does not fit in 32 bits
    NoUnknown, // an equation has neither X nor Y
    Parallel,  // the lines never meet
    SameLine,  // both equations describe one line
};

// The window-level working fields a run leaves behind (the numbers its equations are printed
// under, whether the symmetric route was taken, and the working equations as they end).
struct SimEqFields {
    bool prev = false;
    std::int16_t eq1 = 0, eq2 = 0;
    std::int32_t a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
};

// The six numbers of a problem, in the order of the boxes.
struct SimEqProblem {
    std::int32_t a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
};

struct SimEqRun {
    SimEqRefusal refusal = SimEqRefusal::None;
    QString message; // the refusal in the student's words
    std::vector<SimEqWrite> writes;
    SimEqFields fields;
    double x = 0, y = 0;  // the solution
    SimEqProblem problem; // the equations solved, as read from the boxes
    // The tips of the symmetric route's reductions, to be added to the earlier tips (empty when
    // refused).
    QString tips;
    bool solved() const { return refusal == SimEqRefusal::None; }
    // All writes joined, as the solution text ends up.
    QString text() const;
};

// A generated problem: the box texts and the hidden whole-number solution they were made from.
struct SimEqRandomProblem {
    std::array<QString, 6> boxTexts;
    std::int32_t x = 0, y = 0;
};

class SimEqSolver {
public:
    // `primes` must be built by the time a pair is solved (solving throws std::logic_error
    // otherwise); the solver keeps a reference to it.
    explicit SimEqSolver(const PrimeTable& primes) : primes_(&primes) {}

    // "Solve" may run: every box holds a number, and reads as the same number whether read as a
    // whole or by its leading part (so "1,000" is not solved as 1).
    static bool solveEnabled(const std::array<QString, 6>& boxes);
    // "Refresh" may run: some box holds more than blanks.
    static bool refreshEnabled(const std::array<QString, 6>& boxes);

    // Reads the boxes (leading-number reading rounded to whole numbers, halves to even) and solves.
    SimEqRun solve(const std::array<QString, 6>& boxes) const;
    SimEqRun solve(const SimEqProblem& problem) const;

    // "Generate Random Problem": `next` gives the random numbers, 0 <= r < 1, already seeded. The
    // coefficients are drawn again while the pair has no single solution.
    static SimEqRandomProblem randomProblem(const std::function<float()>& next);

private:
    const PrimeTable* primes_;
};

} // namespace kestrova
