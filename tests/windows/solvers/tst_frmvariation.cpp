// The variation solver window as a student uses it: the three tabs chosen on the strip, typing into
// the boxes and the table, the step button walked to the end with the lines each step shows, Enter,
// Refresh and Exit, refusals with their messages that keep the state, the table's look, the Tab
// chain of each tab, the longest texts shown whole, and random use.
#include "core/shell/Class1.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "support/TabChain.h"
#include "support/Typing.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmVariation.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>
#include <random>

namespace {

// The background expected in the cell that the program fills in itself; typed cells stay white.
const QColor kGrey(140, 140, 140);

// Every label whose text would be cut off by its own box, with its text.
QStringList cutOff(frmVariationForm& f) {
    // An empty list means that everything visible fits. Otherwise each entry names a text, most
    // with the sizes or the cell, so that joining the list gives a readable failure message.
    QStringList out;
    for (ui::Control* c : f.controls()) {
        auto* label = qobject_cast<QLabel*>(c->widget());
        // Controls that are not labels fail the cast and are passed over, as are empty labels and
        // those hidden inside the window. The tabs therefore have to be checked one at a time,
        // each while it is in front.
        if (!label || !label->isVisibleTo(f.window()) || label->text().isEmpty()) continue;
        const QFontMetricsF m(label->font());
        const QRectF room = label->contentsRect();
        // A wrapping label is measured within its own width, so too much text shows up as too much
        // height. One without wrapping is measured in a practically endless area, where only its
        // own line breaks count. The half pixel used below absorbs fractions in the font metrics.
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
    // The ampersand marks the shortcut key and is not drawn as a character, so it is taken out
    // before measuring. The 8 pixels allow for the border.
    for (ui::CommandButton* b : {&f.Command1, &f.Command2, &f.Command3}) {
        auto* w = qobject_cast<QPushButton*>(b->widget());
        if (QFontMetricsF(w->font()).horizontalAdvance(w->text().remove(u'&')) + 8 > w->width())
            out << w->text();
    }
    // Each caption is held against its own tab, since the tabs need not be equally wide.
    QTabBar* bar = f.SSTab1.tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (QFontMetricsF(bar->font()).horizontalAdvance(bar->tabText(i)) > bar->tabRect(i).width())
            out << bar->tabText(i);
    // Row 0 and column 0 hold the headings and are measured too. Six pixels are kept free for the
    // margins of a cell.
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

    // Unloading first makes Show load the window anew, so the step count, the locks and the table
    // start from their initial state in each test.
    frmVariationForm& open() {
        frmVariationForm& f = form();
        if (f.isLoaded()) f.Unload();
        frmVariation->Show();
        QApplication::setActiveWindow(f.window());
        return f;
    }

    // Asks the widget itself, so a button inside a disabled container counts as disabled too.
    static bool enabled(ui::CommandButton& b) { return b.widget()->isEnabled(); }
    // True when neither the control nor a container between it and the window is hidden. It does
    // not depend on the window itself being on the screen.
    bool shown(ui::Control& c) { return c.widget()->isVisibleTo(form().window()); }

    // Clicks a value cell of the table and types into it.
    void typeCell(testing::Student& s, int row, int col, const QString& text) {
        // The click makes the cell current and the keys then go to the table as a whole, so both
        // coordinates are checked before typing. A failed comparison leaves only this helper; the
        // calling test goes on but is marked as failed.
        s.clickCell(form().table, row, col);
        QCOMPARE(form().table.Row(), row);
        QCOMPARE(form().table.Col(), col);
        testing::typeText(form().table.view(), text);
    }
    // Entry c goes into column c + 1, because column 0 holds the row headings. The x values belong
    // in row 1 and the y values in row 2. An empty string leaves its cell untouched, and a short
    // list leaves the columns after it blank.
    void fillTable(testing::Student& s, const QStringList& xs, const QStringList& ys) {
        for (int c = 0; c < xs.size(); ++c)
            if (!xs[c].isEmpty()) typeCell(s, 1, c + 1, xs[c]);
        for (int c = 0; c < ys.size(); ++c)
            if (!ys[c].isEmpty()) typeCell(s, 2, c + 1, ys[c]);
    }
    // Walks the direct tab to its last step.
    void walkDirect(testing::Student& s, const QString& x, const QString& y, int px, int py,
                    const QString& newX, const QString& newY) {
        // The powers are chosen by their index in the list, and before the first press, because
        // that press locks the boxes and the lists. Four presses bring up the boxes for the new
        // values and the fifth works out the answer. Give only one of newX and newY: with both
        // filled the step button is off.
        frmVariationForm& f = form();
        s.typeOver(f.TextBox1, x);
        s.typeOver(f.TextBox3, y);
        s.choose(f.Dxp, px);
        s.choose(f.Dyp, py);
        for (int i = 0; i < 4; ++i)
            s.click(f.Command1);
        if (!newX.isEmpty()) s.typeOver(f.TextBox5, newX);
        if (!newY.isEmpty()) s.typeOver(f.TextBox6, newY);
        s.click(f.Command1);
    }
    void walkInverse(testing::Student& s, const QString& x, const QString& y, const QString& newX,
                     const QString& newY) {
        // One press fewer than on the direct tab: three steps lead to the new-value boxes and the
        // fourth gives the answer. Here too only one new value is to be passed. Powers other than
        // the preset ones must be chosen before the call.
        frmVariationForm& f = form();
        s.typeOver(f.IText1, x);
        s.typeOver(f.IText2, y);
        for (int i = 0; i < 3; ++i)
            s.click(f.Command1);
        if (!newX.isEmpty()) s.typeOver(f.Ixval, newX);
        if (!newY.isEmpty()) s.typeOver(f.Iyval, newY);
        s.click(f.Command1);
    }

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        Class1::BuildPrimeTable();
    }
    // Runs after each test and each data row, even a failed one. The form is unloaded before the
    // faults are counted, so that a fault raised on closing is caught as well.
    void cleanup() {
        if (form().isLoaded()) form().Unload();
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void loadState() {
        // The quadratic window may still be loaded from elsewhere; unloading it here means that
        // the check further down can only pass if this window loaded it.
        if (ui::FormHandle<frmQuadForm>::object().isLoaded()) ui::FormHandle<frmQuadForm>::object().Unload();
        frmVariationForm& f = open();
        QCOMPARE(f.Caption(), QStringLiteral("Variation Solver"));
        QCOMPARE(f.ScaleWidth(), 10908.0);
        QCOMPARE(f.SSTab1.Tab(), 0);
        QCOMPARE(f.SSTab1.TabCaption(2), QStringLiteral("Determination of variation"));
        QCOMPARE(f.Command1.Caption(), QStringLiteral("Start Solving"));
        // Without input there is nothing to step through or to clear, so only Exit is on.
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
        // The current cell after loading is the last one of the table, row 2 and column 7, where
        // the filling in of the headings and cells ends.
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
        testing::Student s;
        frmVariationForm& f = open();
        // One value is not enough: the step button comes on only when both x and y are filled.
        s.typeOver(f.TextBox1, QStringLiteral("6"));
        QVERIFY(!enabled(f.Command1));
        s.typeOver(f.TextBox3, QStringLiteral("4"));
        QVERIFY(enabled(f.Command1));
        s.click(f.Command1);
        QCOMPARE(s.shown(f.Label9), QStringLiteral(" 6  =   4k"));
        QVERIFY(shown(f.formula2) && enabled(f.Command2));
        // From the first step on the inputs are fixed, because the later steps build on the k
        // found from them.
        QVERIFY(f.TextBox1.Locked() && f.TextBox3.Locked() && f.Dxp.Locked());
        // Locked: typing and choosing change nothing.
        s.keys(f.TextBox1, QStringLiteral("9"));
        QCOMPARE(s.shown(f.TextBox1), QStringLiteral("6"));
        s.choose(f.Dxp, 4);
        QCOMPARE(s.shown(f.Dxp), QStringLiteral("1"));
        QCOMPARE(s.shown(f.Command1), QStringLiteral("Proceed to step 2"));
        s.click(f.Command1);
        // k = 6/4 is reduced to 3/2 and shown in three parts: the top in Labelk1, the bottom in
        // labelk2 and the bar between them as dash3.
        QCOMPARE(s.shown(f.Labelk1), QStringLiteral("k   =    3"));
        QCOMPARE(s.shown(f.labelk2), QStringLiteral(" 2"));
        QVERIFY(shown(f.dash3) && shown(f.formula3) && shown(f.dash1) && shown(f.formula33));
        QVERIFY(s.shown(f.description).endsWith(QStringLiteral(" 3/ 2")));
        s.click(f.Command1);
        // The same 3/2 is now put into x = ky, again with the bottom and the bar as separate
        // controls.
        QCOMPARE(s.shown(f.Labelk11), QStringLiteral("x   =    3   y"));
        QCOMPARE(s.shown(f.labelk22), QStringLiteral(" 2"));
        QVERIFY(shown(f.dash4));
        QCOMPARE(s.shown(f.formula5), QStringLiteral("x   =   ky"));
        s.click(f.Command1);
        // The fourth step asks for a new value, so the button goes off until one is typed.
        QVERIFY(shown(f.TextBox5) && shown(f.TextBox6) && !enabled(f.Command1));
        // The focus may move only after the click has returned, so the comparison waits for it.
        QTRY_COMPARE(testing::Student::focused(f), &f.TextBox5);
        // Enter in the new x with the button off goes on to the new y.
        s.enter(f.TextBox5);
        QCOMPARE(testing::Student::focused(f), &f.TextBox6);
        s.typeOver(f.TextBox5, QStringLiteral("3"));
        QVERIFY(enabled(f.Command1));
        // With a new x and a new y both given there is nothing left to find, so the button goes
        // off again until one of them is cleared.
        s.typeOver(f.TextBox6, QStringLiteral("1"));
        QVERIFY(!enabled(f.Command1));
        s.clear(f.TextBox6);
        s.enter(f.TextBox5); // the button is on: Enter steps
        // y = 3 divided by 3/2, which is 2.
        QCOMPARE(s.shown(f.Label12), QStringLiteral("y = 2."));
        QCOMPARE(s.shown(f.valx), QStringLiteral("y      =      x"));
        QVERIFY(shown(f.valy) && shown(f.dash2));
        QVERIFY(f.TextBox5.Locked() && f.TextBox6.Locked() && !enabled(f.Command1));
        QVERIFY(
            s.shown(f.description).endsWith(QStringLiteral(" Therefore, the value of y comes out to be  2")));
        // Five presses or Enter steps have been made, and the last step has switched the button
        // off, so the count goes no further.
        QCOMPARE(f.stepcount(), std::int16_t(5));
        // Refresh starts over.
        s.click(f.Command2);
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(s.shown(f.TextBox1).isEmpty() && !f.TextBox1.Locked() && !shown(f.TextBox5));
        QVERIFY(s.shown(f.Label9).isEmpty() && s.shown(f.Label12).isEmpty() && !shown(f.valy));
        QVERIFY(!enabled(f.Command1) && !enabled(f.Command2));
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void directWholeKHasNoBar() {
        testing::Student s;
        frmVariationForm& f = open();
        // k = 6/3 = 2 is a whole number, so neither the bottom of a fraction nor a bar may show.
        // The new y of 5 gives x = 2·5 = 10.
        walkDirect(s, QStringLiteral("6"), QStringLiteral("3"), 2, 2, {}, QStringLiteral("5"));
        QCOMPARE(s.shown(f.Labelk1), QStringLiteral("k   =    2"));
        QVERIFY(!shown(f.dash3) && !shown(f.dash4) && s.shown(f.labelk2).isEmpty());
        QCOMPARE(s.shown(f.Labelk11), QStringLiteral("x   =   2y"));
        QCOMPARE(s.shown(f.Label12), QStringLiteral("x = 10."));
        // Finding x is a plain product, ky, so the lower part of the fraction that the search for
        // y needs stays hidden.
        QCOMPARE(s.shown(f.valx), QStringLiteral("x      =         ky"));
        QVERIFY(!shown(f.valy));
    }

    // The lines of each step as the window composes them from the numbers the steps found. Powers
    // are list entries: 0 "0.5", 1 "0.33", 2 "1", 3 "2", 4 "3".
    void directLines_data() {
        QTest::addColumn<QStringList>("inputs"); // x, y, the two power entries, new x, new y
        QTest::addColumn<QStringList>("lines");  // Label9, Labelk1, labelk2, Labelk11, labelk22, Label12
        const auto row = [](const char* name, const QStringList& in, const QStringList& lines) {
            QTest::newRow(name) << in << lines;
        };
        row("6 and 4, new x 3", {"6", "4", "2", "2", "3", ""},
            {" 6  =   4k", "k   =    3", " 2", "x   =    3   y", " 2", "y = 2."});
        row("6 and 3, new y 4", {"6", "3", "2", "2", "", "4"},
            {" 6  =   3k", "k   =    2", "", "x   =   2y", "", "x = 8."});
        row("negative y", {"6", "-4", "2", "2", "3", ""},
            {" 6  =  -4k", "k   =   -3", " 2", "x   =   -3   y", " 2", "y = -2."});
        row("y of .5", {"6", " .5 ", "2", "2", "", "2"},
            {" 6  =   .5k", "k   =    6", " .5", "x   =    6   y", " .5", "x = 24."});
        row("common prime beyond the table", {"2458", "3687", "2", "2", "2", ""},
            {" 2458  =   3687k", "k   =    2", " 3", "x   =    2   y", " 3", "y = 3."});
        row("square root of x", {"2", "1", "0", "2", "", "3"},
            {" 1.4142  =   1k", "k   =    1.414214", "", "x   =   1.414214y", "", "x = 17.9999993839"});
        row("cube of y", {"8", "2", "2", "4", "-27", ""},
            {" 8  =   8k", "k   =    1", "", "x   =   1y", "", "y = -3."});
        row("0.33 is a third: x", {"8", "2", "1", "2", "", "3"},
            {" 2  =   2k", "k   =    1", "", "x   =   1y", "", "x = 27."});
        row("0.33 is a third: y", {"2", "64", "2", "1", "3", ""},
            {" 2  =   4k", "k   =    1", " 2", "x   =    1   y", " 2", "y = 216."});
        row("a result of 0", {"0", "5", "2", "2", "", "3"},
            {" 0  =   5k", "k   =    0", "", "x   =   0y", "", "x = 0."});
        row("a new x of 0", {"6", "4", "2", "2", "0", ""},
            {" 6  =   4k", "k   =    3", " 2", "x   =    3   y", " 2", "y = 0."});
    }
    void directLines() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, lines);
        testing::Student s;
        frmVariationForm& f = open();
        walkDirect(s, inputs[0], inputs[1], inputs[2].toInt(), inputs[3].toInt(), inputs[4], inputs[5]);
        QCOMPARE(s.shown(f.Label9), lines[0]);
        QCOMPARE(s.shown(f.Labelk1), lines[1]);
        QCOMPARE(s.shown(f.labelk2), lines[2]);
        QCOMPARE(shown(f.dash3), !lines[2].isEmpty());
        QCOMPARE(s.shown(f.Labelk11), lines[3]);
        QCOMPARE(s.shown(f.labelk22), lines[4]);
        QCOMPARE(shown(f.dash4), !lines[4].isEmpty());
        QCOMPARE(s.shown(f.Label12), lines[5]);
        const bool xGiven = !inputs[4].isEmpty();
        QCOMPARE(s.shown(f.valx),
                 xGiven ? QStringLiteral("y      =      x") : QStringLiteral("x      =         ky"));
        QCOMPARE(shown(f.valy), xGiven);
        // The power lists still show their entries' texts.
        QCOMPARE(s.shown(f.Dxp), f.Dxp.List(inputs[2].toInt()));
        QCOMPARE(s.shown(f.Dyp), f.Dyp.List(inputs[3].toInt()));
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void inverseLines_data() {
        QTest::addColumn<QStringList>("inputs"); // x, y, the two power entries, new x, new y
        QTest::addColumn<QString>("k");          // Ilabel1
        QTest::addColumn<QString>("result");     // Ilabel3
        QTest::addColumn<QString>("says");       // the explanation from "by dividing k"
        const auto row = [](const char* name, const QStringList& in, const char* k, const char* result,
                            const char* says) {
            QTest::newRow(name) << in << QString(k) << QString(result) << QString(says);
        };
        row("new x: the value found is y", {"2", "4", "2", "2", "2", ""}, "K    =     8", "Y    =     4",
            "by dividing k which is  8 by x which is  2. Hence, the value of y came out to be  4");
        row("new y", {"2", "4", "2", "2", "", "16"}, "K    =     8", "X    =     .5",
            "by dividing k which is  8 by y which is  16. Hence, the value of x came out to be  .5");
        row("the square root of the other power", {"1", "4", "2", "3", "2", ""}, "K    =     16",
            "Y    =     2.8284",
            "by dividing k which is  16 by x which is  2, and taking the square root of the quotient. Hence, "
            "the value of y came out to be  2.8284");
        row("0.33 is a third", {"8", "2", "1", "2", "", "2"}, "K    =     4", "X    =     8",
            "by dividing k which is  4 by y which is  2, and cubing the quotient. Hence, the value of x came "
            "out to be  8");
    }
    void inverseLines() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, says);
        testing::Student s;
        frmVariationForm& f = open();
        s.clickTab(f.SSTab1, 1);
        s.choose(f.Ixp, inputs[2].toInt());
        s.choose(f.Iyp, inputs[3].toInt());
        walkInverse(s, inputs[0], inputs[1], inputs[4], inputs[5]);
        QTEST(s.shown(f.Ilabel1), "k");
        QCOMPARE(s.shown(f.Ilabel2), QStringLiteral("XY    =    ") + s.shown(f.Ilabel1).mid(10));
        QTEST(s.shown(f.Ilabel3), "result");
        const bool xGiven = !inputs[4].isEmpty();
        QCOMPARE(s.shown(f.Idlabel3), xGiven ? QStringLiteral("Y    =    ") : QStringLiteral("X    =    "));
        QCOMPARE(s.shown(f.IdlabelD), xGiven ? QStringLiteral("X") : QStringLiteral("Y"));
        const QString text = s.shown(f.DescriptionInv);
        QCOMPARE(text.mid(text.indexOf(QStringLiteral("by dividing k"))), says);
        QCOMPARE(s.shown(f.Ixp), f.Ixp.List(inputs[2].toInt()));
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void enterKeys() {
        testing::Student s;
        frmVariationForm& f = open();
        // Enter in y with the button off does nothing.
        s.typeOver(f.TextBox3, QStringLiteral("4"));
        s.enter(f.TextBox3);
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(s.shown(f.Label9).isEmpty());
        // Enter in x empties y.
        s.typeOver(f.TextBox1, QStringLiteral("6"));
        // Enter in x starts the entry of y afresh: the 4 typed before is gone and has to be typed
        // again.
        s.enter(f.TextBox1);
        QVERIFY(s.shown(f.TextBox3).isEmpty());
        s.typeOver(f.TextBox3, QStringLiteral("4"));
        // With both values in place the button is on, so Enter in y does what a click on it would
        // do.
        s.enter(f.TextBox3);
        QCOMPARE(s.shown(f.Label9), QStringLiteral(" 6  =   4k"));
        // Once x and y are locked, Enter in x leaves y as it is and the steps go on.
        s.enter(f.TextBox1);
        QCOMPARE(s.shown(f.TextBox3), QStringLiteral("4"));
        s.enter(f.TextBox3);
        // Two steps were taken, both by Enter in y; the Enter in x between them must not count.
        QCOMPARE(f.stepcount(), std::int16_t(2));
        // Enter in x on the inverse tab moves to y.
        s.clickTab(f.SSTab1, 1);
        s.enter(f.IText1);
        QCOMPARE(testing::Student::focused(f), &f.IText2);
    }

    void inverseTabWalk() {
        testing::Student s;
        frmVariationForm& f = open();
        s.clickTab(f.SSTab1, 1);
        QCOMPARE(f.SSTab1.Tab(), 1);
        QCOMPARE(s.shown(f.Command1), QStringLiteral("Start Solving"));
        s.typeOver(f.IText1, QStringLiteral("2"));
        s.typeOver(f.IText2, QStringLiteral("4"));
        QVERIFY(enabled(f.Command1));
        // Clearing an input disables the step again.
        s.clear(f.IText1);
        QVERIFY(!enabled(f.Command1));
        s.typeOver(f.IText1, QStringLiteral("2"));
        s.click(f.Command1);
        // For inverse variation k is the product, 2·4 = 8.
        QCOMPARE(s.shown(f.Ilabel1), QStringLiteral("K    =     8"));
        QVERIFY(shown(f.Idlabel1) && enabled(f.Command2));
        s.click(f.Command1);
        QCOMPARE(s.shown(f.Ilabel2), QStringLiteral("XY    =     8"));
        QVERIFY(shown(f.Idlabel2));
        s.click(f.Command1);
        QVERIFY(shown(f.Ixval) && shown(f.Iyval) && !enabled(f.Command1));
        QTRY_COMPARE(testing::Student::focused(f), &f.Ixval);
        // From here only the new values decide the step button.
        s.typeOver(f.IText1, QStringLiteral("3"));
        QVERIFY(!enabled(f.Command1));
        s.typeOver(f.Ixval, QStringLiteral("2"));
        QVERIFY(enabled(f.Command1));
        s.click(f.Command1);
        // Y = K / X = 8 / 2 = 4. Had the 3 typed above found its way into K, it would be 3·4 = 12
        // and Y would be 6.
        QCOMPARE(s.shown(f.Ilabel3), QStringLiteral("Y    =     4"));
        QCOMPARE(s.shown(f.Idlabel3), QStringLiteral("Y    =    "));
        QCOMPARE(s.shown(f.IdlabelN), QStringLiteral("K"));
        QCOMPARE(s.shown(f.IdlabelD), QStringLiteral("X"));
        QVERIFY(shown(f.Line3));
        // Further presses change nothing.
        const QString explanation = s.shown(f.DescriptionInv);
        s.click(f.Command1);
        QCOMPARE(s.shown(f.DescriptionInv), explanation);
        QCOMPARE(s.shown(f.Command1), QStringLiteral("Proceed to step 4"));
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void inverseTypedPower() {
        testing::Student s;
        frmVariationForm& f = open();
        s.clickTab(f.SSTab1, 1);
        s.expectBox(
            QStringLiteral("The powers of x and y must be numbers. Please choose a power from the list, or "
                           "type a number such as 2 or 0.5."),
            16, QStringLiteral("Invalid input"), ui::vbOK);
        // choose() picks an entry of the list, so the line edit inside the combo box is used here
        // to type a power freely. Selecting all first makes the typed text replace the preset one.
        auto* power = qobject_cast<QComboBox*>(f.Ixp.widget());
        power->lineEdit()->setFocus();
        power->lineEdit()->selectAll();
        testing::typeText(power->lineEdit(), QStringLiteral("two"));
        // The word in the power box does not keep the button off; the power is looked at only when
        // the step is pressed, and then the message comes.
        s.typeOver(f.IText1, QStringLiteral("3"));
        s.typeOver(f.IText2, QStringLiteral("2"));
        s.click(f.Command1);
        QVERIFY2(s.done(), qPrintable(s.report()));
        // The refused press must not count as a step, or the next one would go on without a K.
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(s.shown(f.Ilabel1).isEmpty() && !enabled(f.Command2));
        power->lineEdit()->selectAll();
        testing::typeText(power->lineEdit(), QStringLiteral("2"));
        s.click(f.Command1);
        // With the power 2 on x and 1 on y, K = 3²·2 = 18.
        QCOMPARE(s.shown(f.Ilabel1), QStringLiteral("K    =     18"));
    }

    void refusalKeepsTheState() {
        testing::Student s;
        frmVariationForm& f = open();
        // The expected box is set up before the click, because the click waits until the box has
        // been answered.
        s.expectBox(
            QStringLiteral("The value of y must not be 0, because k is found by dividing by y to its power. "
                           "Please enter a value of y other than 0."),
            16, QStringLiteral("Invalid input"), ui::vbOK);
        s.typeOver(f.TextBox1, QStringLiteral("6"));
        s.typeOver(f.TextBox3, QStringLiteral("0"));
        s.click(f.Command1);
        QVERIFY2(s.done(), qPrintable(s.report()));
        // Nothing is half done after the refusal: no step counted, no label written, no box
        // locked, and the button still on for another try.
        QCOMPARE(f.stepcount(), std::int16_t(0));
        QVERIFY(s.shown(f.Label9).isEmpty() && !f.TextBox3.Locked() && enabled(f.Command1));
        // The student corrects y and goes on.
        s.typeOver(f.TextBox3, QStringLiteral("2"));
        s.click(f.Command1);
        QCOMPARE(s.shown(f.Label9), QStringLiteral(" 6  =   2k"));
        // A pasted value far beyond what the box takes by typing is refused the same way.
        s.click(f.Command2);
        s.expectBox(QStringLiteral(
                        "The values are too large or too small to be worked out here. Please enter smaller "
                        "values or smaller powers."),
                    16, QStringLiteral("Invalid input"), ui::vbOK);
        // A double can still hold 1e300, so the number is readable as such and is refused for its
        // size.
        s.paste(f.TextBox1, QStringLiteral("1e300"));
        s.typeOver(f.TextBox3, QStringLiteral("2"));
        s.click(f.Command1);
        QVERIFY2(s.done(), qPrintable(s.report()));
        QVERIFY(s.shown(f.Label9).isEmpty() && !f.TextBox1.Locked());
    }

    // Each refusal's message, in the critical box titled "Invalid input"; the step stays where it was.
    void refusalMessages_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("inputs"); // x, y, the two power entries, new x, new y
        QTest::addColumn<QString>("typedPower"); // typed over the inverse tab's power of y
        QTest::addColumn<int>("refusedStep");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, int tab, const QStringList& in, const char* typed, int step,
                            const char* message) {
            QTest::newRow(name) << tab << in << QString(typed) << step << QString(message);
        };
        row("a negative under a root", 0, {"-4", "2", "0", "2", "", ""}, "", 1,
            "A negative number cannot be raised to the power 0.5 or 0.33. Please enter values of x and y "
            "that are not negative, or choose a whole power.");
        row("k of 0 and x given", 0, {"0", "5", "2", "2", "3", ""}, "", 5,
            "Here k is 0, so x is 0 for every y and y cannot be found from x. Please enter a value of y "
            "instead.");
        row("no real y", 0, {"4", "1", "2", "3", "-4", ""}, "", 5,
            "There is no real value of y for this value. Please enter another value.");
        row("k of 0 on the inverse tab", 1, {"0", "4", "2", "2", "", ""}, "", 1,
            "The value of k comes out as 0 (below 0.00005), so x and y do not vary inversely. Please enter "
            "values of x and y other than 0.");
        // A lone "0" is completed to the entry "0.5" as it is typed.
        row("a typed power of 0", 1, {"2", "4", "2", "2", "", ""}, "0.0", 1,
            "The power of x or y cannot be zero, because a number to the power zero is 1. Please choose "
            "another power.");
        row("a new x of 0", 1, {"2", "4", "2", "2", "0", ""}, "", 4,
            "The value of x must not be 0, because k is divided by it. Please enter a value of x other than "
            "0.");
        row("a result too small", 1, {".01", ".01", "2", "2", "9999", ""}, "", 4,
            "The value of y comes out smaller than 0.00005, too small to be shown here. Please enter a "
            "smaller value of x.");
        row("no real value on the inverse tab", 1, {"-2", "4", "2", "3", "2", ""}, "", 4,
            "There is no real value of y for this value. Please enter another value.");
    }
    void refusalMessages() {
        QFETCH(int, tab);
        QFETCH(QStringList, inputs);
        QFETCH(QString, typedPower);
        QFETCH(int, refusedStep);
        QFETCH(QString, message);
        testing::Student s;
        frmVariationForm& f = open();
        s.clickTab(f.SSTab1, tab);
        ui::TextBox& x = tab == 0 ? f.TextBox1 : f.IText1;
        ui::TextBox& y = tab == 0 ? f.TextBox3 : f.IText2;
        ui::TextBox& newX = tab == 0 ? f.TextBox5 : f.Ixval;
        ui::TextBox& newY = tab == 0 ? f.TextBox6 : f.Iyval;
        ui::Label& explanation = tab == 0 ? f.description : f.DescriptionInv;
        s.typeOver(x, inputs[0]);
        s.typeOver(y, inputs[1]);
        s.choose(tab == 0 ? f.Dxp : f.Ixp, inputs[2].toInt());
        s.choose(tab == 0 ? f.Dyp : f.Iyp, inputs[3].toInt());
        if (!typedPower.isEmpty()) {
            auto* power = qobject_cast<QComboBox*>(f.Iyp.widget());
            power->lineEdit()->setFocus();
            power->lineEdit()->selectAll();
            testing::typeText(power->lineEdit(), typedPower);
        }
        for (int step = 1; step < refusedStep; ++step)
            s.click(f.Command1);
        if (!inputs[4].isEmpty()) s.typeOver(newX, inputs[4]);
        if (!inputs[5].isEmpty()) s.typeOver(newY, inputs[5]);
        const QString before = s.shown(explanation);
        const QString caption = s.shown(f.Command1);
        s.expectBox(message, 16, QStringLiteral("Invalid input"), ui::vbOK);
        s.click(f.Command1);
        QVERIFY2(s.done(), qPrintable(s.report()));
        QCOMPARE(f.stepcount(), std::int16_t(refusedStep - 1));
        QCOMPARE(s.shown(explanation), before);
        QCOMPARE(s.shown(f.Command1), caption);
        QVERIFY(enabled(f.Command1));
    }

