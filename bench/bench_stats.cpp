// One frame of each statistics chart with 99 series, 2-D and 3-D, at the window's chart size, beside
// a reference: 99 plain rectangles painted into the same image; and building a frequency table from
// 10,000 raw numbers, ungrouped and grouped. Prints the medians in milliseconds.
#include "BenchSupport.h"
#include "core/plotting/Stats.h"
#include "ui/chart/Chart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

// Each median below comes from 30 timed runs.
constexpr int kRuns = 30;
const QRect kChart(0, 0, 519, 446);

// Builds 99 values for one chart. Bar and pie kinds get one row of 99 labelled columns; line and
// step kinds get 99 labelled rows of one column, so the same values run along the direction that
// each kind is given here.
ui::ChartData chartOf(int kind) {
    const bool byCategory = kind != ui::chart2dBar && kind != ui::chart3dBar && kind != ui::chart2dPie;
    ui::ChartData d;
    d.setRowCount(byCategory ? 99 : 1);
    d.setColumnCount(byCategory ? 1 : 99);
    for (int i = 1; i <= 99; ++i) {
        d.setRow(byCategory ? i : 1);
        d.setColumn(byCategory ? 1 : i);
        if (byCategory)
            d.setRowLabel(QStringLiteral("Class  %1 -  %2").arg(i * 10).arg(i * 10 + 10));
        else
            d.setColumnLabel(QStringLiteral("Class  %1 -  %2").arg(i * 10).arg(i * 10 + 10));
        // Values are fixed and lie between 1 and 23: i = 1 gives 37 % 23 + 1 = 15, i = 2 gives 74
        // % 23 + 1 = 6. Charts of all kinds thus draw the same numbers.
        d.setData(QString::number((i * 37) % 23 + 1));
    }
    d.ShowLegend = true;
    d.ChartType = kind;
    return d;
}

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QImage image(kChart.size(), QImage::Format_RGB32);
    const QFont font(QStringLiteral("MS Sans Serif"), 7);
    // Turns false at the first chart whose median reaches 16 ms and stays false; it decides the
    // exit code.
    bool under = true;
    const std::pair<int, const char*> kinds[] = {{ui::chart2dBar, "2-D bar"},   {ui::chart3dBar, "3-D bar"},
                                                 {ui::chart2dLine, "2-D line"}, {ui::chart3dLine, "3-D line"},
                                                 {ui::chart2dStep, "2-D step"}, {ui::chart3dStep, "3-D step"},
                                                 {ui::chart2dPie, "pie"}};
    for (const auto& [kind, name] : kinds) {
        ui::ChartData d = chartOf(kind);
        int turn = 0;
        const double ms = bench::medianMs(
            [&] {
                d.setRotation(float(turn++ * 7 % 360)); // as while a slider is dragged
                QPainter p(&image);
                // The layout is worked out inside the timed call because a changed rotation needs
                // a new one, so its cost counts towards the frame.
                paintChart(p, ui::layoutChart(d, kChart, font), font);
            },
            kRuns);
        under = under && ms < 16;
        std::printf("%-9s chart, 99 series: median %.3f ms per frame (target under 16 ms)\n", name, ms);
    }
    const double reference = bench::medianMs(
        [&] {
            QPainter p(&image);
            p.fillRect(kChart, Qt::white);
            for (int i = 0; i < 99; ++i)
                p.fillRect(QRect(10 + i * 5, 400 - i * 3, 4, i * 3), QColor(68, 114, 196));
        },
        kRuns);
    std::printf("reference, 99 plain rectangles: median %.3f ms\n", reference);

    QString raw;
    // 7919 and 1000 share no factor, so each value from 0.0 to 99.9 in steps of 0.1 occurs exactly
    // ten times, in mixed order: 0, 91.9, 83.8 and so on.
    for (int i = 0; i < 10000; ++i)
        raw += QString::number((i * 7919) % 1000 / 10.0) + QLatin1Char(' ');
    const double ungrouped = bench::medianMs(
        [&] {
            std::vector<kestrova::stats::ClassRow> none{{}};
            const auto v = kestrova::stats::validateRawData(raw, none);
            auto rows = kestrova::stats::buildUngrouped(v.elements);
            kestrova::stats::tidyFreqRows(rows, 1);
            kestrova::stats::fillFreqTable(rows);
        },
        kRuns);
    const double grouped = bench::medianMs(
        [&] {
            // Ten classes, 0 to 10 up to 90 to 100, span all the raw values. They are built anew
            // in each run, so their building is timed too.
            std::vector<kestrova::stats::ClassRow> classes;
            for (int c = 0; c < 10; ++c)
                classes.push_back({QString::number(c * 10), QString::number(c * 10 + 10)});
            const auto v = kestrova::stats::validateRawData(raw, classes);
            auto rows = kestrova::stats::buildGrouped(v.elements, classes);
            kestrova::stats::fillFreqTable(rows);
        },
        kRuns);
    std::printf(
        "table from 10,000 raw numbers: ungrouped median %.3f ms, grouped %.3f ms (target under 50 ms)\n",
        ungrouped, grouped);
    // The exit code is 0 only when all charts and both tables meet their targets; the rectangle
    // reference is printed but not judged.
    return under && ungrouped < 50 && grouped < 50 ? 0 : 1;
}
