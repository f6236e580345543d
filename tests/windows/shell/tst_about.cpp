// The about box: its texts, the credits pane, and the way to the system-information viewer through
// a fake settings store and launcher.
#include "core/shell/Class1.h"
#include "core/shell/SystemInfo.h"
#include "support/BookFixture.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/shell/frmAbout.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

// Goes through object() instead of frmAbout-> so that okEnterAndEscapeClose can ask isLoaded()
// after a close. That check only means something if the asking does not load the form again.
frmAboutForm& about() {
    return ui::FormHandle<frmAboutForm>::object();
}

// Stands in for the settings store. Every lookup is logged in asked before it is answered, misses
// included, so a test can check both which places were tried and in what order.
class FakeLocator : public kestrova::SystemInfoLocator {
public:
    std::map<QString, QString> values; // "key|value name" -> value
    // The overridden value() is const, so the log must be mutable to be written from it.
    mutable QStringList asked;
    bool value(const QString& keyName, const QString& valueName, QString& result) const override {
        const QString name = keyName + QLatin1Char('|') + valueName;
        asked.append(name);
        const auto it = values.find(name);
        // A miss leaves result as it was. This lets getKeyValueClearsOnFailure prove that the
        // clearing is done by GetKeyValue and not by the locator.
        if (it == values.end()) return false;
        result = it->second;
        return true;
    }
};

// Notes the program before giving its answer, so a start that fails is counted in started as well.
class FakeLauncher : public kestrova::ProcessLauncher {
public:
    bool succeeds = true;
    QStringList started;
    bool start(const QString& program) override {
        started.append(program);
        return succeeds;
    }
};

// The two places hold different things: the first gives the full path of the viewer, the second
// only the folder that should contain MSINFO32.EXE. In asked they appear in the joined "key|value
// name" form.
const QString kFirst = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH");
const QString kSecond = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The form is given plain pointers to these two members, so they must stay alive for as long
    // as they are set. cleanupTestCase takes them back before the test object goes.
    FakeLocator locator_;
    FakeLauncher launcher_;

