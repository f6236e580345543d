// The graph plotter as a student uses it: the sheet at load and its pointer read-out, typing the
// equation through the key filter, generating points and drawing lines, the messages, Clear, the
// locking of the buttons (also while the drawing pauses), closing in the middle of a drawing, the
// Tab chain and the longest texts, and random use.
#include "core/shell/Class1.h"
#include "core/shell/Random.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/plotting/frmGraph.h"
#include "windows/solvers/frmQuad.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <cmath>

using ui::DrawOp;

namespace {

const QString kTimeOut = QStringLiteral(
    "Sorry, but the computations for this graph are taking too long. Maybe the equation is out of scope "
    "of this graph sheet. The points could not be generated.");
// Only this opening is compared, with startsWith, both at load and after Clear, so the rest of the
// description may change without touching the tests.
const QString kIntroductionStart = QStringLiteral("This module will draw a graph of any linear equation");
const QString kDrawnStart = QStringLiteral("The points have been plotted and joined by a line.");

// Picks one kind of operation out of the sheet's record, in drawing order. The result holds
// copies, so it stays usable after clearOps() or further drawing.
std::vector<DrawOp> opsOf(const ui::PictureBox& sheet, DrawOp::Kind kind) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : sheet.ops())
        if (op.kind == kind) out.push_back(op);
    return out;
}

// Which of the five buttons are enabled, as a bit mask (Command1 = bit 0).
int enabledMask(frmGraphForm& f) {
    // The array order fixes the bit order: 0b11101 means that Command2 alone is disabled, and
    // 0b11100 that Command1 and Command2 are.
    ui::CommandButton* buttons[] = {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5};
    int mask = 0;
    for (int i = 0; i < 5; ++i)
        if (buttons[i]->Enabled()) mask |= 1 << i;
    return mask;
}

} // namespace

class TestFrmGraph : public QObject {
    Q_OBJECT

    frmGraphForm& form() { return ui::FormHandle<frmGraphForm>::object(); }

    // A fresh window, shown, with a short highlight.
    frmGraphForm& open(int focusDelay = 0) {
        // The form object outlives its window, so a window left loaded is unloaded first;
        // otherwise the test would start with the texts and points of an earlier use.
        frmGraphForm& f = form();
        if (f.isLoaded()) f.Unload();
        // Set before the window is shown and the drawing runs. With 0 a drawing is over quickly;
        // the tests that step in halfway pass 2000.
        f.focusDelayForTests = focusDelay;
        frmGraph->Show();
        // Keyboard focus and the Tab walk need an active window; this makes it active without
        // waiting for the window system.
        QApplication::setActiveWindow(f.window());
        return f;
    }

    void typeEquation(testing::Student& student, frmGraphForm& f, const QString& a, const QString& b,
                      const QString& c) {
        // The texts go in by way of the student, not by setting the boxes, so the key filter and
        // the check behind the Generate button run as they would in real use.
        student.retype(f.Text1, a);
        student.retype(f.Text2, b);
        student.retype(f.Text3, c);
    }

private slots:
    void initTestCase() {
        // Must be on before the first window opens, since the tests expect and answer message
        // boxes in code.
        ui::Runtime::instance().setTestMode(true);
        Class1::BuildPrimeTable();
    }
    // The same seed before each test makes the random equations repeatable and independent of
    // which tests ran earlier.
    void init() { Class1::seedRandom(424242); }
    // QtTest runs this after a failed test too, so one failure doesn't leave its windows or box
    // answers to the next test.
    void cleanup() { ui::Runtime::instance().reset(); }

