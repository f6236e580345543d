// The Tab chain of every window: it reaches every enabled control a student uses, in the design's
// order, and nothing hidden, disabled or out of sight.
#include "core/shell/Class1.h"
#include "core/shell/Random.h"
#include "support/BookFixture.h"
#include "support/TabChain.h"
#include "ui/runtime/AppObjects.h"
#include "ui/controls/Calendar.h"
#include "ui/runtime/Runtime.h"
#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"
#include "windows/diary/frmDiary.h"
#include "windows/shell/frmAbout.h"
#include "windows/shell/frmSpeaker.h"
#include "windows/solvers/frmQuad.h"
#include "windows/tables/frmLog.h"
#include "windows/tables/frmTrig.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Every message box answered with its first button: these tests look only at the focus.
class FirstButton : public ui::MessageBoxPresenter {
public:
    int present(const QString&, int style, const QString&) override {
        return (style & 7) == ui::vbOKOnly ? ui::vbOK : ui::vbYes;
    }
};

template <class T> T& shown(ui::FormHandle<T>& handle) {
    handle->Show();
    T& form = ui::FormHandle<T>::object();
    if (!QTest::qWaitForWindowExposed(form.window())) qWarning("window not exposed");
    return form;
}

using Chain = std::vector<const ui::Control*>;

} // namespace

class TabChainsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    FirstButton answers_;

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        ui::Runtime::instance().setPresenter(&answers_);
        Class1::FillScrambleKey();
        Class1::BuildPrimeTable();
        Class1::BuildLogTable();
        Class1::BuildAntilogTable();
        Class1::BuildRatioTables();
        ui::App::setPath(dir_.path());
        fixture::writeBook(dir_.path() + "/start.book", fixture::rtfBook("The start book"));
        ui::Calendar::setTodayProvider([] { return QDate(2024, 3, 15); });
    }
    void cleanupTestCase() {
        ui::Runtime::instance().setPresenter(nullptr);
        ui::Calendar::setTodayProvider({});
    }
    void cleanup() {
        ui::Runtime::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void mainWindowSkipsTheTreeWhileItIsSlidAway() {
        auto& w = shown(frmSpeaker);
        QCOMPARE(testing::checkTabChain(w, Chain{&w.Browser, &w.Expand}), QString());
        w.Expand.press();
        QCOMPARE(testing::checkTabChain(w, Chain{&w.TreeView1, &w.Browser, &w.Expand}), QString());
        w.Expand.press();
        QCOMPARE(testing::checkTabChain(w, Chain{&w.Browser, &w.Expand}), QString());
    }

    void aboutBoxReachesTheCreditsOnlyOnceShown() {
        auto& w = shown(frmAbout);
        QCOMPARE(testing::checkTabChain(w, Chain{&w.cmdOK, &w.cmdSysInfo, &w.credits}), QString());
        w.credits.press(); // reveals the pane and disables itself
        QCOMPARE(testing::checkTabChain(w, Chain{&w.cmdOK, &w.cmdSysInfo, &w.RichTextBox1}), QString());
    }

    void quadraticSolverSkipsItsDisabledButtons() {
        auto& w = shown(frmQuad);
        // At load the step button and Refresh are disabled.
        QCOMPARE(testing::checkTabChain(w, Chain{&w.Text1, &w.Text2, &w.Text3, &w.Command[2], &w.Command1}),
                 QString());
        Class1::seedRandom(7);
        w.Command1.press(); // a random problem enables the step button
        QCOMPARE(testing::checkTabChain(
                     w, Chain{&w.Text1, &w.Text2, &w.Text3, &w.Command[0], &w.Command[2], &w.Command1}),
                 QString());
        w.Command[0].press(); // the first press: Refresh on, the random button off
        QCOMPARE(testing::checkTabChain(
                     w, Chain{&w.Text1, &w.Text2, &w.Text3, &w.Command[0], &w.Command[1], &w.Command[2]}),
                 QString());
    }

    void seriesCircuit() {
        auto& w = shown(frmSeries);
        QCOMPARE(testing::checkTabChain(w, Chain{&w.Command1, &w.Command2, &w.r1, &w.r2, &w.r3, &w.v1, &w.v2,
                                                 &w.v3, &w.cells, &w.mAText}),
                 QString());
    }

    void parallelCircuit() {
        auto& w = shown(frmParallel);
        QCOMPARE(testing::checkTabChain(w, Chain{&w.Command1, &w.Command2, &w.i1, &w.r1, &w.i2, &w.r2, &w.i3,
                                                 &w.r3, &w.cells, &w.vt}),
                 QString());
    }

    void tableWindowsStartAtTheGrid() {
        auto& log = shown(frmLog);
        QCOMPARE(testing::checkTabChain(
                     log, Chain{&log.MSFlexGrid1, &log.Text1, &log.Command2, &log.Command3, &log.Command1}),
                 QString());
        auto& trig = shown(frmTrig);
        QCOMPARE(testing::checkTabChain(trig, Chain{&trig.MSFlexGrid1, &trig.Text1, &trig.Command1,
                                                    &trig.Command2, &trig.Combo1}),
                 QString());
    }

    void diaryTabsOutOfItsEntryBox() {
        auto& w = shown(frmDiary);
        QCOMPARE(testing::checkTabChain(w, Chain{&w.SelDate, &w.txtTitle, &w.List1, &w.txtLog, &w.Command2,
                                                 &w.Command3, &w.chkAutosave}),
                 QString());
        QCOMPARE(w.txtLog.Text(), QString()); // no tab typed into the entry
    }
};

QTEST_MAIN(TabChainsTest)
#include "tst_tabchains.moc"
