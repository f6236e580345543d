// The main window's load (tree, book scan, start page) with a collection of 50 books of 20 chapters
// each, beside the same load with no collection at all. Prints medians.
#include "BenchSupport.h"
#include "support/BookFixture.h"
#include "core/shell/Class1.h"
#include "windows/shell/frmSpeaker.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kRuns = 15;

// The start page is written even for 0 books, so both loads have one to show and differ only in
// the collection. Numbers are padded to two digits: book 1, chapter 2 becomes "misc/Book
// 01/ch02.book".
void writeCollection(const QString& folder, int books, int chapters) {
    fixture::writeBook(folder + "/start.book", fixture::rtfBook("Welcome to the package."));
    for (int b = 1; b <= books; ++b)
        for (int c = 1; c <= chapters; ++c)
            fixture::writeBook(
                QStringLiteral("%1/misc/Book %2/ch%3.book")
                    .arg(folder)
                    .arg(b, 2, 10, QLatin1Char('0'))
                    .arg(c, 2, 10, QLatin1Char('0')),
                fixture::rtfBook("A chapter of a lesson book, long enough to be a real paragraph of text."));
}

// Both settings must name the same folder; ProgramFolder carries a closing slash and the
// application path doesn't.
double loadMs(const QString& folder) {
    ui::App::setPath(folder);
    Class1::ProgramFolder = folder + '/';
    return bench::medianMs(
        [] {
            frmSpeaker->Refresh(); // the touch loads the window
            // The reset lets the next run load the window afresh. It is inside the timed work, so
            // its cost is part of the figure.
            ui::FormHandle<frmSpeakerForm>::object().ExitRequested = true;
            ui::Runtime::instance().reset();
        },
        kRuns);
}

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::Runtime::instance().setTestMode(true);
    // Filled before the fixture writes a book and before the window reads one.
    Class1::FillScrambleKey();
    QTemporaryDir large, empty;
    writeCollection(large.path(), 50, 20);
    writeCollection(empty.path(), 0, 0);
    // The large collection goes first, so one-time costs of the first window fall into its series,
    // where a median of 15 runs hardly feels a single slow one.
    const double withBooks = loadMs(large.path());
    const double without = loadMs(empty.path());
    std::printf("main window load, median of %d: 50 books of 20 chapters %.1f ms, no collection %.1f ms\n",
                kRuns, withBooks, without);
    return 0;
}
