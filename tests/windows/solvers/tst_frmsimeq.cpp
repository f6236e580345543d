// The simultaneous-equation window as a student uses it: typing with the Enter chain, Solve and
// the worked text, refusals that keep the window as it was, scrolling to the end, Refresh, random
// problems, the graph and export buttons, the Tab chain and the longest texts.
#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/shell/Random.h"
#include "core/solvers/SimEqSteps.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/plotting/frmGraph.h"
#include "windows/solvers/frmChart.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmSimEq.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPushButton>
#include <QtTest>

namespace {

// The object is reached through FormHandle so that isLoaded() can be asked and Unload() called on
// it; the tests bring the window up with frmSimEq->Show() in open().
frmSimEqForm& form() {
    return ui::FormHandle<frmSimEqForm>::object();
}

// The order is that of the value lists: the x coefficient, the y coefficient and the right side of
// the first equation, then the same for the second. "2, 3, 13, 5, 4, 22" therefore means 2x + 3y =
// 13 and 5x + 4y = 22. Loops pair boxes(f)[i] with values[i], so changing the order here changes
// every problem typed.
std::array<ui::TextBox*, 6> boxes(frmSimEqForm& f) {
    return {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6};
}

// Compared word for word with the message box, so a change of wording in the window has to be made
// here too.
const QString kOutOfRange =
    QStringLiteral("The values of X and Y are out of range of the Graph Sheet. Unable to draw graphs.");

// Pixels of a text in a control's own font.
double textWidth(const ui::Control& c, const QString& text) {
    // The font is read from the widget at each call, so the result is in pixels and can be
    // compared directly with the widget's width.
    return QFontMetricsF(c.widget()->font()).horizontalAdvance(text);
}

// Every line of the solution but the dash rules ends left of the scroll bar.
bool solutionFits(frmSimEqForm& f, QString* widest = nullptr) {
    const QFontMetricsF metrics(f.Sol.widget()->font());
    // The left edge of the scroll bar less the left edges of the frame and of the label inside it
    // gives the width a line may take. The positions are in twips and the font metrics in pixels,
    // hence the conversion.
    const double room = ui::twipsToPixelsX(f.VScroll1.Left() - f.Frame3.Left() - f.Sol.Left());
    for (const QString& line : f.Sol.Caption().split(QStringLiteral("\r\n")))
        if (!isDashRule(line) && metrics.horizontalAdvance(line) > room) {
            // The search stops at the first line that does not fit, which need not be the widest
            // of all. The string stays untouched when everything fits.
            if (widest) *widest = line;
            return false;
        }
    return true;
}

} // namespace

class TestFrmSimEq : public QObject {
    Q_OBJECT

    // A fresh window as the main window leaves it: loaded and shown.
    frmSimEqForm& open() {
        // A window still loaded from an earlier step is unloaded first, so that Show has to load
        // it again and no text, lock or scroll position is carried over. The window is made active
        // because the focus checks depend on it.
        frmSimEqForm& f = form();
        if (f.isLoaded()) f.Unload();
        frmSimEq->Show();
        QApplication::setActiveWindow(f.window());
        return f;
    }

    // Needs unlocked boxes: after a solved problem Refresh must come first, as in longestTexts().
    // The list must hold six values.
    void typeProblem(testing::Student& student, frmSimEqForm& f, const QStringList& values) {
        for (int i = 0; i < 6; ++i)
            student.typeOver(*boxes(f)[i], values[i]);
    }

