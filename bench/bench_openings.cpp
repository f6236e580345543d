// Memory kept by opening and closing each window: after a warm-up, every window is opened, painted
// and closed many times the way the program does it, and the growth of the resident memory is
// printed per cycle, with the growth of the heap in use beside it (steadier: the allocator keeps
// pages it no longer needs). A window that keeps nothing stays well below 1 kB a cycle.
// Offscreen unless a platform is given; QT_QPA_PLATFORM=xcb under an X server takes the window icons
// through the window system as well, which asks Qt for copies of them that Qt caches.
// With a number of steps, the robustness driver acts on each opening that many times before it
// closes (seeds from 7000 on), so that what the handlers keep shows too; Qt's font and pixmap caches
// then fill with what the random input brings, which makes those figures noisy.
//   bench_openings [cycles per window] [warm-up cycles] [window name, or all] [steps]
//   (defaults 1000, 100, all, 0)
#include "BenchSupport.h"
#include "support/AllWindows.h"
#include "support/Robustness.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <unistd.h>

namespace {

// Resident memory in kB.
double residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The heap in use, in kB.
double heapKb() {
    return double(mallinfo2().uordblks) / 1024.0;
}

// Every box gets its first button, and nothing is recorded: the bench itself keeps nothing.
class FirstButton final : public ui::MessageBoxPresenter {
public:
    int present(const QString&, int style, const QString&) override {
        switch (style & 0x7) {
        case ui::vbYesNoCancel:
        case ui::vbYesNo:
            return ui::vbYes;
        default:
            return ui::vbOK;
        }
    }
};

// The windows the program shows modeless; it shows every other one modally.
bool shownModeless(const char* name) {
    for (const char* modeless : {"frmSpeaker", "frmSplash", "frmLog", "frmTrig"})
        if (std::strcmp(name, modeless) == 0) return true;
    return false;
}

// The window as the student sees it: shown and painted whole (offscreen, Qt paints only on request).
void paintShown(ui::Form& form) {
    QCoreApplication::processEvents();
    if (QWidget* w = form.window()) w->repaint();
}

// A modal window is painted, then closed from inside its own loop, as its close button would close it.
void closeModal(ui::Form& modal) {
    paintShown(modal);
    modal.Unload();
}

// What the event loop does once a handler has returned: the posted events, then the deferred
// deletions, among them the runtime's sweep of the unloaded windows' widgets.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv) {
    bench::useBenchScreen(KESTROVA_SCREEN_JSON);
    bench::keepToolkitQuiet();
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int warmUp = argc > 2 ? std::max(0, std::atoi(argv[2])) : 100;
    const char* only = argc > 3 && std::strcmp(argv[3], "all") != 0 ? argv[3] : nullptr;
    const int steps = argc > 4 ? std::max(0, std::atoi(argv[4])) : 0;
    ui::Runtime& runtime = ui::Runtime::instance();
    runtime.setTestMode(true);
    FirstButton answers;
    runtime.setPresenter(&answers);
    runtime.setModalHook(closeModal);
    QTemporaryDir folder;
    testing::prepareAllWindows(folder.path());

    std::printf("%d cycles per window after %d to warm up, %d driven steps each, on %s\n", cycles, warmUp,
                steps, qPrintable(QGuiApplication::platformName()));
    int code = 0;
    for (const testing::WindowUnderTest& w : testing::allWindows()) {
        if (only && std::strcmp(only, w.name) != 0) continue;
        ui::Form& form = w.form();
        const bool modeless = shownModeless(w.name);
        unsigned seed = 7000;
        auto cycle = [&] {
            if (steps > 0) {
                testing::exerciseForm(form, seed++, steps);
                settle();
                return;
            }
            // Opened from a handler, as the menu tree and the toolbar open them.
            runtime.dispatch([&] { form.Show(modeless ? ui::vbModeless : ui::vbModal); }, "bench open");
            if (modeless) {
                paintShown(form);
                settle();
                runtime.dispatch([&] { form.Unload(); }, "bench close");
            }
            if (form.isLoaded()) runtime.reset(); // it refused to close
            settle();
        };
        // Qt's pixmap cache is bounded: once full, what one window adds pushes out what another
        // added and would hide it. Each window starts with it empty.
        QPixmapCache::clear();
        for (int i = 0; i < warmUp; ++i)
            cycle();
        malloc_trim(0);
        const double rss0 = residentKb(), heap0 = heapKb();
        const int generation0 = form.loadGeneration(), faults0 = runtime.faultCount();
        for (int i = 0; i < cycles; ++i)
            cycle();
        malloc_trim(0);
        const double rss = (residentKb() - rss0) / cycles, heap = (heapKb() - heap0) / cycles;
        std::printf("rss %s: %.2f kB per cycle (heap %.2f)\n", w.name, rss, heap);
        std::fflush(stdout);
        if ((steps == 0 && form.loadGeneration() - generation0 != 2 * cycles) || runtime.ended() ||
            runtime.faultCount() > faults0) {
            std::printf("  %s: opened %d times, %d faults, ended %d\n", w.name,
                        (form.loadGeneration() - generation0) / 2, runtime.faultCount() - faults0,
                        int(runtime.ended()));
            code = 1;
        }
        runtime.reset();
        settle();
    }
    return code;
}
