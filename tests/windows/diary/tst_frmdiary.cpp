// The diary window driven as a student would: calendar and list clicks, typing, the exit questions,
// autosave, failed saves and damaged files.
#include "windows/diary/frmDiary.h"
#include "core/shell/Class1.h"
#include "support/MessageBoxScript.h"
#include "support/Robustness.h"
#include "support/Typing.h"
#include "ui/AppObjects.h"
#include "ui/Runtime.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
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

// Answers boxes through a function and records them (for texts that carry the system's own reason).
class Answering : public ui::MessageBoxPresenter {
public:
    explicit Answering(std::function<int(const QString&, int)> answer) : answer_(std::move(answer)) {
        previous_ = ui::Runtime::instance().presenter();
        ui::Runtime::instance().setPresenter(this);
    }
    ~Answering() override { ui::Runtime::instance().setPresenter(previous_); }
    int present(const QString& text, int style, const QString&) override {
        shown.append(text);
        return answer_(text, style);
    }
    QStringList shown;

private:
    std::function<int(const QString&, int)> answer_;
    ui::MessageBoxPresenter* previous_;
};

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
    // Shows the window; `script` holds the boxes its opening asks.
    void open(testing::MessageBoxScript& script) {
        diary().Show();
        QVERIFY2(diary().Visible(), "window not shown");
        // Activation comes from the window system, as it does inside the modal loop.
        QVERIFY(QTest::qWaitForWindowActive(diary().window()));
        QCoreApplication::processEvents();
        QVERIFY2(script.done(), qPrintable(script.failures().join(u'\n')));
    }
    void openQuietly() {
        testing::MessageBoxScript script;
        open(script);
    }
    QCalendarWidget* calendar() { return static_cast<QCalendarWidget*>(diary().SelDate.widget()); }
    QLineEdit* title() { return static_cast<QLineEdit*>(diary().txtTitle.widget()); }
    QPlainTextEdit* log() { return static_cast<QPlainTextEdit*>(diary().txtLog.widget()); }
    QListWidget* list() { return static_cast<QListWidget*>(diary().List1.widget()); }

    // A mouse click on the date's cell, as the student makes it.
    void clickDate(const QDate& date) {
        QCalendarWidget* cal = calendar();
        cal->setCurrentPage(date.year(), date.month());
        auto* view = cal->findChild<QTableView*>();
        QVERIFY(view);
        QAbstractItemModel* model = view->model();
        for (int row = 1; row < model->rowCount(); ++row)
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex index = model->index(row, col);
                if (model->data(index).toInt() != date.day()) continue;
                // The first rows may show the end of the previous month, the last the next month's start.
                if ((row <= 2 && date.day() > 20) || (row >= 4 && date.day() < 15)) continue;
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                QCOMPARE(diary().SelDate.Value(), date);
                return;
            }
        QFAIL("date not on the page");
    }
    void clickItem(int row) {
        QVERIFY(row < list()->count());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row)).center());
    }
    void press(ui::CommandButton& button) { static_cast<QPushButton*>(button.widget())->click(); }
    void untickAutosave() {
        static_cast<QCheckBox*>(diary().chkAutosave.widget())->click();
        QCOMPARE(diary().chkAutosave.Value(), 0);
    }
    void selectAllAndDelete(QWidget* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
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
    }
    void cleanup() {
        ui::Runtime::instance().reset();
        ui::Calendar::setTodayProvider({});
        dir_.reset();
    }

    void calendarSetsAreRefusedWhenInvalidAndRaiseNothing() {
        writeDiary([](kestrova::DiaryStore&) {});
        openQuietly();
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

    // First use: two load questions, an empty diary, an entry typed and autosaved; after a restart the
    // entry comes back.
    void firstUseTypeAutosaveAndFindAgainAfterRestart() {
        testing::MessageBoxScript script;
        script.expect(kLoadText, 19, kLoadTitle, ui::vbYes).expect(kLoadText, 19, kLoadTitle, ui::vbYes);
        open(script);
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(diary().txtTitle.Text(), QString());
        QCOMPARE(list()->count(), 0);

        testing::typeText(title(), u"Trip"_s);
        testing::typeText(log(), u"Went to the lake."_s);
        QTest::keyClick(log(), Qt::Key_Return);
        testing::typeText(log(), u"Swam."_s);
        QCOMPARE(diary().Caption(), kSaved); // the caption follows at the next store
        clickDate(QDate(2024, 3, 20));
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(diary().List1.List(0), u"15/3/2024  -  Trip"_s);
        QCOMPARE(diary().txtTitle.Text(), QString());
        QCOMPARE(entriesOnDisk(), QStringList{u"15/3/2024  -  Trip"_s});

        press(diary().Command2);
        QVERIFY(!diary().isLoaded());
        openQuietly();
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
            openQuietly();
            untickAutosave();
            testing::typeText(title(), u"Notes"_s);
            testing::MessageBoxScript script;
            script.expect(kExitText, 35, kExitTitle, answer);
            if (closeBox)
                diary().window()->close();
            else
                press(diary().Command2);
            QVERIFY2(script.done(), qPrintable(script.failures().join(u'\n')));
            QCOMPARE(diary().isLoaded(), stillOpen);
            QCOMPARE(entriesOnDisk(), onDisk);
            if (stillOpen) {
                QCOMPARE(diary().txtTitle.Text(), u"Notes"_s);
                testing::MessageBoxScript no;
                no.expect(kExitText, 35, kExitTitle, ui::vbNo);
                press(diary().Command2);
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
        openQuietly();
        QCOMPARE(diary().txtTitle.Text(), u"Old"_s);
        selectAllAndDelete(title());
        selectAllAndDelete(log());
        clickDate(QDate(2024, 3, 16));
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(entriesOnDisk(), QStringList{u"1/3/2024  -  Keep"_s});

        // Autosave off: a Delete-key edit alone makes the exit ask.
        clickDate(QDate(2024, 3, 1));
        untickAutosave();
        title()->setFocus();
        QTest::keyClick(title(), Qt::Key_Home);
        QTest::keyClick(title(), Qt::Key_Delete);
        testing::MessageBoxScript script;
        script.expect(kExitText, 35, kExitTitle, ui::vbYes);
        press(diary().Command2);
        QVERIFY2(script.done(), qPrintable(script.failures().join(u'\n')));
        QCOMPARE(entriesOnDisk(), QStringList{u"1/3/2024  -  eep"_s});
    }

    // A list click moves the calendar to the entry, shows it, and later edits go to that date even
    // when the calendar was moved with the keyboard meanwhile.
    void listClickShowsEntryAndEditsStayWithTheirDate() {
        writeDiary([](kestrova::DiaryStore& s) {
            s.StoreEntry(5, 7, 2002, u"Trip"_s, u"Lake"_s);
            s.StoreEntry(9, 1, 2010, u"School"_s, u"Exams"_s);
        });
        openQuietly();
        untickAutosave();
        clickItem(1);
        QCOMPARE(diary().SelDate.Value(), QDate(2010, 1, 9));
        QCOMPARE(diary().txtTitle.Text(), u"School"_s);
        QCOMPARE(diary().txtLog.Text(), u"Exams"_s);
        QCOMPARE(diary().Caption(), kNotSaved);
        log()->setFocus();
        QTest::keyClick(log(), Qt::Key_End, Qt::ControlModifier);
        testing::typeText(log(), u" passed"_s);
        // The calendar moves by keyboard: no date click, the boxes still belong to 9/1/2010.
        calendar()->setFocus();
        QTest::keyClick(calendar()->findChild<QTableView*>(), Qt::Key_Right);
        QCOMPARE(diary().SelDate.Value(), QDate(2010, 1, 10));
        clickItem(0);
        QCOMPARE(diary().txtTitle.Text(), u"Trip"_s);
        QCOMPARE(diary().store()->listItems(),
                 (QStringList{u"5/7/2002  -  Trip"_s, u"9/1/2010  -  School"_s}));
        QCOMPARE(diary().store()->entry(2).Text, u"Exams passed"_s);
        press(diary().Command3);
        QCOMPARE(diary().Caption(), kSaved);
        QCOMPARE(entriesOnDisk().size(), 2);
    }

    void invalidEntryIsOfferedForDeletion() {
        writeDiary([](kestrova::DiaryStore& s) {
            s.StoreEntry(31, 2, 2023, u"Odd"_s, u"x"_s);
            s.StoreEntry(2, 2, 2023, u"Fine"_s, u"y"_s);
        });
        openQuietly();
        const QString text = u"This entry is invalid. Do you want to delete it?"_s;
        {
            testing::MessageBoxScript script;
            script.expect(text, 20, ui::App::Title(), ui::vbNo);
            clickItem(0);
            QVERIFY2(script.done(), qPrintable(script.failures().join(u'\n')));
            QCOMPARE(list()->count(), 2);
            QCOMPARE(diary().SelDate.Value(), kToday);
        }
        testing::MessageBoxScript script;
        script.expect(text, 20, ui::App::Title(), ui::vbYes);
        clickItem(0);
        QVERIFY2(script.done(), qPrintable(script.failures().join(u'\n')));
        QCOMPARE(entriesOnDisk(), QStringList{u"2/2/2023  -  Fine"_s});
        QCOMPARE(diary().Caption(), kSaved);
    }

    // The program folder turns into a file: the save fails, is told once per autosave run and on every
    // asked save, and nothing typed is lost; once the folder is back, the save goes through.
    void failedSaveKeepsEverythingAndSaysSo() {
        writeDiary([](kestrova::DiaryStore&) {});
        openQuietly();
        const QString folder = dir_->path();
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        Answering answers([](const QString&, int) { return int(ui::vbOK); });
        testing::typeText(title(), u"Lost?"_s);
        clickDate(QDate(2024, 3, 16));
        QCOMPARE(answers.shown.size(), 1);
        QVERIFY(answers.shown[0].endsWith(
            u"Your entries are kept in the diary window, but they are not saved."_s));
        QCOMPARE(diary().Caption(), kNotSaved);
        clickDate(QDate(2024, 3, 17)); // told once until a save succeeds
        QCOMPARE(answers.shown.size(), 1);
        press(diary().Command3);
        QCOMPARE(answers.shown.size(), 2);
        QCOMPARE(diary().List1.List(0), u"15/3/2024  -  Lost?"_s);
        QCOMPARE(diary().Caption(), kNotSaved);

        // Exit with autosave ticked: the save fails and the student chooses to stay.
        Answering stay([](const QString& text, int style) {
            return text.startsWith(u"Your changes have not been saved."_s) && style == 52 ? int(ui::vbNo)
                                                                                          : int(ui::vbOK);
        });
        press(diary().Command2);
        QVERIFY(diary().isLoaded());
        QCOMPARE(stay.shown.size(), 2);

        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        press(diary().Command3);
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

        testing::MessageBoxScript script;
        script.expect(kLoadText, 19, kLoadTitle, ui::vbYes);
        open(script);
        QCOMPARE(diary().List1.List(0), u"1/1/2020  -  One"_s);

        int consentAsked = 0;
        Answering answers([&](const QString& text, int style) {
            if (text.startsWith(u"Your diary file could not be read completely."_s) && style == 52) {
                ++consentAsked;
                return consentAsked == 1 ? int(ui::vbNo) : int(ui::vbYes);
            }
            return int(ui::vbOK);
        });
        testing::typeText(title(), u"New"_s);
        clickDate(QDate(2024, 3, 16));
        clickDate(QDate(2024, 3, 17));
        QCOMPARE(consentAsked, 1);
        {
            QFile again(diaryPath());
            QVERIFY(again.open(QIODevice::ReadOnly));
            QCOMPARE(again.readAll(), damaged);
        }
        press(diary().Command3);
        QCOMPARE(consentAsked, 2);
        QCOMPARE(diary().Caption(), kSaved);
        QVERIFY(!QDir(dir_->path()).entryList({u"*.bak"_s, u"*Diary.data?*"_s}, QDir::Files).isEmpty());
        QCOMPARE(entriesOnDisk().size(), 2);
    }

    void charactersOutsideTheCodePageAreReplacedAndTold() {
        writeDiary([](kestrova::DiaryStore&) {});
        openQuietly();
        testing::MessageBoxScript script;
        script.expect(u"Some characters cannot be kept in the diary and were stored as \"?\"."_s, 64,
                      ui::App::Title(), ui::vbOK);
        // Typed keys are mapped to the code page as they come; a paste brings the text as it is.
        QGuiApplication::clipboard()->setText(u"Snow \u2603 \u20ac"_s);
        title()->setFocus();
        title()->paste();
        clickDate(QDate(2024, 3, 16));
        QVERIFY2(script.done(), qPrintable(script.failures().join(u'\n')));
        QCOMPARE(entriesOnDisk(), QStringList{u"15/3/2024  -  Snow ? \u20ac"_s});
    }

    // Activation runs once per showing: coming back to the window keeps what was typed.
    void returningToTheWindowKeepsTyping() {
        writeDiary([](kestrova::DiaryStore&) {});
        openQuietly();
        testing::typeText(title(), u"Draft"_s);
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
        openQuietly();
        const QString out = qEnvironmentVariable("KESTROVA_GRAB");
        if (!out.isEmpty()) QVERIFY(diary().window()->grab().save(out));
        QCOMPARE(diary().window()->size(), QSize(865, 651));
    }
};

QTEST_MAIN(TestFrmDiary)
#include "tst_frmdiary.moc"