    // Where line `index` of the solution text stands inside the viewport, in twips.
    double lineTop(frmSimEqForm& f, int index) {
        // Sol.Top() goes negative as the text scrolls up, so a result below 0 means that the line
        // has left the viewport at the top. The sum holds as long as each line of the caption
        // takes one row of the label, which solutionFits() checks separately.
        const double spacing = ui::pixelsToTwipsY(QFontMetricsF(f.Sol.widget()->font()).lineSpacing());
        return f.Sol.Top() + index * spacing;
    }
    double lineHeight(frmSimEqForm& f) {
        return ui::pixelsToTwipsY(QFontMetricsF(f.Sol.widget()->font()).lineSpacing());
    }

private slots:
    // Called once before the first test, so the prime table and the test mode are in place before
    // any window is opened.
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        Class1::BuildPrimeTable();
    }
    // Runs after each test and each data row, also when the test failed halfway, so a chart left
    // open cannot disturb the next one. Faults are counted after the unloading, so that one raised
    // while closing is noticed as well.
    void cleanup() {
        if (ui::FormHandle<frmChartForm>::object().isLoaded())
            ui::FormHandle<frmChartForm>::object().Unload();
        if (form().isLoaded()) form().Unload();
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    // Loading resets the window, zeroes the quadratic solver's step counter and takes that
    // window's pointers.
    void loadState() {
        if (form().isLoaded()) form().Unload();
        // Any value other than 0 would do: the check after open() then proves that loading wrote
        // the counter, not that it happened to be 0 already.
        Class1::QuadStep = 5;
        frmSimEqForm& f = open();
        QCOMPARE(Class1::QuadStep, std::int16_t(0));
        QCOMPARE(f.Caption(), QStringLiteral("Simultaneous Linear Equations Solver"));
        for (ui::TextBox* b : boxes(f)) {
            QCOMPARE(b->Text(), QString());
            QVERIFY(!b->Locked());
        }
        // With nothing typed there is nothing to solve, clear, draw or export, so only Generate
        // and Exit can be used.
        QVERIFY(!f.Command1.Enabled() && !f.Command3.Enabled() && !f.Command5.Enabled() &&
                !f.Command6.Enabled());
        QVERIFY(f.Command4.Enabled() && f.Command2.Enabled());
        QVERIFY(!testing::Student::visible(f.VScroll1));
        QCOMPARE(f.VScroll1.Max(), 0);
        QCOMPARE(f.Sol.Caption(), QString());
        QVERIFY(f.FirstTime);
        QVERIFY(f.Command1.CustomPointer());
        // The indexes do not run in step with the button numbers: Exit, which is Command2, takes
        // the pointer at index 2, and Refresh, which is Command3, the one at index 1. The images
        // are compared by their pixels.
        QCOMPARE(f.Command1.MouseIcon().toImage(), frmQuad->Command[0].MouseIcon().toImage());
        QCOMPARE(f.Command2.MouseIcon().toImage(), frmQuad->Command[2].MouseIcon().toImage());
        QCOMPARE(f.Command3.MouseIcon().toImage(), frmQuad->Command[1].MouseIcon().toImage());
        // Taking the pointers must not bring the quadratic window up in front of the student.
        QVERIFY(!frmQuad->Visible());
    }

    // Typing the problem with Enter walking the boxes; Enter in the last box solves.
    void typeEnterAndSolve() {
        testing::Student student;
        frmSimEqForm& f = open();
        const QStringList values{"2", "3", "13", "5", "4", "22"};
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!f.Command1.Enabled());
            student.keys(*boxes(f)[i], values[i]);
            QVERIFY(f.Command3.Enabled());
            if (i < 5) {
                student.enter(*boxes(f)[i]);
                QCOMPARE(testing::Student::focused(f), static_cast<ui::Control*>(boxes(f)[i + 1]));
            }
        }
        QVERIFY(f.Command1.Enabled());
        student.enter(f.Text6);

        const kestrova::SimEqRun expected =
            kestrova::SimEqSolver(Class1::PrimeTable).solve(kestrova::SimEqProblem{2, 3, 13, 5, 4, 22});
        QCOMPARE(student.shown(f.Sol), expected.text());
        QVERIFY(f.Sol.Caption().endsWith(QStringLiteral("The solution set is: {( 2,  3)}\r\n") +
                                         QString(QChar(0x2014)).repeated(50) + QStringLiteral("\r\n\r\n") +
                                         QString(QChar(0x2014)).repeated(50) + QStringLiteral("\r\n")));
        QCOMPARE(f.sx, 2.0);
        QCOMPARE(f.sy, 3.0);
        QCOMPARE(f.a1, 10);
        QCOMPARE(f.eq1, std::int16_t(1));
        for (ui::TextBox* b : boxes(f))
            QVERIFY(b->Locked());
        QVERIFY(!f.Command1.Enabled() && !f.Command4.Enabled());
        QVERIFY(f.Command5.Enabled() && f.Command6.Enabled() && f.Command3.Enabled());
        QVERIFY(testing::Student::visible(f.VScroll1));
        // Solved: neither Enter nor typing runs it again.
        student.enter(f.Text6);
        student.keys(f.Text1, QStringLiteral("7"));
        QCOMPARE(f.Sol.Caption(), expected.text());
        QCOMPARE(f.Text1.Text(), QStringLiteral("2"));
    }

    // "solve" and "refresh" are the expected states of the two buttons after typing. Refresh needs
    // one box that is not blank, Solve needs a number in all six.
    void boxRule_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("blanks only") << QStringList{"   ", "", "", "", "", ""} << false << false;
        QTest::newRow("not a number") << QStringList{"1x", "", "", "", "", ""} << false << true;
        QTest::newRow("one box missing") << QStringList{"1", "2", "3", "4", "5", " "} << false << true;
        // Five boxes hold plain numbers here, so the comma alone keeps Solve off.
        QTest::newRow("thousands separator")
            << QStringList{"1,000", "2", "3", "4", "5", "6"} << false << true;
        // Blanks around a number do not count against it, and a decimal point is accepted.
        QTest::newRow("decimals and blanks")
            << QStringList{"2.5", " 3 ", "13", "5", "4", "22"} << true << true;
    }
    void boxRule() {
        QFETCH(QStringList, typed);
        QFETCH(bool, solve);
        QFETCH(bool, refresh);
        testing::Student student;
        frmSimEqForm& f = open();
        // An empty entry sends no keys at all, so such a box stays as it was at loading.
        for (int i = 0; i < 6; ++i)
            if (!typed[i].isEmpty()) student.keys(*boxes(f)[i], typed[i]);
        QCOMPARE(f.Command1.Enabled(), solve);
        QCOMPARE(f.Command3.Enabled(), refresh);
        // Enter in the last box has to follow the same rule as the button: with Solve off it must
        // leave the solution empty.
        student.enter(f.Text6);
        QCOMPARE(f.Sol.Caption().isEmpty(), !solve);
    }

    // A pasted pair without a single solution, or too large: a message, and the window as it was.
    void refusalsKeepTheWindow_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("mendedByText4");
        QTest::newRow("parallel") << QStringList{"2", "3", "5", "4", "6", "7"} << "No single solution"
                                  << true;
        QTest::newRow("same line") << QStringList{"1", "1", "2", "3", "3", "6"} << "No single solution"
                                   << true;
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "1", "2", "3"} << "No single solution" << false;
        QTest::newRow("too large") << QStringList{"2", "3", "2000000000", "3", "5", "1"}
                                   << "Numbers too large" << false;
    }
    void refusalsKeepTheWindow() {
        QFETCH(QStringList, values);
        QFETCH(QString, title);
        QFETCH(bool, mendedByText4);
        testing::Student student;
        frmSimEqForm& f = open();
        f.sx = 1.5;
        f.sy = -2;
        for (int i = 0; i < 6; ++i)
            student.paste(*boxes(f)[i], values[i]);
        const kestrova::SimEqRun run = kestrova::SimEqSolver(Class1::PrimeTable)
                                           .solve(std::array<QString, 6>{values[0], values[1], values[2],
                                                                         values[3], values[4], values[5]});
        QVERIFY(!run.solved());
        student.expectBox(run.message, ui::vbExclamation, title, ui::vbOK);
        student.click(f.Command1);
        QVERIFY2(student.done(), qPrintable(student.report()));
        QCOMPARE(f.Sol.Caption(), QString());
        QVERIFY(!f.Text1.Locked() && f.FirstTime);
        QVERIFY(f.Command1.Enabled() && f.Command4.Enabled() && !f.Command5.Enabled());
        QCOMPARE(f.sx, 1.5);
        QCOMPARE(f.sy, -2.0);
        // Mended, it solves.
        if (mendedByText4) {
            student.typeOver(f.Text4, QStringLiteral("7"));
            student.click(f.Command1);
            QVERIFY(f.Command5.Enabled());
        }
    }

    // The longest route scrolls in steps of 1000 twips to its end, where the solution set and the
    // closing rule stand whole inside the viewport; Refresh brings it all back.
    void scrollToTheEnd() {
        testing::Student student;
        frmSimEqForm& f = open();
        // The second equation has the coefficients of the first in swapped order, -49 and 47
        // against 47 and -49, and prev must be set for such a pair.
        typeProblem(student, f, {"-49", "47", "-9702", "47", "-49", "9702"});
        student.click(f.Command1);
        QVERIFY(f.prev);
        const QStringList lines = f.Sol.Caption().split(QStringLiteral("\r\n"));
        // The label starts 240 twips below the top of the frame, so this is the height left for
        // text before any scrolling. The check that follows makes sure there is something to
        // scroll.
        const double room = f.Frame3.Height() - 240;
        QVERIFY(f.Sol.Height() > room);
        // The overhang is counted in steps of 1000 twips and rounded to a whole number. An
        // overhang of 7400 gives 7 steps and leaves 400 twips of the label below the edge at the
        // end, so the last lines of text have to be checked by position.
        QCOMPARE(f.VScroll1.Max(), int(kestrova::roundTo((f.Sol.Height() - room) / 1000)));
        QCOMPARE(f.Sol.Top(), 240.0);
        student.key(f.VScroll1, Qt::Key_Down);
        QCOMPARE(f.VScroll1.Value(), 1);
        QCOMPARE(f.Sol.Top(), 240.0 - 1000);
        // The limit of 60 presses ends the loop even if the bar stops moving; the comparison after
        // it then fails instead of the test hanging.
        for (int i = 0; i < 60 && f.VScroll1.Value() < f.VScroll1.Max(); ++i)
            student.key(f.VScroll1, Qt::Key_PageDown);
        QCOMPARE(f.VScroll1.Value(), f.VScroll1.Max());
        QCOMPARE(f.Sol.Top(), 240.0 - 1000 * f.VScroll1.Max());
        int set = 0;
        while (set < lines.size() && !lines[set].startsWith(QStringLiteral("The solution set is")))
            ++set;
        QVERIFY(set > 40);
        // The solution set and the dash rule right after it. Each must start at or below the top
        // of the viewport and end at or above its bottom, so a line cut in half fails.
        for (int i : {set, set + 1}) {
            QVERIFY(lineTop(f, i) >= 0);
            QVERIFY2(lineTop(f, i) + lineHeight(f) <= f.Frame3.Height(),
                     qPrintable(QStringLiteral("line %1 ends at %2 of %3")
                                    .arg(i)
                                    .arg(lineTop(f, i) + lineHeight(f))
                                    .arg(f.Frame3.Height())));
        }
        // Nothing runs under the scroll bar, and the design font stays.
        QString widest;
        QVERIFY2(solutionFits(f, &widest), qPrintable(widest));
        QCOMPARE(f.Sol.Font().size, 16.2);

        // Pressed while the text is scrolled to its end, so the label has to come back to 240
        // twips and the bar to 0; otherwise the next solution would start out of view.
        student.click(f.Command3);
        QCOMPARE(f.Sol.Caption(), QString());
        QVERIFY(!testing::Student::visible(f.VScroll1));
        QCOMPARE(f.VScroll1.Value(), 0);
        QCOMPARE(f.VScroll1.Max(), 0);
        QCOMPARE(f.Sol.Top(), 240.0);
        QVERIFY(!f.Text1.Locked() && f.Command4.Enabled() && !f.Command5.Enabled() && !f.Command1.Enabled());
        QCOMPARE(f.Text1.Text(), QString());
    }

    // The generated problem fills all six boxes and solves to its hidden whole solution.
    void randomProblem() {
        testing::Student student;
        frmSimEqForm& f = open();
        // x = -50, y = 1; coefficients 2, -4, 1, 2.
        Class1::scriptRandom({0.1f, 0.5f, 0.9f, 0.0f, 0.9f, 0.03f, 0.2f, 0.07f, 0.9f, 0.0f, 0.9f, 0.03f});
        student.click(f.Command4);
        QStringList shown;
        for (ui::TextBox* b : boxes(f))
            shown << b->Text();
        // The right sides follow from the hidden solution: 2·(-50) - 4·1 = -104 and 1·(-50) + 2·1
        // = -48.
        QCOMPARE(shown, (QStringList{"2", "-4", "-104", "1", "2", "-48"}));
        QVERIFY(f.Command1.Enabled() && f.Command3.Enabled());
        student.click(f.Command1);
        QCOMPARE(f.sx, -50.0);
        QCOMPARE(f.sy, 1.0);
        QVERIFY(!f.Command4.Enabled());
        // From the program's own sequence, every problem solves.
        Class1::seedRandom(4242u);
        for (int i = 0; i < 25; ++i) {
            // Refresh comes first in each round because the problem solved before it has locked
            // the boxes and switched Generate off.
            student.click(f.Command3);
            student.click(f.Command4);
            student.click(f.Command1);
            QVERIFY(f.Command5.Enabled());
        }
    }

    // Export opens the plotter only when both X and Y lie on its sheet.
    void exportToGrapher_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        // The accepted rows give (2, 3) and (-5, 5). The refused ones give (0, -6), (3, 500) and,
        // from x + y = -4 and x - y = -16, (-10, 6).
        QTest::newRow("on the sheet") << QStringList{"2", "3", "13", "5", "4", "22"} << QString();
        QTest::newRow("near the edge") << QStringList{"1", "0", "-5", "0", "1", "5"} << QString();
        QTest::newRow("below the sheet") << QStringList{"1", "0", "0", "0", "1", "-6"} << kOutOfRange;
        QTest::newRow("Y beyond") << QStringList{"1", "0", "3", "0", "1", "500"} << kOutOfRange;
        QTest::newRow("X beyond, below") << QStringList{"1", "1", "-4", "1", "-1", "-16"} << kOutOfRange;
    }
    void exportToGrapher() {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        testing::Student student;
        frmSimEqForm& f = open();
        typeProblem(student, f, values);
        student.click(f.Command1);
        // Either the plotter or the message box is prepared before Export is clicked, since both
        // hold up the click until they are closed. The plotter is unloaded inside its handler for
        // that reason.
        if (message.isEmpty())
            student.onModal(QStringLiteral("frmGraph"), [&](ui::Form& plotter) {
                // It opens empty: nothing passes from this window.
                QCOMPARE(frmGraph->Text1.Text(), QString());
                plotter.Unload();
            });
        else
            student.expectBox(message, ui::vbExclamation, QStringLiteral("Unable to compute co-ordinates"),
                              ui::vbOK);
        const QString before = f.Sol.Caption();
        student.click(f.Command6);
        QVERIFY2(student.done(), qPrintable(student.report()));
        QCOMPARE(f.Sol.Caption(), before);
        QVERIFY(f.isLoaded() && f.Command6.Enabled());
    }

    // "Show graph" opens the enlarged lines; closing it leaves the solver as it was.
    void showGraph() {
        testing::Student student;
        frmSimEqForm& f = open();
        typeProblem(student, f, {"2", "3", "12", "1", "-1", "1"});
        student.click(f.Command1);
        const QString before = f.Sol.Caption();
        student.onModal(QStringLiteral("frmChart"), [&](ui::Form&) {
            // The drawing may not be there at the moment the window opens, so the check is
            // repeated for a while before it fails.
            QTRY_VERIFY(!frmChart->graph.ops().empty());
            QCOMPARE(frmChart->Label1.Caption(),
                     QStringLiteral("Graph of the equations:\r\n(1)  2x +  3y = 12   (2)  1x -  1y = 1"));
            student.click(frmChart->Command1);
        });
        student.click(f.Command5);
        QVERIFY2(student.done(), qPrintable(student.report()));
        QVERIFY(!ui::FormHandle<frmChartForm>::object().isLoaded());
        QCOMPARE(f.Sol.Caption(), before);
        QVERIFY(f.Text1.Locked() && f.Command5.Enabled());
    }

    // The Tab order: the six boxes, the scroll bar, then Solve, Refresh, Exit, Generate, Show graph
    // and Export; what is hidden or disabled is passed over.
    void tabChain() {
        testing::Student student;
        frmSimEqForm& f = open();
        typeProblem(student, f, {"2", "3", "13", "5", "4", "22"});
        student.focus(f.Text1);
        // Starts from the first box each time and expects every Tab to land on the next control
        // listed. Both lists end with Text1, which proves that the chain closes and that nothing
        // else is in it.
        const auto walk = [&](std::vector<ui::Control*> expected) {
            student.focus(f.Text1);
            for (ui::Control* next : expected) {
                student.tab(f);
                ui::Control* now = testing::Student::focused(f);
                QVERIFY2(now == next, qPrintable(now ? testing::Student::shown(*now) +
                                                           QString::fromLatin1(typeid(*now).name())
                                                     : QStringLiteral("nothing")));
            }
        };
        // Before solving, the scroll bar is hidden and Show graph and Export are off. After
        // solving these three join the chain, while Solve and Generate drop out; the locked boxes
        // keep their places.
        walk({&f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Command1, &f.Command3, &f.Command2,
              &f.Command4, &f.Text1});
        student.click(f.Command1);
        walk({&f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.VScroll1, &f.Command3, &f.Command2,
              &f.Command5, &f.Command6, &f.Text1});
    }

    // The fixed captions and the widest generated problem's solution show whole.
    void longestTexts() {
        testing::Student student;
        frmSimEqForm& f = open();
        // The 8 pixels allow for the button's border on both sides of the caption.
        for (ui::CommandButton* b :
             {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5, &f.Command6})
            QVERIFY2(textWidth(*b, b->Caption()) + 8 <= b->widget()->width(),
                     qPrintable(QStringLiteral("%1: %2 of %3")
                                    .arg(b->Caption())
                                    .arg(textWidth(*b, b->Caption()))
                                    .arg(b->widget()->width())));
        for (ui::Label* l : {&f.Label5, &f.Label6})
            QVERIFY2(textWidth(*l, l->Caption()) <= l->widget()->width(), qPrintable(l->Caption()));
        // These labels stand in front of a box in the same row, so each must end before the box
        // begins or it would run under it.
        for (ui::Label* l : {&f.Label1, &f.Label3})
            QVERIFY(l->Left() + l->Width() <= f.Text2.Left());
        for (ui::Label* l : {&f.Label2, &f.Label4})
            QVERIFY(l->Left() + l->Width() <= f.Text3.Left());
        // The widest lines of generated problems (largest sizes, negative everywhere, on the
        // symmetric and the plain route) keep the design font; typed problems with the longest
        // numbers still fit, the font made smaller where need be.
        const std::vector<std::pair<QStringList, bool>> problems{
            {{"-49", "-47", "-9702", "-47", "-49", "-9702"}, true},
            {{"-47", "-43", "-9506", "-41", "-49", "-8890"}, true},
            {{"-2147483647", "1", "-2147483647", "1", "0", "1"}, false},
            {{"2147483647", "7", "1000000000", "2147483647", "-11", "-1000000000"}, false}};
        for (const auto& [values, designFont] : problems) {
            // The boxes are locked after the problem before, so typing the next one without this
            // would change nothing.
            student.click(f.Command3);
            typeProblem(student, f, values);
            student.click(f.Command1);
            QVERIFY(f.Command5.Enabled());
            QString widest;
            QVERIFY2(solutionFits(f, &widest), qPrintable(widest));
            if (designFont) QCOMPARE(f.Sol.Font().size, 16.2);
        }
        // Refresh gives the next problem the design font again.
        student.click(f.Command3);
        QCOMPARE(f.Sol.Font().size, 16.2);
    }

    // Opened from the menu tree and closed with Exit; the main window goes on.
    void fromTheTree() {
        if (form().isLoaded()) form().Unload();
        testing::Student student;
        // The window opened from the tree is modal, so all work on it happens in this handler
        // while openFromTree() waits. The click on Exit at its end is what lets that call return.
        student.onModal(QStringLiteral("frmSimEq"), [&](ui::Form&) {
            frmSimEqForm& f = form();
            typeProblem(student, f, {"3", "2", "12", "3", "-2", "0"});
            student.click(f.Command1);
            QVERIFY(f.Sol.Caption().contains(QStringLiteral("The solution set is: {( 2,  3)}")));
            student.click(f.Command2);
        });
        QVERIFY(student.openFromTree(QStringLiteral("simeq")));
        QVERIFY2(student.done(), qPrintable(student.report()));
        QVERIFY(!form().isLoaded());
    }

    void robustness() {
        // Each round has its own fixed pair of seeds, one for the program's random numbers and one
        // for the random use, so a failing round can be repeated from the seed in its message.
        // Seed 3, for example, gives 23757 for the second.
        for (unsigned seed = 1; seed <= 32; ++seed) {
            frmSimEqForm& f = open();
            Class1::seedRandom(seed);
            const testing::RobustnessResult r = testing::exerciseForm(f, seed * 7919u, 250);
            QVERIFY2(r.faults == 0, qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(r.log)));
            QVERIFY(!r.ended);
        }
    }
};

QTEST_MAIN(TestFrmSimEq)
#include "tst_frmsimeq.moc"
