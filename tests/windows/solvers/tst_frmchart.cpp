// The enlarged graph: the two lines of the simultaneous-equation solver on the recording surface
// (scale, the cross, the four lines in their order, the point label, the title), the vertical and
// horizontal cases, and the parabola opened by a click on the quadratic solver's small graph.
#include "core/shell/Class1.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/frmChart.h"
#include "windows/solvers/frmQuad.h"
#include "windows/solvers/frmSimEq.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QtTest>

namespace {

frmChartForm& chart() {
    return ui::FormHandle<frmChartForm>::object();
}
frmSimEqForm& simeq() {
    return ui::FormHandle<frmSimEqForm>::object();
}
frmQuadForm& quad() {
    return ui::FormHandle<frmQuadForm>::object();
}

struct Segment {
    double x1, y1, x2, y2;
    QColor color;
};

std::vector<Segment> linesOf(const ui::PictureBox& surface) {
    std::vector<Segment> out;
    for (const ui::DrawOp& op : surface.ops())
        if (op.kind == ui::DrawOp::Kind::Line) out.push_back({op.x1, op.y1, op.x2, op.y2, op.color});
    return out;
}

QStringList textsOf(const ui::PictureBox& surface) {
    QStringList out;
    for (const ui::DrawOp& op : surface.ops())
        if (op.kind == ui::DrawOp::Kind::Text) out << op.text;
    return out;
}

bool near(double a, double b) {
    return std::abs(a - b) <= 1e-5 * std::max(1.0, std::abs(b));
}

} // namespace

class TestFrmChart : public QObject {
    Q_OBJECT

    // Solves the pair in the simultaneous-equation window, shown as the main window shows it.
    void solveLines(testing::Student& student, const QStringList& values) {
        if (simeq().isLoaded()) simeq().Unload();
        frmSimEq->Show();
        ui::TextBox* boxes[] = {&simeq().Text1, &simeq().Text2, &simeq().Text3,
                                &simeq().Text4, &simeq().Text5, &simeq().Text6};
        for (int i = 0; i < 6; ++i)
            student.typeOver(*boxes[i], values[i]);
        student.click(simeq().Command1);
        QVERIFY(simeq().Command5.Enabled());
    }

    // Opens the chart with "Show graph"; `inside` runs while it is shown, then it is closed.
    void showGraph(testing::Student& student, const std::function<void(frmChartForm&)>& inside) {
        student.onModal(QStringLiteral("frmChart"), [&](ui::Form&) {
            QTRY_VERIFY(!chart().graph.ops().empty());
            inside(chart());
            student.click(chart().Command1);
        });
        student.click(simeq().Command5);
        QVERIFY2(student.done(), qPrintable(student.report()));
        QVERIFY(!chart().isLoaded());
    }

    // Walks the quadratic solver to its small graph and clicks it.
    void clickParabola(testing::Student& student, const QStringList& abc,
                       const std::function<void(frmChartForm&)>& inside) {
        if (quad().isLoaded()) quad().Unload();
        frmQuad->Show();
        QApplication::setActiveWindow(quad().window());
        ui::TextBox* boxes[] = {&quad().Text1, &quad().Text2, &quad().Text3};
        for (int i = 0; i < 3; ++i)
            student.typeOver(*boxes[i], abc[i]);
        for (int i = 0; i < 10 && quad().Command[0].Enabled(); ++i)
            student.click(quad().Command[0]);
        student.onModal(QStringLiteral("frmChart"), [&](ui::Form&) {
            QTRY_VERIFY(chart().Label1.Caption() != QStringLiteral("Enlarged graph of the equation:"));
            inside(chart());
            student.click(chart().Command1);
        });
        student.click(quad().graph);
        QVERIFY2(student.done(), qPrintable(student.report()));
    }

