// Start-up time: from process start to the first map of the main window, beside two plain Qt
// programs run the same way, as child processes of this one, in the same run:
// - the bare window: an empty window of the main window's size;
// - the reference: a plain Qt program that shows what the main window's first view shows (a hidden
//   tree, the same start page in a QTextBrowser, a toolbar of four buttons).
// Also resident memory two seconds after the map.
#include "BenchSupport.h"
#include "app/Main.h"
#include "core/shell/Books.h"
#include "core/shell/Class1.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/ProgramFonts.h"
#include "ui/runtime/Runtime.h"
#include "ui/text/RtfReader.h"
#include "windows/shell/frmSpeaker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <vector>

namespace {

// The main window's client area at 120 dpi: 12216 x 9000 twips.
constexpr int kWidth = 1018, kHeight = 750;

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

QString startPageHtml() {
    return QDir::temp().filePath(QStringLiteral("kestrova-bench-startpage.html"));
}

// Converts the shipped start page to HTML once, outside any timing, for the reference.
int writeStartPageHtml(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto content = kestrova::readLessonBook(QStringLiteral(KESTROVA_PROGRAM_DIR "/start.book"),
                                                  kestrova::BookJoin::Nothing);
    if (!content) return 1;
    QTextDocument doc;
    ui::setRichOrPlainText(doc, *content);
    QFile out(startPageHtml());
    if (!out.open(QIODevice::WriteOnly)) return 1;
    out.write(doc.toHtml().toUtf8());
    return 0;
}

// The plain Qt program that shows the main window's first view.
void buildReference(QWidget& window) {
    window.resize(kWidth, kHeight);
    auto* browser = new QTextBrowser(&window);
    browser->setGeometry(23, 9, 989, 671);
    QFile page(startPageHtml());
    if (page.open(QIODevice::ReadOnly)) browser->setHtml(QString::fromUtf8(page.readAll()));
    auto* tree = new QTreeWidget(&window);
    tree->setGeometry(-417, 9, 431, 671);
    tree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("QEL Main Menu")});
    for (const char* text :
         {"Mathematics problem solvers", "Circuit Simulators", "Personal Management",
          "Miscellaneous classic books for reading", "Info about this package", "Exit The Kestrova Package"})
        new QTreeWidgetItem(root, {QString::fromLatin1(text)});
    tree->hide();
    auto* bar = new QToolBar(&window);
    bar->setGeometry(232, 692, 773, 40);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char* text : {"Trignomeric Ratios", "Common Logarithms", "Dictionary", "Exit"})
        bar->addAction(QString::fromLatin1(text));
}

// A child: shows its window, says so once the window is mapped and painted, and (when asked)
// reports its memory two seconds later.
int child(int argc, char** argv, const QByteArray& mode, bool memory) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // What the program's entry does before its QApplication.
    if (mode == "kestrova") ui::useProgramFonts();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget plain;
    QWidget* shown = &plain;
    if (mode == "kestrova") {
        ui::App::setPath(QStringLiteral(KESTROVA_PROGRAM_DIR));
        ui::App::setPrevInstanceForTests(0);
        Class1::Main();
        shown = frmSpeaker->window();
    } else {
        if (mode == "reference")
            buildReference(plain);
        else
            plain.resize(kWidth, kHeight);
        plain.show();
    }
    while (!shown->windowHandle() || !shown->windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents(); // the first paint
    std::printf("shown\n");
    std::fflush(stdout);
    if (!memory) return 0;
    QTimer::singleShot(2000, [] {
        std::printf("rss %ld\n", residentKb());
        std::fflush(stdout);
        QApplication::exit(0);
    });
    const int code = QApplication::exec();
    ui::Runtime::instance().reset();
    return code;
}

double runOnce(const QString& self, const QString& mode, long* rss) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=" KESTROVA_SCREEN_JSON));
    process.setProcessEnvironment(env);
    // What a child writes to its error channel (the offscreen platform's notes) is not waited for.
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(self, {mode, rss ? QStringLiteral("memory") : QStringLiteral("time")});
    double shownMs = -1;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        process.waitForReadyRead(100);
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line == "shown") shownMs = timer.nsecsElapsed() / 1e6;
            if (line.startsWith("rss ") && rss) *rss = line.mid(4).toLong();
        }
        if (timer.elapsed() > 30000) process.kill();
    }
    process.waitForFinished();
    return shownMs;
}

using bench::median;

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && QByteArray(argv[1]) == "html") return writeStartPageHtml(argc, argv);
    if (argc >= 3) return child(argc, argv, QByteArray(argv[1]), QByteArray(argv[2]) == "memory");
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    {
        QProcess html;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" KESTROVA_SCREEN_JSON));
        html.setProcessEnvironment(env);
        html.start(self, {QStringLiteral("html")});
        if (!html.waitForFinished(30000) || html.exitCode() != 0) {
            std::fprintf(stderr, "cannot convert the start page for the reference\n");
            return 1;
        }
    }
    std::vector<double> bare, reference, kestrova;
    for (int i = 0; i < 9; ++i) {
        bare.push_back(runOnce(self, QStringLiteral("bare"), nullptr));
        reference.push_back(runOnce(self, QStringLiteral("reference"), nullptr));
        kestrova.push_back(runOnce(self, QStringLiteral("kestrova"), nullptr));
    }
    long bareRss = 0, kestrovaRss = 0;
    runOnce(self, QStringLiteral("bare"), &bareRss);
    runOnce(self, QStringLiteral("kestrova"), &kestrovaRss);
    QFile::remove(startPageHtml());
    const double b = median(bare), r = median(reference), k = median(kestrova);
    std::printf("first map of the main window, median of 9: kestrova %.1f ms; reference (the same first view "
                "in plain Qt) %.1f ms, ratio %.2f (target <= 1.2)\n",
                k, r, r > 0 ? k / r : 0);
    std::printf("bare window of the same size %.1f ms (kestrova ratio %.2f)\n", b, b > 0 ? k / b : 0);
    std::printf("resident memory 2 s after the map: bare %ld KiB, kestrova %ld KiB (ratio %.2f)\n", bareRss,
                kestrovaRss, bareRss > 0 ? double(kestrovaRss) / bareRss : 0);
    return 0;
}
