// Real-time pacing: pauses far below the timer's resolution add up to their sum, the waiting
// sleeps instead of spinning, events are handled in every pause, and a time scale of 0 leaves
// only the event handling.
#include "ui/Pacer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <ctime>

class PacerTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ui::Pacer::setTimeScale(1); }

    void shortPausesAddUpAsleep() {
        ui::Pacer pacer;
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(0);
        QElapsedTimer wall;
        wall.start();
        pacer.start();
        for (int i = 0; i < 2000; ++i)
            pacer.pause(150e-6); // 0.3 s in all
        const double seconds = wall.nsecsElapsed() * 1e-9;
        QVERIFY2(seconds >= 0.29 && seconds < 1.5, qPrintable(QString::number(seconds)));
        QVERIFY(ticks >= 2000); // every pause handled the events
        // The zero timer above keeps the loop busy; without it the wait would cost nothing.
        timer.stop();
        const std::clock_t quietStart = std::clock();
        wall.restart();
        pacer.start();
        for (int i = 0; i < 200; ++i)
            pacer.pause(1e-3);
        const double quietCpu = double(std::clock() - quietStart) / CLOCKS_PER_SEC;
        QVERIFY(wall.elapsed() >= 195);
        QVERIFY2(quietCpu < 0.5 * wall.elapsed() * 1e-3, qPrintable(QString::number(quietCpu)));
    }

    void zeroScaleOnlyHandlesEvents() {
        ui::Pacer::setTimeScale(0);
        ui::Pacer pacer;
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        QElapsedTimer wall;
        wall.start();
        pacer.pause(10);
        QVERIFY(ran);
        QVERIFY(wall.elapsed() < 1000);
    }
};

QTEST_MAIN(PacerTest)
#include "tst_pacer.moc"