    // The title shows whole: left of the Close button and inside its band.
    void titleFits(frmChartForm& c) {
        const QFontMetricsF metrics(c.Label1.widget()->font());
        const QStringList lines = c.Label1.Caption().split(QStringLiteral("\r\n"));
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= ui::twipsToPixelsX(c.Command1.Left()),
                     qPrintable(line));
        QVERIFY(metrics.lineSpacing() * lines.size() <= ui::twipsToPixelsY(c.Label1.Height()));
    }

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        Class1::BuildPrimeTable();
    }
    void cleanup() {
        for (ui::Form* f : std::vector<ui::Form*>{&chart(), &simeq(), &quad()})
            if (f->isLoaded()) f->Unload();
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    // 2X + 3Y = 12 and X - Y = 1 around (3, 2): the view, the red cross, each line over X then over Y.
    void twoLines() {
        testing::Student student;
        solveLines(student, {"2", "3", "12", "1", "-1", "1"});
        showGraph(student, [&](frmChartForm& c) {
            QCOMPARE(c.graph.ScaleLeft(), -2.0);
            QCOMPARE(c.graph.ScaleWidth(), 10.0);
            QCOMPARE(c.graph.ScaleTop(), 7.0);
            QCOMPARE(c.graph.ScaleHeight(), -10.0);
            const std::vector<Segment> lines = linesOf(c.graph);
            const std::vector<Segment> expected{
                {-2, 2, 8, 2, QColor(255, 0, 0)},       {3, -3, 3, 7, QColor(255, 0, 0)},
                {-2, 16.0 / 3, 8, -4.0 / 3, Qt::black}, {-2, -3, 8, 7, Qt::black},
                {10.5, -3, -4.5, 7, Qt::black},         {-2, -3, 8, 7, Qt::black}};
            QCOMPARE(lines.size(), expected.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                QVERIFY2(near(lines[i].x1, expected[i].x1) && near(lines[i].y1, expected[i].y1) &&
                             near(lines[i].x2, expected[i].x2) && near(lines[i].y2, expected[i].y2),
                         qPrintable(QStringLiteral("line %1: %2,%3 - %4,%5")
                                        .arg(i)
                                        .arg(lines[i].x1)
                                        .arg(lines[i].y1)
                                        .arg(lines[i].x2)
                                        .arg(lines[i].y2)));
                QCOMPARE(lines[i].color, expected[i].color);
            }
            QCOMPARE(textsOf(c.graph), QStringList{"( 3,  2)"});
            const ui::DrawOp& label = c.graph.ops().back();
            QCOMPARE(label.x1, 3.0);
            QCOMPARE(label.y1, 2.0);
            QCOMPARE(c.Label1.Caption(),
                     QStringLiteral("Graph of the equations:\r\n(1)  2x +  3y = 12   (2)  1x -  1y = 1"));
            // Black ink where the two lines cross, on the red cross.
            const QPoint p = c.graph.pixelOf(3, 2);
            bool ink = false;
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    ink = ink || c.graph.image().pixelColor(p + QPoint(dx, dy)) == Qt::black;
            QVERIFY(ink);
            titleFits(c);
        });
    }

    // A line without Y is drawn only across the height (vertical), one without X only across the
    // width (horizontal); the label rounds halves to even, the title shows typed decimals bare.
    void verticalAndHorizontal_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("blackLines");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("titleLine");
        QTest::newRow("vertical") << QStringList{"2", "0", "4", "2", "3", "13"} << 3 << "( 2,  3)"
                                  << "(1)  2x +  0y = 4   (2)  2x +  3y = 13";
        QTest::newRow("horizontal") << QStringList{"0", "2", "6", "1", "1", "5"} << 3 << "( 2,  3)"
                                    << "(1)  0x +  2y = 6   (2)  1x +  1y = 5";
        QTest::newRow("one eighth") << QStringList{"8", "0", "1", "0", "1", "0"} << 2 << "( .12,  0)"
                                    << "(1)  8x +  0y = 1   (2)  0x +  1y = 0";
        QTest::newRow("decimal right side") << QStringList{"1", "1", ".5", "1", "-1", "0"} << 4 << "( 0,  0)"
                                            << "(1)  1x +  1y = 0.5   (2)  1x -  1y = 0";
    }
    void verticalAndHorizontal() {
        QFETCH(QStringList, values);
        QFETCH(int, blackLines);
        QFETCH(QString, label);
        QFETCH(QString, titleLine);
        testing::Student student;
        solveLines(student, values);
        showGraph(student, [&](frmChartForm& c) {
            int black = 0;
            for (const Segment& s : linesOf(c.graph)) {
                QVERIFY(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                        std::isfinite(s.y2));
                if (s.color == Qt::black) ++black;
            }
            QCOMPARE(black, blackLines);
            QCOMPARE(textsOf(c.graph), QStringList{label});
            QCOMPARE(c.Label1.Caption().split(QStringLiteral("\r\n")).value(1), titleLine);
        });
        if (values[1] == QLatin1String("0")) {
            // The vertical line x = 2 across the whole height.
            solveLines(student, values);
            showGraph(student, [&](frmChartForm& c) {
                const std::vector<Segment> lines = linesOf(c.graph);
                const bool vertical = std::any_of(lines.begin(), lines.end(), [](const Segment& s) {
                    return s.color == Qt::black && s.x1 == s.x2 && s.y2 - s.y1 == 10;
                });
                QVERIFY(vertical);
            });
        }
    }

    // Boxes with fractions are solved as whole numbers ("2.5" as 2, halves to even): the lines drawn
    // are those equations, so each passes through the solution at the centre of the red cross. The
    // title quotes the boxes as typed.
    void fractionsDrawTheSolvedLines_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("titleLine");
        QTest::newRow("2.5x + y = 4, x - y = 1") << QStringList{"2.5", "1", "4", "1", "-1", "1"} << 5.0 / 3
                                                 << 2.0 / 3 << "(1)  2.5x +  1y = 4   (2)  1x -  1y = 1";
        QTest::newRow("halves up and down, a fraction on the right")
            << QStringList{"3.5", "2", "7.5", "1", "-1", "0.4"} << 4.0 / 3 << 4.0 / 3
            << "(1)  3.5x +  2y = 7.5   (2)  1x -  1y = 0.4";
        QTest::newRow("negative halves") << QStringList{"-2.5", "1", "0.5", "1", "1.5", "3"} << 0.6 << 1.2
                                         << "(1) -2.5x +  1y = 0.5   (2)  1x +  1.5y = 3";
        QTest::newRow("a Y coefficient that rounds to 0: vertical")
            << QStringList{"1.5", "0.4", "3", "1", "1", "2.6"} << 1.5 << 1.5
            << "(1)  1.5x +  .4y = 3   (2)  1x +  1y = 2.6";
    }
    void fractionsDrawTheSolvedLines() {
        QFETCH(QStringList, values);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, titleLine);
        testing::Student student;
        solveLines(student, values);
        QVERIFY(near(simeq().sx, x) && near(simeq().sy, y));
        showGraph(student, [&](frmChartForm& c) {
            const std::vector<Segment> lines = linesOf(c.graph);
            int black = 0;
            for (const Segment& s : lines) {
                const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
                const double off = std::abs((s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1)) / length;
                QVERIFY2(off < 1e-5, qPrintable(QStringLiteral("%1,%2 - %3,%4 passes %5 from (%6, %7)")
                                                    .arg(s.x1)
                                                    .arg(s.y1)
                                                    .arg(s.x2)
                                                    .arg(s.y2)
                                                    .arg(off)
                                                    .arg(x)
                                                    .arg(y)));
                if (s.color == Qt::black) ++black;
            }
            // Each line drawn twice, but a vertical one only across the height.
            QCOMPARE(black, values[1] == QLatin1String("0.4") ? 3 : 4);
            QCOMPARE(c.Label1.Caption().split(QStringLiteral("\r\n")).value(1), titleLine);
        });
    }

    // The widest title the solver can show still fits, in a smaller font.
    void longTitleFits() {
        testing::Student student;
        solveLines(student, {"-2147483647", "1", "-2147483647", "1", "0", "1"});
        showGraph(student, [&](frmChartForm& c) { titleFits(c); });
    }

    // From the quadratic solver: the parabola with its title, the root labels before the "0"; the
    // solver's window is as it was left, and the hidden load of the other solver zeroed its counter.
    void parabola() {
        testing::Student student;
        QString smallGraphBefore;
        clickParabola(student, {"1", "-5", "6"}, [&](frmChartForm& c) {
            QCOMPARE(c.Label1.Caption(), QStringLiteral("Enlarged graph of the equation:  x ") +
                                             QChar(0x00B2) + QStringLiteral("  -    5 x  +    6  =  0"));
            QCOMPARE(textsOf(c.graph), (QStringList{" 2", " 3", "0"}));
            QCOMPARE(c.graph.ScaleLeft(), 1.5);
            QCOMPARE(c.graph.ScaleWidth(), 2.0);
            QVERIFY(simeq().isLoaded() && !simeq().Visible());
            QCOMPARE(Class1::QuadStep, std::int16_t(0));
            titleFits(c);
        });
        QVERIFY(quad().isLoaded() && quad().Visible());
        QVERIFY(!quad().Command[0].Enabled());
        QVERIFY(textsOf(quad().graph).contains(QStringLiteral(" 3")));
    }

    // After an answer by formula the step line is empty; boxes edited afterwards to an equation
    // without real roots or without x² draw nothing and say why.
    void parabolaAfterFormula_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("title");
        QTest::newRow("as answered") << ""
                                     << ""
                                     << ""
                                     << "Enlarged graph of the equation: ";
        QTest::newRow("no real roots") << "1"
                                       << "1"
                                       << "1"
                                       << "Enlarged graph of the equation: \r\nThis equation has no real "
                                          "roots, so its parabola is not drawn.";
        QTest::newRow("a = 0") << "0"
                               << "3"
                               << "1"
                               << "Enlarged graph of the equation: \r\nWith a = 0 this is not a quadratic "
                                  "equation, so no parabola is drawn.";
    }
    void parabolaAfterFormula() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, title);
        testing::Student student;
        if (quad().isLoaded()) quad().Unload();
        frmQuad->Show();
        QApplication::setActiveWindow(quad().window());
        student.typeOver(quad().Text1, QStringLiteral("1"));
        student.typeOver(quad().Text2, QStringLiteral("3"));
        student.typeOver(quad().Text3, QStringLiteral("1"));
        for (int i = 0; i < 10 && quad().Command[0].Enabled(); ++i)
            student.click(quad().Command[0]);
        QCOMPARE(quad().Label9.Caption(), QString());
        if (!a.isEmpty()) {
            student.typeOver(quad().Text1, a);
            student.typeOver(quad().Text2, b);
            student.typeOver(quad().Text3, c);
        }
        student.onModal(QStringLiteral("frmChart"), [&](ui::Form&) {
            QTRY_COMPARE(chart().Label1.Caption(), title);
            if (!a.isEmpty()) QVERIFY(linesOf(chart().graph).empty());
            student.click(chart().Command1);
        });
        student.click(quad().graph);
        QVERIFY2(student.done(), qPrintable(student.report()));
    }

    // Drawn once per showing: coming back to the window does not draw again.
    void drawsOncePerShowing() {
        testing::Student student;
        solveLines(student, {"2", "3", "12", "1", "-1", "1"});
        showGraph(student, [&](frmChartForm& c) {
            const size_t ops = c.graph.ops().size();
            QWidget other;
            other.show();
            other.activateWindow();
            QCoreApplication::processEvents();
            c.window()->activateWindow();
            QCoreApplication::processEvents();
            QCOMPARE(c.graph.ops().size(), ops);
        });
        // A second showing draws afresh from a cleared surface.
        showGraph(student, [&](frmChartForm& c) {
            QCOMPARE(linesOf(c.graph).size(), size_t(6));
            QCOMPARE(textsOf(c.graph).size(), qsizetype(1));
        });
    }

    void robustness() {
        testing::Student student;
        solveLines(student, {"2", "3", "12", "1", "-1", "1"});
        for (unsigned seed = 1; seed <= 32; ++seed) {
            const testing::RobustnessResult r = testing::exerciseForm(chart(), seed, 120);
            QVERIFY2(r.faults == 0, qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(r.log)));
            QVERIFY(!r.ended);
        }
    }
};

QTEST_MAIN(TestFrmChart)
#include "tst_frmchart.moc"
