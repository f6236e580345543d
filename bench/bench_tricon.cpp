// The triangle constructor: the CPU time of a whole construction of each model at the fastest pace
// with the pauses' own event handling left out (the window hidden, so a pause finds nothing to
// paint; target under 50 ms), the same with the window shown and painted at every pause, and the
// planned and measured time of each construction at the slowest, design and fastest settings, and
// the CPU share of a pause (it sleeps in the event loop; target near 0). Beside them, the
// reference: as many lines painted straight into an image of the board's size.
#include "BenchSupport.h"
#include "core/plotting/TriconGeometry.h"
#include "core/plotting/TriconPacing.h"
#include "ui/runtime/Runtime.h"
#include "ui/runtime/Waiting.h"
#include "windows/plotting/frmTricon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kRuns = 5;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The median CPU time of `runs` runs of `work`, in milliseconds.
double medianCpuMs(const std::function<void()>& work, int runs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuMs();
        work();
        ms.push_back(cpuMs() - start);
    }
    return bench::median(ms);
}

const QStringList kValues[] = {{"60", "5", "70"}, {"4", "120", "2"}, {"5", "4", "3"}};

void construct(frmTriconForm& f, int model) {
    f.model[model].setValue(true);
    f.t1.setText(kValues[model][0]);
    f.t2.setText(kValues[model][1]);
    f.t3.setText(kValues[model][2]);
    f.Command1.press();
}

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::Runtime::instance().setTestMode(true);
    ui::Wait::setTimeScale(0);

    frmTriconForm& f = ui::FormHandle<frmTriconForm>::object();
    frmTricon->Show();
    QApplication::processEvents();
    f.Slider1.setValue(150);
    const char* names[] = {"angle-side-angle", "side-angle-side", "side-side-side"};
    for (int m = 0; m < 3; ++m) {
        f.window()->hide();
        QApplication::processEvents();
        const double hidden = medianCpuMs([&] { construct(f, m); }, kRuns);
        const size_t ops = f.DrawingBoard.ops().size();
        f.window()->show();
        QApplication::processEvents();
        const double shown = medianCpuMs([&] { construct(f, m); }, kRuns);
        QImage image(f.DrawingBoard.widget()->size(), QImage::Format_RGB32);
        const double bare = medianCpuMs(
            [&] {
                image.fill(Qt::white);
                QPainter p(&image);
                for (size_t i = 0; i < ops; ++i)
                    p.drawLine(QPointF(i % 600, 10), QPointF(600 - i % 600, 600));
            },
            kRuns);
        std::printf("%-17s construction %7.2f ms CPU (target < 50), painted at every pause %7.2f ms; "
                    "%zu operations as lines into an image %6.2f ms\n",
                    names[m], hidden, shown, ops, bare);
    }

    // The pace: each construction's planned pause time at the slowest, the design and the fastest
    // setting, and beside the design setting's the wall time a construction really takes.
    ui::Wait::setTimeScale(1);
    const std::vector<kestrova::tricon::Pauses> pauses[] = {
        kestrova::tricon::pausesOf(kestrova::tricon::planAngleSideAngle(60, 5, 70)),
        kestrova::tricon::pausesOf(kestrova::tricon::planSideAngleSide(4, 120, 2)),
        kestrova::tricon::pausesOf(kestrova::tricon::planSideSideSide(5, 4, 3))};
    for (int m = 0; m < 3; ++m) {
        kestrova::tricon::Pace pace(pauses[m]);
        for (int value : {1, 145, 150}) {
            std::printf("pace %s %d: %.2f s", names[m], value, pace.totalSeconds(150, value));
            if (value == 145) {
                f.Slider1.setValue(145);
                QElapsedTimer wall;
                wall.start();
                construct(f, m);
                std::printf(" (measured %.2f s)", double(wall.nsecsElapsed()) * 1e-9);
            }
            std::printf("\n");
        }
    }

    // The slowest pace: the pauses sleep, in one long pause as in a whole construction.
    f.Slider1.setValue(1);
    double pauseMs = 0;
    QElapsedTimer wall;
    wall.start();
    const double start = cpuMs();
    ui::Wait::run(f, [](ui::Wait& wait) { wait.pause(0.5); });
    pauseMs = double(wall.nsecsElapsed()) / 1e6;
    const double pauseShare = 100 * (cpuMs() - start) / pauseMs;
    std::printf("a pause of %.0f ms: %4.1f %% CPU (target near 0)\n", pauseMs, pauseShare);
    return 0;
}
