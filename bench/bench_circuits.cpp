// One keystroke in each circuit window, with everything it recomputes and writes, beside the same
// keystroke into a bare line edit. The cells box is timed: its change rewrites the most boxes and
// captions. Prints the medians in milliseconds.
#include "BenchSupport.h"
#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 400;

// Times a digit typed at the end of the box; a Backspace (not timed) takes it away again.
double medianKeystrokeMs(QLineEdit* edit) {
    std::vector<double> ms;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    for (int i = 0; i < kRuns; ++i) {
        const char digit = char('1' + i % 9);
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(edit, digit);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    return bench::median(ms);
}

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    frmSeries->Show();
    const double series = medianKeystrokeMs(qobject_cast<QLineEdit*>(frmSeries->cells.widget()));
    frmParallel->Show();
    const double parallel = medianKeystrokeMs(qobject_cast<QLineEdit*>(frmParallel->cells.widget()));

    QWidget bare;
    auto* edit = new QLineEdit(&bare);
    bare.show();
    const double reference = medianKeystrokeMs(edit);

    std::printf("series window, one keystroke in cells: median %.3f ms over %d runs (target under 1 ms)\n",
                series, kRuns);
    std::printf("parallel window, one keystroke in cells: median %.3f ms over %d runs (target under 1 ms)\n",
                parallel, kRuns);
    std::printf("reference, one keystroke in a bare line edit: median %.3f ms\n", reference);
    ui::Runtime::instance().reset();
    return 0;
}
