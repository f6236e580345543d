#include "core/plotting/TriconPacing.h"

#include "core/plotting/TriconGeometry.h"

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

} // namespace kestrova::tricon
