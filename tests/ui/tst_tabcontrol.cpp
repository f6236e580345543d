// The tabbed dialog: design values, child positions measured from the control's corner (strip
// included), the current tab written by the program and chosen by the student, and the focus kept
// off the tabs that are not in front.
#include "ui/runtime/AppObjects.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/runtime/Runtime.h"
#include "ui/controls/TabControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <stdexcept>

namespace {

class TabForm : public ui::Form {
public:
    static ui::FormDesign design() {
        ui::FormDesign d;
        d.caption = QStringLiteral("Tabs");
        d.clientWidth = 7200;
        d.clientHeight = 5400;
        d.border = ui::BorderStyle::FixedSingle;
        return d;
    }
    TabForm()
        : ui::Form("frmTabs", design()),
          Tabs(this, {120, 120, 6000, 4200},
               {.captions = {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")},
                .tab = 1,
                .tabIndex = 0}),
          Text0(&Tabs.page(0), {240, 480, 1200, 360}, {.tabIndex = 1}),
          Frame1(&Tabs.page(1), {240, 360, 3000, 2400}, {.caption = QStringLiteral("Frame")}),
          Text1(&Frame1, {120, 360, 1200, 360}, {.tabIndex = 2}),
          Text2(&Tabs.page(2), {240, 480, 1200, 360}, {.tabIndex = 3}),
          Button(this, {120, 4560, 1500, 480}, {.caption = QStringLiteral("OK"), .tabIndex = 4}) {
        Tabs.Click = [this](int PreviousTab) {
            clicks.push_back({PreviousTab, Tabs.Tab()});
            if (faultInClick) throw std::runtime_error("fault in the handler");
            // The write is seen by the rest of the handler: the reset of a window runs here.
            Text0.setText(QStringLiteral("reset"));
        };
    }
    ui::TabControl Tabs;
    ui::TextBox Text0;
    ui::Frame Frame1;
    ui::TextBox Text1;
    ui::TextBox Text2;
    ui::CommandButton Button;

    std::vector<std::pair<int, int>> clicks; // previous tab, tab in front during the handler
    bool faultInClick = false;
};

ui::FormHandle<TabForm> frmTabs;

QWidget* focused() {
    return QApplication::focusWidget();
}

void showActive(TabForm& form) {
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
}

} // namespace

class TabControlTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ui::Runtime::instance().setTestMode(true);
        ui::Runtime::instance().reset();
        auto& form = ui::FormHandle<TabForm>::object();
        form.clicks.clear();
        form.faultInClick = false;
    }
    void cleanup() { ui::Runtime::instance().reset(); }

    void designAndPlacesIncludeTheStrip() {
        auto& form = *frmTabs;
        auto& t = form.Tabs;
        QCOMPARE(t.Tabs(), 3);
        QCOMPARE(t.Tab(), 1);
        QCOMPARE(t.TabCaption(2), QStringLiteral("Third"));
        QCOMPARE(t.TabCaption(3), QString());
        QCOMPARE(t.Left(), 120.0);
        QCOMPARE(t.Width(), 6000.0);
        QCOMPARE(t.widget()->geometry(), QRect(10, 10, 500, 350));
        QCOMPARE(t.tabBar()->count(), 3);
        QCOMPARE(t.tabBar()->currentIndex(), 1);
        QCOMPARE(t.tabBar()->height(), ui::twipsToPixelsY(t.TabHeight()));
        // A child's position is measured from the control's corner, strip included (12 twips a pixel).
        QCOMPARE(form.Frame1.widget()->mapTo(t.widget(), QPoint(0, 0)), QPoint(20, 30));
        QCOMPARE(form.Text2.widget()->mapTo(t.widget(), QPoint(0, 0)), QPoint(20, 40));
        QVERIFY(form.Frame1.widget()->geometry().top() * 12 >= t.TabHeight());
        // Only the tab in front is shown; the others' controls keep their own Visible.
        QVERIFY(form.Text1.widget()->isVisibleTo(form.window()));
        QVERIFY(!form.Text0.widget()->isVisibleTo(form.window()));
        QVERIFY(!form.Text2.widget()->isVisibleTo(form.window()));
        QVERIFY(form.Text0.Visible());
        // Captions written at run time show at once; a reload goes back to the design.
        t.setTabCaption(0, QStringLiteral("Renamed"));
        QCOMPARE(t.tabBar()->tabText(0), QStringLiteral("Renamed"));
        t.setTab(2);
        form.Unload();
        QCOMPARE(frmTabs->Tabs.Tab(), 1);
        QCOMPARE(form.Tabs.TabCaption(0), QStringLiteral("First"));
        QCOMPARE(form.Tabs.tabBar()->tabText(0), QStringLiteral("First"));
        QVERIFY(form.Text1.widget()->isVisibleTo(form.window()));
    }

    void programWriteRaisesClickInsideTheWrite() {
        auto& form = *frmTabs;
        auto& t = form.Tabs;
        form.Text0.setText(QString());
        form.clicks.clear();
        t.setTab(0);
        // Inside the write: the handler ran before setTab returned, with the new tab in front.
        QCOMPARE(form.clicks, (std::vector<std::pair<int, int>>{{1, 0}}));
        QCOMPARE(form.Text0.Text(), QStringLiteral("reset"));
        QCOMPARE(t.tabBar()->currentIndex(), 0);
        QVERIFY(form.Text0.widget()->isVisibleTo(form.window()));
        QVERIFY(!form.Text1.widget()->isVisibleTo(form.window()));
        // The tab in front again, or a tab that does not exist: nothing.
        t.setTab(0);
        t.setTab(3);
        t.setTab(-1);
        QCOMPARE(form.clicks.size(), std::size_t(1));
        QCOMPARE(t.Tab(), 0);
    }

    void studentClickOnTheStrip() {
        auto& form = *frmTabs;
        showActive(form);
        QTabBar* bar = form.Tabs.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(form.Tabs.Tab(), 2);
        QCOMPARE(form.clicks, (std::vector<std::pair<int, int>>{{1, 2}}));
        QVERIFY(form.Text2.widget()->isVisible());
        // Clicking the tab in front changes nothing.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(form.clicks.size(), std::size_t(1));
        // A fault in the handler is caught by the net; the tab has still changed.
        form.faultInClick = true;
        const int faults = ui::Runtime::instance().faultCount();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(ui::Runtime::instance().faultCount(), faults + 1);
        QCOMPARE(form.Tabs.Tab(), 0);
        // The arrow keys on the focused strip move between tabs as a click does.
        form.faultInClick = false;
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(form.Tabs.Tab(), 1);
        QCOMPARE(form.clicks.back(), std::make_pair(0, 1));
    }

    void hiddenTabsNeverTakeTheFocus() {
        auto& form = *frmTabs;
        showActive(form);
        // Tab 1 is in front: the boxes of tabs 0 and 2 refuse SetFocus.
        form.Text0.SetFocus();
        QVERIFY(focused() != form.Text0.widget());
        form.Text2.SetFocus();
        QVERIFY(focused() != form.Text2.widget());
        form.Text1.SetFocus();
        QTRY_COMPARE(focused(), form.Text1.widget());
        // A full round of the Tab key visits only what is shown.
        QSet<QWidget*> visited;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            visited.insert(focused());
        }
        QVERIFY(visited.contains(form.Text1.widget()));
        QVERIFY(visited.contains(form.Button.widget()));
        QVERIFY(!visited.contains(form.Text0.widget()));
        QVERIFY(!visited.contains(form.Text2.widget()));
        // The focus does not stay on a box whose tab goes to the back.
        form.Text1.SetFocus();
        QTRY_COMPARE(focused(), form.Text1.widget());
        form.Tabs.setTab(2);
        QVERIFY(focused() != form.Text1.widget());
        QVERIFY(!focused() || focused()->isVisible());
        form.Text2.SetFocus();
        QTRY_COMPARE(focused(), form.Text2.widget());
    }
};

QTEST_MAIN(TabControlTest)
#include "tst_tabcontrol.moc"
