// The diary window driven as a student would: calendar and list clicks, typing, the exit questions,
// autosave, failed saves and damaged files.
#include "core/shell/Class1.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/diary/frmDiary.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2024, 3, 15);
const QString kLoadText =
    u"There was an error loading your Database. Unable to Continue. Attempt to continue in current state?"_s;
const QString kLoadTitle = u"Error loading file.."_s;
const QString kExitText = u"You have not saved the changes you made. Do you want to save them?"_s;
const QString kExitTitle = u"Changes not saved"_s;
const QString kSaved = u"Personal Diary - Saved"_s;
const QString kNotSaved = u"Personal Diary - Not Saved"_s;

frmDiaryForm& diary() {
    return ui::FormHandle<frmDiaryForm>::object();
}

} // namespace

class TestFrmDiary : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString diaryPath() const { return dir_->filePath(u"Diary.data"_s); }

    void writeDiary(const std::function<void(kestrova::DiaryStore&)>& fill) {
        kestrova::DiaryStore store(dir_->path());
        store.load();
        fill(store);
        QVERIFY(store.SaveDiary().ok());
    }
    QStringList entriesOnDisk() const {
        kestrova::DiaryStore store(dir_->path());
        store.load();
        return store.listItems();
    }
    std::unique_ptr<testing::Student> student_;
    testing::Student& student() { return *student_; }

    // Shows the window; the boxes its opening asks are expected before.
    void open() {
        diary().Show();
        QVERIFY2(diary().Visible(), "window not shown");
        // Activation comes from the window system, as it does inside the modal loop.
        QVERIFY(QTest::qWaitForWindowActive(diary().window()));
        QCoreApplication::processEvents();
        QVERIFY2(student().done(), qPrintable(student().report()));
    }
    QCalendarWidget* calendar() { return static_cast<QCalendarWidget*>(diary().SelDate.widget()); }
    QListWidget* list() { return static_cast<QListWidget*>(diary().List1.widget()); }

    void clickDate(const QDate& date) {
        student().clickDate(diary().SelDate, date);
        QCOMPARE(diary().SelDate.Value(), date);
    }
    void untickAutosave() {
        student().click(diary().chkAutosave);
        QCOMPARE(diary().chkAutosave.Value(), 0);
    }
    // The boxes shown since `from`, by text.
    QStringList boxTextsSince(size_t from) {
        QStringList texts;
        for (size_t i = from; i < student().boxes().size(); ++i)
            texts << student().boxes()[i].text;
        return texts;
    }

