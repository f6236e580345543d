#include "core/plotting/TriconPacing.h"

#include "core/plotting/TriconGeometry.h"

#include <algorithm>
#include <cmath>

namespace kestrova::tricon {

long long DelayPasses::operator()(int max, int value, double weight) {
    double D = double(max) - double(value);
    D = D * D;
    if (D == 0) return 1;
    if (weight < 1) {
        const auto key = std::make_pair(D, weight);
        if (auto it = fine_.find(key); it != fine_.end()) return it->second;
        const long long passes = runEmpty({0, D + weight, 0.2}).passes;
        if (fine_.size() > 64) fine_.clear();
        fine_.emplace(key, passes);
        return passes;
    }
    const double last = D * weight / 10;
    if (!(last >= 1)) return 0;
    // Whole steps from 1 are exact in double: the loop's count is the whole part of its end.
    return std::isfinite(last) ? (long long)std::floor(last) : 0;
}

namespace {
long long steps(const Loop& loop) {
    return runEmpty(loop).passes;
}
} // namespace

// The pauses in the order the constructions make them.
std::vector<Pauses> pausesOf(const AsaPlan& p) {
    return {{steps(p.ab), 1}, {1, 10}, {steps(p.armA), 0.5}, {1, 10}, {steps(p.armB), 0.5}};
}
std::vector<Pauses> pausesOf(const SasPlan& p) {
    return {{steps(p.ab), 1}, {1, 100}, {steps(p.armA), 1}, {steps(p.compass), 1}, {steps(p.bc), 2}};
}
std::vector<Pauses> pausesOf(const SssPlan& p) {
    return {{steps(p.ab), 2}, {steps(p.arcA), 0.8}, {steps(p.arcB), 0.8}, {2 * steps(p.sides), 1}};
}

double Pace::strokeSeconds(int max, int value) {
    if (max <= 1) return 0;
    const double share = std::clamp(double(max - value) / double(max - 1), 0.0, 1.0);
    return kSlowestStrokeSeconds * std::pow(share, kStrokeCurve);
}

double Pace::passesInAll(int max, int value) {
    const auto key = std::make_pair(max, value);
    if (auto it = totals_.find(key); it != totals_.end()) return it->second;
    double all = 0;
    for (const Pauses& p : pauses_)
        all += double(p.count) * double(passes_(max, value, p.weight));
    if (totals_.size() > 256) totals_.clear();
    totals_.emplace(key, all);
    return all;
}

double Pace::pauseSeconds(int max, int value, double weight) {
    const double all = passesInAll(max, value);
    const double share = all > 0 ? double(passes_(max, value, weight)) / all : 0;
    return kStepSeconds + share * strokeSeconds(max, value);
}

double Pace::totalSeconds(int max, int value) {
    long long pauses = 0;
    for (const Pauses& p : pauses_)
        pauses += p.count;
    return double(pauses) * kStepSeconds + (passesInAll(max, value) > 0 ? strokeSeconds(max, value) : 0);
}

} // namespace kestrova::tricon
