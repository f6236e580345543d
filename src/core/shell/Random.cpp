/*
 * Hands out the program's random numbers from one engine shared through sequence(). Rnd serves
 * scripted values first and draws from the engine when none are left; the seeded flag lets
 * Randomize seed only once.
 */
#include "core/shell/Random.h"

#include <QDateTime>

#include <deque>
#include <random>

namespace Class1 {
namespace {
struct Sequence {
    std::mt19937 engine;
    bool seeded = false;
    std::deque<float> scripted;
};
Sequence& sequence() {
    static Sequence theSequence;
    return theSequence;
}
} // namespace

void Randomize() {
    Sequence& s = sequence();
    if (s.seeded) return;
    s.engine.seed(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));
    s.seeded = true;
}

float Rnd() {
    Sequence& s = sequence();
    if (!s.scripted.empty()) {
        const float r = s.scripted.front();
        s.scripted.pop_front();
        return r;
    }
    // 24 random bits: exact in a single, so the value never rounds up to 1.
    return float(s.engine() >> 8) / 16777216.0f;
}

void seedRandom(std::uint32_t seed) {
    sequence().engine.seed(seed);
    sequence().seeded = true;
}

// Replaces values still waiting from an earlier call; the engine is not touched.
void scriptRandom(std::vector<float> values) {
    sequence().scripted.assign(values.begin(), values.end());
}
} // namespace Class1
