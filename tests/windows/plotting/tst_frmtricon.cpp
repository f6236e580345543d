// The triangle constructor as a student uses it: the opening state, the model options, Draw with
// each model (the figure checked against the law of sines and cosines), refusals that keep or
// clear the board, a close request in the middle of each construction, the speed slider, the Tab
// chain, the longest texts and the robustness driver.
#include "support/Robustness.h"
#include "support/Student.h"
#include "support/TabChain.h"
#include "ui/runtime/Runtime.h"
#include "ui/runtime/Waiting.h"
#include "windows/plotting/frmTricon.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The same object is used whether or not the window is loaded: openAndUse and cleanup ask it
// isLoaded() after a close, and closingMidConstructionStopsItCleanly still reads the board from it
// then.
frmTriconForm& window() {
    return ui::FormHandle<frmTriconForm>::object();
}

// The texts come in drawing order with repeats kept, so a label reprinted during a sweep appears
// once for each printing. drawsEachModel relies on this when it compares the start and the end of
// the list.
QStringList printed(const ui::PictureBox& board) {
    QStringList texts;
    for (const ui::DrawOp& op : board.ops())
        if (op.kind == ui::DrawOp::Kind::Text) texts << op.text;
    return texts;
}

// Scans to the end without stopping at a match, so a reprinted label yields its latest printing.
// The result is null when the text was never printed, and it points at an element of ops(), so use
// it before the board is drawn on or cleared again.
const ui::DrawOp* lastText(const ui::PictureBox& board, const QString& text) {
    const ui::DrawOp* found = nullptr;
    for (const ui::DrawOp& op : board.ops())
        if (op.kind == ui::DrawOp::Kind::Text && op.text == text) found = &op;
    return found;
}

// The tolerance is relative to b above 1 and absolute below it: for b = -7 a difference of 7e-6
// passes, for b = 0.5 one of 1e-6. That lets the expected scales be written to six decimals. A NaN
// in a fails, since the comparison is then false.
bool near(double a, double b, double tolerance = 1e-6) {
    return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
}

// C as a second computation finds it: by the law of sines (two angles and a side), the angle and
// the side from A (two sides and the angle between), or the law of cosines (three sides).
QPointF oracleC(int model, double v1, double v2, double v3) {
    // A lies at the origin and B on the positive x axis. The three values are in the order of the
    // boxes, with angles in degrees.
    const double d = kPi / 180;
    if (model == 0) {
        // The angle at C is 180 - (v1 + v3), whose sine equals that of v1 + v3. For 60, 5, 60: AC
        // = 5 * sin 60 / sin 120 = 5, so C is (2.5, 4.330).
        const double AC = v2 * std::sin(v3 * d) / std::sin((v1 + v3) * d);
        return {AC * std::cos(v1 * d), AC * std::sin(v1 * d)};
    }
    // For 4, 120, 2 this gives C = (-1, 1.732), left of A, because the angle is obtuse. The first
    // side does not affect C.
    if (model == 1) return {v3 * std::cos(v2 * d), v3 * std::sin(v2 * d)};
    // Here v1 is AB, v2 is AC and v3 is BC. For 5, 4, 3: x = (25 + 16 - 9) / 10 = 3.2 and y =
    // sqrt(16 - 10.24) = 2.4.
    const double x = (v1 * v1 + v2 * v2 - v3 * v3) / (2 * v1);
    return {x, std::sqrt(v2 * v2 - x * x)};
}

