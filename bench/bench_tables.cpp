// Times building every program-wide table, as start-up does, beside a reference: the same
// logarithms, powers and trigonometric values computed into plain arrays, without texts or
// single-precision storage. Prints the medians in milliseconds.
#include "BenchSupport.h"
#include "core/shell/Class1.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 50;

double medianMs(const std::function<void()>& work) {
    return bench::medianMs(work, kRuns);
}

volatile double sink;

void referenceArithmetic() {
    static double values[9000 + 10000 + 6 * 5400];
    int k = 0;
    for (int n = 1000; n <= 9999; ++n)
        values[k++] = std::log(double(n)) / std::log(10.0);
    for (int i = 0; i < 10000; ++i)
        values[k++] = std::pow(10.0, i / 10000.0) / 10;
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 5400; ++i) {
            const double r = (3.14159265358979 / 180) * (i / 60 + (i % 60) / 60.0);
            values[k++] = std::sin(r);
            values[k++] = std::cos(r);
            values[k++] = std::tan(r);
        }
    sink = values[k - 1];
}

} // namespace

int main() {
    int steps = 0;
    const auto step = [&] { ++steps; };
    const double tables = medianMs([&] {
        Class1::BuildPrimeTable();
        Class1::BuildLogTable(step);
        Class1::BuildAntilogTable(step);
        Class1::BuildRatioTables(step);
    });
    const double reference = medianMs(referenceArithmetic);
    std::printf("build all tables: median %.3f ms over %d runs (target under 5 ms)\n", tables, kRuns);
    std::printf("reference, the arithmetic alone: median %.3f ms\n", reference);
    return steps == kRuns * 730 ? 0 : 1;
}