    void tabChangeResets() {
        testing::Student s;
        frmVariationForm& f = open();
        s.typeOver(f.TextBox1, QStringLiteral("6"));
        s.typeOver(f.TextBox3, QStringLiteral("4"));
        // Two steps are taken so that the change of tab finds locked boxes and a worked-out k to
        // clear, not only typed values.
        s.click(f.Command1);
        s.click(f.Command1);
        s.clickTab(f.SSTab1, 1);
        s.typeOver(f.IText1, QStringLiteral("5"));
        s.clickTab(f.SSTab1, 2);
        QCOMPARE(s.shown(f.Command1), QStringLiteral("Solve"));
        QVERIFY(!enabled(f.Command1) && !enabled(f.Command2));
        QCOMPARE(f.stepcount(), std::int16_t(0));
        // The direct tab is out of sight by now; its controls are asked directly to show that they
        // were cleared when the tab was left, not on coming back to it.
        QVERIFY(f.TextBox1.Text().isEmpty() && f.Labelk1.Caption().isEmpty() && !f.TextBox1.Locked());
        QVERIFY(f.IText1.Text().isEmpty());
        typeCell(s, 1, 1, QStringLiteral("2"));
        s.clickTab(f.SSTab1, 0);
        QCOMPARE(s.shown(f.Command1), QStringLiteral("Start Solving"));
        // Leaving the table tab empties the table in the same way.
        QVERIFY(f.table.TextMatrix(1, 1).isEmpty());
        QCOMPARE(s.shown(f.Dxp), QStringLiteral("1"));
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void tableOfValues_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QString>("verdict");
        // The row and the column name the cell the program is expected to fill, and "filled" is
        // its exact text. A row of 0 means that nothing can be filled and only the verdict is
        // checked.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("filled");
        // x/y is 2/4 and 3/6, the same both times, so the variation is direct with k = 0.5 and the
        // missing y is 5 / 0.5 = 10.
        QTest::newRow("direct") << QStringList{"2", "3", "5"} << QStringList{"4", "6", ""} << "Direct" << 2
                                << 3 << " 10";
        // x·y is 12 in both full columns, so the missing x beside y = 8 is 12 / 8 = 1.5.
        QTest::newRow("inverse") << QStringList{"2", "3", ""} << QStringList{"6", "4", "8"} << "Inverse" << 1
                                 << 3 << " 1.5";
        // The third column is blank in both rows and must be passed over. The product 0.6 is kept
        // in single precision, which shows as .600000023841858 when it is written with more
        // digits.
        QTest::newRow("inverse decimals") << QStringList{".2", ".3", "", "1"} << QStringList{"3", "2", "", ""}
                                          << "Inverse" << 2 << 4 << " .600000023841858";
        // The blank columns between the known pairs and the last one must not stop the search:
        // 0.3/0.1 = 3, so y = 2 in column 7 gives x = 6.
        QTest::newRow("direct decimals")
            << QStringList{".3", ".9", "", "", "", "", ""} << QStringList{".1", ".3", "", "", "", "", "2"}
            << "Direct" << 1 << 7 << " 6";
        // k = 1/3 in single precision is about 0.33333334, and nine times that is
        // 3.00000008940697. A k held in double precision would give a plain 3.
        QTest::newRow("single k") << QStringList{"1", "2", ""} << QStringList{"3", "6", "9"} << "Direct" << 1
                                  << 3 << " 3.00000008940697";
        // Dividing by the second y is impossible, so the window says that it could not tell
        // instead of giving a verdict.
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
        testing::Student s;
        frmVariationForm& f = open();
        s.clickTab(f.SSTab1, 2);
        fillTable(s, xs, ys);
        QVERIFY(enabled(f.Command1) && enabled(f.Command2));
        s.click(f.Command1);
        QVERIFY2(s.shown(f.VarType1).contains(verdict), qPrintable(s.shown(f.VarType1)));
        if (row == 0) return;
        QCOMPARE(f.table.TextMatrix(row, col), filled);
        // The filled cell becomes the current one, and CellBackColor(), used next, speaks of the
        // current cell. cellBackground() takes its cell as arguments and shows that a typed cell
        // was left white.
        QCOMPARE(f.table.Row(), row);
        QCOMPARE(f.table.Col(), col);
        QCOMPARE(f.table.CellBackColor(), kGrey);
        QCOMPARE(f.table.cellBackground(1, 1), QColor(Qt::white));
        // The filled text shows whole.
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        // Refresh empties the table and whitens it again; the caption goes back to "Start Solving".
        s.click(f.Command2);
        QVERIFY(f.table.TextMatrix(row, col).isEmpty());
        QCOMPARE(f.table.cellBackground(row, col), QColor(Qt::white));
        QCOMPARE(s.shown(f.Command1), QStringLiteral("Start Solving"));
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    // The table keeps its design font after Solve and Refresh, and a filled cell shows its grey also
    // while it is the current cell.
    void tableKeepsItsLook() {
        testing::Student s;
        frmVariationForm& f = open();
        s.clickTab(f.SSTab1, 2);
        QTableView* view = f.table.view();
        const double designWidth = f.table.ColWidth(1);
        const auto designFont = [&](const char* when) {
            for (const auto& [font, bold] :
                 {std::pair{view->font(), false}, std::pair{view->horizontalHeader()->font(), false},
                  std::pair{view->verticalHeader()->font(), true}}) {
                QVERIFY2(font.family() == QStringLiteral("Times New Roman") && font.pointSizeF() == 10.2 &&
                             font.bold() == bold,
                         qPrintable(QStringLiteral("%1: %2").arg(when, font.toString())));
            }
        };
        designFont("at load");
        fillTable(s, {"1", "2", ""}, {"3", "6", "9"});
        s.click(f.Command1);
        QCOMPARE(f.table.TextMatrix(1, 3), QStringLiteral(" 3.00000008940697"));
        designFont("after Solve");
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        // The solver left the current cell on the one it filled: its grey shows inside the frame that
        // marks it current.
        QCOMPARE(f.table.Row(), 1);
        QCOMPARE(f.table.Col(), 3);
        QCoreApplication::processEvents();
        const QImage picture = view->viewport()->grab().toImage();
        const QRect cell = f.table.cellRect(1, 3);
        QCOMPARE(picture.pixelColor(cell.right() - 3, cell.bottom() - 3), kGrey);
        QCOMPARE(picture.pixelColor(cell.left(), cell.center().y()),
                 view->palette().color(QPalette::Active, QPalette::Highlight));
        s.click(f.Command2);
        designFont("after Refresh");
        for (int c = 1; c <= 7; ++c)
            QCOMPARE(f.table.ColWidth(c), designWidth);
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void tableKeys() {
        testing::Student s;
        frmVariationForm& f = open();
        s.clickTab(f.SSTab1, 2);
        // The second point is dropped, and the cell takes no more than five characters, so
        // 1.2.3456 ends as 1.234.
        typeCell(s, 1, 2, QStringLiteral("1.2.3456"));
        QCOMPARE(f.table.TextMatrix(1, 2), QStringLiteral("1.234"));
        // A single x is something to clear but not enough to solve.
        QVERIFY(!enabled(f.Command1) && enabled(f.Command2));
        // Five presses empty the cell and the sixth meets an empty one, which must do no harm.
        for (int i = 0; i < 6; ++i)
            s.key(f.table, Qt::Key_Backspace);
        QVERIFY(f.table.TextMatrix(1, 2).isEmpty());
        QVERIFY(!enabled(f.Command2));
        // Letters and the minus sign are ignored, so only the digit arrives.
        typeCell(s, 2, 5, QStringLiteral("x-7"));
        QCOMPARE(f.table.TextMatrix(2, 5), QStringLiteral("7"));
        // An x of 0 beside a y of 7 makes no usable pair, so Solve stays off until the x is
        // changed.
        typeCell(s, 1, 5, QStringLiteral("0"));
        QVERIFY(!enabled(f.Command1));
        typeCell(s, 1, 5, QStringLiteral("5"));
        QVERIFY(enabled(f.Command1));
        // The arrow keys move the current cell; typing follows it.
        s.key(f.table, Qt::Key_Right);
        testing::typeText(f.table.view(), QStringLiteral("9"));
        QCOMPARE(f.table.TextMatrix(1, 6), QStringLiteral("9"));
    }

    void openedFromTheTreeAndLeftByExit() {
        if (form().isLoaded()) form().Unload();
        testing::Student s;
        // The window is modal when it comes from the tree, so the handler works on it while
        // openFromTree() waits. Exit at the end of the handler lets that call return.
        s.onModal(QStringLiteral("frmVariation"), [&](ui::Form&) {
            s.typeOver(form().TextBox1, QStringLiteral("2"));
            s.typeOver(form().TextBox3, QStringLiteral("4"));
            s.click(form().Command1);
            QCOMPARE(s.shown(form().Label9), QStringLiteral(" 2  =   4k"));
            s.click(form().Command3);
        });
        QVERIFY(s.openFromTree(QStringLiteral("variation")));
        QVERIFY2(s.done(), qPrintable(s.report()));
        QVERIFY(!form().isLoaded());
        // Nothing of the last opening shows at the next.
        frmVariation->Show();
        // The window was left with an equation in Label9 and one step counted. It is shown here
        // without open(), so only its own closing and loading can have cleared them.
        QVERIFY(form().Label9.Caption().isEmpty());
        QCOMPARE(form().stepcount(), std::int16_t(0));
    }

    void tabChain() {
        testing::Student s;
        frmVariationForm& f = open();
        // Tab moves the focus only in an active window, so the test waits until the system has
        // made it so.
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        // One list for each tab, all starting at the strip and ending at Exit. The step button and
        // Refresh are missing because they are off while nothing has been typed.
        const std::vector<std::vector<const ui::Control*>> expected = {
            {&f.SSTab1, &f.TextBox1, &f.Dxp, &f.TextBox3, &f.Dyp, &f.Command3},
            {&f.SSTab1, &f.IText1, &f.Ixp, &f.IText2, &f.Iyp, &f.Command3},
            {&f.SSTab1, &f.table, &f.Command3},
        };
        for (int t = 0; t < 3; ++t) {
            s.clickTab(f.SSTab1, t);
            const QString wrong = testing::checkTabChain(f, expected[std::size_t(t)]);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("tab %1: %2").arg(t).arg(wrong)));
        }
        // The new-value boxes and the enabled buttons join the chain once they can be used.
        s.clickTab(f.SSTab1, 0);
        s.typeOver(f.TextBox1, QStringLiteral("6"));
        s.typeOver(f.TextBox3, QStringLiteral("4"));
        for (int i = 0; i < 4; ++i)
            s.click(f.Command1);
        // After four steps the new-value boxes are visible and Refresh is on, while the step
        // button is off until a new value comes. The locked boxes and lists keep their places in
        // the chain.
        const QString wrong = testing::checkTabChain(f, {&f.SSTab1, &f.TextBox1, &f.Dxp, &f.TextBox3, &f.Dyp,
                                                         &f.TextBox5, &f.TextBox6, &f.Command2, &f.Command3});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void longestTexts() {
        testing::Student s;
        frmVariationForm& f = open();
        // The fresh window is checked first, since its introductory texts are replaced once the
        // steps begin.
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        // The longest numbers each step can show: four-character values to the third power.
        walkDirect(s, QStringLiteral("9999"), QStringLiteral(".001"), 4, 4, {}, QStringLiteral("9999"));
        QVERIFY(!f.Label12.Caption().isEmpty());
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        s.click(f.Command2);
        // 999 and 9998 have no common factor, so the fraction cannot be reduced and both its parts
        // stay long, with a minus sign on top.
        walkDirect(s, QStringLiteral("-999"), QStringLiteral("9998"), 4, 4, QStringLiteral("-999"), {});
        QVERIFY(!f.Label12.Caption().isEmpty());
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        s.click(f.Command2);
        // Index 1 is the power 0.33, where the results are decimals instead of whole numbers.
        walkDirect(s, QStringLiteral("9999"), QStringLiteral("3"), 1, 1, QStringLiteral(".001"), {});
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        s.clickTab(f.SSTab1, 1);
        s.choose(f.Ixp, 4);
        s.choose(f.Iyp, 3);
        walkInverse(s, QStringLiteral("9999"), QStringLiteral("-999"), {}, QStringLiteral(".001"));
        QVERIFY(!f.Ilabel3.Caption().isEmpty());
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        s.clickTab(f.SSTab1, 2);
        // Only columns 1 and 7 are complete, with 1/3 = 2/6. From that k the program has to fill a
        // large x in column 2, a very small one in column 3 and a large y in column 4.
        fillTable(s, {"1", "", "", "99999", "", "", "2"}, {"3", "99999", ".0001", "", "", "", "6"});
        s.click(f.Command1);
        QVERIFY(s.shown(f.VarType1).contains(QStringLiteral("Direct")));
        QCOMPARE(f.table.TextMatrix(1, 3), QStringLiteral(" 3.33333343267441E-05"));
        QVERIFY2(cutOff(f).isEmpty(), qPrintable(cutOff(f).join(u'\n')));
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    // One row for each seed, so that cleanup() runs between them and a failure names its seed. The
    // row called "seed 2" uses 15838.
    void robustness_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 32; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed * 7919u;
    }
    // The same seed gives the same random use again, so a failing row can be run alone to repeat
    // it.
    void robustness() {
        QFETCH(unsigned, seed);
        frmVariationForm& f = open();
        const testing::RobustnessResult r = testing::exerciseForm(f, seed, 250);
        QVERIFY2(r.faults == 0, qPrintable(r.log));
        QVERIFY(!r.ended);
    }

    void randomTableUse() {
        // Random keys into random cells of the table, Solve and Refresh between them.
        testing::Student s;
        // Prepared only so that an unexpected message box would be answered and not hold up the
        // run; the end of the test requires that none appeared.
        s.answerBoxes({}, ui::vbOK);
        frmVariationForm& f = open();
        s.clickTab(f.SSTab1, 2);
        std::mt19937 rng(4242);
        // How often a character stands in the string sets how often it is drawn: three of the 18
        // are backspaces, so about one key in six deletes and the cells are emptied as well as
        // filled. The blank, the letter and the minus sign are keys that the table should ignore.
        const QString keys = QStringLiteral("0123456789..\b\b\b a-");
        // Both ends of each range are included, hence the size less 1 for the keys. The rows and
        // columns leave out the headings at 0.
        std::uniform_int_distribution<int> row(1, 2), col(1, 7), key(0, int(keys.size()) - 1), action(0, 9);
        for (int i = 0; i < 600; ++i) {
            // 0 asks for Solve and 1 for Refresh, but only while the button is on; otherwise the
            // round falls through to typing. At least eight rounds in ten are therefore expected
            // to type a key.
            const int a = action(rng);
            if (a == 0 && enabled(f.Command1))
                s.click(f.Command1);
            else if (a == 1 && enabled(f.Command2))
                s.click(f.Command2);
            else
                typeCell(s, row(rng), col(rng), QString(keys[key(rng)]));
        }
        // The table never shows a message box, and no fault reached the net.
        QVERIFY(s.boxes().empty());
        QVERIFY2(s.done(), qPrintable(s.report()));
    }
};

QTEST_MAIN(TestFrmVariation)
#include "tst_frmvariation.moc"