// Calls `act` once, during a pause of the running construction, after `ops` drawing operations.
void during(frmTriconForm& f, int ops, std::function<void()> act) {
    // The timer belongs to the form's window. With interval 0 it fires whenever events are
    // processed, which during a construction means at its pauses.
    auto* timer = new QTimer(f.window());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [&f, ops, act, timer] {
        // Until the construction is running and far enough along, the timer simply fires again.
        // The drawing() test keeps operations left from an earlier figure from triggering the
        // action. If the count is never reached, `act` never runs, so a caller that depends on it
        // must check that it did.
        if (!f.drawing() || int(f.DrawingBoard.ops().size()) < ops) return;
        // Stop before calling `act`: its clicks and keys can process events, and a timer still
        // running could then call it a second time. The deletion is deferred because the timer is
        // still emitting its signal.
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

// Choose the model before calling this, since clicking an option sets the three boxes back to "0".
void typeValues(testing::Student& student, frmTriconForm& f, const QString& a, const QString& b,
                const QString& c) {
    student.typeOver(f.t1, a);
    student.typeOver(f.t2, b);
    student.typeOver(f.t3, c);
}

} // namespace

class TestFrmTricon : public QObject {
    Q_OBJECT

    // Opens the window from the menu tree and runs `use` inside its modal loop; the window must
    // be closed when it returns.
    void openAndUse(testing::Student& student, std::function<void(frmTriconForm&)> use,
                    bool closeAfter = true) {
        // The handler must be in place before the window is opened, because openFromTree does not
        // return until the modal loop has ended. A failed check inside `use` returns from that
        // lambda alone, so the closing click below still runs.
        student.onModal(QStringLiteral("frmTricon"), [&](ui::Form&) {
            frmTriconForm& f = window();
            use(f);
            // The isLoaded() test covers a `use` that has already closed the window. With
            // closeAfter false, `use` itself must bring about the close, or the modal loop goes
            // on.
            if (closeAfter && f.isLoaded()) student.click(f.Command2);
        });
        QVERIFY(student.openFromTree(QStringLiteral("tricon")));
        QVERIFY(!window().isLoaded());
    }

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        ui::Wait::setTimeScale(0);
    }
    void cleanup() {
        ui::Wait::setTimeScale(0);
        if (window().isLoaded()) window().Unload();
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void opensReadyForTheFirstModel() {
        testing::Student student;
        openAndUse(student, [&](frmTriconForm& f) {
            QCOMPARE(f.Caption(), QStringLiteral("Dialog Caption"));
            QVERIFY(f.model[0].Value());
            QCOMPARE(QStringList({f.p1.Caption(), f.p2.Caption(), f.p3.Caption()}),
                     QStringList({"Angle", "Side", "Angle"}));
            QCOMPARE(QStringList({f.t1.Text(), f.t2.Text(), f.t3.Text()}), QStringList({"0", "0", "0"}));
            QCOMPARE(f.lblDescription.Caption(), QString());
            QCOMPARE(f.Slider1.Value(), 145);
            const QImage blank = f.DrawingBoard.image();
            // Draw at once does nothing: no box, no drawing, no steps.
            student.click(f.Command1);
            QVERIFY(f.DrawingBoard.ops().empty());
            QCOMPARE(f.DrawingBoard.image(), blank);
            QCOMPARE(f.lblDescription.Caption(), QString());
        });
        // The first box has the focus and its "0" is selected: what the student types replaces it.
        openAndUse(student, [&](frmTriconForm& f) {
            QCOMPARE(testing::Student::focused(f), &f.t1);
            student.key(f, Qt::Key_6);
            student.key(f, Qt::Key_0);
            QCOMPARE(f.t1.Text(), QStringLiteral("60"));
        });
    }

    void modelOptionsRelabelAndResetTheBoxes() {
        testing::Student student;
        openAndUse(student, [&](frmTriconForm& f) {
            // The boxes start at "0", so they need other values first; otherwise the zeros below
            // would not prove a reset.
            typeValues(student, f, "60", "5", "60");
            student.click(f.model[1]);
            QCOMPARE(QStringList({f.p1.Caption(), f.p2.Caption(), f.p3.Caption()}),
                     QStringList({"Side", "Angle", "Side"}));
            QCOMPARE(QStringList({f.t1.Text(), f.t2.Text(), f.t3.Text()}), QStringList({"0", "0", "0"}));
            // The option already selected resets them too.
            typeValues(student, f, "4", "120", "2");
            student.click(f.model[1]);
            QCOMPARE(QStringList({f.t1.Text(), f.t2.Text(), f.t3.Text()}), QStringList({"0", "0", "0"}));
            student.click(f.model[2]);
            QCOMPARE(QStringList({f.p1.Caption(), f.p2.Caption(), f.p3.Caption()}),
                     QStringList({"Side", "Side", "Side"}));
        });
    }

    void drawsEachModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("t3");
        QTest::addColumn<QStringList>("firstTexts");
        QTest::addColumn<QStringList>("lastTexts");
        QTest::addColumn<double>("sweepPos");
        // The height is negative because y grows upwards. In these rows the figure is 5 wide, with
        // one unit free on either side, and it is centred vertically in the 7 units.
        QTest::addColumn<QRectF>("scale"); // left, top, width, height
        // The spaces around 5 must not reach the label, which reads "5". The figure is 4.330 high,
        // so the top of the scale is 4.330 / 2 + 3.5 = 5.665.
        QTest::newRow("angle-side-angle")
            << 0 << "60"
            << " 5 "
            << "60" << QStringList{"A", "B", "5", "60"} << QStringList{"60", "C"} << 5.0049999999999155
            << QRectF(-1, 5.665064, 7, -7);
        // The unit in "2cm" is ignored and the label reads "2". C is at (-1, 1.732), so the figure
        // spans -1 to 4, the scale starts at -2 and its top is 0.866 + 3.5 = 4.366.
        QTest::newRow("side-angle-side") << 1 << "4"
                                         << "120"
                                         << "2cm" << QStringList{"A", "4", "B", "120", "2", "C"}
                                         << QStringList{"2", "C"} << 1001.0 << QRectF(-2, 4.366025, 7, -7);
        // C is at (3.2, 2.4), so the top of the scale is 1.2 + 3.5 = 4.7. The sides get no length
        // labels in the expected texts.
        QTest::newRow("side-side-side")
            << 2 << "5"
            << "4"
            << "3" << QStringList{"A", "B", "C"} << QStringList{"B", "C"} << 1001.0 << QRectF(-1, 4.7, 7, -7);
    }
    void drawsEachModel() {
        QFETCH(int, model);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, t3);
        QFETCH(QStringList, firstTexts);
        QFETCH(QStringList, lastTexts);
        QFETCH(double, sweepPos);
        QFETCH(QRectF, scale);
        testing::Student student;
        openAndUse(student, [&](frmTriconForm& f) {
            student.click(f.model[model]);
            typeValues(student, f, t1, t2, t3);
            student.enter(f.t3); // Draw is the default button
            // The construction runs inside the handling of the Enter key, so it is finished when
            // enter() returns.
            QVERIFY(!f.drawing());
            QVERIFY(f.lblDescription.Caption().startsWith("Step 1: "));
            // Three separators after the opening "Step 1: " make four steps.
            QCOMPARE(f.lblDescription.Caption().count(QStringLiteral("\r\n\r\nStep ")), 3);
            ui::PictureBox& board = f.DrawingBoard;
            const QStringList texts = printed(board);
            // The start and the end of the list are compared; the reprints between them are left
            // open, so their number may change.
            QCOMPARE(texts.mid(0, firstTexts.size()), firstTexts);
            QCOMPARE(texts.mid(texts.size() - lastTexts.size()), lastTexts);
            // QCOMPARE on doubles allows a relative difference of about 1e-12, so the last digits
            // of 5.0049999999999155 are not significant.
            QCOMPARE(f.sweepPos(), sweepPos);
            QVERIFY(near(board.ScaleLeft(), scale.left()) && near(board.ScaleTop(), scale.top()));
            QVERIFY(near(board.ScaleWidth(), scale.width()) && near(board.ScaleHeight(), scale.height()));

            // "C" stands centred on C, just above it.
            const QPointF c =
                oracleC(model, t1.toDouble(), t2.trimmed().toDouble(), QString(t3).remove("cm").toDouble());
            const ui::DrawOp* label = lastText(board, "C");
            QVERIFY(label);
            // x1 is the left edge of the text, hence half its width to the left of C.
            QVERIFY(near(label->x1, c.x() - board.TextWidth("C") / 2));
            // y1 is the top edge. Adding TextHeight gives the bottom edge, as in longestTextsFit,
            // and that sum is exactly C's height, so the label rests on the point.
            QVERIFY(near(label->y1, c.y() - board.TextHeight("C")));
            // The sides are on the board in black.
            const QImage image = board.image();
            // Looks at the 3 by 3 pixels around the point, so a line that rounding has moved by
            // one pixel still counts. The mask drops the alpha byte.
            auto black = [&](double x, double y) {
                const QPoint p = board.pixelOf(x, y);
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if ((image.pixel(p + QPoint(dx, dy)) & 0xffffff) == 0) return true;
                return false;
            };
            // For angle-side-angle the side is in the second box, so the 5 repeats the value in
            // that data row. Change both together.
            const double AB = model == 0 ? 5 : t1.toDouble();
            // (Not at the middles, where a label's white anchor dot may sit.)
            QVERIFY(black(0.4 * AB, 0));
            // The samples lie 0.4 of the way along each side. For 5, 4, 3 they are (2, 0), (1.28,
            // 0.96) on AC and (4.28, 0.96) on BC.
            QVERIFY(black(0.4 * c.x(), 0.4 * c.y()));
            QVERIFY(black(AB + 0.4 * (c.x() - AB), 0.4 * c.y()));
            // Draw and the options are back.
            QVERIFY(f.Command1.Enabled() && f.model[0].Enabled() && f.model[2].Enabled());
        });
    }

    void labelsKeepTheirPens() {
        // The first angle label at A is placed with the white pen, its reprints during the sweep at
        // B with the foreground pen, which leaves a visible dot at its anchor.
        testing::Student student;
        openAndUse(student, [&](frmTriconForm& f) {
            // Both angles are 60, so the label at A, its reprints and the label at B all match the
            // one text searched for below.
            typeValues(student, f, "60", "5", "60");
            student.click(f.Command1);
            std::vector<QColor> pens;
            const auto& ops = f.DrawingBoard.ops();
            // The dot at a label's anchor is the Point recorded directly before its Text, and its
            // colour tells the pen. The loop starts at 1 because it looks back one operation.
            for (size_t i = 1; i < ops.size(); ++i)
                if (ops[i].kind == ui::DrawOp::Kind::Text && ops[i].text == "60" &&
                    ops[i - 1].kind == ui::DrawOp::Kind::Point)
                    pens.push_back(ops[i - 1].color);
            // Guards the access to pens[1] and shows that the sweep did reprint the label.
            QVERIFY(pens.size() > 3);
            QCOMPARE(pens.front(), QColor(Qt::white));
            QCOMPARE(pens[1], QColor(Qt::black));
            QCOMPARE(pens.back(), QColor(Qt::white)); // the label at B
        });
    }

    void theAngleAtAShowsOnce() {
        // Rewritten while the arm at B sweeps across it, the angle at A still shows as one print:
        // pixel for pixel as the angle at B, the same text printed once (their anchor dots aside).
        testing::Student student;
        openAndUse(student, [&](frmTriconForm& f) {
            typeValues(student, f, "60", "5", "60");
            student.click(f.Command1);
            ui::PictureBox& board = f.DrawingBoard;
            std::vector<const ui::DrawOp*> labels;
            for (const ui::DrawOp& op : board.ops())
                if (op.kind == ui::DrawOp::Kind::Text && op.text == "60") labels.push_back(&op);
            QVERIFY(labels.size() > 3); // the eraser crossed it
            const QImage image = board.image();
            const QSizeF size = board.unitsToPixelSize(board.TextWidth("60"), board.TextHeight("60"));
            auto print = [&](const ui::DrawOp& op) {
                QImage copy =
                    image.copy(QRect(board.pixelOf(op.x1, op.y1),
                                     QSize(int(std::ceil(size.width())), int(std::ceil(size.height())))));
                copy.setPixel(0, 0, 0xffffffff);
                return copy;
            };
            const QImage atA = print(*labels[labels.size() - 2]), atB = print(*labels.back());
            QVERIFY(!atA.isNull() && atA.size() == atB.size());
            QCOMPARE(atA, atB);
            // The lines and the arc at A that pass near it are whole.
            const QPoint corner = board.pixelOf(labels.front()->x1, labels.front()->y1);
            QCOMPARE(image.pixel(corner) & 0xffffff, 0u); // its anchor dot, in the foreground
            QCOMPARE(image.pixel(board.pixelOf(0.5 * std::cos(kPi / 18), 0.5 * std::sin(kPi / 18))) &
                         0xffffff,
                     0u);
        });
    }

    void refusalsKeepOrClearTheBoard() {
        testing::Student student;
        const QString title = QStringLiteral("The Kestrova Package");
        openAndUse(student, [&](frmTriconForm& f) {
            ui::PictureBox& board = f.DrawingBoard;
            typeValues(student, f, "60", "5", "60");
            student.click(f.Command1);
            const size_t drawn = board.ops().size();

            // Angle-side-angle shows the new steps beside the old drawing.
            student.expectBox("Sorry, no triangle exists having the given parameters.", 48, title, ui::vbOK);
            typeValues(student, f, "100", "5", "100");
            student.click(f.Command1);
            QVERIFY(f.lblDescription.Caption().contains("an angle of  100 degrees"));
            QCOMPARE(board.ops().size(), drawn);
            student.expectBox("The sum of the two angles is already 180. They cannot form a triangle.", 48,
                              title, ui::vbOK);
            typeValues(student, f, "89", "5", "91");
            student.click(f.Command1);
            const QString steps = f.lblDescription.Caption();

            // Three sides that make no triangle change nothing.
            student.click(f.model[2]);
            student.expectBox("Invalid Data. No triangle with values of these three sides exists.", 48, title,
                              ui::vbOK);
            typeValues(student, f, "1", "2", "3");
            student.click(f.Command1);
            QCOMPARE(board.ops().size(), drawn);
            QCOMPARE(f.lblDescription.Caption(), steps);

            // A long thin triangle that exists is drawn, however flat: no box, and C is written.
            for (const QStringList& sides : {QStringList{"1000000", ".5", "999999.5000000001"},
                                             QStringList{".01", "1000000", "999999.991"}}) {
                typeValues(student, f, sides[0], sides[1], sides[2]);
                student.click(f.Command1);
                QVERIFY(printed(board).contains("C"));
                QVERIFY(f.lblDescription.Caption() != steps);
            }
        });
        QVERIFY2(student.done(), qPrintable(student.report()));
    }

    void valuesTheBoardCannotShowAreRefused_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("t3");
        QTest::newRow("tiny angle") << 0 << "60"
                                    << "5"
                                    << "1e-14";
        // 2e-321 is a denormal double: extremely small but not zero, so it is not treated like the
        // "0" in zeroOrWordsDrawNothing.
        QTest::newRow("tiny side") << 0 << "60"
                                   << "2e-321"
                                   << "60";
        // 1e999 is beyond the largest double, about 1.8e308.
        QTest::newRow("no number") << 1 << "1e999"
                                   << "60"
                                   << "3";
        QTest::newRow("far negative angle") << 1 << "4"
                                            << "-1e15"
                                            << "3";
        // The sides would make an equilateral triangle, but their squares, 1e400, do not fit in a
        // double.
        QTest::newRow("huge sides") << 2 << "1e200"
                                    << "1e200"
                                    << "1e200";
    }
    void valuesTheBoardCannotShowAreRefused() {
        QFETCH(int, model);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, t3);
        testing::Student student;
        // The expected text comes from the form's own code, so a new wording or new limits need no
        // change here.
        student.expectBox(kestrova::tricon::boundsText(), 48, QStringLiteral("The Kestrova Package"),
                          ui::vbOK);
        openAndUse(student, [&](frmTriconForm& f) {
            student.click(f.model[model]);
            typeValues(student, f, t1, t2, t3);
            student.click(f.Command1);
            // Not even a Cls is recorded, so these values are refused before the board is cleared.
            QVERIFY(f.DrawingBoard.ops().empty());
        });
    }

    void zeroOrWordsDrawNothing_data() {
        QTest::addColumn<QString>("t2");
        QTest::newRow("zero") << "0";
        // Text without a leading number acts like zero: Draw neither draws nor writes steps.
        QTest::newRow("words") << "five";
        QTest::newRow("empty") << "";
    }
    void zeroOrWordsDrawNothing() {
        QFETCH(QString, t2);
        testing::Student student;
        openAndUse(student, [&](frmTriconForm& f) {
            student.typeOver(f.t1, "60");
            // The box holds "0" at the start, so it must be cleared for the row with empty text to
            // test an empty box.
            student.clear(f.t2);
            if (!t2.isEmpty()) student.typeOver(f.t2, t2);
            student.typeOver(f.t3, "60");
            student.click(f.Command1);
            QVERIFY(f.DrawingBoard.ops().empty());
            QCOMPARE(f.lblDescription.Caption(), QString());
        });
    }

    void closingMidConstructionStopsItCleanly_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("how"); // 0 Exit, 1 Escape, 2 the close box
        const char* models[] = {"asa", "sas", "sss"};
        const char* ways[] = {"exit", "escape", "close box"};
        for (int m = 0; m < 3; ++m)
            for (int h = 0; h < 3; ++h)
                QTest::addRow("%s %s", models[m], ways[h]) << m << h;
    }
    void closingMidConstructionStopsItCleanly() {
        QFETCH(int, model);
        QFETCH(int, how);
        // Indexed by model, each set in the order of the boxes: angle-side-angle, side-angle-side,
        // side-side-side.
        const QStringList values[] = {{"50", "6", "70"}, {"6", "50", "5"}, {"6", "5", "4"}};
        testing::Student student;
        // Set at the end of the action below. A failed check there leaves that lambda alone, and a
        // construction with fewer than 1500 operations would never start it; in both cases this
        // stays false and the test fails.
        bool checked = false;
        size_t opsAtClose = 0;
        // closeAfter is false because the action itself asks for the close, and the window goes
        // once the construction has stopped.
        openAndUse(
            student,
            [&](frmTriconForm& f) {
                student.click(f.model[model]);
                typeValues(student, f, values[model][0], values[model][1], values[model][2]);
                during(f, 1500, [&] {
                    // A second Draw cannot start: the button and the options are disabled.
                    QVERIFY(!f.Command1.Enabled());
                    for (auto& option : f.model)
                        QVERIFY(!option.Enabled());
                    const size_t before = f.DrawingBoard.ops().size();
                    student.click(f.Command1);
                    student.enter(f.t1);
                    student.click(f.model[(model + 1) % 3]);
                    // A new Cls would cut the record to a few operations. The size may still grow,
                    // since the running construction can add to it.
                    QVERIFY(f.DrawingBoard.ops().size() >= before); // no new Cls
                    // An option that reacted would have reset the box to "0", so the kept value
                    // shows that the click had no effect.
                    QCOMPARE(f.t1.Text(), values[model][0]);
                    // Taken directly before the close request, so the limit of 20 further
                    // operations below counts from there.
                    opsAtClose = f.DrawingBoard.ops().size();
                    if (how == 0)
                        student.click(f.Command2);
                    else if (how == 1)
                        student.escape(f);
                    else
                        student.closeBox(f);
                    // The window stays until the construction has stopped.
                    QVERIFY(f.isLoaded());
                    checked = true;
                });
                student.click(f.Command1);
            },
            false);
        QVERIFY(checked);
        frmTriconForm& f = window();
        QVERIFY(!f.drawing());
        // It stopped at the next pause: at most one pass more was drawn, and no "C".
        QVERIFY(f.DrawingBoard.ops().size() < opsAtClose + 20);
        // In each model "C" is the last text printed, so its absence shows that the construction
        // did not run to its end.
        QVERIFY(!printed(f.DrawingBoard).contains("C"));
        // The window opens again as new.
        openAndUse(student, [&](frmTriconForm& g) {
            QVERIFY(g.Command1.Enabled() && g.model[1].Enabled());
            QVERIFY(g.DrawingBoard.ops().empty());
        });
    }

    void theSliderSetsThePaceWhileItRuns() {
        // Moved to its slowest at the first pause, the rest of a side-angle-side construction
        // takes the time of its pauses (about 0.5 s there at a hundredth of the real pace), on any
        // machine.
        ui::Wait::setTimeScale(0.01);
        testing::Student student;
        qint64 elapsed = 0;
        openAndUse(student, [&](frmTriconForm& f) {
            student.click(f.model[1]);
            typeValues(student, f, "4", "60", "3");
            during(f, 1, [&] { student.key(f.Slider1, Qt::Key_Home); });
            QElapsedTimer clock;
            clock.start();
            student.click(f.Command1);
            elapsed = clock.elapsed();
            QCOMPARE(f.Slider1.Value(), 1);
            QVERIFY(printed(f.DrawingBoard).contains("C"));
        });
        QVERIFY2(elapsed >= 180, qPrintable(QString::number(elapsed)));
    }

    void tabFollowsTheDesignOrder() {
        testing::Student student;
        openAndUse(student, [&](frmTriconForm& f) {
            // The options come in reverse, from the last to the first. An empty result means the
            // chain matches; QCOMPARE treats null and empty strings as equal.
            QCOMPARE(testing::checkTabChain(f, {&f.t1, &f.t2, &f.t3, &f.Slider1, &f.Command1, &f.model[2],
                                                &f.model[1], &f.model[0], &f.DrawingBoard, &f.Command2}),
                     QString());
        });
    }

    void longestTextsFit() {
        testing::Student student;
        openAndUse(student, [&](frmTriconForm& f) {
            // Fixed captions: one line each, inside their controls.
            auto fitsOneLine = [](ui::Control& c, const QString& text, int reserve) {
                // The ampersand marks the access key and is not drawn, so it is left out of the
                // measured width. `reserve` is the room kept free in pixels, 8 for the button.
                const QFontMetricsF m(c.widget()->font());
                return m.horizontalAdvance(QString(text).remove('&')) + reserve <= c.widget()->width();
            };
            for (auto& option : f.model)
                QVERIFY2(option.widget()->sizeHint().width() <= option.widget()->width(),
                         qPrintable(option.Caption()));
            for (ui::Label* l : {&f.p1, &f.p2, &f.p3, &f.Label4, &f.lblTricon})
                QVERIFY2(fitsOneLine(*l, l->Caption(), 0), qPrintable(l->Caption()));
            QVERIFY(fitsOneLine(f.Command1, f.Command1.Caption(), 8));
            // Wrapped texts: the longest step text, with the longest number texts, fits the panel.
            auto fitsWrapped = [](ui::Label& l, const QString& text) {
                const QFontMetricsF m(l.widget()->font());
                // The rectangle has the label's width and practically no limit in height, so the
                // text wraps as it would in the label. The width is checked too, because a single
                // word too long to wrap makes the result wider than the label.
                const QRectF r =
                    m.boundingRect(QRectF(0, 0, l.widget()->width(), 1e6), Qt::TextWordWrap, text);
                return r.height() <= l.widget()->height() && r.width() <= l.widget()->width();
            };
            QVERIFY(fitsWrapped(f.Label1, f.Label1.Caption()));
            QVERIFY(fitsWrapped(f.Label3, f.Label3.Caption()));
            // The step texts with the longest number texts the window can show: the panel's font
            // gives way for them, and only for them.
            const QString longest = QStringLiteral("-1.23456789012346E-100");
            const QString longestDrawn = QStringLiteral("123456.789012345");
            // The first three rows go with models 0, 1 and 2. The fourth returns to model 0 with
            // short values, to see the font go back to its normal size.
            const QStringList values[] = {{longest, longest, longest},
                                          {longest, "360", longest},
                                          {longestDrawn, longestDrawn, longestDrawn},
                                          {"60", "5", "60"}};
            for (int m = 0; m < 4; ++m) {
                student.click(f.model[m % 3]);
                typeValues(student, f, values[m][0], values[m][1], values[m][2]);
                // Some of these values may be refused. Boxes are answered with OK here, because it
                // is the step text that is tested and not the refusal.
                student.answerBoxes({}, ui::vbOK);
                student.click(f.Command1);
                // The first character is left out, which for the long negative values is the minus
                // sign, so the check looks for their digits.
                QVERIFY(f.lblDescription.Caption().contains(values[m][0].mid(1)));
                QVERIFY2(fitsWrapped(f.lblDescription, f.lblDescription.Caption()),
                         qPrintable(f.lblDescription.Caption().left(60)));
            }
            // The last row had short values, so a font made smaller for the long numbers must be
            // back at 9.6 points by now.
            QCOMPARE(f.lblDescription.widget()->font().pointSizeF(), 9.6);
            // Numbers on the board stay on the board: the longest length label of a large figure.
            student.click(f.model[1]);
            typeValues(student, f, "123456.789012345", "90", "123456.789012345");
            student.click(f.Command1);
            for (const ui::DrawOp& op : f.DrawingBoard.ops()) {
                if (op.kind != ui::DrawOp::Kind::Text) continue;
                const QPoint topLeft = f.DrawingBoard.pixelOf(op.x1, op.y1);
                // The bottom right corner is the anchor plus the text's size in board units. It is
                // converted to pixels as a point, so the direction of the y axis is taken into
                // account.
                const QPoint bottomRight = f.DrawingBoard.pixelOf(op.x1 + f.DrawingBoard.TextWidth(op.text),
                                                                  op.y1 + f.DrawingBoard.TextHeight(op.text));
                QVERIFY2(
                    QRect(QPoint(0, 0), f.DrawingBoard.image().size()).contains(QRect(topLeft, bottomRight)),
                    qPrintable(op.text));
            }
        });
    }

    void survivesTheRobustnessDriver() {
        // The form is handed to the driver directly, without the menu tree, and the same object
        // serves the whole run. Each seed must therefore leave no construction running for the
        // next one.
        frmTriconForm& f = window();
        for (unsigned seed = 1; seed <= 32; ++seed) {
            const testing::RobustnessResult r = testing::exerciseForm(f, seed, 120);
            QVERIFY2(r.faults == 0, qPrintable(r.log));
            QVERIFY(!r.ended);
            QVERIFY(!f.drawing());
        }
    }

    // At the real pace, with the student's actions arriving inside the construction's pauses.
    void survivesTheRobustnessDriverAtTheRealPace() {
        ui::Wait::setTimeScale(1);
        frmTriconForm& f = window();
        for (unsigned seed = 101; seed <= 104; ++seed) {
            const testing::RobustnessResult r = testing::exerciseForm(f, seed, 120, true);
            QVERIFY2(r.faults == 0, qPrintable(r.log));
            QVERIFY(!r.ended);
            QVERIFY(!f.drawing());
            QVERIFY(!f.isLoaded());
        }
    }
};

// Supplies main() with an application object and runs the class. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFrmTricon)
#include "tst_frmtricon.moc"
