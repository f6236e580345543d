#pragma once
// The pace of the triangle constructor's animation. A pause is counted in passes of event
// processing, from the speed slider and the pause's weight; each pass stands for a fixed time, so
// a slider setting means the same on every machine.
#include <map>
#include <utility>

namespace kestrova::tricon {

// With the slider at 1 of 150 the slowest constructions take about five seconds.
inline constexpr double kSecondsPerPass = 22e-9;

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

} // namespace kestrova::tricon
