// The variation solver window as a student uses it: the three tabs chosen on the strip, typing into
// the boxes and the table, the step button walked to the end, Enter, Refresh and Exit, refusals that
// keep the state, the Tab chain of each tab, the longest texts shown whole, and random use.
#include "core/shell/Class1.h"
#include "support/MessageBoxScript.h"
#include "support/ModalDriver.h"
#include "support/Robustness.h"
#include "support/Typing.h"
#include "ui/AppObjects.h"
#include "ui/Runtime.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmVariation.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>
#include <random>

namespace {

const QColor kGrey(140, 140, 140);

QLineEdit* edit(ui::TextBox& box) {
    return qobject_cast<QLineEdit*>(box.widget());
}

// Every label whose text would be cut off by its own box, with its text.
QStringList cutOff(frmVariationForm& f) {
    QStringList out;
    for (ui::Control* c : f.controls()) {
        auto* label = qobject_cast<QLabel*>(c->widget());
        if (!label || !label->isVisibleTo(f.window()) || label->text().isEmpty()) continue;
        const QFontMetricsF m(label->font());
        const QRectF room = label->contentsRect();
        const QRectF need =
            label->wordWrap()
                ? m.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text())
                : m.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, label->text());
        if (need.width() > room.width() + 0.5 || need.height() > room.height() + 0.5)
            out << QStringLiteral("%1 (%2x%3 in %4x%5)")
                       .arg(label->text().left(40))
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    for (ui::CommandButton* b : {&f.Command1, &f.Command2, &f.Command3}) {
        auto* w = qobject_cast<QPushButton*>(b->widget());
        if (QFontMetricsF(w->font()).horizontalAdvance(w->text().remove(u'&')) + 8 > w->width())
            out << w->text();
    }
    QTabBar* bar = f.SSTab1.tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (QFontMetricsF(bar->font()).horizontalAdvance(bar->tabText(i)) > bar->tabRect(i).width())
            out << bar->tabText(i);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c) {
            const QString text = f.table.TextMatrix(r, c);
            const double room = ui::twipsToPixelsX(f.table.ColWidth(c));
            if (QFontMetricsF(f.table.view()->font()).horizontalAdvance(text) + 6 > room)
                out << QStringLiteral("cell %1,%2 \"%3\"").arg(r).arg(c).arg(text);
        }
    return out;
}

} // namespace

class TestFrmVariation : public QObject {
    Q_OBJECT

    frmVariationForm& form() { return ui::FormHandle<frmVariationForm>::object(); }

    frmVariationForm& open() {
        frmVariationForm& f = form();
        if (f.isLoaded()) f.Unload();
        frmVariation->Show();
        QApplication::setActiveWindow(f.window());
        return f;
    }

