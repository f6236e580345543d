// The quadratic solver's answers to a press: each step press with every label it writes, and the
// parabola drawn on the small graph, for the widest and the most reducing equations the boxes can
// hold. The graph press itself is paced by its frame animation and is printed for information only.
// Prints medians in milliseconds, worst case first.
#include "BenchSupport.h"
#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "windows/solvers/ParabolaDrawing.h"
#include "windows/solvers/frmQuad.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 30;

struct Case {
    const char *a, *b, *c;
};
// Wide views, large reductions, a prime beyond the table, a negative a, the formula answer.
const Case kCases[] = {{"1", "9999", "0"},       {"1229", "1230", "1"},  {"9999", "-9999", "-9999"},
                       {"-999", "9999", "9999"}, {"9999", "9999", "-1"}, {"1", "-9998", "-9999"}};

double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
using bench::median;

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Class1::BuildPrimeTable();
    frmQuad->Show();
    frmQuadForm& f = *frmQuad;

    double worstStep = 0, worstDraw = 0, worstGraphPress = 0;
    const char* worstStepCase = "";
    const char* worstDrawCase = "";
    for (const Case& c : kCases) {
        std::vector<std::vector<double>> steps; // per press number
        std::vector<double> graphPresses, draws;
        for (int run = 0; run < kRuns; ++run) {
            f.Command_Click(1);
            f.Text1.setText(QString::fromLatin1(c.a));
            f.Text2.setText(QString::fromLatin1(c.b));
            f.Text3.setText(QString::fromLatin1(c.c));
            for (int press = 0; f.Command[0].Enabled() && press < 10; ++press) {
                const bool graph = Class1::QuadStep == 6;
                const double start = now();
                f.Command_Click(0);
                const double ms = now() - start;
                if (graph) {
                    graphPresses.push_back(ms);
                } else {
                    if (int(steps.size()) <= press) steps.resize(press + 1);
                    steps[press].push_back(ms);
                }
            }
            const kestrova::QuadGraph g =
                kestrova::QuadSolver::graphOf(kestrova::readLeading(QString::fromLatin1(c.a)),
                                              kestrova::readLeading(QString::fromLatin1(c.b)),
                                              kestrova::readLeading(QString::fromLatin1(c.c)));
            const double start = now();
            kestrova::drawParabola(f.graph, g, kestrova::ZeroLabel::First);
            f.graph.Refresh();
            draws.push_back(now() - start);
        }
        for (const auto& s : steps)
            if (!s.empty() && median(s) > worstStep) {
                worstStep = median(s);
                worstStepCase = c.b;
            }
        if (median(draws) > worstDraw) {
            worstDraw = median(draws);
            worstDrawCase = c.b;
        }
        if (!graphPresses.empty()) worstGraphPress = std::max(worstGraphPress, median(graphPresses));
        std::printf(
            "a=%s b=%s c=%s: slowest step press median %.3f ms, parabola median %.3f ms\n", c.a, c.b, c.c,
            [&] {
                double m = 0;
                for (const auto& s : steps)
                    if (!s.empty()) m = std::max(m, median(s));
                return m;
            }(),
            median(draws));
    }
    std::printf("one step press, worst case (b=%s): median %.3f ms over %d runs (target under 16 ms)\n",
                worstStepCase, worstStep, kRuns);
    std::printf("parabola drawing, worst case (b=%s): median %.3f ms over %d runs (target under 16 ms)\n",
                worstDrawCase, worstDraw, kRuns);
    std::printf("graph press with its frame animation (paced, for information): median %.1f ms\n",
                worstGraphPress);
    frmQuad->Unload();
    return 0;
}
