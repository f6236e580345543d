#pragma once
// The pace of the triangle constructor's animation, in one place. A pause is counted in passes,
// from the speed slider and the pause's weight; the passes weigh the pauses of one construction
// against each other. How long they last comes from the slider: every pause is one short step, so
// that each line visibly grows, plus its passes' share of the construction's stroke time, which
// falls steadily from the slowest setting to nothing at the fastest.
#include <map>
#include <utility>
#include <vector>

namespace kestrova::tricon {

struct AsaPlan;
struct SasPlan;
struct SssPlan;

// Every pause, however light: one drawing step the eye can follow.
inline constexpr double kStepSeconds = 0.5e-3;
// The stroke time of a whole construction with the slider at its minimum; it falls as
// ((max - value) / (max - 1)) ^ kStrokeCurve towards the maximum.
inline constexpr double kSlowestStrokeSeconds = 48;
inline constexpr double kStrokeCurve = 0.6;

class DelayPasses {
public:
    // D = (max - value)^2. D = 0: one pass. Weight below 1: a counted loop from 0 to D + weight in
    // steps of 0.2. Otherwise: a counted loop from 1 to D * weight / 10 in steps of 1 (no pass when
    // that is below 1). The loops accumulate in double, as the counts are defined by them.
    long long operator()(int max, int value, double weight);

private:
    // The fine loop runs up to some hundred thousand additions; a construction asks for the same
    // few counts thousands of times.
    std::map<std::pair<double, double>, long long> fine_;
};

// So many pauses of one weight.
struct Pauses {
    long long count = 0;
    double weight = 0;
};
// The pauses each construction makes, from its plan's loops.
std::vector<Pauses> pausesOf(const AsaPlan& plan);
std::vector<Pauses> pausesOf(const SasPlan& plan);
std::vector<Pauses> pausesOf(const SssPlan& plan);

// The pace of one construction: the slider's value (read at every pause, so a move changes the
// speed of a drawing that runs) and a pause's weight to seconds.
class Pace {
public:
    Pace() = default;
    explicit Pace(std::vector<Pauses> pauses) : pauses_(std::move(pauses)) {}

    double pauseSeconds(int max, int value, double weight);
    // Every pause of the construction at one setting.
    double totalSeconds(int max, int value);

    // The stroke time of a whole construction at a setting.
    static double strokeSeconds(int max, int value);

private:
    double passesInAll(int max, int value);

    std::vector<Pauses> pauses_;
    DelayPasses passes_;
    std::map<std::pair<int, int>, double> totals_;
};

} // namespace kestrova::tricon