private slots:
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        Class1::FillScrambleKey();
        frmAboutForm::setSystemInfoLocator(&locator_);
        frmAboutForm::setProcessLauncher(&launcher_);
    }
    void cleanupTestCase() {
        frmAboutForm::setSystemInfoLocator(nullptr);
        frmAboutForm::setProcessLauncher(nullptr);
    }
    // The folder and both fakes are shared by all tests, so each test starts by emptying them. The
    // credits file has to go too, or the "missing file" row would read the one an earlier test
    // wrote.
    void init() {
        ui::Runtime::instance().reset();
        QFile::remove(dir_.path() + "/credits.book");
        ui::App::setPath(dir_.path());
        locator_.values.clear();
        locator_.asked.clear();
        launcher_.started.clear();
        launcher_.succeeds = true;
    }
    void cleanup() { ui::Runtime::instance().reset(); }

    void loadShowsTitleAndVersion() {
        frmAbout->Show();
        QCOMPARE(about().Caption(), QStringLiteral("About The Kestrova Package"));
        QCOMPARE(about().lblTitle.Caption(), QStringLiteral("The Kestrova Package"));
        QCOMPARE(about().lblVersion.Caption(), QStringLiteral("Version 2.5.10"));
        QCOMPARE(
            about().lblDescription.Caption(),
            QStringLiteral("The Kestrova Package is a refrence to be used in addition to the text books "
                           "provided by the SSC board. It is useful in solving mathematical problems quickly "
                           "and determining the right method."));
        QVERIFY(!about().Image1.Picture().isNull());
        // Being both default and cancel button is what lets Enter and Escape close the box, which
        // okEnterAndEscapeClose then tries.
        QVERIFY(about().cmdOK.isDefault() && about().cmdOK.isCancel());
    }

    void creditsPaneIsRevealedOnce() {
        // The RTF group opens in the first line and closes in the second, so the credits only come
        // out right if the lines are joined before the rich text is parsed.
        fixture::writeBook(dir_.path() + "/credits.book", {"{\\rtf1\\ansi Thanks to ", "Ms Rao\\par}"});
        testing::Student student;
        frmAbout->Show();
        // Out of sight below the client area until asked for.
        QVERIFY(about().RichTextBox1.Top() >= about().ScaleHeight());
        // Heights are in twips: 4008 + 372 = 4380 while the pane is hidden, and 7092 after the
        // click, which is 2712 more.
        QCOMPARE(about().Height(), 4008.0 + 372);
        student.click(about().credits);
        QCOMPARE(about().Height(), 7092.0);
        QVERIFY(!about().credits.Enabled());
        // The pane must now fit inside the client area; its lower edge may pass the end by 12
        // twips at most.
        QVERIFY(about().RichTextBox1.Top() + about().RichTextBox1.Height() <= about().ScaleHeight() + 12);
        // The Qt window covers the client area only, so its pixel height is compared with
        // ScaleHeight and not with Height.
        QCOMPARE(about().window()->height(), ui::twipsToPixelsY(about().ScaleHeight()));
        // The line breaks put between the credits' lines are white space to the rich text.
        QCOMPARE(about().RichTextBox1.Text().trimmed(), QStringLiteral("Thanks to Ms Rao"));
        // The first click disabled the control, so a second one must leave the height at 7092.
        student.click(about().credits);
        QCOMPARE(about().Height(), 7092.0);
    }

    // Each line is added with a line break in front of it, so "Alpha", "Beta" becomes CRLF Alpha
    // CRLF Beta. An empty line adds its break alone, giving two breaks in a row. A missing file
    // and a file without lines both give an empty pane.
    void creditsContent_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing file: empty pane") << false << QList<QByteArray>{} << QString();
        QTest::newRow("no lines") << true << QList<QByteArray>{} << QString();
        QTest::newRow("plain lines start with a line break")
            << true << QList<QByteArray>{"Alpha", "Beta"} << QStringLiteral("\r\nAlpha\r\nBeta");
        QTest::newRow("empty line adds a break")
            << true << QList<QByteArray>{"Alpha", "", "Beta"} << QStringLiteral("\r\nAlpha\r\n\r\nBeta");
    }
    void creditsContent() {
        QFETCH(bool, present);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QString, text);
        // The file must exist before Show, because the credits are read while the form loads. The
        // text is checked here without clicking the credits control at all.
        if (present) fixture::writeBook(dir_.path() + "/credits.book", lines);
        frmAbout->Show();
        QVERIFY(about().Visible());
        QCOMPARE(about().RichTextBox1.Text(), text);
    }

    void okEnterAndEscapeClose_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
    }
    void okEnterAndEscapeClose() {
        QFETCH(int, how);
        testing::Student student;
        frmAbout->Show();
        if (how == 0)
            student.click(about().cmdOK);
        else if (how == 1)
            student.enter(about());
        else
            student.escape(about());
        QVERIFY(!about().isLoaded());
    }

    // programThere matters only when the second place is used: its folder is checked for the
    // program, while a path from the first place is started unchecked. The second place is asked
    // only if the first has no value; a failed start does not lead to it.
    void startSysInfo_data() {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("programThere");
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<QString>("expectedStart"); // empty: the message instead
        QTest::addColumn<QStringList>("expectedAsked");
        QTest::newRow("first value") << true << true << false << true << QStringLiteral("/opt/viewer/sysinfo")
                                     << QStringList{kFirst};
        QTest::newRow("neither") << false << false << false << true << QString()
                                 << QStringList{kFirst, kSecond};
        QTest::newRow("second, program missing")
            << false << true << false << true << QString() << QStringList{kFirst, kSecond};
        QTest::newRow("second, program there")
            << false << true << true << true << QStringLiteral("MSINFO32.EXE")
            << QStringList{kFirst, kSecond};
        QTest::newRow("start fails") << true << false << false << false << QString() << QStringList{kFirst};
    }
    void startSysInfo() {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(bool, programThere);
        QFETCH(bool, startWorks);
        QFETCH(QString, expectedStart);
        QFETCH(QStringList, expectedAsked);
        QTemporaryDir tools;
        if (first) locator_.values[kFirst] = QStringLiteral("/opt/viewer/sysinfo");
        if (second) locator_.values[kSecond] = tools.path();
        if (programThere) fixture::writeFile(tools.path() + "/MSINFO32.EXE", "program");
        launcher_.succeeds = startWorks;
        frmAbout->Show();
        testing::Student student;
        // The answer to the message is arranged before the click, since the click itself brings
        // the box up.
        if (expectedStart.isEmpty())
            student.expectBox(kUnavailable, 0, QStringLiteral("The Kestrova Package"), ui::vbOK);
        student.click(about().cmdSysInfo);
        QVERIFY2(student.done(), qPrintable(student.report()));
        QCOMPARE(locator_.asked, expectedAsked);
        if (expectedStart.isEmpty()) {
            // The message has two causes. Either no program was found and nothing was started (0),
            // or one was found and its start failed (1, the "start fails" row).
            QCOMPARE(launcher_.started.size(), startWorks ? 0 : 1);
        } else {
            QCOMPARE(launcher_.started.size(), 1);
            // Only the end is compared, because the temporary folder in front of MSINFO32.EXE has
            // a different name on each run.
            QVERIFY2(launcher_.started.front().endsWith(expectedStart),
                     qPrintable(launcher_.started.front()));
        }
        QVERIFY(about().Visible()); // the box stays open
    }

    void getKeyValueClearsOnFailure() {
        locator_.values[kFirst] = QStringLiteral("/x");
        // Starts with "old" so that an untouched value would be noticed: a failed lookup must
        // leave an empty string.
        QString value = QStringLiteral("old");
        QVERIFY(!frmAbout->GetKeyValue(frmAboutForm::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Nothing"),
                                       QStringLiteral("PATH"), value));
        QCOMPARE(value, QString());
        QVERIFY(frmAbout->GetKeyValue(frmAboutForm::HKEY_LOCAL_MACHINE,
                                      QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                      QStringLiteral("PATH"), value));
        QCOMPARE(value, QStringLiteral("/x"));
    }

    void platformLocatorFindsAViewerOnPath() {
        QTemporaryDir bin;
        const QString viewer = bin.path() + "/gnome-system-monitor";
        fixture::writeFile(viewer, "#!/bin/sh\n");
        // The search wants a program that can be run, so the file needs its execute permission.
        QFile::setPermissions(viewer, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        kestrova::PathSystemInfoLocator locator;
        QString value;
        // PATH is replaced, not extended, so a viewer installed on the machine cannot be found by
        // chance. The second key must fail even with the viewer there, as only the first is
        // answered from PATH.
        qputenv("PATH", bin.path().toLocal8Bit());
        QVERIFY(locator.value(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                              QStringLiteral("PATH"), value));
        QCOMPARE(value, viewer);
        QVERIFY(!locator.value(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                               QStringLiteral("MSINFO"), value));
        qputenv("PATH", QByteArray(bin.path().toLocal8Bit() + "/none"));
        QVERIFY(!locator.value(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                               QStringLiteral("PATH"), value));
        qputenv("PATH", oldPath);
    }

    void launcherStartsThePathItselfNotAShell() {
        QTemporaryDir work;
        // A name a shell would read as two commands.
        const QString program = work.path() + "/sys info; touch pwned";
        fixture::writeFile(program, "#!/bin/sh\necho ran > \"$(dirname \"$0\")/ran\"\n");
        QFile::setPermissions(program,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        kestrova::DetachedProcessLauncher launcher;
        QVERIFY(!launcher.start(QString()));
        QVERIFY(!launcher.start(work.path() + "/missing"));
        const QString cwd = QDir::currentPath();
        // A shell would run "touch pwned" in the current folder, so that is moved to the work
        // folder, where the last check looks. It is put back before the result is verified, so a
        // failed start cannot leave later tests there.
        QDir::setCurrent(work.path());
        const bool started = launcher.start(program);
        QDir::setCurrent(cwd);
        QVERIFY(started);
        // The program runs detached, so its file may appear some time after start() has returned.
        QTRY_VERIFY(QFile::exists(work.path() + "/ran"));
        QVERIFY(!QFile::exists(work.path() + "/pwned"));
    }

    void survivesRandomUse() {
        // The fakes are still set here, so a random press on the system-information button starts
        // no real program.
        const auto result = testing::exerciseForm(*frmAbout, 11, 200);
        QVERIFY2(result.faults == 0, qPrintable(result.log));
        QVERIFY(!result.ended);
    }
};

// The moc file has to be included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
