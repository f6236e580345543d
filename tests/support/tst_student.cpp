// The student driver on a small window of its own: keys through the key filter, pastes past it,
// clicks that a disabled control ignores, Enter and Escape on the window's buttons, Tab, message
// boxes by order and by title, modal windows, and opening a tool window as the menu tree does.
#include "support/Student.h"
#include "ui/controls/Calendar.h"
#include "windows/solvers/frmQuad.h"

#include <QTest>

namespace {

// A small window with one control for each behaviour under test: a filtered box, a locked one, a
// multi-line one, a default, a cancel and a disabled button, a label and a calendar. Handlers
// leave their traces in Status and in `seen`, which the tests read back.
class DrillForm : public ui::Form {
public:
    DrillForm()
        : ui::Form("frmDrill", {.caption = QStringLiteral("Drill"),
                                .clientWidth = 6000,
                                .clientHeight = 4000,
                                .border = ui::BorderStyle::FixedSingle}),
          Digits(this, {120, 120, 1500, 300}, {.tabIndex = 0}),
          Locked(this, {120, 500, 1500, 300},
                 {.text = QStringLiteral("fixed"), .locked = true, .tabIndex = 1}),
          Notes(this, {120, 900, 3000, 900}, {.multiLine = true, .tabIndex = 2}),
          Ok(this, {120, 2000, 1200, 400},
             {.caption = QStringLiteral("OK"), .isDefault = true, .tabIndex = 3}),
          Cancel(this, {1500, 2000, 1200, 400},
                 {.caption = QStringLiteral("Cancel"), .cancel = true, .tabIndex = 4}),
          Off(this, {2900, 2000, 1200, 400}, {.caption = QStringLiteral("Off"), .enabled = false}),
          Status(this, {120, 2600, 3000, 300}), Days(this, {3300, 120, 2600, 1800}, {.tabIndex = 5}) {
        // The code is recorded before the filter judges it, so refused keys appear in `seen` too.
        // Codes below 32 pass, which lets Backspace (8) work; 'a' (97) is set to 0, which cancels
        // the key.
        Digits.KeyPress = [this](int& KeyAscii) {
            seen.push_back(KeyAscii);
            if (KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
        };
        Locked.KeyPress = [this](int& KeyAscii) { seen.push_back(KeyAscii); };
        // The caption carries the text of Digits, so a test can tell that the button ran and what
        // it read.
        Ok.Click = [this] { Status.setCaption(QStringLiteral("ok ") + Digits.Text()); };
        // Unloading also ends the modal loop when the form is shown modally.
        Cancel.Click = [this] { Unload(); };
        Off.Click = [this] { Status.setCaption(QStringLiteral("off pressed")); };
        Status.Click = [this] { Status.setCaption(QStringLiteral("label clicked")); };
        Days.DateClick = [this] { Status.setCaption(Days.Value().toString(Qt::ISODate)); };
    }
    ui::TextBox Digits, Locked, Notes;
    ui::CommandButton Ok, Cancel, Off;
    ui::Label Status;
    ui::Calendar Days;
    // Digits and Locked both append here; init() empties it so that codes from one test do not
    // reach the next.
    std::vector<int> seen;
};

ui::FormHandle<DrillForm> frmDrill;

// Gives the form as its concrete type, for access to its controls. Tests also call it after
// Unload, to ask the object whether it is still loaded.
DrillForm& drill() {
    return ui::FormHandle<DrillForm>::object();
}

// The title a box has when MsgBox is called without one; the expected boxes below rely on it.
const QString kTitle = QStringLiteral("The Kestrova Package");

} // namespace

class StudentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::Runtime::instance().setTestMode(true); }
    void init() {
        ui::Runtime::instance().reset();
        drill().seen.clear();
    }
    // Runs after a failed test as well, and after the test's local Student has been destroyed.
    void cleanup() { ui::Runtime::instance().reset(); }

    void keysGoThroughTheFilterAndPastesDoNot() {
        testing::Student student;
        frmDrill->Show();
        DrillForm& f = drill();
        // The filter cancels the 'a', so only "12" arrives.
        student.keys(f.Digits, QStringLiteral("1a2"));
        QCOMPARE(f.Digits.Text(), QStringLiteral("12"));
        student.typeOver(f.Digits, QStringLiteral("x7"));
        QCOMPARE(f.Digits.Text(), QStringLiteral("7")); // the refused x left the selection in place
        student.keys(f.Digits, QStringLiteral("8"));
        QCOMPARE(f.Digits.Text(), QStringLiteral("78"));
        student.retype(f.Digits, QStringLiteral("5"));
        QCOMPARE(f.Digits.Text(), QStringLiteral("5"));
        student.clear(f.Digits);
        QCOMPARE(f.Digits.Text(), QString());
        student.paste(f.Digits, QStringLiteral("x9"));
        QCOMPARE(f.Digits.Text(), QStringLiteral("x9"));
        // In order: 1, a, 2 from keys; x, 7 from typeOver; the character '8'; Backspace (8) and
        // '5' from retype; Backspace from clear. The selecting keys and the paste add nothing.
        QCOMPARE(f.seen, (std::vector<int>{'1', 'a', '2', 'x', '7', '8', 8, '5', 8}));
        // A locked box hears the keys and keeps its text; the paste changes nothing either.
        student.keys(f.Locked, QStringLiteral("q"));
        student.paste(f.Locked, QStringLiteral("new"));
        QCOMPARE(f.Locked.Text(), QStringLiteral("fixed"));
        QCOMPARE(f.seen.back(), int('q'));
        // Multi-line boxes keep their CRLF breaks; typing over selects every line.
        student.keys(f.Notes, QStringLiteral("one"));
        // In a multi-line box Enter breaks the line and does not press the default button.
        student.enter(f.Notes);
        student.keys(f.Notes, QStringLiteral("two"));
        QCOMPARE(student.shown(f.Notes), QStringLiteral("one\r\ntwo"));
        student.typeOver(f.Notes, QStringLiteral("three"));
        QCOMPARE(f.Notes.Text(), QStringLiteral("three"));
    }

    void clicksEnterEscapeAndTab() {
        testing::Student student;
        frmDrill->Show();
        DrillForm& f = drill();
        student.keys(f.Digits, QStringLiteral("42"));
        student.click(f.Off); // disabled: nothing
        QCOMPARE(student.shown(f.Status), QString());
        // Digits has a single line, so Enter goes on to the default button, whose Click writes "ok
        // 42".
        student.enter(f.Digits);
        QCOMPARE(student.shown(f.Status), QStringLiteral("ok 42"));
        student.click(f.Status);
        QCOMPARE(student.shown(f.Status), QStringLiteral("label clicked"));
        student.clickDate(f.Days, QDate(2024, 2, 29));
        QCOMPARE(student.shown(f.Status), QStringLiteral("2024-02-29"));
        // The date lies on another month page than the one before, so the calendar has to turn
        // back to reach it.
        student.clickDate(f.Days, QDate(2023, 12, 1));
        QCOMPARE(f.Days.Value(), QDate(2023, 12, 1));
        // Tab walks the chain, passing over the disabled button and the label, and comes round.
        student.focus(f.Digits);
        student.tab(f);
        QCOMPARE(student.focused(f), &f.Locked);
        // Starts the round at tab index 3. Three Tabs then give 4, 5 and, wrapping, 0: Cancel,
        // Days, Digits.
        f.Ok.SetFocus();
        std::vector<ui::Control*> chain;
        for (int i = 0; i < 3; ++i) {
            student.tab(f);
            chain.push_back(student.focused(f));
        }
        QCOMPARE(chain, (std::vector<ui::Control*>{&f.Cancel, &f.Days, &f.Digits}));
        // From Digits, the first stop, Shift+Tab wraps back to Days, the last.
        student.backTab(f);
        QCOMPARE(student.focused(f), &f.Days);
        // Escape presses the button marked as cancel, whose Click unloads the form.
        student.escape(f);
        QVERIFY(!f.isLoaded());
    }

    void boxesByOrderAndByTitle() {
        testing::Student student;
        student
            .answerBoxes({}, ui::vbNo) // every other box; the rules given later come first
            .expectBox(QStringLiteral("First?"), ui::vbYesNo, kTitle, ui::vbNo)
            .answerBoxes({.title = QStringLiteral("Saving")}, ui::vbCancel)
            .answerBoxes({.textStart = QStringLiteral("Disk"), .style = ui::vbExclamation}, ui::vbOK);
        // Comes while "First?" is still awaited, and a standing rule answers it without using up
        // that expectation. The catch-all matches too, but the "Saving" rule is newer, so the
        // answer is Cancel and not No.
        QCOMPARE(ui::MsgBox(QStringLiteral("Again?"), ui::vbYesNoCancel, QStringLiteral("Saving")),
                 int(ui::vbCancel));
        QCOMPARE(ui::MsgBox(QStringLiteral("First?"), ui::vbYesNo), int(ui::vbNo));
        // Both the start of the text and the style match the "Disk" rule, so the box gets OK.
        QCOMPARE(ui::MsgBox(QStringLiteral("Disk full"), ui::vbExclamation), int(ui::vbOK));
        QCOMPARE(ui::MsgBox(QStringLiteral("Still?"), ui::vbYesNoCancel, QStringLiteral("Saving")),
                 int(ui::vbCancel));
        // Only the catch-all rule with its empty fields fits this box.
        QCOMPARE(ui::MsgBox(QStringLiteral("Anything"), ui::vbYesNo), int(ui::vbNo));
        QCOMPARE(student.boxesTitled(QStringLiteral("Saving")).size(), size_t(2));
        QCOMPARE(student.boxes().size(), size_t(5));
        QVERIFY2(student.done(), qPrintable(student.report()));
    }

    void wrongAndMissingBoxesFail() {
        {
            testing::Student student;
            student.expectBox(QStringLiteral("Expected"), ui::vbOKOnly, kTitle, ui::vbOK);
            // The wrong box uses up the expectation: it is reported against "Expected", and
            // "Stray" then finds nothing waiting. The numbers in brackets are styles, 0 for
            // vbOKOnly and 4 for vbYesNo.
            ui::MsgBox(QStringLiteral("Other"), ui::vbYesNo);
            ui::MsgBox(QStringLiteral("Stray"), ui::vbYesNo);
            // No box follows, so this adds the third failure, which failures() already lists while
            // the driver lives.
            student.expectBox(QStringLiteral("Never"), ui::vbOKOnly, kTitle, ui::vbOK);
            const QStringList failures = student.failures();
            QCOMPARE(failures.size(), 3);
            QVERIFY(
                failures[0].startsWith(QStringLiteral("expected box [0] The Kestrova Package: Expected")));
            QVERIFY(failures[1].startsWith(QStringLiteral("unexpected box [4] The Kestrova Package: Stray")));
            QVERIFY(failures[2].startsWith(QStringLiteral("box never shown")));
            // An unexpected Yes/No box gets Yes, its first button.
            QCOMPARE(student.boxes().back().answer, int(ui::vbYes));
            // Must be the last statement of the block: it applies to the next check, which has to
            // be the one in the driver's destructor.
            QEXPECT_FAIL("", "the driver reports what went wrong as it goes out of scope", Continue);
        }
        // Shows that the destructor's failure was taken as the expected one.
        QVERIFY(!QTest::currentTestFailed());
    }

    void modalWindowsRunTheirActionInsideTheLoop() {
        testing::Student student;
        bool inside = false;
        // Show(vbModal) returns only once the window is closed, so the action has to close it,
        // here through Cancel. `inside` stays false if the action never runs.
        student.onModal("frmDrill", [&](ui::Form& form) {
            inside = form.Visible();
            student.keys(drill().Digits, QStringLiteral("3"));
            student.click(drill().Cancel);
        });
        frmDrill->Show(ui::vbModal);
        QVERIFY(inside);
        QVERIFY(!drill().isLoaded());
        QCOMPARE(student.modalsSeen(), QStringList{QStringLiteral("frmDrill")});
        QVERIFY2(student.done(), qPrintable(student.report()));
    }

    void aModalWindowLeftOpenIsClosedAndReported() {
        {
            testing::Student student;
            // The action does nothing, so the window is still open when it returns.
            student.onModal("frmDrill", [](ui::Form&) {});
            frmDrill->Show(ui::vbModal); // returns: the driver closed it
            QVERIFY(!drill().Visible());
            QCOMPARE(student.failures(), QStringList{QStringLiteral("modal window left open: frmDrill")});
            QEXPECT_FAIL("", "the driver reports the window it had to close", Continue);
        }
    }

    void opensToolWindowsAsTheMainWindowDoes() {
        testing::Student student;
        student.onModal("frmQuad", [&](ui::Form&) {
            frmQuadForm& quad = ui::FormHandle<frmQuadForm>::object();
            QCOMPARE(student.shown(quad.Text1), QStringLiteral("a"));
            student.click(quad.Command[2]); // Exit
        });
        QVERIFY(student.openFromTree(QStringLiteral("quad")));
        QVERIFY(!ui::FormHandle<frmQuadForm>::object().isLoaded());
        QVERIFY(!student.openFromTree(QStringLiteral("nothing")));
        QVERIFY(!student.openFromToolbar(QStringLiteral("dic")));
        // A key opens its window only from where the main window has it.
        QVERIFY(!student.openFromToolbar(QStringLiteral("quad")));
        QVERIFY(!student.openFromTree(QStringLiteral("trig")));
        QVERIFY2(student.done(), qPrintable(student.report()));
    }

    void aHiddenControlCannotBeReached() {
        testing::Student student;
        frmDrill->Show();
        drill().Ok.setVisible(false);
        // Stands before the click because the click itself reports the failure.
        QEXPECT_FAIL("", "a student cannot click what is not on the screen", Continue);
        student.click(drill().Ok);
        // Still empty, so the hidden button's Click did not run.
        QCOMPARE(student.shown(drill().Status), QString());
    }
};

// The test class is declared in a .cpp file, so the moc output with its slot table has to be
// included here.
QTEST_MAIN(StudentTest)
#include "tst_student.moc"
