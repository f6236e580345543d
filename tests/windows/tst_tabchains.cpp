// The Tab chain of every window: it reaches every enabled control a student uses, in the design's
// order, and nothing hidden, disabled or out of sight; and where the focus is as each window shows.
#include "core/shell/Class1.h"
#include "core/shell/Random.h"
#include "support/BookFixture.h"
#include "support/Student.h"
#include "support/TabChain.h"
#include "ui/controls/Calendar.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"
#include "windows/diary/frmDiary.h"
#include "windows/plotting/frmGraph.h"
#include "windows/plotting/frmStats.h"
#include "windows/plotting/frmTricon.h"
#include "windows/shell/frmAbout.h"
#include "windows/shell/frmSpeaker.h"
#include "windows/solvers/frmChart.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmSimEq.h"
#include "windows/solvers/frmVariation.h"
#include "windows/tables/frmLog.h"
#include "windows/tables/frmTrig.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Every message box answered with its first button: these tests look only at the focus.
class FirstButton : public ui::MessageBoxPresenter {
public:
    // The low three bits of style hold the button set and the icon bits lie above them, so the
    // mask lets an OK-only box with an icon still compare equal to vbOKOnly. Returning at once
    // also means that no box waits for a click and holds up the run.
    int present(const QString&, int style, const QString&) override {
        return (style & 7) == ui::vbOKOnly ? ui::vbOK : ui::vbYes;
    }
};

// Shows the window through its handle and only then takes the object, which the caller uses for
// the rest of the test. A window that isn't exposed in time gives only a warning, so the chain
// check still runs and reports its own result.
template <class T> T& shown(ui::FormHandle<T>& handle) {
    handle->Show();
    T& form = ui::FormHandle<T>::object();
    if (!QTest::qWaitForWindowExposed(form.window())) qWarning("window not exposed");
    return form;
}

using Chain = std::vector<const ui::Control*>;

// A window as the program opens it, and the control that has the focus once it shows: the first
// of its Tab chain that can take it, or the one its load handler chose.
struct FirstFocus {
    enum class Opening { Tree, Toolbar, Modal, Modeless };
    const char* window;
    Opening opening;
    const char* key; // the tree's or the toolbar's
    std::function<ui::Form&()> form;
    std::function<const ui::Control*()> first;
};

template <class T, class M>
FirstFocus focusRow(const char* window, FirstFocus::Opening opening, const char* key, M T::*first) {
    return {window, opening, key, []() -> ui::Form& { return ui::FormHandle<T>::object(); },
            [first] { return static_cast<const ui::Control*>(&(ui::FormHandle<T>::object().*first)); }};
}

const std::vector<FirstFocus>& firstFocusRows() {
    using enum FirstFocus::Opening;
    static const std::vector<FirstFocus> rows{
        focusRow("frmSpeaker", Modeless, "", &frmSpeakerForm::Browser),
        focusRow("frmAbout", Modal, "", &frmAboutForm::cmdOK),
        focusRow("frmQuad", Tree, "quad", &frmQuadForm::Command1), // its load handler's choice
        focusRow("frmVariation", Tree, "variation", &frmVariationForm::TextBox1),
        focusRow("frmGraph", Tree, "graph", &frmGraphForm::Text1),
        focusRow("frmSimEq", Tree, "simeq", &frmSimEqForm::Text1),
        focusRow("frmStats", Tree, "stats", &frmStatsForm::FreqTable), // the tab in front
        focusRow("frmTricon", Tree, "tricon", &frmTriconForm::t1),
        focusRow("frmSeries", Tree, "ress", &frmSeriesForm::Command1),
        focusRow("frmParallel", Tree, "resp", &frmParallelForm::Command1),
        focusRow("frmDiary", Tree, "personaldiary", &frmDiaryForm::SelDate),
        focusRow("frmTrig", Toolbar, "trig", &frmTrigForm::MSFlexGrid1),
        focusRow("frmLog", Toolbar, "log", &frmLogForm::MSFlexGrid1),
        focusRow("frmChart", Modal, "", &frmChartForm::Command1),
    };
    return rows;
}

} // namespace

class TabChainsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The runtime is handed the address of this member, so it must stay alive until
    // cleanupTestCase() takes the presenter back.
    FirstButton answers_;

