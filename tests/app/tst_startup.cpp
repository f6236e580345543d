// Start-up: the stages and their texts, the bar, the single-instance end and the display questions
// on every kind of display, all in one process through a fake screen.
#include "app/Main.h"
#include "core/shell/Class1.h"
#include "support/FakeScreen.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/shell/frmSpeaker.h"
#include "windows/shell/frmSplash.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTitle = QStringLiteral("The Kestrova Package");
const QString kQel = QStringLiteral("Error Encountered by QEL");
const QString kResolution =
    QStringLiteral("This Software works optimally at 1024 X 768 screen resolution with large "
                   "fonts. Some displays may not appear properly. Continue loading?");
// The text holds "125% of" too, but arg() replaces only a percent sign followed by a digit, so %1
// is the one place filled.
QString fontQuestion(const char* tooWhat) {
    return QStringLiteral(
               "This Software requires your system's font size to be 'Large Fonts' or 125% of the "
               "normal size. Please change your default font settings from "
               "Start=>Settings=>Control Panel=>Display=>Settings=>Advanced. Your current font size is "
               "too %1. Continue loading?")
        .arg(QLatin1String(tooWhat));
}
// The order matters: the whole list is compared with the recorded stages, and displays() takes
// index 4 as the first stage after the environment check.
const QStringList kAllStages = {
    QStringLiteral("Initialising:  Generating Prime Number Array"),
    QStringLiteral("Initialising:  Generating Logs and Antilog display environment"),
    QStringLiteral("Initialising:  Generating Trignometric ratios display environment"),
    QStringLiteral("Verifying:  Checking Environment"),
    QStringLiteral("Finalising:  Loading Companion modules"),
    QStringLiteral("Organising:  Linking to external data sources"),
    QStringLiteral("Finishing:  Loading Main Module"),
};
constexpr int Yes = ui::vbYes, No = ui::vbNo, YesNoCritical = ui::vbYesNo + ui::vbCritical;
} // namespace

