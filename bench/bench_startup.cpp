// Start-up time (process start to the main window shown) and resident memory two seconds later,
// side by side with a bare Qt window program, both run here as child processes of this one.
#include "BenchSupport.h"
#include "app/Main.h"
#include "windows/shell/frmSpeaker.h"
#include "ui/AppObjects.h"
#include "ui/Runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A child: shows its window, says so, and (when asked) reports its memory two seconds later.
int child(int argc, char** argv, bool kestrova, bool withText, bool memory) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget bare;
    if (kestrova) {
        ui::App::setPath(QStringLiteral(KESTROVA_PROGRAM_DIR));
        ui::App::setPrevInstanceForTests(0);
        Class1::Main();
    } else {
        bare.resize(1018, 750);
        if (withText) {
            // The same window with one line of text: what any window that shows text pays for fonts.
            auto* label = new QLabel(QStringLiteral("The Kestrova Package"), &bare);
            label->move(20, 20);
        }
        bare.show();
    }
    QApplication::processEvents();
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
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=" KESTROVA_SCREEN_JSON));
    process.setProcessEnvironment(env);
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
    if (argc >= 3)
        return child(argc, argv, QByteArray(argv[1]) == "kestrova", QByteArray(argv[1]) == "text",
                     QByteArray(argv[2]) == "memory");
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> bare, text, kestrova;
    for (int i = 0; i < 9; ++i) {
        bare.push_back(runOnce(self, QStringLiteral("bare"), nullptr));
        text.push_back(runOnce(self, QStringLiteral("text"), nullptr));
        kestrova.push_back(runOnce(self, QStringLiteral("kestrova"), nullptr));
    }
    long bareRss = 0, kestrovaRss = 0;
    runOnce(self, QStringLiteral("bare"), &bareRss);
    runOnce(self, QStringLiteral("kestrova"), &kestrovaRss);
    const double b = median(bare), k = median(kestrova);
    std::printf(
        "start-up to window shown, median of 9: bare Qt window %.1f ms, kestrova %.1f ms (ratio %.2f, "
        "target <= 1.5)\n",
        b, k, b > 0 ? k / b : 0);
    const double t = median(text);
    std::printf("reference, the bare window with one line of text: %.1f ms (kestrova ratio %.2f)\n", t,
                t > 0 ? k / t : 0);
    std::printf(
        "resident memory 2 s after shown: bare %ld KiB, kestrova %ld KiB (ratio %.2f, target <= 1.5)\n",
        bareRss, kestrovaRss, bareRss > 0 ? double(kestrovaRss) / bareRss : 0);
    return 0;
}