    // Selects what the box holds and types over it, key by key.
    void type(ui::TextBox& box, const QString& text) {
        QLineEdit* e = edit(box);
        e->setFocus();
        e->selectAll();
        if (e->hasSelectedText()) QTest::keyClick(e, Qt::Key_Backspace);
        testing::typeText(e, text);
    }
    void enter(ui::TextBox& box) { QTest::keyClick(edit(box), Qt::Key_Return); }
    void click(ui::CommandButton& b) { QTest::mouseClick(b.widget(), Qt::LeftButton); }
    bool enabled(ui::CommandButton& b) { return b.widget()->isEnabled(); }
    bool shown(ui::Control& c) { return c.widget()->isVisibleTo(form().window()); }
    void tab(int index) {
        QTabBar* bar = form().SSTab1.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(form().SSTab1.Tab(), index);
    }
    void choose(ui::ComboBox& list, int index) {
        auto* combo = qobject_cast<QComboBox*>(list.widget());
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Clicks a value cell of the table and types into it as a student does.
    void typeCell(int row, int col, const QString& text) {
        QTableView* view = form().table.view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, form().table.cellRect(row, col).center());
        QCOMPARE(form().table.Row(), row);
        QCOMPARE(form().table.Col(), col);
        testing::typeText(view, text);
    }
    void fillTable(const QStringList& xs, const QStringList& ys) {
        for (int c = 0; c < xs.size(); ++c)
            if (!xs[c].isEmpty()) typeCell(1, c + 1, xs[c]);
        for (int c = 0; c < ys.size(); ++c)
            if (!ys[c].isEmpty()) typeCell(2, c + 1, ys[c]);
    }
    // Walks the direct tab to its last step.
    void walkDirect(const QString& x, const QString& y, int px, int py, const QString& newX,
                    const QString& newY) {
        frmVariationForm& f = form();
        type(f.TextBox1, x);
        type(f.TextBox3, y);
        choose(f.Dxp, px);
        choose(f.Dyp, py);
        for (int i = 0; i < 3; ++i)
            click(f.Command1);
        click(f.Command1);
        if (!newX.isEmpty()) type(f.TextBox5, newX);
        if (!newY.isEmpty()) type(f.TextBox6, newY);
        click(f.Command1);
    }

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        Class1::BuildPrimeTable();
    }
    void cleanup() {
        if (form().isLoaded()) form().Unload();
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void loadState() {
        if (ui::FormHandle<frmQuadForm>::object().isLoaded()) ui::FormHandle<frmQuadForm>::object().Unload();
        frmVariationForm& f = open();
        QCOMPARE(f.Caption(), QStringLiteral("Variation Solver"));
        QCOMPARE(f.ScaleWidth(), 10908.0);
        QCOMPARE(f.SSTab1.Tab(), 0);
        QCOMPARE(f.SSTab1.TabCaption(2), QStringLiteral("Determination of variation"));
        QCOMPARE(f.Command1.Caption(), QStringLiteral("Start Solving"));
        QVERIFY(!enabled(f.Command1) && !enabled(f.Command2) && enabled(f.Command3));
        for (ui::ComboBox* list : {&f.Dxp, &f.Dyp, &f.Ixp, &f.Iyp}) {
            QCOMPARE(list->ListCount(), 5);
            QCOMPARE(list->List(1), QStringLiteral("0.33"));
            QCOMPARE(list->Text(), QStringLiteral("1"));
        }
        QVERIFY(f.description.Caption().startsWith(QStringLiteral("To start solving")));
        QVERIFY(f.DescriptionInv.Caption().contains(QStringLiteral("varies inversly")));
        QVERIFY(f.VarType1.Caption().startsWith(QStringLiteral("In this sub-module")));
        QVERIFY(!shown(f.TextBox5) && !shown(f.Ixval) && !shown(f.formula2) && !shown(f.dash3));
        QCOMPARE(f.table.TextMatrix(0, 0), QStringLiteral("Table"));
        QCOMPARE(f.table.TextMatrix(2, 0), QStringLiteral("Y"));
        QCOMPARE(f.table.TextMatrix(0, 7), QStringLiteral(" 7"));
        QCOMPARE(f.table.Row(), 2);
        QCOMPARE(f.table.Col(), 7);
        // The buttons' pointers are frmQuad's, which the copy loaded without showing it.
        auto& quad = ui::FormHandle<frmQuadForm>::object();
        QVERIFY(quad.isLoaded() && !quad.Visible());
        QCOMPARE(f.Command2.MouseIcon().toImage(), quad.Command[1].MouseIcon().toImage());
        QVERIFY(f.Command3.CustomPointer());
        // Positions on a tab are measured from the tab control's corner.
        QCOMPARE(f.Frame5.widget()->mapTo(f.SSTab1.widget(), QPoint(0, 0)), QPoint(20, 30));
    }

    void directTabWalk() {
        frmVariationForm& f = open();
        type(f.TextBox1, QStringLiteral("6"));
        QVERIFY(!enabled(f.Command1));
        type(f.TextBox3, QStringLiteral("4"));
        QVERIFY(enabled(f.Command1));
        click(f.Command1);
        QCOMPARE(f.Label9.Caption(), QStringLiteral(" 6  =   4k"));
        QVERIFY(shown(f.formula2) && enabled(f.Command2));
        QVERIFY(f.TextBox1.Locked() && f.TextBox3.Locked() && f.Dxp.Locked());
        // Locked: typing changes nothing.
        testing::typeText(edit(f.TextBox1), QStringLiteral("9"));
        QCOMPARE(f.TextBox1.Text(), QStringLiteral("6"));
        QCOMPARE(f.Command1.Caption(), QStringLiteral("Proceed to step 2"));
        click(f.Command1);
        QCOMPARE(f.Labelk1.Caption(), QStringLiteral("k   =    3"));
        QCOMPARE(f.labelk2.Caption(), QStringLiteral(" 2"));
        QVERIFY(shown(f.dash3) && shown(f.formula3) && shown(f.dash1) && shown(f.formula33));
        QVERIFY(f.description.Caption().endsWith(QStringLiteral(" 3/ 2")));
        click(f.Command1);
        QCOMPARE(f.Labelk11.Caption(), QStringLiteral("x   =    3   y"));
        QCOMPARE(f.labelk22.Caption(), QStringLiteral(" 2"));
        QVERIFY(shown(f.dash4));
        QCOMPARE(f.formula5.Caption(), QStringLiteral("x   =   ky"));
        click(f.Command1);
        QVERIFY(shown(f.TextBox5) && shown(f.TextBox6) && !enabled(f.Command1));
        QTRY_COMPARE(QApplication::focusWidget(), f.TextBox5.widget());
        // Enter in the new x with the button off goes on to the new y.
        enter(f.TextBox5);
        QCOMPARE(QApplication::focusWidget(), f.TextBox6.widget());
        type(f.TextBox5, QStringLiteral("3"));
        QVERIFY(enabled(f.Command1));
        type(f.TextBox6, QStringLiteral("1"));
        QVERIFY(!enabled(f.Command1));
        type(f.TextBox6, QString());
        enter(f.TextBox5); // the button is on: Enter steps
        QCOMPARE(f.Label12.Caption(), QStringLiteral("y = 2."));
        QCOMPARE(f.valx.Caption(), QStringLiteral("y      =      x"));
        QVERIFY(shown(f.valy) && shown(f.dash2));
        QVERIFY(f.TextBox5.Locked() && f.TextBox6.Locked() && !enabled(f.Command1));
        QVERIFY(f.description.Caption().endsWith(
            QStringLiteral(" Therefore, the value of y comes out to be  2")));
        QCOMPARE(f.stepcount(), std::int16_t(5));
        // Refresh starts over.
        click(f.Command2);
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(f.TextBox1.Text().isEmpty() && !f.TextBox1.Locked() && !shown(f.TextBox5));
        QVERIFY(f.Label9.Caption().isEmpty() && f.Label12.Caption().isEmpty() && !shown(f.valy));
        QVERIFY(!enabled(f.Command1) && !enabled(f.Command2));
    }

    void directWholeKHasNoBar() {
        frmVariationForm& f = open();
        walkDirect(QStringLiteral("6"), QStringLiteral("3"), 2, 2, {}, QStringLiteral("5"));
        QCOMPARE(f.Labelk1.Caption(), QStringLiteral("k   =    2"));
        QVERIFY(!shown(f.dash3) && !shown(f.dash4) && f.labelk2.Caption().isEmpty());
        QCOMPARE(f.Labelk11.Caption(), QStringLiteral("x   =   2y"));
        QCOMPARE(f.Label12.Caption(), QStringLiteral("x = 10."));
        QCOMPARE(f.valx.Caption(), QStringLiteral("x      =         ky"));
        QVERIFY(!shown(f.valy));
    }

    void enterKeys() {
        frmVariationForm& f = open();
        // Enter in y with the button off does nothing.
        type(f.TextBox3, QStringLiteral("4"));
        enter(f.TextBox3);
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(f.Label9.Caption().isEmpty());
        // Enter in x empties y.
        type(f.TextBox1, QStringLiteral("6"));
        enter(f.TextBox1);
        QVERIFY(f.TextBox3.Text().isEmpty());
        type(f.TextBox3, QStringLiteral("4"));
        enter(f.TextBox3);
        QCOMPARE(f.Label9.Caption(), QStringLiteral(" 6  =   4k"));
        // Once x and y are locked, Enter in x leaves y as it is and the steps go on.
        enter(f.TextBox1);
        QCOMPARE(f.TextBox3.Text(), QStringLiteral("4"));
        enter(f.TextBox3);
        QCOMPARE(f.stepcount(), std::int16_t(2));
        // Enter in x on the inverse tab moves to y.
        tab(1);
        edit(f.IText1)->setFocus();
        enter(f.IText1);
        QCOMPARE(QApplication::focusWidget(), f.IText2.widget());
    }

    void inverseTabWalk() {
        frmVariationForm& f = open();
        tab(1);
        QCOMPARE(f.Command1.Caption(), QStringLiteral("Start Solving"));
        type(f.IText1, QStringLiteral("2"));
        type(f.IText2, QStringLiteral("4"));
        QVERIFY(enabled(f.Command1));
        // Clearing an input disables the step again.
        type(f.IText1, QString());
        QVERIFY(!enabled(f.Command1));
        type(f.IText1, QStringLiteral("2"));
        click(f.Command1);
        QCOMPARE(f.Ilabel1.Caption(), QStringLiteral("K    =     8"));
        QVERIFY(shown(f.Idlabel1) && enabled(f.Command2));
        click(f.Command1);
        QCOMPARE(f.Ilabel2.Caption(), QStringLiteral("XY    =     8"));
        QVERIFY(shown(f.Idlabel2));
        click(f.Command1);
        QVERIFY(shown(f.Ixval) && shown(f.Iyval) && !enabled(f.Command1));
        QTRY_COMPARE(QApplication::focusWidget(), f.Ixval.widget());
        // From here only the new values decide the step button.
        type(f.IText1, QStringLiteral("3"));
        QVERIFY(!enabled(f.Command1));
        type(f.Ixval, QStringLiteral("2"));
        QVERIFY(enabled(f.Command1));
        click(f.Command1);
        QCOMPARE(f.Ilabel3.Caption(), QStringLiteral("Y    =     4"));
        QCOMPARE(f.Idlabel3.Caption(), QStringLiteral("Y    =    "));
        QCOMPARE(f.IdlabelN.Caption(), QStringLiteral("K"));
        QCOMPARE(f.IdlabelD.Caption(), QStringLiteral("X"));
        QVERIFY(shown(f.Line3));
        // Further presses change nothing.
        const QString explanation = f.DescriptionInv.Caption();
        click(f.Command1);
        QCOMPARE(f.DescriptionInv.Caption(), explanation);
        QCOMPARE(f.Command1.Caption(), QStringLiteral("Proceed to step 4"));
    }

    void inverseTypedPower() {
        frmVariationForm& f = open();
        tab(1);
        testing::MessageBoxScript boxes;
        boxes.expect(
            QStringLiteral("The powers of x and y must be numbers. Please choose a power from the list, or "
                           "type a number such as 2 or 0.5."),
            16, QStringLiteral("Invalid input"), ui::vbOK);
        auto* power = qobject_cast<QComboBox*>(f.Ixp.widget());
        power->lineEdit()->selectAll();
        testing::typeText(power->lineEdit(), QStringLiteral("two"));
        type(f.IText1, QStringLiteral("3"));
        type(f.IText2, QStringLiteral("2"));
        click(f.Command1);
        QVERIFY2(boxes.done(), qPrintable(boxes.failures().join(u'\n')));
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(f.Ilabel1.Caption().isEmpty() && !enabled(f.Command2));
        power->lineEdit()->selectAll();
        testing::typeText(power->lineEdit(), QStringLiteral("2"));
        click(f.Command1);
        QCOMPARE(f.Ilabel1.Caption(), QStringLiteral("K    =     18"));
    }

    void refusalKeepsTheState() {
        frmVariationForm& f = open();
        testing::MessageBoxScript boxes;
        boxes.expect(
            QStringLiteral("The value of y must not be 0, because k is found by dividing by y to its power. "
                           "Please enter a value of y other than 0."),
            16, QStringLiteral("Invalid input"), ui::vbOK);
        type(f.TextBox1, QStringLiteral("6"));
        type(f.TextBox3, QStringLiteral("0"));
        click(f.Command1);
        QVERIFY2(boxes.done(), qPrintable(boxes.failures().join(u'\n')));
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(f.Label9.Caption().isEmpty() && !f.TextBox3.Locked() && enabled(f.Command1));
        // The student corrects y and goes on.
        type(f.TextBox3, QStringLiteral("2"));
        click(f.Command1);
        QCOMPARE(f.Label9.Caption(), QStringLiteral(" 6  =   2k"));
    }

    void tabChangeResets() {
        frmVariationForm& f = open();
        type(f.TextBox1, QStringLiteral("6"));
        type(f.TextBox3, QStringLiteral("4"));
        click(f.Command1);
        click(f.Command1);
        tab(1);
        type(f.IText1, QStringLiteral("5"));
        tab(2);
        QCOMPARE(f.Command1.Caption(), QStringLiteral("Solve"));
        QVERIFY(!enabled(f.Command1) && !enabled(f.Command2));
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(f.TextBox1.Text().isEmpty() && f.Labelk1.Caption().isEmpty() && !f.TextBox1.Locked());
        QVERIFY(f.IText1.Text().isEmpty());
        typeCell(1, 1, QStringLiteral("2"));
        tab(0);
        QCOMPARE(f.Command1.Caption(), QStringLiteral("Start Solving"));
        QVERIFY(f.table.TextMatrix(1, 1).isEmpty());
        QCOMPARE(f.Dxp.Text(), QStringLiteral("1"));
    }

    void tableOfValues_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("filled");
        QTest::newRow("direct") << QStringList{"2", "3", "5"} << QStringList{"4", "6", ""} << "Direct" << 2
                                << 3 << " 10";
        QTest::newRow("inverse") << QStringList{"2", "3", ""} << QStringList{"6", "4", "8"} << "Inverse" << 1
                                 << 3 << " 1.5";
        QTest::newRow("inverse decimals") << QStringList{".2", ".3", "", "1"} << QStringList{"3", "2", "", ""}
                                          << "Inverse" << 2 << 4 << " .600000023841858";
        QTest::newRow("direct decimals")
            << QStringList{".3", ".9", "", "", "", "", ""} << QStringList{".1", ".3", "", "", "", "", "2"}
            << "Direct" << 1 << 7 << " 6";
        QTest::newRow("single k") << QStringList{"1", "2", ""} << QStringList{"3", "6", "9"} << "Direct" << 1
                                  << 3 << " 3.00000008940697";
        QTest::newRow("a y of 0") << QStringList{"1", "3"} << QStringList{"2", "0"} << "could not" << 0 << 0
                                  << "";
    }
    void tableOfValues() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QString, verdict);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, filled);
        frmVariationForm& f = open();
        tab(2);
        fillTable(xs, ys);
        QVERIFY(enabled(f.Command1) && enabled(f.Command2));
        click(f.Command1);
        QVERIFY2(f.VarType1.Caption().contains(verdict), qPrintable(f.VarType1.Caption()));
        if (row == 0) return;
        QCOMPARE(f.table.TextMatrix(row, col), filled);
        QCOMPARE(f.table.Row(), row);
        QCOMPARE(f.table.Col(), col);
        QCOMPARE(f.table.CellBackColor(), kGrey);
        QCOMPARE(f.table.cellBackground(1, 1), QColor(Qt::white));
        // The filled text shows whole.
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        // Refresh empties the table and whitens it again; its caption stays "Solve" only after a tab change.
        click(f.Command2);
        QVERIFY(f.table.TextMatrix(row, col).isEmpty());
        QCOMPARE(f.table.cellBackground(row, col), QColor(Qt::white));
        QCOMPARE(f.Command1.Caption(), QStringLiteral("Start Solving"));
    }

    void tableKeys() {
        frmVariationForm& f = open();
        tab(2);
        typeCell(1, 2, QStringLiteral("1.2.3456"));
        QCOMPARE(f.table.TextMatrix(1, 2), QStringLiteral("1.234"));
        QVERIFY(!enabled(f.Command1) && enabled(f.Command2));
        testing::typeText(f.table.view(), QStringLiteral("\b\b\b\b\b\b"));
        QVERIFY(f.table.TextMatrix(1, 2).isEmpty());
        QVERIFY(!enabled(f.Command2));
        typeCell(2, 5, QStringLiteral("x-7"));
        QCOMPARE(f.table.TextMatrix(2, 5), QStringLiteral("7"));
        typeCell(1, 5, QStringLiteral("0"));
        QVERIFY(!enabled(f.Command1));
        typeCell(1, 5, QStringLiteral("5"));
        QVERIFY(enabled(f.Command1));
        // The arrow keys move the current cell; typing follows it.
        QTest::keyClick(f.table.view(), Qt::Key_Right);
        testing::typeText(f.table.view(), QStringLiteral("9"));
        QCOMPARE(f.table.TextMatrix(1, 6), QStringLiteral("9"));
    }

    void exitEndsTheModalShow() {
        if (form().isLoaded()) form().Unload();
        testing::ModalDriver driver;
        driver.onModal(QStringLiteral("frmVariation"), [this](ui::Form&) {
            type(form().TextBox1, QStringLiteral("2"));
            type(form().TextBox3, QStringLiteral("4"));
            click(form().Command1);
            click(form().Command3);
        });
        frmVariation->Show(ui::vbModal);
        QVERIFY2(driver.done(), qPrintable(driver.failures().join(u'\n')));
        QVERIFY(!form().isLoaded());
        // Nothing of the last opening shows at the next.
        frmVariation->Show();
        QVERIFY(form().Label9.Caption().isEmpty());
        QCOMPARE(form().stepcount(), std::int16_t(0));
    }

    void tabChain() {
        frmVariationForm& f = open();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        const std::vector<std::vector<QWidget*>> expected = {
            {f.TextBox1.widget(), f.Dxp.widget(), f.TextBox3.widget(), f.Dyp.widget(), f.Command3.widget()},
            {f.IText1.widget(), f.Ixp.widget(), f.IText2.widget(), f.Iyp.widget(), f.Command3.widget()},
            {f.table.view(), f.Command3.widget()},
        };
        for (int t = 0; t < 3; ++t) {
            tab(t);
            f.SSTab1.tabBar()->setFocus();
            std::vector<QWidget*> seen;
            for (int i = 0; i < 12; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* w = QApplication::focusWidget();
                QVERIFY(w);
                // The focus is never on something the student cannot see or use.
                QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->metaObject()->className()));
                if (w == f.SSTab1.tabBar()) break;
                // A combo's editor stands for the combo.
                while (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()))
                    w = w->parentWidget();
                if (qobject_cast<QTableView*>(w->parentWidget())) w = w->parentWidget();
                if (seen.empty() || seen.back() != w) seen.push_back(w);
            }
            QCOMPARE(seen, expected[std::size_t(t)]);
        }
        // The new-value boxes join the chain once they are shown.
        tab(0);
        type(f.TextBox1, QStringLiteral("6"));
        type(f.TextBox3, QStringLiteral("4"));
        for (int i = 0; i < 4; ++i)
            click(f.Command1);
        QTRY_COMPARE(QApplication::focusWidget(), f.TextBox5.widget());
        QTest::keyClick(f.TextBox5.widget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.TextBox6.widget());
    }

    void longestTexts() {
        frmVariationForm& f = open();
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        // The longest numbers each step can show: four-character values to the third power.
        walkDirect(QStringLiteral("9999"), QStringLiteral(".001"), 4, 4, {}, QStringLiteral("9999"));
        QVERIFY(!f.Label12.Caption().isEmpty());
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        click(f.Command2);
        walkDirect(QStringLiteral("-999"), QStringLiteral("9998"), 4, 4, QStringLiteral("-999"), {});
        QVERIFY(!f.Label12.Caption().isEmpty());
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        click(f.Command2);
        walkDirect(QStringLiteral("9999"), QStringLiteral("3"), 1, 1, QStringLiteral(".001"), {});
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        tab(1);
        type(f.IText1, QStringLiteral("9999"));
        type(f.IText2, QStringLiteral("-999"));
        choose(f.Ixp, 4);
        choose(f.Iyp, 3);
        for (int i = 0; i < 3; ++i)
            click(f.Command1);
        type(f.Iyval, QStringLiteral(".001"));
        click(f.Command1);
        QVERIFY(!f.Ilabel3.Caption().isEmpty());
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        tab(2);
        fillTable({"1", "", "", "99999", "", "", "2"}, {"3", "99999", ".0001", "", "", "", "6"});
        click(f.Command1);
        QVERIFY(f.VarType1.Caption().contains(QStringLiteral("Direct")));
        QCOMPARE(f.table.TextMatrix(1, 3), QStringLiteral(" 3.33333343267441E-05"));
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
    }

    void robustness_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 32; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed * 7919u;
    }
    void robustness() {
        QFETCH(unsigned, seed);
        frmVariationForm& f = open();
        const testing::RobustnessResult r = testing::exerciseForm(f, seed, 250);
        QVERIFY2(r.faults == 0, qPrintable(r.log));
        QVERIFY(!r.ended);
    }

    void randomTableUse() {
        // Random keys into random cells of the table, Solve and Refresh between them.
        frmVariationForm& f = open();
        testing::AutoAnswer answers;
        tab(2);
        std::mt19937 rng(4242);
        const QString keys = QStringLiteral("0123456789..\b\b\b a-");
        std::uniform_int_distribution<int> row(1, 2), col(1, 7), key(0, int(keys.size()) - 1), action(0, 9);
        for (int i = 0; i < 600; ++i) {
            const int a = action(rng);
            if (a == 0 && enabled(f.Command1)) {
                click(f.Command1);
            } else if (a == 1 && enabled(f.Command2)) {
                click(f.Command2);
            } else {
                typeCell(row(rng), col(rng), QString(keys[key(rng)]));
            }
        }
        QVERIFY(answers.shown.isEmpty());
    }
};

QTEST_MAIN(TestFrmVariation)
#include "tst_frmvariation.moc"