    void theSheetAtLoad() {
        frmGraphForm& f = open();
        QCOMPARE(f.OriginX, 8.0);
        QCOMPARE(f.OriginY, 7.0);
        QCOMPARE(f.graph.CurrentX(), 8.0);
        QCOMPARE(f.graph.CurrentY(), 7.0);
        QVERIFY(!testing::Student::visible(f.table));
        QVERIFY(!testing::Student::visible(f.lblTable));
        QVERIFY(!f.Command1.Enabled());
        QVERIFY(!f.Command2.Enabled());
        QVERIFY(f.Command3.Enabled() && f.Command4.Enabled() && f.Command5.Enabled());
        QVERIFY(testing::Student::shown(f.description).startsWith(kIntroductionStart));

        // Green millimetre lines, then blue centimetre lines, then the red axes through the origin.
        const auto& ops = f.graph.ops();
        // One Cls and then nothing but lines: the size comparison below fails if any other kind of
        // operation gets into the grid.
        QCOMPARE(ops.front().kind, DrawOp::Kind::Cls);
        const auto lines = opsOf(f.graph, DrawOp::Kind::Line);
        QCOMPARE(lines.size(), ops.size() - 1);
        const QColor green(0, 255, 0), blue(0, 0, 255), red(255, 0, 0);
        // The index walks over one colour run after another. Were the colours mixed, a run would
        // end early and more than two lines would be left for the axes.
        size_t i = 0;
        while (i < lines.size() && lines[i].color == green)
            ++i;
        QVERIFY(i > 250);
        while (i < lines.size() && lines[i].color == blue)
            ++i;
        // This has to come before the indexing below: a failed QCOMPARE leaves the test, so
        // lines[i] and lines[i + 1] are read only when both exist.
        QCOMPARE(lines.size() - i, size_t(2));
        QCOMPARE(lines[i].color, red);
        // The horizontal axis comes first, at Y = 7, then the vertical one, at X = 8.
        QCOMPARE(lines[i].y1, 7.0);
        QCOMPARE(lines[i + 1].x1, 8.0);
        // The grid shows on the sheet: the axes' pixels are red, a centimetre line's blue.
        const QImage image = f.graph.image();
        // The positions 3.33 and 2.33 fall between grid lines, so each pixel shows the line under
        // test and not one that crosses it.
        QCOMPARE(image.pixelColor(f.graph.pixelOf(3.33, 7)), red);
        QCOMPARE(image.pixelColor(f.graph.pixelOf(8, 2.33)), red);
        QCOMPARE(image.pixelColor(f.graph.pixelOf(3.33, 5)), blue);

        // The table: headers and widths.
        QCOMPARE(f.table.Cols(), 11);
        // Column 0 carries the row heads and columns 1 to 6 the numbered points. Columns 7 to 10
        // have no number: they keep the ends of the lines to draw.
        const QString heads[] = {"Points", "X", "Y", "(X,Y)"};
        for (int row = 0; row < 4; ++row)
            QCOMPARE(f.table.TextMatrix(row, 0), heads[row]);
        for (int col = 1; col <= 6; ++col)
            QCOMPARE(f.table.TextMatrix(0, col), QStringLiteral(" %1").arg(col));
        QCOMPARE(f.table.TextMatrix(0, 7), QString());
        for (int col = 0; col <= 5; ++col)
            QCOMPARE(f.table.ColWidth(col), 670.0);
        QCOMPARE(f.table.ColWidth(6), 672.0);
        // Clear and Close point as the quadratic solver's buttons do, which loads that window.
        QVERIFY(ui::FormHandle<frmQuadForm>::object().isLoaded());
        // The other window is loaded only for its pictures and must not appear on the screen.
        QVERIFY(!ui::FormHandle<frmQuadForm>::object().Visible());
        // Compared as images, because pixmaps have no comparison of their contents.
        QCOMPARE(f.Command5.MouseIcon().toImage(), frmQuadForm::pointerPicture(2).toImage());
    }

