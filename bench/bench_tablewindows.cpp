// Opening the log and trigonometric table windows (window shown and painted, grid built from the
// program-wide tables) and switching their tables, each beside a bare QTableView of the same size
// and shape shown in the same run. Prints medians in milliseconds.
#include "BenchSupport.h"
#include "core/shell/Class1.h"
#include "windows/tables/frmLog.h"
#include "windows/tables/frmTrig.h"
#include "ui/runtime/Runtime.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 31;

// The cheapest model of the same shape: every cell answers one fixed text.
class BareModel : public QAbstractTableModel {
public:
    BareModel(int rows, int cols) : rows_(rows), cols_(cols) {}
    int rowCount(const QModelIndex& = QModelIndex()) const override { return rows_; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return cols_; }
    QVariant data(const QModelIndex&, int role) const override {
        return role == Qt::DisplayRole ? QVariant(text_) : QVariant();
    }

private:
    int rows_, cols_;
    QString text_ = QStringLiteral("0.3010");
};

// A window of the table window's client size holding a bare view where the grid stands, with the
// grid's font and cell sizes, so that it shows as many cells.
double openBare(QSize client, QRect grid, int rows, int cols, int colWidth) {
    QElapsedTimer timer;
    timer.start();
    QWidget window;
    window.setFixedSize(client);
    auto* view = new QTableView(&window);
    BareModel model(rows, cols);
    view->setModel(&model);
    view->setGeometry(grid);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7.8);
    view->setFont(font);
    view->horizontalHeader()->setDefaultSectionSize(colWidth);
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    window.show();
    QApplication::processEvents();
    window.repaint();
    return timer.nsecsElapsed() / 1e6;
}

template <class Form> double openWindow(const ui::FormHandle<Form>& handle) {
    QElapsedTimer timer;
    timer.start();
    handle->Show();
    QApplication::processEvents();
    ui::FormHandle<Form>::object().window()->repaint();
    const double ms = timer.nsecsElapsed() / 1e6;
    ui::FormHandle<Form>::object().Unload();
    QApplication::processEvents(); // the unloaded widgets go
    return ms;
}

double timed(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

using bench::median;

void report(const char* what, const std::vector<double>& ours, const std::vector<double>& bare) {
    const double o = median(ours), b = median(bare);
    std::printf(
        "%-34s median %6.2f ms   bare QTableView %6.2f ms   ratio %.2f (target <= 1.5, under 30 ms)\n", what,
        o, b, b > 0 ? o / b : 0);
}

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::Runtime::instance().setTestMode(true);
    Class1::BuildLogTable();
    Class1::BuildAntilogTable();
    Class1::BuildRatioTables();

    // Client areas and grid places at 12 twips a pixel.
    const QSize logClient(759, 630), trigClient(811, 650);
    const QRect logGrid(0, 120, 761, 511), trigGrid(0, 120, 811, 531);

    std::vector<double> log, logBare, trig, trigBare, toggle, toggleBare, ratio, ratioBare;
    for (int i = 0; i < 3; ++i) { // warm-up: fonts, styles, first allocations
        openWindow(frmLog);
        openWindow(frmTrig);
        openBare(logClient, logGrid, 90, 100, 58);
    }
    for (int i = 0; i < kRuns; ++i) {
        log.push_back(openWindow(frmLog));
        logBare.push_back(openBare(logClient, logGrid, 90, 100, 58));
        trig.push_back(openWindow(frmTrig));
        trigBare.push_back(openBare(trigClient, trigGrid, 90, 60, 75));
    }

    // Switching tables in an open window, beside showing a fresh bare view of the new shape.
    frmLog->Show();
    frmTrig->Show();
    QApplication::processEvents();
    auto* toggleButton = qobject_cast<QPushButton*>(ui::FormHandle<frmLogForm>::object().Command1.widget());
    auto* combo = qobject_cast<QComboBox*>(ui::FormHandle<frmTrigForm>::object().Combo1.widget());
    for (int i = 0; i < kRuns; ++i) {
        toggle.push_back(timed([&] {
            toggleButton->click(); // rebuilds the grid and repaints it
        }));
        toggleBare.push_back(openBare(logClient, logGrid, 100, 100, 58));
        const int next = (i + 1) % 6;
        ratio.push_back(timed([&] {
            combo->setCurrentIndex(next);
            emit combo->activated(next);
            ui::FormHandle<frmTrigForm>::object().MSFlexGrid1.Refresh();
        }));
        ratioBare.push_back(openBare(trigClient, trigGrid, 90, 60, 75));
    }
    ui::Runtime::instance().reset();

    std::printf("median of %d runs each, the windows and the bare views alternating\n", kRuns);
    report("open frmLog (log table)", log, logBare);
    report("open frmTrig (sine table)", trig, trigBare);
    report("frmLog toggle (rebuild)", toggle, toggleBare);
    report("frmTrig ratio change (refill)", ratio, ratioBare);
    return 0;
}
