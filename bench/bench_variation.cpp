// The variation solver's answers to a press: each step press of the direct and the inverse tab with
// every label it writes, and one evaluation of a full table of values with its filling, in the
// window as the student has it. Prints medians in milliseconds, worst case first; the target is one
// frame (16 ms).
#include "BenchSupport.h"
#include "core/shell/Class1.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/frmVariation.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kRuns = 30;

struct Case {
    const char *x, *y;
    int px, py; // list entries: 0 "0.5", 1 "0.33", 2 "1", 3 "2", 4 "3"
};
// Large reductions, a prime beyond the table, fractional powers, the longest numbers.
const Case kCases[] = {
    {"9999", "9998", 4, 4}, {"2458", "3687", 2, 2}, {"9999", ".001", 1, 0}, {"-999", "7", 4, 3}};

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Class1::BuildPrimeTable();
    frmVariation->Show();
    frmVariationForm& f = *frmVariation;

    double worstDirect = 0, worstInverse = 0;
    for (const Case& c : kCases) {
        // Direct tab: the five presses, the new x given before the last.
        const double direct = bench::medianMs(
                                  [&] {
                                      f.SSTab1.setTab(1);
                                      f.SSTab1.setTab(0);
                                      f.TextBox1.setText(QString::fromLatin1(c.x));
                                      f.TextBox3.setText(QString::fromLatin1(c.y));
                                      f.Dxp.setListIndex(c.px);
                                      f.Dyp.setListIndex(c.py);
                                      for (int press = 0; press < 4; ++press)
                                          f.Command1_Click();
                                      f.TextBox5.setText(QString::fromLatin1(c.x));
                                      f.Command1_Click();
                                  },
                                  kRuns) /
                              5;
        // Inverse tab: the four presses, the new y given before the last.
        const double inverse = bench::medianMs(
                                   [&] {
                                       f.SSTab1.setTab(0);
                                       f.SSTab1.setTab(1);
                                       f.IText1.setText(QString::fromLatin1(c.x));
                                       f.IText2.setText(QString::fromLatin1(c.y));
                                       f.Ixp.setListIndex(c.px);
                                       f.Iyp.setListIndex(c.py);
                                       for (int press = 0; press < 3; ++press)
                                           f.Command1_Click();
                                       f.Iyval.setText(QString::fromLatin1(c.y));
                                       f.Command1_Click();
                                   },
                                   kRuns) /
                               4;
        // The walks must have reached their answers, or the times mean nothing.
        if (f.Ilabel3.Caption().isEmpty())
            std::printf("x=%s y=%s: the inverse walk gave no answer\n", c.x, c.y);
        worstDirect = std::max(worstDirect, direct);
        worstInverse = std::max(worstInverse, inverse);
        std::printf("x=%s y=%s: direct press median %.3f ms, inverse press median %.3f ms (with the reset)\n",
                    c.x, c.y, direct, inverse);
    }

    // The table: two complete columns and five half-filled ones, the longest filled texts.
    f.SSTab1.setTab(2);
    const double table = bench::medianMs(
        [&] {
            f.Command2_Click();
            const char* xs[] = {"1", "3", "99999", "", ".0001", "77777", ""};
            const char* ys[] = {"3", "9", "", "99999", "", "", ".0001"};
            for (int c = 1; c <= 7; ++c) {
                f.table.setTextMatrix(1, c, QString::fromLatin1(xs[c - 1]));
                f.table.setTextMatrix(2, c, QString::fromLatin1(ys[c - 1]));
            }
            f.Command1_Click();
        },
        kRuns);
    std::printf(
        "one step press, worst case: direct %.3f ms, inverse %.3f ms over %d runs (target under 16 ms)\n",
        worstDirect, worstInverse, kRuns);
    std::printf("one table evaluation with its filling and the reset before it: median %.3f ms over %d runs "
                "(target under 16 ms)\n",
                table, kRuns);
    frmVariation->Unload();
    return 0;
}