    void pointerReadout_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("tip");
        // 47.25 pixels a centimetre; the origin 8 cm across and 7 cm down.
        QTest::newRow("origin") << QPoint(378, 331) << "( 0, 0)";
        // Numbers are written with a blank in place of a plus sign and without a zero before the
        // point, hence "(-8, 7)" here and "( .3, .2)" below.
        QTest::newRow("corner") << QPoint(0, 0) << "(-8, 7)";
        QTest::newRow("first quadrant") << QPoint(425, 236) << "( 1, 2)";
        // 100 / 47.25 = 2.12 and 2.12 - 8 = -5.88, shown as -5.9; 500 / 47.25 = 10.58 and 7 -
        // 10.58 = -3.58, shown as -3.6.
        QTest::newRow("third quadrant") << QPoint(100, 500) << "(-5.9,-3.6)";
        // 390 / 47.25 - 8 = .254 and 7 - 320 / 47.25 = .228, so the read-out rounds to the nearest
        // tenth: truncating would give .2 for x.
        QTest::newRow("tenths") << QPoint(390, 320) << "( .3, .2)";
    }
    void pointerReadout() {
        QFETCH(QPoint, pixel);
        QFETCH(QString, tip);
        frmGraphForm& f = open();
        QWidget* w = f.graph.widget();
        // A move with no button held, built by hand so that the real pointer plays no part.
        // sendEvent handles it before returning, so the tip can be read at once.
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), w->mapToGlobal(QPointF(pixel)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QCOMPARE(w->toolTip(), tip);
    }

    void theKeyFilterAndTheGenerateButton_data() {
        // Two separate checks meet in these rows: the filter decides which keys reach the box
        // ("shown"), and the finished text decides whether Generate is enabled.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("generate");
        QTest::newRow("decimal") << "1.5"
                                 << "1.5" << true;
        QTest::newRow("fraction") << "-3/4"
                                  << "-3/4" << true;
        QTest::newRow("letters and blanks dropped") << "2 x+1"
                                                    << "21" << true;
        // The filter drops only the offending key and keeps what follows: the point goes, the 5
        // stays, and the result is a valid fraction, 3/45.
        QTest::newRow("no point after a slash") << "3/4.5"
                                                << "3/45" << true;
        QTest::newRow("no slash after a point") << "1.5/2"
                                                << "1.52" << true;
        // A second minus sign or a second point passes the filter, so here only the check on the
        // whole text holds Generate back.
        QTest::newRow("two minus signs") << "--"
                                         << "--" << false;
        QTest::newRow("two points") << "1.2.3"
                                    << "1.2.3" << false;
        QTest::newRow("open fraction") << "3/"
                                       << "3/" << false;
    }
    void theKeyFilterAndTheGenerateButton() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, generate);
        testing::Student student;
        frmGraphForm& f = open();
        // The first two boxes get valid numbers, which leaves the third alone to decide the state
        // of Generate.
        typeEquation(student, f, QStringLiteral("1"), QStringLiteral("1"), typed);
        QCOMPARE(testing::Student::shown(f.Text3), shown);
        QCOMPARE(f.Command1.Enabled(), generate);
        // A pasted text is held to what typing can make.
        student.paste(f.Text3, QStringLiteral("1,5"));
        // In the rows that had Generate enabled, the paste has to switch it off again.
        QVERIFY(!f.Command1.Enabled());
    }

    void generateAndDrawALine() {
        testing::Student student;
        frmGraphForm& f = open();
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        QVERIFY(f.Command1.Enabled());
        student.click(f.Command1);
        QVERIFY(testing::Student::visible(f.table));
        QVERIFY(testing::Student::visible(f.lblTable));
        QVERIFY(f.Command2.Enabled() && f.Command1.Enabled() && f.Command3.Enabled());
        QVERIFY(testing::Student::shown(f.description).contains(QStringLiteral(" 2X +   1Y =  4")));
        // The end points in the table, and every point's texts agree with the equation.
        QCOMPARE(f.table.TextMatrix(3, 7), QStringLiteral("( 10, -16)"));
        // Columns 7 and 8 hold the points at x = 10 and x = -10, columns 9 and 10 those at y = 10
        // and y = -10. For 2x + y = 4: y = 4 - 20 = -16, y = 4 + 20 = 24, x = (4 - 10) / 2 = -3
        // and x = (4 + 10) / 2 = 7.
        QCOMPARE(f.table.TextMatrix(3, 8), QStringLiteral("(-10,  24)"));
        QCOMPARE(f.table.TextMatrix(3, 9), QStringLiteral("(-3,  10)"));
        QCOMPARE(f.table.TextMatrix(3, 10), QStringLiteral("( 7, -10)"));
        // The tolerance leaves room for texts rounded to tenths: an error of .05 in each number
        // adds up to 2 * .05 + .05 = .15, just under .16.
        for (int col = 1; col <= 6; ++col) {
            const double x = f.table.TextMatrix(1, col).toDouble();
            const double y = f.table.TextMatrix(2, col).toDouble();
            QVERIFY2(std::abs(2 * x + y - 4) < 0.16, qPrintable(f.table.TextMatrix(3, col)));
        }

        // Empties the record of the grid's lines, so the counts below cover this drawing alone.
        f.graph.clearOps();
        student.click(f.Command2);
        const auto circles = opsOf(f.graph, DrawOp::Kind::Circle);
        QCOMPARE(circles.size(), size_t(8));
        // The marks are placed from the unrounded coordinates, which is why 1e-9 is enough here
        // where the table's texts needed .16.
        for (size_t i = 0; i < circles.size(); ++i) {
            QCOMPARE(circles[i].radius, 0.04);
            QCOMPARE(circles[i].color, QColor(Qt::black));
            // On the sheet position of the point: 2x + y = 4 with x = X - 8 and y = 7 - Y.
            QVERIFY(std::abs(2 * (circles[i].x1 - 8) + (7 - circles[i].y1) - 4) < 1e-9);
        }
        const auto lines = opsOf(f.graph, DrawOp::Kind::Line);
        // One line joins the pair at x = 10 and -10, the other the pair at y = 10 and -10. Both
        // follow the same equation, so they lie on top of each other on the sheet.
        QCOMPARE(lines.size(), size_t(2));
        // x + 8 and 7 - y turn (10, -16) into (18, 23). Ends may lie off the sheet, as the X of -2
        // in the next line shows.
        QCOMPARE(QPointF(lines[0].x1, lines[0].y1), QPointF(18, 23));  // (10, -16)
        QCOMPARE(QPointF(lines[0].x2, lines[0].y2), QPointF(-2, -17)); // (-10, 24)
        QCOMPARE(QPointF(lines[1].x1, lines[1].y1), QPointF(5, -3));   // (-3, 10)
        QCOMPARE(QPointF(lines[1].x2, lines[1].y2), QPointF(15, 17));  // (7, -10)
        QVERIFY(testing::Student::shown(f.description).startsWith(kDrawnStart));
        QVERIFY(!f.Shape1.Visible());
        QCOMPARE(enabledMask(f), 0b11111);
        // The line shows on the sheet where the equation puts it: through (.25, 3.5), sheet (8.25, 3.5).
        const QImage image = f.graph.image();
        const QPoint at = f.graph.pixelOf(8.25, 3.5);
        bool black = false;
        // The neighbouring pixels count too, since rounding may put a slanted line one pixel
        // beside the computed position.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                black = black || image.pixelColor(at + QPoint(dx, dy)) == QColor(Qt::black);
        QVERIFY(black);
    }

    // After Generate the table shows the points on the sheet first (the off-sheet end points are a
    // scroll away), however the view stood, and Draw, the next step, has the focus.
    void generateShowsTheFirstPointsAndHandsOnToDraw() {
        testing::Student student;
        frmGraphForm& f = open();
        QApplication::setActiveWindow(f.window());
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        for (int round = 0; round < 2; ++round) {
            f.table.view()->horizontalScrollBar()->setValue(f.table.view()->horizontalScrollBar()->maximum());
            student.click(f.Command1);
            QCOMPARE(f.table.view()->columnAt(0), 0); // grid column 1, the first point
        }
        QCOMPARE(testing::Student::focused(f), &f.Command2);
    }

    void messagesLeaveTheButtonsAsTheyWere_data() {
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero denominator") << "1/0"
                                          << "1"
                                          << "The denominator of x cannot be zero";
        // 0/3 is a well-formed fraction, so Generate is enabled for it; that its value is zero
        // comes out only on the click.
        QTest::newRow("both zero") << "0"
                                   << "0/3"
                                   << "Both the co-efficients of x and y cannot be zero.";
    }
    void messagesLeaveTheButtonsAsTheyWere() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, message);
        testing::Student student;
        frmGraphForm& f = open();
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        // A good equation first, so that there is a filled table and an enabled Draw button for
        // the refused one to leave alone.
        student.click(f.Command1);
        const QString column7 = f.table.TextMatrix(3, 7);
        typeEquation(student, f, a, b, QStringLiteral("5"));
        // Taken after the typing, which can itself change Generate, and before the click, so the
        // comparison covers the click alone.
        const int before = enabledMask(f);
        // Announced before the click, because the click returns only after the box has been
        // answered.
        student.expectBox(message, 0, QStringLiteral("The Kestrova Package"), ui::vbOK);
        student.click(f.Command1);
        QVERIFY2(student.done(), qPrintable(student.report()));
        QCOMPARE(enabledMask(f), before);
        QVERIFY(testing::Student::visible(f.table));
        // The refused equation leaves the points of the earlier one in the table.
        QCOMPARE(f.table.TextMatrix(3, 7), column7);
    }

    void timeOuts_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        // Tells whether the table's caption is still visible after the message: it is for the
        // vertical line and is not for the other, though the table itself is hidden both times.
        QTest::addColumn<bool>("captionStays");
        QTest::newRow("vertical beyond the sheet") << "1"
                                                   << "0"
                                                   << "9" << true;
        // y = x + 100 is still 92 at the left edge, where x = -8, while the sheet ends at y = 7 on
        // top, so no point of it can be found.
        QTest::newRow("line above the sheet") << "-1"
                                              << "1"
                                              << "100" << false;
    }
    void timeOuts() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(bool, captionStays);
        testing::Student student;
        frmGraphForm& f = open();
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        student.click(f.Command1);
        // Draw has to be enabled at this point, or finding it disabled after the message would
        // prove nothing.
        QVERIFY(f.Command2.Enabled());
        typeEquation(student, f, a, b, c);
        student.expectBox(kTimeOut, 0, QStringLiteral("The Kestrova Package"), ui::vbOK);
        student.click(f.Command1);
        QVERIFY2(student.done(), qPrintable(student.report()));
        QVERIFY(!testing::Student::visible(f.table));
        QCOMPARE(testing::Student::visible(f.lblTable), captionStays);
        QVERIFY(!f.Command2.Enabled());
        // Only Draw is off, as there are no points to draw; the equation is still well formed, so
        // Generate stays enabled.
        QCOMPARE(enabledMask(f), 0b11101);
    }

    void extremeCoefficientsGetAMessage() {
        testing::Student student;
        frmGraphForm& f = open();
        // Numbers the boxes accept, whose slope is beyond the double range.
        const QString huge = QStringLiteral("1") + QString(300, QLatin1Char('0'));
        // 1e300 and 1e-301 each fit a double, but their quotient, 1e601, is far beyond the largest
        // one, about 1.8e308.
        const QString tiny = QStringLiteral("0.") + QString(300, QLatin1Char('0')) + QStringLiteral("1");
        typeEquation(student, f, huge, tiny, QStringLiteral("1"));
        QVERIFY(f.Command1.Enabled());
        student.answerBoxes({.textStart = QStringLiteral("The co-efficients of this equation are too large")},
                            ui::vbOK);
        student.click(f.Command1);
        // Exactly one box: the message comes once and no second one follows it.
        QCOMPARE(student.boxes().size(), size_t(1));
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void aVerticalLineDrawsNoStaleLine() {
        testing::Student student;
        frmGraphForm& f = open();
        // The slanted line fills columns 7 to 10. The vertical one after it needs a single pair of
        // ends, so without emptying columns 9 and 10 the old pair would be drawn again.
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        student.click(f.Command1);
        typeEquation(student, f, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("3"));
        student.click(f.Command1);
        QVERIFY(testing::Student::shown(f.description).contains(QStringLiteral("x =  3. Now")));
        QCOMPARE(f.table.TextMatrix(3, 7), QStringLiteral("( 3, -10)"));
        QCOMPARE(f.table.TextMatrix(3, 8), QStringLiteral("( 3,  10)"));
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(f.table.TextMatrix(row, 9), QString());
            QCOMPARE(f.table.TextMatrix(row, 10), QString());
        }
        f.graph.clearOps();
        student.click(f.Command2);
        const auto lines = opsOf(f.graph, DrawOp::Kind::Line);
        QCOMPARE(lines.size(), size_t(1));
        // x = 3 lies at 3 + 8 = 11 on the sheet, the same at both ends.
        QCOMPARE(lines[0].x1, 11.0);
        QCOMPARE(lines[0].x2, 11.0);
    }

    void clearAfterTwoLines() {
        testing::Student student;
        frmGraphForm& f = open();
        // The untouched grid, kept to be compared pixel by pixel after Clear.
        const QImage blank = f.graph.image();
        for (const char* c : {"4", "1"}) {
            typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QString::fromLatin1(c));
            student.click(f.Command1);
            student.click(f.Command2);
        }
        // Makes sure that the lines changed the picture; otherwise the comparison after Clear
        // would pass without Clear doing anything.
        QVERIFY(f.graph.image() != blank);
        student.click(f.Command4);
        QVERIFY(f.graph.image() == blank);
        QVERIFY(opsOf(f.graph, DrawOp::Kind::Circle).empty());
        for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text3})
            QCOMPARE(box->Text(), QString());
        QVERIFY(!testing::Student::visible(f.table));
        QVERIFY(!testing::Student::visible(f.lblTable));
        QCOMPARE(f.table.TextMatrix(3, 7), QString());
        QVERIFY(testing::Student::shown(f.description).startsWith(kIntroductionStart));
        // Generate and Draw are off, as at load: the boxes are empty and there are no points.
        QCOMPARE(enabledMask(f), 0b11100);
    }

    void randomEquation() {
        testing::Student student;
        frmGraphForm& f = open();
        for (int n = 0; n < 20; ++n) {
            student.click(f.Command3);
            for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text3}) {
                // Either sign is allowed, zero is not. A text that is no plain number converts to
                // 0 and so fails the lower bound as well.
                const double v = std::abs(box->Text().toDouble());
                QVERIFY2(v >= 1 && v <= 50, qPrintable(box->Text()));
            }
            QVERIFY(f.Command1.Enabled());
        }
    }

    // Unlocking gives every button back the state it had, whichever were enabled before.
    void lockAndUnlockRestoreEveryButton() {
        frmGraphForm& f = open();
        ui::CommandButton* buttons[] = {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5};
        // Five buttons give 2^5 = 32 combinations. They are set directly, whatever the boxes hold,
        // so combinations that typing can't bring about are tried too.
        for (int mask = 0; mask < 32; ++mask) {
            for (int i = 0; i < 5; ++i)
                buttons[i]->setEnabled(mask & (1 << i));
            f.LockForm();
            QCOMPARE(enabledMask(f), 0);
            f.UnLockForm();
            QCOMPARE(enabledMask(f), mask);
        }
    }

    // While a drawing pauses the student may edit the equation: Generate stays locked until the
    // drawing ends, and then shows whether the new equation can be generated.
    void editingDuringTheDrawingKeepsTheLock_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("generateAfter");
        QTest::newRow("valid") << "3" << true;
        QTest::newRow("invalid") << "3/" << false;
    }
    void editingDuringTheDrawingKeepsTheLock() {
        QFETCH(QString, typed);
        QFETCH(bool, generateAfter);
        testing::Student student;
        // The long pause keeps the drawing running when the timer below fires.
        frmGraphForm& f = open(2000);
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        student.click(f.Command1);
        // Starts as false, so the test also fails if the timer never fires during the drawing.
        bool lockedMeanwhile = false;
        // Started before the click on Draw, since that click returns only when the drawing has
        // ended; the events handled during its pause run this code.
        QTimer::singleShot(30, [&] {
            student.retype(f.Text3, typed);
            lockedMeanwhile = enabledMask(f) == 0;
            // A click on the locked button does nothing.
            student.click(f.Command1);
        });
        student.click(f.Command2);
        QVERIFY(lockedMeanwhile);
        // All eight marks are there, so neither the edit nor the click on the locked button cut
        // the drawing short or began another.
        QCOMPARE(opsOf(f.graph, DrawOp::Kind::Circle).size(), size_t(8));
        // With "3" the mask is 0b11111. With "3/" it is 0b11110: unlocking must not simply bring
        // back the enabled state Generate had before the edit.
        QCOMPARE(enabledMask(f), 0b11110 | (generateAfter ? 1 : 0));
    }

    // The close box in the middle of a drawing: the drawing stops after the pause it is in, and the
    // window closes cleanly.
    void closingDuringTheDrawing() {
        testing::Student student;
        frmGraphForm& f = open(2000);
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        student.click(f.Command1);
        // Counts the Cls and the grid's lines. The record isn't cleared in this test, so whatever
        // is added later belongs to the drawing.
        const size_t gridOps = f.graph.ops().size();
        bool openMeanwhile = false;
        QTimer::singleShot(50, [&] {
            student.closeBox(f);
            // The window must still be loaded right after the close box: the drawing is running on
            // it, and the unloading waits until that has stopped.
            openMeanwhile = f.isLoaded();
        });
        student.click(f.Command2);
        QVERIFY(openMeanwhile);
        QVERIFY(!f.isLoaded());
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
        // Fewer than the eight points were marked, and no line drawn.
        const size_t drawn = f.graph.ops().size() - gridOps;
        QVERIFY2(drawn < 8, qPrintable(QString::number(drawn)));
        // gridOps less the one Cls is the number of grid lines, so an equal count means that no
        // line of the graph was added.
        QCOMPARE(opsOf(f.graph, DrawOp::Kind::Line).size(), gridOps - 1);
        // The points stay with the window; a new opening starts with the plain sheet.
        const double x1 = f.plotter().PointX[1];
        // Shown directly and not through open(), to see what an ordinary second opening makes of
        // the form object that is still there.
        frmGraph->Show();
        QCOMPARE(f.plotter().PointX[1], x1);
        // Although the old points are kept, Draw waits for a new Generate.
        QVERIFY(!f.Command2.Enabled());
    }

    void openedFromTheTree() {
        testing::Student student;
        if (form().isLoaded()) form().Unload();
        // This test doesn't go through open(), so it sets the pause itself, before the window is
        // shown.
        form().focusDelayForTests = 0;
        // Registered before the tree is used, because a modal window holds up the call that opens
        // it. The last step, the click on Command5, closes the window and lets that call return.
        student.onModal(QStringLiteral("frmGraph"), [&](ui::Form&) {
            frmGraphForm& f = form();
            typeEquation(student, f, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
            student.click(f.Command1);
            student.click(f.Command2);
            student.click(f.Command5);
        });
        QVERIFY(student.openFromTree(QStringLiteral("graph")));
        QVERIFY2(student.done(), qPrintable(student.report()));
        QVERIFY(!form().isLoaded());
    }

    void tabChain() {
        testing::Student student;
        frmGraphForm& f = open();
        // Starts at Text1 and expects to end there, which shows that the chain is closed. A failed
        // comparison leaves only this lambda; the test goes on but is still counted as failed.
        auto walk = [&](std::vector<ui::Control*> expected) {
            student.focus(f.Text1);
            for (ui::Control* next : expected) {
                student.tab(f);
                QCOMPARE(testing::Student::focused(f), next);
            }
        };
        // At load Generate and Draw are disabled and the table hidden.
        walk({&f.Text2, &f.Text3, &f.Command3, &f.Command4, &f.Command5, &f.Text1});
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        student.click(f.Command1);
        // Generate and Draw are now enabled and the table is visible, so all three join the chain,
        // the table last.
        walk({&f.Text2, &f.Text3, &f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5, &f.table,
              &f.Text1});
    }

    void longestTextsShowWhole() {
        testing::Student student;
        frmGraphForm& f = open();
        // Button captions, wrapped where they must be, within their buttons.
        for (ui::CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5}) {
            auto* button = static_cast<QPushButton*>(b->widget());
            const QFontMetrics metrics(button->font());
            // A caption is wrapped with line breaks in the button's own text. Joined again with
            // blanks it must equal Caption(), so wrapping may replace a blank but not split a
            // word.
            const QStringList lines = button->text().split(QLatin1Char('\n'));
            QCOMPARE(lines.join(QLatin1Char(' ')), b->Caption());
            for (const QString& line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) <= button->width() - 8, qPrintable(line));
            QVERIFY2(metrics.lineSpacing() * lines.size() <= button->height() - 4, qPrintable(b->Caption()));
        }
        // The equation row inside its frame: the boxes whole, the labels' letters within the border.
        const QRect row = f.frame1.widget()->rect().adjusted(1, 1, -1, -1);
        for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text3})
            QVERIFY(row.contains(box->widget()->geometry()));
        // A label's widget may be larger than its letters, so the letters themselves are measured.
        // Their rectangle is relative to the baseline, hence the shift down by the ascent.
        for (ui::Label* label : {&f.Label3, &f.Label4}) {
            QWidget* w = label->widget();
            const QFontMetrics metrics(w->font());
            const QRect ink =
                metrics.tightBoundingRect(label->Caption()).translated(w->x(), w->y() + metrics.ascent());
            QVERIFY2(row.contains(ink), qPrintable(label->Caption()));
        }
        // Each label must end before the next box begins, or the box would cover its last letters.
        QVERIFY(f.Label3.widget()->geometry().right() < f.Text2.widget()->geometry().left());
        QVERIFY(f.Label4.widget()->geometry().right() < f.Text3.widget()->geometry().left());
        // The longest description, with long numbers in it, fits its pane.
        typeEquation(student, f, QStringLiteral("-123.45678"), QStringLiteral("-234.5678"),
                     QStringLiteral("-345.678"));
        student.click(f.Command1);
        QWidget* pane = f.description.widget();
        const QRect room = pane->contentsRect();
        // The width is the pane's and the height practically unlimited, so the result is the full
        // height of the wrapped text, even where it is more than the pane has.
        const QRect needed = QFontMetrics(pane->font())
                                 .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                               testing::Student::shown(f.description));
        QVERIFY2(needed.height() <= room.height(), qPrintable(QString::number(needed.height())));
        // A point's "(X, Y)" in its column of the table.
        auto* view = f.table.view();
        const int column = view->columnWidth(0);
        // Two negative numbers with tenths make a wide text for a point on the sheet; 4 pixels are
        // left for the cell's margins.
        QVERIFY(QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("(-7.9, -5.9)")) < column - 4);
        // All four rows show above the scroll bar.
        QVERIFY(f.table.cellRect(3, 1).bottom() < view->viewport()->height());
        QVERIFY(f.table.cellRect(3, 1).height() >= QFontMetrics(view->font()).height());
    }

    void randomUse_data() {
        QTest::addColumn<unsigned>("seed");
        // Fixed seeds, from 7919 for row 1 to 253408 for row 32, so a failing row can be run again
        // by its name with the same steps.
        for (unsigned seed = 1; seed <= 32; ++seed)
            QTest::addRow("seed %u", seed) << seed * 7919u;
    }
    void randomUse() {
        QFETCH(unsigned, seed);
        frmGraphForm& f = open();
        const testing::RobustnessResult result = testing::exerciseForm(f, seed, 150);
        QVERIFY2(result.faults == 0, qPrintable(result.log));
        QVERIFY(!result.ended);
    }

    // At the highlight's real pace, with the student's actions arriving inside its frames.
    void randomUseAtTheRealPace_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 4; ++seed)
            QTest::addRow("seed %u", seed) << seed * 104729u;
    }
    void randomUseAtTheRealPace() {
        QFETCH(unsigned, seed);
        frmGraphForm& f = open(-1);
        const testing::RobustnessResult result = testing::exerciseForm(f, seed, 150, true);
        QVERIFY2(result.faults == 0, qPrintable(result.log));
        QVERIFY(!result.ended);
        QVERIFY(!f.isLoaded());
    }

    // With KESTROVA_SNAPSHOTS set to a folder, the window with a drawn line is photographed there.
    void snapshot() {
        const QString folder = qEnvironmentVariable("KESTROVA_SNAPSHOTS");
        // QSKIP leaves the test here; with an empty folder the picture would otherwise go to
        // "/graph.png" in the root.
        if (folder.isEmpty()) QSKIP("KESTROVA_SNAPSHOTS not set");
        testing::Student student;
        frmGraphForm& f = open();
        typeEquation(student, f, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"));
        student.click(f.Command1);
        student.click(f.Command2);
        // The folder has to exist already, since saving an image creates no directories.
        QVERIFY(f.window()->grab().save(folder + QStringLiteral("/graph.png")));
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated code has to be included
// after it, as the next line does.
QTEST_MAIN(TestFrmGraph)
#include "tst_frmgraph.moc"
