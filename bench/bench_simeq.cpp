// The simultaneous-equation solver's "Solve" from the press to the last write of its solution
// text, for the longest route (the symmetric one with the widest numbers), and the opening of the
// enlarged graph with its two lines drawn. Prints medians in milliseconds.
#include "BenchSupport.h"
#include "core/shell/Class1.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/frmChart.h"
#include "windows/solvers/frmSimEq.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kRuns = 40;

void typeProblem(frmSimEqForm& f, const QStringList& values) {
    ui::TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setText(values[i]);
}

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Class1::BuildPrimeTable();
    frmSimEq->Show();
    frmSimEqForm& f = *frmSimEq;
    const QStringList longest{"-49", "47", "-9702", "47", "-49", "9702"};

    std::vector<double> solves;
    for (int i = 0; i < kRuns; ++i) {
        f.Command3.Click();
        typeProblem(f, longest);
        solves.push_back(bench::medianMs(
            [&] {
                f.Command1_Click();
                QCoreApplication::processEvents();
            },
            1));
    }

    // The chart draws as it is activated; showing it modeless and letting the events run covers it.
    std::vector<double> charts;
    size_t drawn = 0;
    for (int i = 0; i < kRuns; ++i)
        charts.push_back(bench::medianMs(
            [&] {
                frmChart->Show();
                QCoreApplication::processEvents();
                drawn = frmChart->graph.ops().size();
                frmChart->Unload();
            },
            1));
    if (drawn == 0) std::printf("the enlarged graph drew nothing: the measure is not valid\n");

    std::printf(
        "Solve, longest route, press to last write: median %.3f ms over %d runs (target under 16 ms)\n",
        bench::median(solves), kRuns);
    std::printf("enlarged graph of the two lines, opened and drawn: median %.3f ms over %d runs (target "
                "under 16 ms)\n",
                bench::median(charts), kRuns);
    ui::Runtime::instance().reset();
    return 0;
}
