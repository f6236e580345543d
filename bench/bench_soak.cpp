// A long soak of every window under the robustness driver: many more seeds and steps than the test
// run takes, outside CI. Prints, per window, the seeds run, the slowest single step and the time a
// step takes on median, beside a step of the driver on a bare window; ends with a non-zero code at
// the first seed that lets a fault through.
//   bench_soak [seeds per window] [steps per seed]     (defaults 200 and 1000)
#include "BenchSupport.h"
#include "support/AllWindows.h"
#include "support/Robustness.h"
#include "ui/Controls.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// The reference: the driver on a window with one button and nothing behind it.
class BareForm : public ui::Form {
public:
    BareForm()
        : ui::Form("frmBare", {.caption = QStringLiteral("bare")}), button(this, {120, 120, 1200, 400}, {}) {}
    ui::CommandButton button;
};
} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    bench::keepToolkitQuiet();
    QApplication app(argc, argv);
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 200;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 1000;
    ui::Runtime::instance().setTestMode(true);
    QTemporaryDir folder;
    testing::prepareAllWindows(folder.path());

    auto perStep = [&](ui::Form& form, int n) {
        QElapsedTimer clock;
        clock.start();
        const testing::RobustnessResult r = testing::exerciseSeeds(form, 7000, n, steps);
        const double ms = double(clock.nsecsElapsed()) / 1e6 / double(std::max(1, n * steps));
        return std::make_pair(r, ms);
    };
    BareForm bare;
    const double reference = perStep(bare, 5).second;
    std::printf("%-12s %6s %14s %14s   (reference: a bare window, %.3f ms a step)\n", "window", "seeds",
                "slowest step", "ms a step", reference);
    int code = 0;
    for (const testing::WindowUnderTest& w : testing::allWindows()) {
        const auto [result, ms] = perStep(w.form(), seeds);
        std::printf("%-12s %6d %11lld ms %14.3f\n", w.name, result.ok() ? seeds : int(result.seed - 6999),
                    result.slowestStepMs, ms);
        std::fflush(stdout);
        if (!result.ok()) {
            std::printf("  seed %u: %d faults, ended %d; last steps: %s\n", result.seed, result.faults,
                        int(result.ended), qPrintable(result.log));
            code = 1;
        }
        ui::Runtime::instance().reset();
    }
    return code;
}
