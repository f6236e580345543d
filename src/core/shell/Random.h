#pragma once
// The program-wide random sequence every window draws from.
#include <cstdint>
#include <vector>

namespace Class1 {
// Seeds the sequence from the clock the first time it is called; later calls go on with the same
// sequence, so two quick presses never repeat a problem.
void Randomize();
// The next number of the sequence, 0 <= r < 1 (single precision, never rounded up to 1).
float Rnd();

// Tests: a fixed seed (Randomize then leaves it alone), or values handed out first, in order.
void seedRandom(std::uint32_t seed);
void scriptRandom(std::vector<float> values);
} // namespace Class1
