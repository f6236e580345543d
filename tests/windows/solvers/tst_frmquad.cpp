// The quadratic solver window as a student uses it: typing through the key filter and the Enter
// chain, placeholders, the validation, a full walk to the graph, Refresh, random problems and Exit.
#include "core/shell/Class1.h"
#include "core/shell/Random.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/solvers/frmQuad.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <limits>

namespace {

const QChar kSquared(0x00B2);

// Records the smallest height each watched widget ever took, animation steps included.
class HeightWatch : public QObject {
public:
    explicit HeightWatch(std::vector<QWidget*> widgets) : widgets_(std::move(widgets)) {
        for (QWidget* w : widgets_)
            w->installEventFilter(this);
    }
    int minimum = std::numeric_limits<int>::max();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            minimum = std::min(minimum, static_cast<QWidget*>(watched)->height());
        return false;
    }

private:
    std::vector<QWidget*> widgets_;
};

bool hasText(const ui::PictureBox& surface, const QString& text) {
    return std::any_of(surface.ops().begin(), surface.ops().end(), [&](const ui::DrawOp& op) {
        return op.kind == ui::DrawOp::Kind::Text && op.text == text;
    });
}

} // namespace

class TestFrmQuad : public QObject {
    Q_OBJECT

    frmQuadForm& form() { return ui::FormHandle<frmQuadForm>::object(); }

    // A fresh window as the main window leaves it: loaded and shown.
    frmQuadForm& open() {
        frmQuadForm& f = form();
        if (f.isLoaded()) f.Unload();
        Class1::scriptRandom({});
        frmQuad->Show();
        QApplication::setActiveWindow(f.window());
        return f;
    }

    std::unique_ptr<testing::Student> student_;
    testing::Student& student() { return *student_; }
    // Clicks into the box (emptying a placeholder), clears what is left and types.
    void type(ui::TextBox& box, const QString& text) { student().retype(box, text); }
    void click(ui::CommandButton& b) { student().click(b); }
    bool enabled(ui::CommandButton& b) { return testing::Student::usable(b); }

    // Types the equation and presses the step button until it is disabled (the graph is drawn).
    int walkToGraph(frmQuadForm& f, const QString& a, const QString& b, const QString& c) {
        type(f.Text1, a);
        type(f.Text2, b);
        type(f.Text3, c);
        int presses = 0;
        while (enabled(f.Command[0]) && presses < 10) {
            click(f.Command[0]);
            ++presses;
        }
        return presses;
    }