// Runs the whole start-up once per test and judges it by what the splash label and bar showed,
// which boxes were asked and how it ended. initTestCase hooks the label, init() clears the
// recordings, and each test sets up its screen and its Student before runMain().
class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    // Filled together by the label hook, so barAtStage[i] is the bar's value at the moment
    // stages[i] appeared.
    QStringList stages;
    QList<float> barAtStage;

    // Main can end the program by throwing EndRequested. It is caught here so the test can go on
    // to examine the state left behind; ended() then tells the two outcomes apart.
    void runMain() {
        try {
            Class1::Main();
        } catch (const ui::EndRequested&) {
        }
    }

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        ui::App::setPath(folder.path());
        auto& splash = ui::FormHandle<frmSplashForm>::object();
        // The form's own handler is copied before it is replaced and called last, so the label is
        // still centred. The hook is installed once, so the splash object has to outlive the
        // reset() between tests.
        auto centre = splash.Label1.Change;
        splash.Label1.Change = [this, centre] {
            auto& s = ui::FormHandle<frmSplashForm>::object();
            stages.append(s.Label1.Caption());
            barAtStage.append(s.ProgressBar1.Value());
            centre();
        };
    }
    void init() {
        ui::Runtime::instance().reset();
        // The second-instance test sets this to 1, which would otherwise carry over into the next
        // test.
        ui::App::setPrevInstanceForTests(0);
        stages.clear();
        barAtStage.clear();
    }
    void cleanup() { ui::Runtime::instance().reset(); }

    void supportedDisplayAsksNothing() {
        // 120 dpi is 1.25 times 96, the 125% the font question speaks of. No box is announced to
        // the Student here.
        testing::FakeScreen screen(1024, 768, 120);
        testing::Student student;
        runMain();
        QVERIFY2(student.done(), qPrintable(student.report()));
        QVERIFY(!ui::Runtime::instance().ended());
        QCOMPARE(stages, kAllStages);
        // The bar stands at 190 after the logs, 540 after the ratios and 12 at the end.
        QCOMPARE(barAtStage.at(2), 190.0f);
        QCOMPARE(barAtStage.at(3), 540.0f);
        QCOMPARE(frmSplash->ProgressBar1.Value(), 12.0f);
        QVERIFY(!frmSplash->ProgressBar1.Visible());
        QVERIFY(frmSpeaker->Visible());
        QVERIFY(!frmSplash->Visible());
        // The splash is hidden but not unloaded, which is why its bar can still be read above.
        QVERIFY(frmSplash->isLoaded());
        QCOMPARE(Class1::ProgramFolder, folder.path() + '/');
        // 1024 pixels at 1440 / 120 = 12 twips each make 12288.
        QCOMPARE(frmSpeaker->Width(), 12288.0);
    }

    void displays_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QStringList>("boxes"); // text|title|answer
        QTest::addColumn<bool>("mainShown");
        // The fields are joined with '|', which none of the texts contains, so displays() can
        // split them again. Answer 6 is Yes and 7 is No.
        const QString small = fontQuestion("small") + '|' + kQel;
        const QString large = fontQuestion("large") + '|' + kQel;
        const QString resolution = kResolution + '|' + kTitle;
        QTest::newRow("1024x768 at 96 dpi, No") << 1024 << 768 << 96.0 << QStringList{small + "|7"} << false;
        QTest::newRow("1024x768 at 96 dpi, Yes") << 1024 << 768 << 96.0 << QStringList{small + "|6"} << true;
        // The same 120 dpi that suits 1024 pixels counts as small here. In twips the widths are
        // 1280 * 12 = 15360, like 1024 * 15 in the rows above, against 800 * 15 = 12000 for
        // "large" and 12288 for the supported display.
        QTest::newRow("1280x1024 at 120 dpi")
            << 1280 << 1024 << 120.0 << QStringList{resolution + "|6", small + "|7"} << false;
        QTest::newRow("800x600 at 96 dpi")
            << 800 << 600 << 96.0 << QStringList{resolution + "|6", large + "|6"} << true;
        QTest::newRow("No to the first question")
            << 800 << 600 << 96.0 << QStringList{resolution + "|7"} << false;
    }
    void displays() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, dpi);
        QFETCH(QStringList, boxes);
        QFETCH(bool, mainShown);
        testing::FakeScreen screen(width, height, dpi);
        testing::Student student;
        // The boxes are announced in the order they must appear: resolution first, then font size.
        for (const QString& box : boxes) {
            const QStringList parts = box.split('|');
            student.expectBox(parts[0], YesNoCritical, parts[1], parts[2].toInt());
        }
        runMain();
        QVERIFY2(student.done(), qPrintable(student.report()));
        QCOMPARE(ui::Runtime::instance().ended(), !mainShown);
        if (mainShown) QVERIFY(ui::FormHandle<frmSpeakerForm>::object().Visible());
        // An answer No ends at once: no later stage runs.
        if (!mainShown) QVERIFY(!stages.contains(kAllStages.at(4)));
    }

    void secondInstanceEndsSilentlyAfterTheTables() {
        ui::App::setPrevInstanceForTests(1);
        testing::FakeScreen screen(800, 600, 96); // would ask, if it got that far
        testing::Student student;
        runMain();
        QVERIFY2(student.done(), qPrintable(student.report()));
        QVERIFY(ui::Runtime::instance().ended());
        // This is stage 3 of kAllStages, so the check for another instance comes after the tables
        // and before the display questions.
        QCOMPARE(stages.last(), QStringLiteral("Verifying:  Checking Environment"));
        QVERIFY(!ui::FormHandle<frmSpeakerForm>::object().isLoaded());
        // The cosecant of 0 degrees has no value; its text being there shows the ratio tables were
        // filled before the end.
        QCOMPARE(Class1::CosecTable(0, 0), QStringLiteral("Undefined"));
    }

    void statusLinesAreCentred() {
        testing::FakeScreen screen(1024, 768, 120);
        testing::Student student;
        runMain();
        auto& label = frmSplash->Label1;
        // The expected position is rounded to single precision first, as an odd difference or a
        // fraction may not survive in a float.
        QCOMPARE(label.Left(), double(float((frmSplash->Width() - label.Width()) / 2)));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
