// The one way a handler waits: paced pauses add up to their time asleep and handle events; a close
// in any of its forms during any kind of wait is carried out once, after the waiting body unwound
// or finished; a second paced body does not start; and no window is deleted under a running handler.
#include "support/Student.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/runtime/Runtime.h"
#include "ui/runtime/Waiting.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <ctime>

namespace {

enum class Kind { Paced, RunsToEnd };
enum class Close { CloseBox, Exit, Escape, Unload, ProgramEnd, End };

// A window whose Work button waits the way the animations (paced) or the saves (to the end) do.
class WaitingForm : public ui::Form {
public:
    WaitingForm()
        : ui::Form("frmWaiting", {.caption = QStringLiteral("Waiting"),
                                  .clientWidth = 4000,
                                  .clientHeight = 2000,
                                  .border = ui::BorderStyle::FixedSingle}),
          Work(this, {120, 120, 1200, 400}, {.caption = QStringLiteral("Work")}),
          Exit(this, {1500, 120, 1200, 400}, {.caption = QStringLiteral("E&xit"), .cancel = true}) {
        Work.Click = [this] { work(); };
        Exit.Click = [this] { Unload(); };
    }

    ui::CommandButton Work;
    ui::CommandButton Exit;

    Kind kind = Kind::Paced;
    int steps = 0;     // steps the body made
    int bodies = 0;    // bodies that started
    int guardsRun = 0; // scope guards that cleaned up
    int queryUnloads = 0;
    int unloads = 0;
    int stepsAtClose = -1;
    static constexpr int kSteps = 40;
    static constexpr double kPause = 1.0;

protected:
    void Form_QueryUnload(int&, ui::UnloadMode) override {
        ++queryUnloads;
        if (stepsAtClose < 0) stepsAtClose = steps;
    }
    void Form_Unload(int&) override { ++unloads; }

private:
    struct Guard {
        int& ran;
        ~Guard() { ++ran; }
    };
    void work() {
        if (kind == Kind::Paced) {
            ui::Wait::run(*this, [this](ui::Wait& wait) {
                ++bodies;
                const Guard guard{guardsRun};
                for (int i = 0; i < kSteps; ++i) {
                    ++steps;
                    wait.pause(kPause);
                }
            });
        } else {
            ++bodies;
            const Guard guard{guardsRun};
            for (int i = 0; i < kSteps; ++i) {
                ++steps;
                ui::yieldToEvents();
                QThread::usleep(5000);
            }
        }
    }
};

WaitingForm& form() {
    return ui::FormHandle<WaitingForm>::object();
}

// A plain second window, to be unloaded during the wait.
class OtherForm : public ui::Form {
public:
    OtherForm() : ui::Form("frmOther", {.caption = QStringLiteral("Other")}) {}
};

} // namespace

class WaitingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::Runtime::instance().setTestMode(true); }
    void cleanup() {
        ui::Wait::setTimeScale(1);
        ui::Runtime::instance().reset();
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void shortPausesAddUpAsleep() {
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(0);
        form().Show();
        double seconds = 0, quietCpu = 0;
        qint64 quietWall = 0;
        ui::Wait::run(form(), [&](ui::Wait& wait) {
            QElapsedTimer wall;
            wall.start();
            for (int i = 0; i < 2000; ++i)
                wait.pause(150e-6); // 0.3 s in all
            seconds = wall.nsecsElapsed() * 1e-9;
        });
        QVERIFY2(seconds >= 0.29 && seconds < 1.5, qPrintable(QString::number(seconds)));
        QVERIFY(ticks >= 2000); // every pause handled the events
        // The zero timer above keeps the loop busy; without it the wait would cost nothing.
        timer.stop();
        ui::Wait::run(form(), [&](ui::Wait& wait) {
            const std::clock_t quietStart = std::clock();
            QElapsedTimer wall;
            wall.start();
            for (int i = 0; i < 200; ++i)
                wait.pause(1e-3);
            quietCpu = double(std::clock() - quietStart) / CLOCKS_PER_SEC;
            quietWall = wall.elapsed();
        });
        QVERIFY(quietWall >= 195);
        QVERIFY2(quietCpu < 0.5 * quietWall * 1e-3, qPrintable(QString::number(quietCpu)));
    }

    void zeroScaleOnlyHandlesEvents() {
        ui::Wait::setTimeScale(0);
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        QElapsedTimer wall;
        wall.start();
        form().Show();
        ui::Wait::run(form(), [](ui::Wait& wait) { wait.pause(10); });
        QVERIFY(ran);
        QVERIFY(wall.elapsed() < 1000);
    }

    void aCloseDuringAWaitIsCarriedOutOnce_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Close>("close");
        const std::pair<Kind, const char*> kinds[] = {{Kind::Paced, "paced"},
                                                      {Kind::RunsToEnd, "runs to end"}};
        const std::pair<Close, const char*> closes[] = {{Close::CloseBox, "close box"},
                                                        {Close::Exit, "Exit"},
                                                        {Close::Escape, "Esc"},
                                                        {Close::Unload, "Unload"},
                                                        {Close::ProgramEnd, "program end"},
                                                        {Close::End, "End"}};
        for (const auto& [kind, kindName] : kinds)
            for (const auto& [close, closeName] : closes)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kindName, closeName))) << kind << close;
    }
    void aCloseDuringAWaitIsCarriedOutOnce() {
        QFETCH(Kind, kind);
        QFETCH(Close, close);
        testing::Student student;
        WaitingForm& f = form();
        f.Show();
        f.kind = kind;
        f.steps = f.bodies = f.guardsRun = f.queryUnloads = f.unloads = 0;
        f.stepsAtClose = -1;
        int stepsWhenAsked = -1;
        QTimer::singleShot(50, f.window(), [&] {
            stepsWhenAsked = f.steps;
            // A second press while a paced body waits does nothing.
            if (kind == Kind::Paced) student.click(f.Work);
            switch (close) {
            case Close::CloseBox:
                student.closeBox(f);
                break;
            case Close::Exit:
                student.click(f.Exit);
                break;
            case Close::Escape:
                student.escape(f);
                break;
            case Close::Unload:
                f.Unload();
                break;
            case Close::ProgramEnd:
                f.Unload(ui::UnloadMode::ProgramEnd);
                break;
            case Close::End:
                ui::Runtime::instance().dispatch([] { ui::End(); }, "test end");
                break;
            }
            // Recorded, not carried out under the waiting body.
            if (close != Close::End) QVERIFY(f.isLoaded());
        });
        QElapsedTimer wall;
        wall.start();
        student.click(f.Work);
        const qint64 ms = wall.elapsed();

        QVERIFY(stepsWhenAsked >= 1);
        QVERIFY(!f.isLoaded());
        QCOMPARE(f.bodies, 1);
        QCOMPARE(f.guardsRun, 1);
        if (close == Close::End) {
            // End runs no unload handler.
            QCOMPARE(f.queryUnloads, 0);
            QCOMPARE(f.unloads, 0);
        } else {
            QCOMPARE(f.queryUnloads, 1);
            QCOMPARE(f.unloads, 1);
        }
        if (kind == Kind::Paced) {
            // Unwound at the pause it was asked in: no step more, and no waiting out that pause.
            QCOMPARE(f.steps, stepsWhenAsked);
            QVERIFY2(ms < 900, qPrintable(QString::number(ms)));
        } else {
            // A save runs to its end, and the window closes after it.
            QCOMPARE(f.steps, WaitingForm::kSteps);
            if (close != Close::End) QCOMPARE(f.stepsAtClose, WaitingForm::kSteps);
        }
        QVERIFY(student.done());
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
        ui::Runtime::instance().reset();
    }

    void noWindowIsDeletedUnderARunningHandler() {
        testing::Student student;
        WaitingForm& f = form();
        f.kind = Kind::Paced;
        f.Show();
        OtherForm& other = ui::FormHandle<OtherForm>::object();
        other.Show();
        QPointer<QWidget> otherWindow = other.window();
        bool aliveInside = false;
        QTimer::singleShot(20, f.window(), [&] {
            other.Unload();
            // Qt's deferred deletions run in the wait, but the unloaded window's do not.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveInside = !otherWindow.isNull() && !otherWindow->isVisible();
            student.click(f.Exit);
        });
        student.click(f.Work);
        QVERIFY(aliveInside);
        QVERIFY(!other.isLoaded());
        // Back in the event loop, with no handler running, both go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(otherWindow.isNull());
    }
};

QTEST_MAIN(WaitingTest)
#include "tst_waiting.moc"