    void expectDesignFrames(frmQuadForm& f) {
        QCOMPARE(f.Frame3.Height(), 5625.0);
        QCOMPARE(f.Frame4.Top(), 5880.0);
        QCOMPARE(f.Frame4.Height(), 348.0);
        QCOMPARE(f.Label1.Height(), 5625.0 - 400);
        // The graph lies below the caption strip, out of sight.
        QVERIFY(f.graph.Top() >= f.Frame4.Height());
    }

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        Class1::BuildPrimeTable();
    }
    void init() { student_ = std::make_unique<testing::Student>(); }
    void cleanup() {
        student_.reset();
        if (form().isLoaded()) form().Unload();
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void loadState() {
        frmQuadForm& f = open();
        QCOMPARE(f.Text1.Text(), QStringLiteral("a"));
        QCOMPARE(f.Text2.Text(), QStringLiteral("b"));
        QCOMPARE(f.Text3.Text(), QStringLiteral("c"));
        QVERIFY(!enabled(f.Command[0]));
        QVERIFY(!enabled(f.Command[1]));
        QVERIFY(enabled(f.Command[2]));
        QVERIFY(enabled(f.Command1));
        QCOMPARE(f.Command[0].Caption(), QStringLiteral("Start Solving"));
        QCOMPARE(f.Label1.Caption(), kestrova::QuadSolver::loadDescription());
        QCOMPARE(f.Label2.Caption(), QStringLiteral("X") + kSquared + QStringLiteral(" +"));
        QCOMPARE(f.Command[0].Font().name, QStringLiteral("Times New Roman"));
        QCOMPARE(f.Command[0].Font().size, 10.0);
        QVERIFY(!f.Command[0].Font().bold);
        QCOMPARE(f.Height(), 6600.0 + 540 + 400);
        // The input row, left to right, 120 twips apart.
        QCOMPARE(f.Label2.Left(), f.Text1.Left() + f.Text1.Width() + 120);
        QCOMPARE(f.Text2.Left(), f.Label2.Left() + f.Label2.Width() + 120);
        QCOMPARE(f.Label3.Left(), f.Text2.Left() + f.Text2.Width() + 120);
        QCOMPARE(f.Text3.Left(), f.Label3.Left() + f.Label3.Width() + 120);
        QCOMPARE(f.Label19.Left(), f.Text3.Left() + f.Text3.Width() + 120);
        QVERIFY(f.Label19.Left() + f.Label19.Width() < f.frame1.Width());
        expectDesignFrames(f);
        QVERIFY(!f.Label4.Visible() && !f.Label14.Visible() && !f.Label15.Visible() && !f.Label18.Visible());
        QVERIFY(f.Command1.widget()->hasFocus());
    }

    // Other windows copy the buttons' pointer pictures; reading them loads the window hidden.
    void pointerPictures() {
        QVERIFY(!form().isLoaded());
        const QImage picture = frmQuad->Command[0].MouseIcon().toImage();
        QVERIFY(form().isLoaded());
        QVERIFY(!form().Visible());
        QCOMPARE(Class1::QuadStep, std::int16_t(0));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(frmQuad->Command[i].CustomPointer());
            QCOMPARE(frmQuad->Command[i].MouseIcon().size(), QSize(32, 32));
            QCOMPARE(frmQuad->Command[i].MouseIcon().toImage(), frmQuadForm::pointerPicture(i).toImage());
        }
        QVERIFY(picture != frmQuad->Command[1].MouseIcon().toImage());
        QVERIFY(frmQuad->Command[1].MouseIcon().toImage() != frmQuad->Command[2].MouseIcon().toImage());
    }

    void placeholders() {
        frmQuadForm& f = open();
        student().click(f.Text1);
        QCOMPARE(f.Text1.Text(), QString());
        // Tabbing into a box empties its placeholder too.
        student().tab(f);
        QCOMPARE(student().focused(f), &f.Text2);
        QCOMPARE(f.Text2.Text(), QString());
        // A box that holds a number keeps it; a box keeps another box's placeholder letter.
        student().keys(f.Text2, QStringLiteral("7"));
        student().doubleClick(f.Text2);
        QCOMPARE(f.Text2.Text(), QStringLiteral("7"));
        QCOMPARE(f.Text3.Text(), QStringLiteral("c"));
    }

    void keyFilterAndEnterChain() {
        frmQuadForm& f = open();
        type(f.Text1, QStringLiteral("x1.a2"));
        QCOMPARE(f.Text1.Text(), QStringLiteral("12"));
        student().keys(f.Text1, QStringLiteral("-+-9"));
        QCOMPARE(f.Text1.Text(), QStringLiteral("12--")); // "-" anywhere; four characters at most
        type(f.Text1, QStringLiteral("1"));
        student().enter(f.Text1);
        QCOMPARE(student().focused(f), &f.Text2);
        QCOMPARE(f.Text2.Text(), QString()); // the placeholder went as the focus came
        student().keys(f.Text2, QStringLiteral("-5"));
        student().enter(f.Text2);
        QCOMPARE(student().focused(f), &f.Text3);
        student().keys(f.Text3, QStringLiteral("7"));
        // 25 < 28: no real roots, so Enter does nothing.
        QVERIFY(!enabled(f.Command[0]));
        student().enter(f.Text3);
        QCOMPARE(Class1::QuadStep, std::int16_t(0));
        QVERIFY(!f.Label4.Visible());
        student().key(f.Text3, Qt::Key_Backspace);
        student().keys(f.Text3, QStringLiteral("6"));
        QVERIFY(enabled(f.Command[0]));
        student().enter(f.Text3);
        QCOMPARE(Class1::QuadStep, std::int16_t(1));
        QVERIFY(f.Label4.Visible());
        QVERIFY(f.Text1.Locked());
        QCOMPARE(f.Text3.Text(), QStringLiteral("6")); // Enter was swallowed
    }

    void validation_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("b² = 4ac") << "1"
                                  << "2"
                                  << "1" << true;
        QTest::newRow("no real roots") << "1"
                                       << "1"
                                       << "1" << false;
        QTest::newRow("empty box") << "1"
                                   << "2"
                                   << "" << false;
        QTest::newRow("a = 0") << "0"
                               << "2"
                               << "1" << false;
        QTest::newRow("a = -0") << "-0"
                                << "2"
                                << "1" << false;
        QTest::newRow("negative a") << "-1"
                                    << "1"
                                    << "6" << true;
        QTest::newRow("lone minus reads 0") << "-"
                                            << "3"
                                            << "1" << false;
    }
    void validation() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        frmQuadForm& f = open();
        type(f.Text1, a);
        type(f.Text2, b);
        type(f.Text3, c);
        QFETCH(bool, enabled);
        QCOMPARE(this->enabled(f.Command[0]), enabled);
    }

    // Placeholders of b and c read as zeros: a alone gives a x² = 0.
    void placeholdersCountAsZeros() {
        frmQuadForm& f = open();
        type(f.Text1, QStringLiteral("3"));
        QCOMPARE(f.Text2.Text(), QStringLiteral("b"));
        QVERIFY(enabled(f.Command[0]));
    }

    // A paste never passes the key filter: it must not put other characters or longer numbers in.
    void pastedText_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("exponent") << 1 << "1e9";
        QTest::newRow("point in a") << 0 << "0.5";
        QTest::newRow("too long") << 2 << "99999";
        QTest::newRow("letters") << 0 << "abc";
    }
    void pastedText() {
        QFETCH(int, box);
        QFETCH(QString, pasted);
        frmQuadForm& f = open();
        type(f.Text1, QStringLiteral("1"));
        type(f.Text2, QStringLiteral("-5"));
        type(f.Text3, QStringLiteral("6"));
        ui::TextBox& target = box == 0 ? f.Text1 : box == 1 ? f.Text2 : f.Text3;
        const QString before = target.Text();
        student().paste(target, pasted);
        QCOMPARE(target.Text(), before);
        QVERIFY(enabled(f.Command[0]));
        click(f.Command[0]);
        QCOMPARE(Class1::QuadStep, std::int16_t(1));
        QVERIFY2(student().done(), qPrintable(student().report()));
    }

    // x² - 5x + 6 = (x - 2)(x - 3): six steps, then the graph.
    void walkToGraph() {
        frmQuadForm& f = open();
        QCOMPARE(walkToGraph(f, QStringLiteral("1"), QStringLiteral("-5"), QStringLiteral("6")), 7);
        for (ui::Label* l : {&f.Label4, &f.Label5, &f.Label6, &f.Label7, &f.Label8, &f.Label18, &f.Label14})
            QVERIFY(l->Visible());
        QVERIFY(!f.Label9.Caption().isEmpty());
        QVERIFY(f.Label20.Caption().contains(QStringLiteral("2")));
        QVERIFY(f.Label20.Caption().contains(QStringLiteral("3")));
        QCOMPARE(f.Label1.Caption(), QStringLiteral("STEP 6: The graph of the given quadratic equation"));
        QVERIFY(!enabled(f.Command[0]));
        QVERIFY(enabled(f.Command[1]));
        QVERIFY(!enabled(f.Command1));
        QCOMPARE(f.Frame3.Height(), 2825.0);
        QCOMPARE(f.Frame4.Top(), 3145.0);
        QCOMPARE(f.Frame4.Height(), 3110.0);
        QCOMPARE(f.Frame3.Tag(), QStringLiteral(" 5625"));
        QCOMPARE(f.Frame4.Tag(), QStringLiteral(" 5880"));
        QCOMPARE(f.graph.Left(), 50.0);
        QCOMPARE(f.graph.Top(), 300.0);
        QCOMPARE(f.Label17.Top() + f.Label17.Height() + 50, f.Frame4.Height());
        // Scaled from 1.5 to 3.5 across and from 5 down to -1.25; the roots labelled.
        QCOMPARE(f.graph.ScaleLeft(), 1.5);
        QCOMPARE(f.graph.ScaleWidth(), 2.0);
        QCOMPARE(f.graph.ScaleTop(), 5.0);
        QCOMPARE(f.graph.ScaleHeight(), -6.25);
        QVERIFY(hasText(f.graph, QStringLiteral(" 2")));
        QVERIFY(hasText(f.graph, QStringLiteral(" 3")));
        QVERIFY(hasText(f.graph, QStringLiteral("0")));
        // The curve is drawn: black pixels in the surface.
        const QImage img = f.graph.image();
        const QPoint vertex = f.graph.pixelOf(2.5, -0.25);
        bool ink = false;
        for (int dy = -3; dy <= 3 && !ink; ++dy)
            ink = QRect(QPoint(0, 0), img.size()).contains(vertex + QPoint(0, dy)) &&
                  img.pixelColor(vertex + QPoint(0, dy)) == Qt::black;
        QVERIFY(ink);
        // The click on the small graph opens the enlarged graph; closing it leaves this one as it was.
        student().onModal(QStringLiteral("frmChart"), [](ui::Form& chart) { chart.Unload(); });
        student().click(f.graph);
        QVERIFY(f.isLoaded() && f.Visible());

        f.graph.widget()->window()->grab().save(QStringLiteral("/tmp/frmquad-graph.png"));

        click(f.Command[1]);
        expectDesignFrames(f);
        QCOMPARE(Class1::QuadStep, std::int16_t(0));
        QCOMPARE(f.Text1.Text(), QStringLiteral("a"));
        QVERIFY(!f.Text1.Locked());
        QVERIFY(!f.Label4.Visible() && !f.Label18.Visible());
        QCOMPARE(f.Label20.Caption(), QString());
        QCOMPARE(f.Label1.Caption(), kestrova::QuadSolver::refreshDescription());
        QCOMPARE(f.graph.ops().size(), size_t(1)); // cleared
        QVERIFY(!enabled(f.Command[0]));
        QVERIFY(!enabled(f.Command[1]));
        QVERIFY(enabled(f.Command1));
        QCOMPARE(f.Command[0].Caption(), QStringLiteral("Start Solving"));
        f.graph.widget()->window()->grab().save(QStringLiteral("/tmp/frmquad-refresh.png"));
    }

    // However often the graph and Refresh alternate (and Refresh is pressed twice in a row), no
    // frame or label height ever drops below zero and Refresh puts the frames back exactly.
    void refreshAfterGraphRepeatedly() {
        frmQuadForm& f = open();
        HeightWatch watch({f.Frame3.widget(), f.Frame4.widget(), f.Label1.widget()});
        for (int cycle = 0; cycle < 25; ++cycle) {
            QCOMPARE(walkToGraph(f, QStringLiteral("2"), QStringLiteral("-7"), QStringLiteral("3")), 7);
            QCOMPARE(f.Frame4.Height(), 3110.0);
            click(f.Command[1]);
            expectDesignFrames(f);
            f.Command_Click(1); // a second Refresh in a row
            expectDesignFrames(f);
        }
        QVERIFY(watch.minimum > 0);
    }

    // An answer by formula: the next press draws the graph from the boxes as typed.
    void formulaAnswerThenGraph() {
        frmQuadForm& f = open();
        QCOMPARE(walkToGraph(f, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1")), 2);
        QVERIFY(f.Label15.Visible());
        QVERIFY(!f.Text1.Locked());
        QCOMPARE(f.Frame3.Height(), 2825.0);
        QVERIFY(hasText(f.graph, QStringLiteral("-2.62")));
        QVERIFY(hasText(f.graph, QStringLiteral("-.38")));
    }

    void graphs_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QString>("rootLabel");
        QTest::newRow("x² = 0") << "3"
                                << "0"
                                << "0" << 0.0 << 0.0 << " 0";
        QTest::newRow("negative a, x² = 0") << "-3"
                                            << "0"
                                            << "0" << 0.0 << 0.0 << " 0";
        QTest::newRow("negative a") << "-1"
                                    << "-1"
                                    << "6" << -3.0 << 2.0 << "-3";
        QTest::newRow("k - 1 = 5") << "-1"
                                   << "0"
                                   << "6" << -2.44949 << 2.44949 << "-2.45";
        QTest::newRow("wide") << "1"
                              << "9999"
                              << "0" << -9999.0 << 0.0 << "-9999";
        QTest::newRow("narrow") << "9999"
                                << "9999"
                                << "-1" << -1.0001 << 0.0001 << "-1";
    }
    // Any typeable equation draws in bounded time with its roots in view.
    void graphs() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(QString, rootLabel);
        frmQuadForm& f = open();
        const int presses = walkToGraph(f, a, b, c);
        QVERIFY(presses >= 2);
        QVERIFY(hasText(f.graph, rootLabel));
        QVERIFY(!hasText(f.graph, QStringLiteral("-0")));
        QVERIFY(f.graph.ops().size() < 9000);
        const QSize size = f.graph.image().size();
        for (double x : {lo, hi}) {
            const double y = lo == hi ? (a.startsWith(u'-') ? 0.0 : 4.0) : 0.0;
            const QPoint p = f.graph.pixelOf(x, y);
            QVERIFY2(p.x() >= 0 && p.x() <= size.width() && p.y() >= 0 && p.y() <= size.height(),
                     qPrintable(QStringLiteral("root %1 at %2,%3").arg(x).arg(p.x()).arg(p.y())));
        }
        QVERIFY(f.graph.ScaleHeight() != 0);
    }

    void randomProblems() {
        frmQuadForm& f = open();
        // Kind W with p = 3 and q = -2.
        Class1::scriptRandom({0.7f, 0.05f, 0.03f, 0.9f, 0.1f});
        click(f.Command1);
        QCOMPARE(f.Text1.Text(), QStringLiteral(" 1"));
        QCOMPARE(f.Text2.Text(), QStringLiteral(" 1"));
        QCOMPARE(f.Text3.Text(), QStringLiteral("-6"));
        QVERIFY(enabled(f.Command[0]));
        // p = q = 49: the program writes five characters and keeps them all.
        const std::vector<float> largest{0.7f, 0.99f, 0.99f, 0.9f, 0.9f};
        Class1::scriptRandom(largest);
        click(f.Command1);
        QCOMPARE(f.Text3.Text(), QStringLiteral(" 2401"));
        QCOMPARE(f.Text2.Text(), QStringLiteral(" 98"));
        // A sixth character cannot be typed, but Backspace works.
        student().click(f.Text3);
        student().key(f.Text3, Qt::Key_End);
        student().keys(f.Text3, QStringLiteral("1"));
        QCOMPARE(f.Text3.Text(), QStringLiteral(" 2401"));
        student().key(f.Text3, Qt::Key_Backspace);
        QCOMPARE(f.Text3.Text(), QStringLiteral(" 240"));
        student().keys(f.Text3, QStringLiteral("1"));
        QCOMPARE(f.Text3.Text(), QStringLiteral(" 240"));
        Class1::scriptRandom(largest);
        click(f.Command1);
        QCOMPARE(f.Text3.Text(), QStringLiteral(" 2401"));
        int presses = 0;
        while (enabled(f.Command[0]) && presses < 10) {
            click(f.Command[0]);
            ++presses;
        }
        QCOMPARE(presses, 7);
        QVERIFY(f.Label20.Caption().contains(QStringLiteral("-49")));
        // The program's own sequence: always a problem with real roots.
        Class1::scriptRandom({});
        click(f.Command[1]);
        for (int i = 0; i < 20; ++i) {
            click(f.Command1);
            QVERIFY(enabled(f.Command[0]));
        }
    }

    // Shown modally as the main window shows it: Exit closes it and the caller goes on.
    void exitEndsTheModalShow() {
        if (form().isLoaded()) form().Unload();
        student().onModal(QStringLiteral("frmQuad"), [this](ui::Form&) {
            frmQuadForm& f = form();
            type(f.Text1, QStringLiteral("1"));
            type(f.Text2, QStringLiteral("0"));
            type(f.Text3, QStringLiteral("0"));
            click(f.Command[0]);
            click(f.Command[2]);
        });
        QVERIFY(student().openFromTree(QStringLiteral("quad")));
        QVERIFY2(student().done(), qPrintable(student().report()));
        QVERIFY(!form().isLoaded());
    }

    void robustness() {
        frmQuadForm& f = open();
        const testing::RobustnessResult r = testing::exerciseForm(f, 20240611u, 400);
        QVERIFY2(r.faults == 0, qPrintable(r.log));
        QVERIFY(!r.ended);
        QCOMPARE(r.steps, 400);
    }
};

QTEST_MAIN(TestFrmQuad)
#include "tst_frmquad.moc"
