// No text cut off: every window at its design, and after being driven to its longest texts (the
// longest tips and steps, the widest numbers its boxes are given), shows every text whole.
#include "support/AllWindows.h"
#include "support/Student.h"
#include "support/TextFit.h"
#include "ui/runtime/Runtime.h"
#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"
#include "windows/solvers/frmQuad.h"

#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {
// Puts each clipped text on its own line of the failure message.
QString report(const QStringList& clipped) {
    return clipped.join(QLatin1Char('\n'));
}
} // namespace

// Each test brings a window into a state and then asks clippedTexts() for the texts that don't
// fit; an empty list is a pass. The data functions supply the windows or the values to type.
class TestTextFit : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // QtTest calls init() and cleanup() around each data row, so each row gets a new Student and
    // no answers set on it carry over.
    std::unique_ptr<testing::Student> student_;

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        testing::prepareAllWindows(folder_.path());
    }
    void init() { student_ = std::make_unique<testing::Student>(); }
    // The student goes first, while the windows it worked on still exist; then the runtime is
    // reset and the posted deletions are delivered.
    void cleanup() {
        student_.reset();
        ui::Runtime::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A row carries only the index, so form() isn't called until the row itself runs.
    void atTheDesign_data() {
        QTest::addColumn<int>("index");
        const auto& windows = testing::allWindows();
        for (int i = 0; i < int(windows.size()); ++i)
            QTest::newRow(windows[size_t(i)].name) << i;
    }
    void atTheDesign() {
        QFETCH(int, index);
        ui::Form& form = testing::allWindows()[size_t(index)].form();
        // The answers are set before Show(), so a message box raised while the window opens
        // already has its reply.
        student_->answerBoxes({}, ui::vbOK);
        form.Show();
        // Lets pending layout and paint events run before the texts are measured.
        QCoreApplication::processEvents();
        const QStringList clipped = testing::clippedTexts(form);
        QVERIFY2(clipped.isEmpty(), qPrintable(report(clipped)));
    }

    // The quadratic solver through every press, for the problems with the longest tips and steps.
    void quadraticSteps_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        // The discriminant is 4 + 96 = 100, a perfect square, and the roots are 2 and -3.
        QTest::newRow("-2, -2, 12") << "-2"
                                    << "-2"
                                    << "12";
        // Has the common factor 12, which leaves 1, -5, 6 and the roots 2 and 3.
        QTest::newRow("12, -60, 72") << "12"
                                     << "-60"
                                     << "72";
        // A negative leading value with a common factor: taking out -12 leaves 3, -8, 5, with the
        // roots 1 and 5/3.
        QTest::newRow("-36, 96, -60") << "-36"
                                      << "96"
                                      << "-60";
        // No common factor, and both roots are fractions: 169 + 120 = 289 = 17 squared gives 1/3
        // and -5/2.
        QTest::newRow("6, 13, -5") << "6"
                                   << "13"
                                   << "-5";
        // Four-digit values with a zero in the middle; the roots are 1 and -1.
        QTest::newRow("-9999, 0, 9999") << "-9999"
                                        << "0"
                                        << "9999";
        // The discriminant is 9 - 252 = -243.
        QTest::newRow("7, 3, 9 (no real roots)") << "7"
                                                 << "3"
                                                 << "9";
        // The discriminant is 49 - 12 = 37, not a perfect square, so the roots are irrational.
        QTest::newRow("3, 7, 1 (formula)") << "3"
                                           << "7"
                                           << "1";
    }
    void quadraticSteps() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        frmQuadForm& f = *frmQuad;
        student_->answerBoxes({}, ui::vbOK);
        f.Show();
        student_->typeOver(f.Text1, a);
        student_->typeOver(f.Text2, b);
        student_->typeOver(f.Text3, c);
        // Stops when the step button is disabled. The limit of eight keeps the test from running
        // on if that never happens. The texts are checked inside the loop because a later press
        // may replace them.
        for (int press = 0; press < 8 && f.Command[0].Enabled(); ++press) {
            student_->click(f.Command[0]);
            const QStringList clipped = testing::clippedTexts(f);
            QVERIFY2(clipped.isEmpty(),
                     qPrintable(QStringLiteral("press %1:\n").arg(press + 1) + report(clipped)));
            // The first press shows the longest tip.
            const QString out = qEnvironmentVariable("KESTROVA_GRAB");
            // With KESTROVA_GRAB set, its value is the start of the picture's path: out/a gives
            // out/a.quad-tip.png. Only the first press of the row that begins with -2 saves one.
            QCoreApplication::processEvents();
            if (!out.isEmpty() && press == 0 && a == QLatin1String("-2"))
                QVERIFY(f.window()->grab().save(out + QStringLiteral(".quad-tip.png")));
        }
    }

    // The circuit boxes with the widest numbers the windows write into them: each row types
    // "box=text" in turn, then every box must show its whole text.
    void circuitNumbers_data() {
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<QStringList>("typing");
        // Splits the typing at spaces, so "cells=3 v1=7" becomes two steps and a value can't
        // contain a space itself.
        const auto row = [](const char* name, bool parallel, const QString& typing) {
            QTest::newRow(name) << parallel << typing.split(u' ');
        };
        row("parallel cells 0.0003", true, QStringLiteral("cells=0.0003"));
        row("parallel r3 7", true, QStringLiteral("r3=7"));
        row("parallel vt 0.1: cells from a single", true, QStringLiteral("vt=0.1"));
        row("parallel vt 0.07: cells below 0.01", true, QStringLiteral("vt=0.07"));
        row("parallel r1 tiny: huge current", true, QStringLiteral("r1=0.00000000003"));
        row("parallel i2 7: resistance", true, QStringLiteral("i2=7"));
        row("parallel i2 tiny: huge resistance", true, QStringLiteral("i2=0.000000003"));
        row("series mA 0.0001", false, QStringLiteral("mAText=0.0001"));
        row("series r1 0.3", false, QStringLiteral("r1=0.3"));
        // The order matters: cells=3 comes first and sets the 60 that v1 is divided by. 7 / 60 is
        // .116666666666667, the text circuitFontComesBack() expects in r1.
        row("series v1 7 over 60 mA", false, QStringLiteral("cells=3 v1=7"));
        row("series v1 1 over 60 mA", false, QStringLiteral("cells=3 v1=1"));
        row("series v3 tiny over 60 mA", false, QStringLiteral("cells=3 v3=0.0000007"));
        row("series r2 tiny: small voltage", false, QStringLiteral("cells=3 r2=0.0000007"));
        row("series mA 7: cells", false, QStringLiteral("mAText=7.3"));
    }
    void circuitNumbers() {
        QFETCH(bool, parallel);
        QFETCH(QStringList, typing);
        // The two forms are different types, so both branches are cast to the common base for the
        // conditional to compile.
        ui::Form& form = parallel ? static_cast<ui::Form&>(*frmParallel) : static_cast<ui::Form&>(*frmSeries);
        form.Show();
        // Only the chosen branch is evaluated, so the other window's handle isn't touched.
        const std::map<QString, ui::TextBox*> boxes =
            parallel
                ? std::map<QString, ui::TextBox*>{{"cells", &frmParallel->cells}, {"vt", &frmParallel->vt},
                                                  {"r1", &frmParallel->r1},       {"r2", &frmParallel->r2},
                                                  {"r3", &frmParallel->r3},       {"i1", &frmParallel->i1},
                                                  {"i2", &frmParallel->i2},       {"i3", &frmParallel->i3}}
                : std::map<QString, ui::TextBox*>{
                      {"cells", &frmSeries->cells}, {"mAText", &frmSeries->mAText}, {"r1", &frmSeries->r1},
                      {"r2", &frmSeries->r2},       {"r3", &frmSeries->r3},         {"v1", &frmSeries->v1},
                      {"v2", &frmSeries->v2},       {"v3", &frmSeries->v3}};
        // For "vt=0.1" the part before the sign picks the box and the rest is typed. A name
        // missing from the map makes at() throw instead of giving a null box.
        for (const QString& step : typing)
            student_->typeOver(*boxes.at(step.section(u'=', 0, 0)), step.section(u'=', 1));
        const QStringList clipped = testing::clippedTexts(form);
        QVERIFY2(clipped.isEmpty(), qPrintable(report(clipped)));
    }
    // A box shrinks its font only while its text needs it.
    void circuitFontComesBack() {
        frmSeries->Show();
        ui::TextBox& r1 = frmSeries->r1;
        // Taken from designFont(), not Font(), so the reference size doesn't depend on any
        // shrinking.
        const double design = r1.designFont().size;
        student_->typeOver(frmSeries->cells, QStringLiteral("3"));
        student_->typeOver(frmSeries->v1, QStringLiteral("7"));
        // 7 / 60 to fifteen digits, with a leading space and no zero before the point: seventeen
        // characters, too wide for the design font.
        QCOMPARE(r1.Text(), QStringLiteral(" .116666666666667"));
        QVERIFY(r1.Font().size < design);
        // 6 / 60 is exactly .1, short enough for the full size to return.
        student_->typeOver(frmSeries->v1, QStringLiteral("6"));
        QCOMPARE(r1.Text(), QStringLiteral(" .1"));
        QCOMPARE(r1.Font().size, design);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