private slots:
    void initTestCase() { Class1::FillScrambleKey(); }
    void init() {
        ui::Runtime::instance().reset();
        ui::Runtime::instance().setTestMode(true);
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        ui::App::setPath(dir_->path());
        ui::Calendar::setTodayProvider([] { return kToday; });
        student_ = std::make_unique<testing::Student>();
    }
    void cleanup() {
        student_.reset();
        ui::Runtime::instance().reset();
        ui::Calendar::setTodayProvider({});
        dir_.reset();
    }

    void calendarSetsAreRefusedWhenInvalidAndRaiseNothing() {
        writeDiary([](kestrova::DiaryStore&) {});
        open();
        int clicks = 0;
        auto saved = diary().SelDate.DateClick;
        diary().SelDate.DateClick = [&] { ++clicks; };
        QVERIFY(diary().SelDate.setDate(29, 2, 2024));
        QCOMPARE(calendar()->selectedDate(), QDate(2024, 2, 29));
        QVERIFY(!diary().SelDate.setDate(31, 6, 2024));
        QVERIFY(!diary().SelDate.setDate(1, 13, 2024));
        QVERIFY(!diary().SelDate.setDate(1, 1, 1700));
        QVERIFY(!diary().SelDate.setDate(0, 0, 0));
        QCOMPARE(diary().SelDate.Value(), QDate(2024, 2, 29));
        QCOMPARE(clicks, 0);
        clickDate(QDate(2024, 2, 10));
        QCOMPARE(clicks, 1);
        diary().SelDate.DateClick = saved;
    }

    // First use, no diary file: no question, an empty diary; typing shows "Not Saved" at once; the
    // entry is autosaved at the next date click and comes back after a restart.
    void firstUseTypeAutosaveAndFindAgainAfterRestart() {
        open();
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(diary().txtTitle.Text(), QString());
        QCOMPARE(list()->count(), 0);
        const QString out = qEnvironmentVariable("KESTROVA_GRAB");
        if (!out.isEmpty()) QVERIFY(diary().window()->grab().save(out + u".first-use.png"_s));

        student().keys(diary().txtTitle, u"T"_s);
        QCOMPARE(diary().Caption(), kNotSaved);
        student().keys(diary().txtTitle, u"rip"_s);
        student().keys(diary().txtLog, u"Went to the lake."_s);
        student().enter(diary().txtLog);
        student().keys(diary().txtLog, u"Swam."_s);
        QCOMPARE(diary().Caption(), kNotSaved);
        clickDate(QDate(2024, 3, 20));
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(diary().List1.List(0), u"15/3/2024  -  Trip"_s);
        QCOMPARE(diary().txtTitle.Text(), QString());
        QCOMPARE(entriesOnDisk(), QStringList{u"15/3/2024  -  Trip"_s});

        student().click(diary().Command2);
        QVERIFY(!diary().isLoaded());
        open();
        QCOMPARE(diary().txtTitle.Text(), u"Trip"_s);
        QCOMPARE(diary().txtLog.Text(), u"Went to the lake.\r\nSwam."_s);
    }

    void exitQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QStringList>("onDisk");
        QTest::newRow("Yes saves") << int(ui::vbYes) << false << QStringList{u"15/3/2024  -  Notes"_s};
        QTest::newRow("No drops") << int(ui::vbNo) << false << QStringList{};
        QTest::newRow("Cancel stays") << int(ui::vbCancel) << true << QStringList{};
    }
    // Typing alone (no date click) makes "Exit Diary" ask; the close box asks the same.
    void exitQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, stillOpen);
        QFETCH(QStringList, onDisk);
        writeDiary([](kestrova::DiaryStore&) {});
        for (bool closeBox : {false, true}) {
            open();
            untickAutosave();
            student().keys(diary().txtTitle, u"Notes"_s);
            student().expectBox(kExitText, 35, kExitTitle, answer);
            if (closeBox)
                student().closeBox(diary());
            else
                student().click(diary().Command2);
            QVERIFY2(student().done(), qPrintable(student().report()));
            QCOMPARE(diary().isLoaded(), stillOpen);
            QCOMPARE(entriesOnDisk(), onDisk);
            if (stillOpen) {
                QCOMPARE(diary().txtTitle.Text(), u"Notes"_s);
                student().expectBox(kExitText, 35, kExitTitle, ui::vbNo);
                student().click(diary().Command2);
                QVERIFY(!diary().isLoaded());
            }
            QFile::remove(diaryPath());
            writeDiary([](kestrova::DiaryStore&) {});
        }
    }

    // Edits without a character key count, and emptying the boxes deletes the entry and autosaves.
    void deleteKeyEditsAndBlankingAreChanges() {
        writeDiary([](kestrova::DiaryStore& s) {
            s.StoreEntry(15, 3, 2024, u"Old"_s, u"Old text"_s);
            s.StoreEntry(1, 3, 2024, u"Keep"_s, u"Kept"_s);
        });
        open();
        QCOMPARE(diary().txtTitle.Text(), u"Old"_s);
        student().clear(diary().txtTitle);
        student().clear(diary().txtLog);
        clickDate(QDate(2024, 3, 16));
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(entriesOnDisk(), QStringList{u"1/3/2024  -  Keep"_s});

        // Autosave off: a Delete-key edit alone makes the exit ask.
        clickDate(QDate(2024, 3, 1));
        untickAutosave();
        student().key(diary().txtTitle, Qt::Key_Home);
        student().key(diary().txtTitle, Qt::Key_Delete);
        student().expectBox(kExitText, 35, kExitTitle, ui::vbYes);
        student().click(diary().Command2);
        QVERIFY2(student().done(), qPrintable(student().report()));
        QCOMPARE(entriesOnDisk(), QStringList{u"1/3/2024  -  eep"_s});
    }

    // A list click moves the calendar to the entry, shows it, and later edits go to that date even
    // when the calendar was moved with the keyboard meanwhile.
    void listClickShowsEntryAndEditsStayWithTheirDate() {
        writeDiary([](kestrova::DiaryStore& s) {
            s.StoreEntry(5, 7, 2002, u"Trip"_s, u"Lake"_s);
            s.StoreEntry(9, 1, 2010, u"School"_s, u"Exams"_s);
        });
        open();
        untickAutosave();
        student().clickRow(diary().List1, 1);
        QCOMPARE(diary().SelDate.Value(), QDate(2010, 1, 9));
        QCOMPARE(diary().txtTitle.Text(), u"School"_s);
        QCOMPARE(diary().txtLog.Text(), u"Exams"_s);
        QCOMPARE(diary().Caption(), kNotSaved);
        student().key(diary().txtLog, Qt::Key_End, Qt::ControlModifier);
        student().keys(diary().txtLog, u" passed"_s);
        // The calendar moves by keyboard: no date click, the boxes still belong to 9/1/2010.
        calendar()->setFocus();
        QTest::keyClick(calendar()->findChild<QTableView*>(), Qt::Key_Right);
        QCOMPARE(diary().SelDate.Value(), QDate(2010, 1, 10));
        student().clickRow(diary().List1, 0);
        QCOMPARE(diary().txtTitle.Text(), u"Trip"_s);
        QCOMPARE(diary().store()->listItems(),
                 (QStringList{u"5/7/2002  -  Trip"_s, u"9/1/2010  -  School"_s}));
        QCOMPARE(diary().store()->entry(2).Text, u"Exams passed"_s);
        student().click(diary().Command3);
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(entriesOnDisk().size(), 2);
    }

    void invalidEntryIsOfferedForDeletion() {
        writeDiary([](kestrova::DiaryStore& s) {
            s.StoreEntry(31, 2, 2023, u"Odd"_s, u"x"_s);
            s.StoreEntry(2, 2, 2023, u"Fine"_s, u"y"_s);
        });
        open();
        const QString text = u"This entry is invalid. Do you want to delete it?"_s;
        student().expectBox(text, 20, ui::App::Title(), ui::vbNo);
        student().clickRow(diary().List1, 0);
        QVERIFY2(student().done(), qPrintable(student().report()));
        QCOMPARE(list()->count(), 2);
        QCOMPARE(diary().SelDate.Value(), kToday);
        student().expectBox(text, 20, ui::App::Title(), ui::vbYes);
        student().clickRow(diary().List1, 0);
        QVERIFY2(student().done(), qPrintable(student().report()));
        QCOMPARE(entriesOnDisk(), QStringList{u"2/2/2023  -  Fine"_s});
        QCOMPARE(diary().Caption(), kSaved);
    }

    // The program folder turns into a file: the save fails, is told once per autosave run and on every
    // asked save, and nothing typed is lost; once the folder is back, the save goes through.
    void failedSaveKeepsEverythingAndSaysSo() {
        writeDiary([](kestrova::DiaryStore&) {});
        open();
        const QString folder = dir_->path();
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        student().answerBoxes({}, ui::vbOK);
        const size_t first = student().boxes().size();
        student().keys(diary().txtTitle, u"Lost?"_s);
        clickDate(QDate(2024, 3, 16));
        QCOMPARE(boxTextsSince(first).size(), 1);
        QVERIFY(boxTextsSince(first)[0].endsWith(
            u"Your entries are kept in the diary window, but they are not saved."_s));
        QCOMPARE(diary().Caption(), kNotSaved);
        clickDate(QDate(2024, 3, 17)); // told once until a save succeeds
        QCOMPARE(boxTextsSince(first).size(), 1);
        student().click(diary().Command3);
        QCOMPARE(boxTextsSince(first).size(), 2);
        QCOMPARE(diary().List1.List(0), u"15/3/2024  -  Lost?"_s);
        QCOMPARE(diary().Caption(), kNotSaved);

        // Exit with autosave ticked: the save fails and the student chooses to stay.
        student().answerBoxes({.textStart = u"Your changes have not been saved."_s, .style = 52}, ui::vbNo);
        const size_t exiting = student().boxes().size();
        student().click(diary().Command2);
        QVERIFY(diary().isLoaded());
        QCOMPARE(boxTextsSince(exiting).size(), 2);

        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        student().click(diary().Command3);
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(entriesOnDisk(), QStringList{u"15/3/2024  -  Lost?"_s});
    }

    // A truncated file: asked about once, what could be read is shown, and it is replaced only with
    // the student's consent, a copy kept.
    void damagedFileIsReportedOnceAndNotOverwrittenUnasked() {
        writeDiary([](kestrova::DiaryStore& s) {
            s.StoreEntry(1, 1, 2020, u"One"_s, u"a"_s);
            s.StoreEntry(2, 1, 2020, u"Two"_s, u"b"_s);
            s.StoreEntry(3, 1, 2020, u"Three"_s, u"c"_s);
        });
        QFile file(diaryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        const QByteArray damaged = lines.mid(0, 8).join('\n') + '\n';
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();

        student().expectBox(kLoadText, 19, kLoadTitle, ui::vbYes);
        open();
        QCOMPARE(diary().List1.List(0), u"1/1/2020  -  One"_s);

        const QString consent = u"Your diary file could not be read completely."_s;
        const auto consentAsked = [&] {
            return std::count_if(student().boxes().begin(), student().boxes().end(),
                                 [&](const testing::ShownBox& box) { return box.text.startsWith(consent); });
        };
        student().answerBoxes({}, ui::vbOK).answerBoxes({.textStart = consent, .style = 52}, ui::vbNo);
        student().keys(diary().txtTitle, u"New"_s);
        clickDate(QDate(2024, 3, 16));
        clickDate(QDate(2024, 3, 17));
        QCOMPARE(consentAsked(), 1);
        {
            QFile again(diaryPath());
            QVERIFY(again.open(QIODevice::ReadOnly));
            QCOMPARE(again.readAll(), damaged);
        }
        student().answerBoxes({.textStart = consent, .style = 52}, ui::vbYes);
        student().click(diary().Command3);
        QCOMPARE(consentAsked(), 2);
        QCOMPARE(diary().Caption(), kSaved);
        QVERIFY(!QDir(dir_->path()).entryList({u"*.bak"_s, u"*Diary.data?*"_s}, QDir::Files).isEmpty());
        QCOMPARE(entriesOnDisk().size(), 2);
    }

    // A link of the diary's name to a file elsewhere: the opening says it is not read, the autosave
    // says why it cannot save, and the file the link points to is never written.
    void linkToAFileElsewhereIsNeitherReadNorWritten() {
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(u"precious.txt"_s);
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("mine");
        }
        QVERIFY(QFile::link(outside, diaryPath()));
        student().answerBoxes({}, ui::vbOK);
        open();
        QStringList shown = boxTextsSince(0);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(u"a link to another file"_s), qPrintable(shown[0]));
        student().keys(diary().txtTitle, u"Secret"_s);
        clickDate(QDate(2024, 3, 16));
        shown = boxTextsSince(1);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(u"The diary was not saved"_s), qPrintable(shown[0]));
        QCOMPARE(diary().Caption(), kNotSaved);
        QCOMPARE(diary().List1.List(0), u"15/3/2024  -  Secret"_s);
        QFile f(outside);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("mine"));
        QVERIFY(QFileInfo(diaryPath()).isSymLink());
    }

    // "Save Changes" pressed before the activation of a new showing arrives: the activation comes
    // while the save hands events over, and must neither free the store under it nor reload it.
    void saveBeforeActivationArrives() {
        writeDiary([](kestrova::DiaryStore& s) {
            for (int i = 1; i <= 300; ++i)
                s.StoreEntry(std::int16_t(1 + i % 28), std::int16_t(1 + i % 12), std::int16_t(1800 + i),
                             u"Entry"_s, QString(2000, u'w'));
        });
        open();
        student().click(diary().Command2);
        QVERIFY(!diary().isLoaded());
        diary().Show();
        student().click(diary().Command3);
        QCoreApplication::processEvents();
        QVERIFY2(student().done(), qPrintable(student().report()));
        QCOMPARE(diary().store()->EntryCount(), 300);
        QCOMPARE(entriesOnDisk().size(), 300);
        QCOMPARE(diary().Caption(), kSaved);
    }

    // The exit question answered in a real message box, the save, then the window shown again modally
    // and its list clicked: nothing freed may still be the active window.
    void exitWithRealQuestionThenReopenAndClick() {
        writeDiary([](kestrova::DiaryStore& s) { s.StoreEntry(1, 3, 2024, u"Keep"_s, u"Kept"_s); });
        student_.reset(); // the real message box, and modal windows driven here
        QWidget behind;
        behind.resize(400, 300);
        behind.show();
        behind.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&behind));
        auto clickYes = [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == u"&Yes"_s) b->click();
        };
        testing::Student driver;
        driver.answerBoxes({}, testing::Student::RealBox);
        driver.onModal(u"frmDiary"_s, [&](ui::Form&) {
            QVERIFY(QTest::qWaitForWindowActive(diary().window()));
            static_cast<QCheckBox*>(diary().chkAutosave.widget())->click();
            diary().txtTitle.widget()->setFocus();
            QTest::keyClick(diary().txtTitle.widget(), 'x');
            QTimer::singleShot(100, clickYes);
            static_cast<QPushButton*>(diary().Command2.widget())->click();
        });
        driver.onModal(u"frmDiary"_s, [&](ui::Form&) {
            QVERIFY(QTest::qWaitForWindowActive(diary().window()));
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                              list()->visualItemRect(list()->item(0)).center());
            QTest::qWait(100);
            QCOMPARE(diary().txtTitle.Text(), u"Keep"_s);
            diary().Unload();
        });
        diary().Show(ui::vbModal);
        QVERIFY(!diary().isLoaded());
        QTest::qWait(100);
        diary().Show(ui::vbModal);
        QVERIFY2(driver.done(), qPrintable(driver.failures().join(u'\n')));
        student_ = std::make_unique<testing::Student>();
    }

    // Thirty times: a character typed in the title, "Exit Diary" with its question answered, the
    // diary shown again and its list clicked. The click's autosave hands events over while Qt is
    // still moving the focus away from the window just closed, which must not be freed under it.
    void reopenAndClickTheListWhileTheClosedWindowGoes() {
        writeDiary([](kestrova::DiaryStore& s) {
            for (int i = 1; i <= 40; ++i)
                s.StoreEntry(std::int16_t(i % 28 + 1), 3, 2024, u"Keep"_s, QString(400, u'k'));
        });
        student().answerBoxes({}, ui::vbYes);
        for (int round = 0; round < 30; ++round) {
            student().onModal(u"frmDiary"_s, [&](ui::Form&) {
                QVERIFY(QTest::qWaitForWindowActive(diary().window()));
                student().focus(diary().txtTitle);
                student().keys(diary().txtTitle, u"x"_s);
                student().click(diary().Command2);
            });
            diary().Show(ui::vbModal);
            QVERIFY(!diary().isLoaded());
            student().onModal(u"frmDiary"_s, [&](ui::Form&) {
                QVERIFY(QTest::qWaitForWindowActive(diary().window()));
                student().clickRow(diary().List1, 0);
                QVERIFY(diary().txtTitle.Text().startsWith(u"Keep"_s));
                student().click(diary().Command2);
            });
            diary().Show(ui::vbModal);
            QVERIFY2(student().done(), qPrintable(student().report()));
        }
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    void charactersOutsideTheCodePageAreReplacedAndTold() {
        writeDiary([](kestrova::DiaryStore&) {});
        open();
        student().expectBox(u"Some characters cannot be kept in the diary and were stored as \"?\"."_s, 64,
                            ui::App::Title(), ui::vbOK);
        // Typed keys are mapped to the code page as they come; a paste brings the text as it is.
        student().paste(diary().txtTitle, u"Snow \u2603 \u20ac"_s);
        clickDate(QDate(2024, 3, 16));
        QVERIFY2(student().done(), qPrintable(student().report()));
        QCOMPARE(entriesOnDisk(), QStringList{u"15/3/2024  -  Snow ? \u20ac"_s});
    }

    // Activation runs once per showing: coming back to the window keeps what was typed.
    void returningToTheWindowKeepsTyping() {
        writeDiary([](kestrova::DiaryStore&) {});
        open();
        student().keys(diary().txtTitle, u"Draft"_s);
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        diary().window()->activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(diary().txtTitle.Text(), u"Draft"_s);
    }

    void robustness() {
        writeDiary([](kestrova::DiaryStore& s) { s.StoreEntry(31, 4, 2021, u"Bad date"_s, u"x"_s); });
        const testing::RobustnessResult result = testing::exerciseForm(diary(), 20240315u, 400);
        QVERIFY2(result.faults == 0, qPrintable(result.log));
        QVERIFY(!result.ended);
        QCOMPARE(result.steps, 400);
    }

    void lookAtTheWindow() {
        writeDiary([](kestrova::DiaryStore& s) {
            s.StoreEntry(15, 3, 2024, u"A day at the lake"_s, u"We swam.\r\nThen we ate."_s);
            s.StoreEntry(2, 3, 2024, u"Exams"_s, u"Maths went well."_s);
        });
        open();
        const QString out = qEnvironmentVariable("KESTROVA_GRAB");
        if (!out.isEmpty()) QVERIFY(diary().window()->grab().save(out));
        QCOMPARE(diary().window()->size(), QSize(865, 651));
    }
};

QTEST_MAIN(TestFrmDiary)
#include "tst_frmdiary.moc"
