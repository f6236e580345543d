// Every window under the robustness driver, many seeds each: random typing, extreme pastes and
// clicks must never let a fault reach the runtime's net or end the program.
#include "support/AllWindows.h"
#include "support/Robustness.h"
#include "ui/runtime/Runtime.h"

#include <QTemporaryDir>
#include <QtTest>

class TestRobustness : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        QVERIFY(folder_.isValid());
        testing::prepareAllWindows(folder_.path());
    }
    void cleanup() {
        ui::Runtime::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // KESTROVA_ROBUSTNESS_SHARE=k/n runs every n-th window from the k-th, so that n runs share them.
    void window_data() {
        QTest::addColumn<int>("index");
        const QStringList share =
            qEnvironmentVariable("KESTROVA_ROBUSTNESS_SHARE", QStringLiteral("0/1")).split(u'/');
        const int k = share.value(0).toInt(), n = std::max(1, share.value(1).toInt());
        const auto& windows = testing::allWindows();
        for (int i = k; i < int(windows.size()); i += n)
            QTest::newRow(windows[size_t(i)].name) << i;
        // A share beyond the last window still needs a row: a test without rows is an error.
        if (k >= int(windows.size())) QTest::newRow("no window in this share") << -1;
    }
    void window() {
        QFETCH(int, index);
        if (index < 0) QSKIP("no window in this share");
        ui::Form& form = testing::allWindows()[size_t(index)].form();
        const testing::RobustnessResult r = testing::exerciseSeeds(form, 1000, 30, 200);
        QVERIFY2(r.ok(), qPrintable(QStringLiteral("seed %1: %2 faults, ended %3; last steps: %4")
                                        .arg(r.seed)
                                        .arg(r.faults)
                                        .arg(r.ended)
                                        .arg(r.log)));
        qInfo("%s: slowest step %lld ms", testing::allWindows()[size_t(index)].name, r.slowestStepMs);
    }
};

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