private slots:
    // Runs once, before any window is shown: the tables, the application path and the start book
    // must be in place by then.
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
        // A fixed day keeps whatever asks for today's date the same on every run.
        ui::Calendar::setTodayProvider([] { return QDate(2024, 3, 15); });
    }
    void cleanupTestCase() {
        ui::Runtime::instance().setPresenter(nullptr);
        ui::Calendar::setTodayProvider({});
    }
    // Posted deletions normally wait for an event loop, so they are delivered here by hand and the
    // windows of one test don't linger into the next. The fault count is read last, so that a
    // fault during those deletions fails the test too.
    void cleanup() {
        ui::Runtime::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void everyWindowShowsWithTheFocusOnItsFirstControl_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < firstFocusRows().size(); ++i)
            QTest::newRow(firstFocusRows()[i].window) << int(i);
    }
    void everyWindowShowsWithTheFocusOnItsFirstControl() {
        QFETCH(int, row);
        const FirstFocus& r = firstFocusRows()[std::size_t(row)];
        testing::Student student;
        student.answerBoxes({}, testing::Student::FirstButton);
        bool checked = false;
        auto check = [&](ui::Form& form) {
            checked = true;
            QCOMPARE(form.Name(), QString::fromLatin1(r.window));
            QCOMPARE(testing::Student::focused(form), r.first());
            // The first digit typed goes into the box that has the focus.
            if (auto* box = dynamic_cast<const ui::TextBox*>(r.first())) {
                student.key(form, Qt::Key_7);
                QVERIFY2(box->Text().contains('7'), qPrintable(box->Text()));
            }
        };
        using enum FirstFocus::Opening;
        switch (r.opening) {
        case Tree:
        case Modal:
            student.onModal(QString::fromLatin1(r.window), [&](ui::Form& form) {
                check(form);
                form.Unload();
            });
            if (r.opening == Tree)
                QVERIFY(student.openFromTree(QString::fromLatin1(r.key)));
            else
                r.form().Show(ui::vbModal);
            break;
        case Toolbar:
            QVERIFY(student.openFromToolbar(QString::fromLatin1(r.key)));
            check(r.form());
            break;
        case Modeless:
            r.form().Show();
            check(r.form());
            break;
        }
        QVERIFY(checked);
    }

    void mainWindowSkipsTheTreeWhileItIsSlidAway() {
        auto& w = shown(frmSpeaker);
        QCOMPARE(testing::checkTabChain(w, Chain{&w.Browser, &w.Expand}), QString());
        w.Expand.press();
        // The tree joins at the front of the chain, and the second press must take it out again.
        QCOMPARE(testing::checkTabChain(w, Chain{&w.TreeView1, &w.Browser, &w.Expand}), QString());
        w.Expand.press();
        QCOMPARE(testing::checkTabChain(w, Chain{&w.Browser, &w.Expand}), QString());
    }

    void aboutBoxReachesTheCreditsOnlyOnceShown() {
        auto& w = shown(frmAbout);
        QCOMPARE(testing::checkTabChain(w, Chain{&w.cmdOK, &w.cmdSysInfo, &w.credits}), QString());
        w.credits.press(); // reveals the pane and disables itself
        // The chain keeps its length of three: the pane takes the place of the button that
        // revealed it.
        QCOMPARE(testing::checkTabChain(w, Chain{&w.cmdOK, &w.cmdSysInfo, &w.RichTextBox1}), QString());
    }

    void quadraticSolverSkipsItsDisabledButtons() {
        auto& w = shown(frmQuad);
        // At load the step button and Refresh are disabled.
        QCOMPARE(testing::checkTabChain(w, Chain{&w.Text1, &w.Text2, &w.Text3, &w.Command[2], &w.Command1}),
                 QString());
        // A fixed seed makes the random problem the same on every run.
        Class1::seedRandom(7);
        w.Command1.press(); // a random problem enables the step button
        QCOMPARE(testing::checkTabChain(
                     w, Chain{&w.Text1, &w.Text2, &w.Text3, &w.Command[0], &w.Command[2], &w.Command1}),
                 QString());
        // The chain stays at six controls, but Command[1] comes in after Command[0] and Command1
        // drops off the end.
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

    // The i and r boxes alternate by number here, while the series window has its r boxes before
    // its v boxes.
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
        // The first window is still open at this point, so the second chain is checked with both
        // on screen.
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
        // This has to follow the walk, since the walk is what sends Tab to the box.
        QCOMPARE(w.txtLog.Text(), QString()); // no tab typed into the entry
    }
};

// The Q_OBJECT class is defined in this .cpp, so moc's output is included below it.
QTEST_MAIN(TabChainsTest)
#include "tst_tabchains.moc"
