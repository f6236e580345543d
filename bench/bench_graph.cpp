// The graph plotter's sheet: Clear drawing the whole centimetre sheet and showing it (target under
// 16 ms), and one pointer move with its read-out in the tool tip (target under 1 ms), each beside a
// reference: the same number of lines painted straight into an image, and a bare widget that
// writes its tool tip on a move. Prints medians in milliseconds.
#include "BenchSupport.h"
#include "core/plotting/GraphSheet.h"
#include "core/shell/Class1.h"
#include "ui/runtime/Runtime.h"
#include "windows/plotting/frmGraph.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int kRuns = 50;
constexpr int kMoves = 2000;

void move(QWidget* w, QPointF at) {
    QMouseEvent event(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

class BareTip : public QWidget {
protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        setToolTip(QStringLiteral("(%1,%2)").arg(e->position().x()).arg(e->position().y()));
    }
};

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::Runtime::instance().setTestMode(true);
    Class1::BuildPrimeTable();

    frmGraphForm& f = ui::FormHandle<frmGraphForm>::object();
    frmGraph->Show();
    QApplication::processEvents();
    QWidget* sheet = f.graph.widget();

    const double clear = bench::medianMs(
        [&] {
            f.Command4.press();
            sheet->repaint();
        },
        kRuns);
    const auto lines = kestrova::sheetGrid(f.graph.ScaleWidth(), f.graph.ScaleHeight());
    QImage image(sheet->size(), QImage::Format_RGB32);
    const double bareLines = bench::medianMs(
        [&] {
            image.fill(Qt::white);
            QPainter p(&image);
            for (const auto& l : lines)
                p.drawLine(QPointF(l.x1 * 47.25, l.y1 * 47.25), QPointF(l.x2 * 47.25, l.y2 * 47.25));
        },
        kRuns);

    const double moves = bench::medianMs(
        [&] {
            for (int i = 0; i < kMoves; ++i)
                move(sheet, QPointF(i % 700 + 0.5, i % 550 + 0.5));
        },
        kRuns / 5);
    BareTip bare;
    bare.resize(sheet->size());
    bare.setMouseTracking(true);
    bare.show();
    const double bareMoves = bench::medianMs(
        [&] {
            for (int i = 0; i < kMoves; ++i)
                move(&bare, QPointF(i % 700 + 0.5, i % 550 + 0.5));
        },
        kRuns / 5);

    std::printf(
        "graph sheet: Clear, drawn and shown  %8.3f ms   (%zu lines painted into an image: %.3f ms)\n", clear,
        lines.size(), bareLines);
    std::printf(
        "graph sheet: one pointer move        %8.4f ms   (bare widget writing its tool tip: %.4f ms)\n",
        moves / kMoves, bareMoves / kMoves);
    f.Unload();
    return 0;
}
