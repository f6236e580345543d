// The window runtime: loading on touch, fields across unload, events raised by program writes,
// key presses, modal loops, End, message boxes and the nominal window size.
#include "core/shell/Fault.h"
#include "core/shell/ScopedValue.h"
#include "support/Student.h"
#include "support/TabChain.h"
#include "support/Typing.h"
#include "ui/Controls.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Form.h"
#include "ui/runtime/Runtime.h"
#include "ui/views/TreeView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

namespace {

// Drives real windows through the runtime and checks what their handlers recorded. Each form class
// is reached through a FormHandle: going through `->` loads the form, while object() hands back
// the same object without loading it. That object outlives an unload, so its counters and fields
// carry over from one test to the next, and init() resets the runtime and clears SampleForm's
// event records before each test. The tests then write properties, send keys or script modal
// windows, and compare the records with what should have been raised.
class SampleForm : public ui::Form {
public:
    // Members are built in declaration order, not in the order of this list. Frame1 must stay
    // declared before Option1 and Option2, which take its address as their parent.
    SampleForm()
        : ui::Form("frmSample", {.caption = QStringLiteral("Sample"),
                                 .clientWidth = 6000,
                                 .clientHeight = 3000,
                                 .border = ui::BorderStyle::FixedSingle}),
          Text1(this, {120, 120, 1200, 300}, {.maxLength = 4}),
          Label1(this, {120, 600, 0, 0}, {.autoSize = true}),
          Command1(this, {120, 1000, 1200, 400}, {.caption = QStringLiteral("&Close")}),
          List1(this, {2000, 120, 1500, 1200}),
          Combo1(this, {2000, 1500, 1500, 300}, {.style = ui::ComboBox::Style::DropDownList}),
          Frame1(this, {4000, 120, 1800, 1500}, {.caption = QStringLiteral("Kind")}),
          Option1(&Frame1, {120, 300, 1500, 300}, {.caption = QStringLiteral("One"), .value = true}),
          Option2(&Frame1, {120, 700, 1500, 300}, {.caption = QStringLiteral("Two")}),
          Bar1(this, {120, 2000, 3000, 200}) {
        Text1.Change = [this] { ++changes; };
        // The code is recorded before it is changed, so keys holds what was typed, not what the
        // box received: typing "a" records 'a' while the box gets 'A'.
        Text1.KeyPress = [this](int& KeyAscii) {
            keys.push_back(KeyAscii);
            if (KeyAscii == 'x')
                KeyAscii = 0; // swallowed
            else if (KeyAscii == 'a')
                KeyAscii = 'A'; // replaced
        };
        // Reads the width inside the event, so a label that raised Change before resizing itself
        // would leave the old width here.
        Label1.Change = [this] { labelWidthSeen = Label1.Width(); };
        // Unloads the form while its own button is still handling the click; several tests use
        // this as the way to close the window from code.
        Command1.Click = [this] { Unload(); };
        List1.Click = [this] { ++listClicks; };
        Combo1.Click = [this] { ++comboClicks; };
        Option1.Click = [this] { ++optionClicks; };
    }
    ui::TextBox Text1;
    ui::Label Label1;
    ui::CommandButton Command1;
    ui::ListBox List1;
    ui::ComboBox Combo1;
    ui::Frame Frame1;
    ui::OptionButton Option1;
    ui::OptionButton Option2;
    ui::ProgressBar Bar1;

    int loads = 0, unloads = 0, changes = 0, listClicks = 0, comboClicks = 0, optionClicks = 0;
    double labelWidthSeen = 0;
    std::vector<int> keys;
    // init() leaves this field alone; only the unload test writes and reads it.
    int keptAcrossUnload = 0;
    bool cancelUnload = false;
    bool refuseCloseBox = false;
    std::vector<ui::UnloadMode> unloadModes;

protected:
    void Form_Load() override { ++loads; }
    // Runs before Form_Unload and can stop the close there. The mode is stored before the
    // decision, so a refused close is recorded too.
    void Form_QueryUnload(int& Cancel, ui::UnloadMode mode) override {
        unloadModes.push_back(mode);
        if (refuseCloseBox && mode == ui::UnloadMode::CloseBox) Cancel = 1;
    }
    // Counts the call even when it then cancels, so unloads tells how often the handler ran, not
    // how often the form went away.
    void Form_Unload(int& Cancel) override {
        ++unloads;
        if (cancelUnload) Cancel = 1;
    }
};

// object() is called on the handle type, not on this variable, so the tests can reach the form
// without touching it through the handle.
ui::FormHandle<SampleForm> frmSample;

class OtherForm : public ui::Form {
public:
    OtherForm() : ui::Form("frmOther", {.caption = QStringLiteral("Other")}) {}
    // init() does not clear this, so a test that sets it must empty it again or later loads of
    // this form run it too.
    std::function<void()> onLoad;
    int activations = 0;

protected:
    void Form_Load() override {
        // Calling an empty std::function throws, and most loads of this form have no handler set.
        if (onLoad) onLoad();
    }
    void Form_Activate() override { ++activations; }
};
ui::FormHandle<OtherForm> frmOther;

// The keyboard round a window: a tree, a multi-line box, a button.
class KeysForm : public ui::Form {
public:
    // No tab indexes are given, so the Tab key follows the declaration order: Tree, Notes, Ok. The
    // multi-line box test depends on Notes being followed by Ok.
    KeysForm()
        : ui::Form("frmKeys", {.caption = QStringLiteral("Keys"), .clientWidth = 6000, .clientHeight = 4000}),
          Tree(this, {120, 120, 2400, 2000}), Notes(this, {2700, 120, 3000, 2000}, {.multiLine = true}),
          Ok(this, {120, 2400, 1200, 400}, {.caption = QStringLiteral("OK")}) {
        Tree.NodeClick = [this](ui::Node& node) { chosen.append(node.Key()); };
    }
    ui::TreeView Tree;
    ui::TextBox Notes;
    ui::CommandButton Ok;
    QStringList chosen;
};
ui::FormHandle<KeysForm> frmKeys;

// Enter and the focus: a box, a multi-line box, the default and cancel buttons and two more, the
// first of them disabled. `focusInLoad` names the control the load handler gives the focus.
class EnterForm : public ui::Form {
public:
    EnterForm()
        : ui::Form("frmEnter",
                   {.caption = QStringLiteral("Enter"), .clientWidth = 6000, .clientHeight = 4000}),
          Off(this, {120, 120, 1200, 400},
              {.caption = QStringLiteral("Off"), .enabled = false, .tabIndex = 0}),
          Box(this, {120, 600, 1200, 300}, {.tabIndex = 1}),
          Notes(this, {120, 1000, 3000, 900}, {.multiLine = true, .tabIndex = 2}),
          Ok(this, {120, 2400, 1200, 400},
             {.caption = QStringLiteral("OK"), .isDefault = true, .tabIndex = 3}),
          Other(this, {1500, 2400, 1200, 400}, {.caption = QStringLiteral("Other"), .tabIndex = 4}),
          Cancel(this, {2900, 2400, 1200, 400},
                 {.caption = QStringLiteral("Cancel"), .cancel = true, .tabIndex = 5}) {
        Ok.Click = [this] { pressed << QStringLiteral("OK"); };
        Other.Click = [this] { pressed << QStringLiteral("Other"); };
        Cancel.Click = [this] { pressed << QStringLiteral("Cancel"); };
    }
    ui::CommandButton Off;
    ui::TextBox Box;
    ui::TextBox Notes;
    ui::CommandButton Ok, Other, Cancel;
    QStringList pressed;
    ui::Control* focusInLoad = nullptr;

protected:
    void Form_Load() override {
        if (focusInLoad) focusInLoad->SetFocus();
    }
};
ui::FormHandle<EnterForm> frmEnter;

// Declared A, B, C, D, E; numbered C 0, A 1, E 2; B and D unnumbered; D starts hidden.
class TabOrderForm : public ui::Form {
public:
    // Numbered controls come first by number, then the unnumbered ones as declared: C (0), A (1),
    // E (2), B, and D last once it is shown.
    TabOrderForm()
        : ui::Form("frmTabOrder", {.caption = QStringLiteral("Order")}),
          A(this, {120, 120, 900, 300}, {.tabIndex = 1}), B(this, {120, 500, 900, 300}),
          C(this, {120, 900, 900, 300}, {.tabIndex = 0}), D(this, {120, 1300, 900, 300}, {.visible = false}),
          E(this, {120, 1700, 900, 300}, {.tabIndex = 2}) {}
    ui::CommandButton A, B, C, D, E;
};
ui::FormHandle<TabOrderForm> frmTabOrder;

} // namespace

class RuntimeTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test and each data row. The counters are cleared after
    // reset(), so anything the reset raises is not counted. The form is taken from object(),
    // because `frmSample->` would load it and the tests would start with loads at 1.
    void init() {
        ui::Runtime::instance().setTestMode(true);
        ui::Runtime::instance().reset();
        auto& form = ui::FormHandle<SampleForm>::object();
        form.loads = form.unloads = form.changes = form.listClicks = form.comboClicks = form.optionClicks = 0;
        form.keys.clear();
        form.cancelUnload = false;
        form.refuseCloseBox = false;
        form.unloadModes.clear();
    }
    void cleanup() { ui::Runtime::instance().reset(); }

    void touchLoadsAndFieldsSurviveUnload() {
        auto& object = ui::FormHandle<SampleForm>::object();
        // Must come before the first use of `frmSample->`, which would load the form.
        QVERIFY(!object.isLoaded());
        frmSample->keptAcrossUnload = 42; // the touch loads it
        QVERIFY(object.isLoaded());
        QCOMPARE(object.loads, 1);
        QCOMPARE(ui::Runtime::instance().loadedForms().size(), size_t(1));
        frmSample->Text1.setText(QStringLiteral("12"));
        frmSample->Unload();
        QVERIFY(!object.isLoaded());
        QCOMPARE(object.unloads, 1);
        QCOMPARE(object.keptAcrossUnload, 42);
        // The next load starts again from the design values.
        QCOMPARE(frmSample->Text1.Text(), QString());
        // Reading Text1 through the handle touched the unloaded form and so loaded it a second
        // time.
        QCOMPARE(object.loads, 2);
    }

    void unloadCanBeCancelled() {
        frmSample->cancelUnload = true;
        frmSample->Unload();
        // Asks object(), not the handle: `frmSample->` would load the form again first, and the
        // check would pass even if the unload had gone through.
        QVERIFY(ui::FormHandle<SampleForm>::object().isLoaded());
    }

    void unloadHearsWhyTheWindowCloses_data() {
        // Selects how the window is closed in the test below; the mode column is what
        // Form_QueryUnload should be told for it.
        QTest::addColumn<int>("way");
        QTest::addColumn<ui::UnloadMode>("mode");
        QTest::newRow("close box") << 0 << ui::UnloadMode::CloseBox;
        QTest::newRow("handler") << 1 << ui::UnloadMode::Code;
        QTest::newRow("program end") << 2 << ui::UnloadMode::ProgramEnd;
    }
    void unloadHearsWhyTheWindowCloses() {
        QFETCH(int, way);
        QFETCH(ui::UnloadMode, mode);
        auto& form = ui::FormHandle<SampleForm>::object();
        frmSample->Show();
        // Closing the Qt window stands for the close box. Command1 calls Unload() with no
        // argument, which must arrive as Code, and the last way passes its mode explicitly.
        if (way == 0)
            frmSample->window()->close();
        else if (way == 1)
            frmSample->Command1.press();
        else
            frmSample->Unload(ui::UnloadMode::ProgramEnd);
        QVERIFY(!form.isLoaded());
        // Comparing with a one-element list also proves that the query ran once for the close, not
        // once per layer that handled it.
        QCOMPARE(form.unloadModes, std::vector<ui::UnloadMode>{mode});
        QCOMPARE(form.unloads, 1);
    }

    void queryUnloadCanRefuseTheCloseBoxAlone() {
        auto& form = ui::FormHandle<SampleForm>::object();
        frmSample->refuseCloseBox = true;
        frmSample->Show();
        frmSample->window()->close();
        QVERIFY(form.isLoaded());
        QCOMPARE(form.unloads, 0); // refused before the unload handler
        // refuseCloseBox is still set, but this unload arrives as Code and not as CloseBox, so the
        // handler lets it through.
        frmSample->Unload();
        QVERIFY(!form.isLoaded());
    }

    void tabFollowsTheTabIndexThenTheDeclarationOrder() {
        auto& f = ui::FormHandle<TabOrderForm>::object();
        frmTabOrder->Show();
        using Chain = std::vector<const ui::Control*>;
        // checkTabChain() answers with an empty string when the chain matches. D is hidden and so
        // is left out.
        QCOMPARE(testing::checkTabChain(f, Chain{&f.C, &f.A, &f.E, &f.B}), QString());
        // Shown, disabled, moved out of the window: the chain follows at once.
        f.D.setVisible(true);
        f.A.setEnabled(false);
        // E is 900 twips wide, so at -2000 its right edge is at -1100 and none of it is inside the
        // window.
        f.E.setLeft(-2000);
        QCOMPARE(testing::checkTabChain(f, Chain{&f.C, &f.B, &f.D}), QString());
        // The next load starts again from the design.
        frmTabOrder->Unload();
        frmTabOrder->Show();
        // The unload undid all three writes: A is enabled, E is back in place and D is hidden
        // again.
        QCOMPARE(testing::checkTabChain(f, Chain{&f.C, &f.A, &f.E, &f.B}), QString());
    }

    void enterOnTheSelectedNodeClicksIt() {
        auto& form = ui::FormHandle<KeysForm>::object();
        // init() clears only SampleForm's records, so this list may still hold keys from an
        // earlier test.
        form.chosen.clear();
        frmKeys->Show();
        ui::Node& top = form.Tree.Add(nullptr, ui::tvwLast, QStringLiteral("top"), QStringLiteral("Top"));
        ui::Node& leaf = form.Tree.Add(&top, ui::tvwChild, QStringLiteral("leaf"), QStringLiteral("Leaf"));
        QTreeWidget* tree = form.Tree.treeWidget();
        tree->setFocus();
        // Making the node current must not count as a click: the final list has two entries, one
        // for each key press below.
        tree->setCurrentItem(form.Tree.itemOf(leaf));
        QTest::keyClick(tree, Qt::Key_Return);
        // Key_Enter is the keypad's key and Key_Return the main one; Qt reports them separately,
        // so both are tried.
        QTest::keyClick(tree, Qt::Key_Enter);
        QCOMPARE(form.chosen, (QStringList{QStringLiteral("leaf"), QStringLiteral("leaf")}));
    }

    void enterPressesTheFocusedButtonElseTheDefaultOne() {
        auto& f = ui::FormHandle<EnterForm>::object();
        f.focusInLoad = nullptr;
        f.pressed.clear();
        frmEnter->Show();
        testing::Student student;
        // On a button, Enter (either key) presses that button, as Space does.
        student.enter(f.Other);
        student.key(f.Other, Qt::Key_Enter, Qt::KeypadModifier);
        student.key(f.Other, Qt::Key_Space);
        student.enter(f.Cancel);
        student.enter(f.Ok);
        QCOMPARE(f.pressed, (QStringList{"Other", "Other", "Other", "Cancel", "OK"}));
        // In a box the default button answers; a multi-line box takes Enter as a line break.
        f.pressed.clear();
        student.enter(f.Box);
        student.keys(f.Notes, QStringLiteral("a"));
        student.enter(f.Notes);
        QCOMPARE(f.Notes.Text(), QStringLiteral("a\r\n"));
        QCOMPARE(f.pressed, QStringList{"OK"});
        // Escape belongs to the cancel button wherever the focus is.
        student.escape(f);
        student.key(f.Other, Qt::Key_Escape);
        QCOMPARE(f.pressed, (QStringList{"OK", "Cancel", "Cancel"}));
        frmEnter->Unload();
    }

    void aWindowShowsWithTheFocusOnItsFirstControl() {
        auto& f = ui::FormHandle<EnterForm>::object();
        testing::Student student;
        // The first of the Tab chain that can take it: the disabled button is passed over.
        f.focusInLoad = nullptr;
        frmEnter->Show();
        QCOMPARE(testing::Student::focused(f), &f.Box);
        student.key(f, Qt::Key_7);
        QCOMPARE(f.Box.Text(), QStringLiteral("7"));
        // Hidden and shown again, it is where the student left it.
        student.key(f.Other, Qt::Key_Tab);
        frmEnter->Hide();
        frmEnter->Show();
        QCOMPARE(testing::Student::focused(f), &f.Cancel);
        frmEnter->Unload();
        // The load handler's choice stands, also in a modal window.
        f.focusInLoad = &f.Other;
        ui::Control* focused = nullptr;
        student.onModal(QStringLiteral("frmEnter"), [&](ui::Form& form) {
            focused = testing::Student::focused(form);
            form.Unload();
        });
        frmEnter->Show(ui::vbModal);
        QCOMPARE(focused, &f.Other);
        f.focusInLoad = nullptr;
    }

    void aModalWindowBelongsToTheWindowThatOpenedIt() {
        testing::Student student;
        frmOther->Show();
        QWidget* other = frmOther->window();
        QApplication::setActiveWindow(other);
        auto transientParent = [](ui::Form& form) {
            return form.window()->windowHandle()->transientParent();
        };
        QWindow* sampleOwner = nullptr;
        bool enterOwnedBySample = false;
        student.onModal(QStringLiteral("frmSample"), [&](ui::Form& sample) {
            sampleOwner = transientParent(sample);
            // As designed: a fixed size, no minimize or maximize button.
            QWidget* w = sample.window();
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // A modal window opened from it belongs to it.
            student.onModal(QStringLiteral("frmEnter"), [&](ui::Form& enter) {
                enterOwnedBySample = transientParent(enter) == sample.window()->windowHandle();
                enter.Unload();
            });
            frmEnter->Show(ui::vbModal);
            sample.Unload();
        });
        frmSample->Show(ui::vbModal);
        QCOMPARE(sampleOwner, other->windowHandle());
        QVERIFY(enterOwnedBySample);
        // Shown modeless again, a window belongs to none.
        frmSample->Show();
        QCOMPARE(transientParent(*frmSample), nullptr);
        QCOMPARE(frmSample->window()->windowType(), Qt::Window);
    }

    void tabLeavesAMultiLineBoxAndCtrlTabTypesATab() {
        auto& form = ui::FormHandle<KeysForm>::object();
        frmKeys->Show();
        QWidget* notes = form.Notes.widget();
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("ab"));
        // Ctrl+Tab puts the tab character into the text; the plain Tab after it must only move the
        // focus. The text therefore ends as "ab" and a single tab.
        QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(notes, Qt::Key_Tab);
        QCOMPARE(form.Notes.Text(), QStringLiteral("ab\t"));
        // Asks the window for its focus widget, not the application, so the check does not need
        // the window to be active.
        QCOMPARE(form.window()->focusWidget(), form.Ok.widget());
        QTest::keyClick(form.Ok.widget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(form.window()->focusWidget(), notes);
        QCOMPARE(form.Notes.Text(), QStringLiteral("ab\t"));
    }

    void everyProgramWriteRaisesChange() {
        frmSample->Text1.setText(QStringLiteral(" 1"));
        // Writes the value that is already there. It must raise Change as well, which brings the
        // count to 2.
        frmSample->Text1.setText(QStringLiteral(" 1"));
        QCOMPARE(frmSample->changes, 2);
        // Max length limits typing only: a program write keeps all five characters.
        frmSample->Text1.setText(QStringLiteral(" 2401"));
        QCOMPARE(frmSample->Text1.Text(), QStringLiteral(" 2401"));
    }

    void labelChangeSeesTheAutoSizedWidth() {
        frmSample->Label1.setCaption(QStringLiteral("A rather long status line"));
        // The design width is 0, so a width above 1000 twips shows that the label grew before
        // Change was raised. The next check shows that it was already at its final size.
        QVERIFY(frmSample->labelWidthSeen > 1000);
        QCOMPARE(frmSample->labelWidthSeen, frmSample->Label1.Width());
    }

    void keyPressByReference() {
        frmSample->Show();
        QLineEdit* edit = qobject_cast<QLineEdit*>(frmSample->Text1.widget());
        // The handler turns x into 0, which drops it, and a into A, so four key presses leave
        // three characters: "1A2".
        QTest::keyClicks(edit, QStringLiteral("1xa2"));
        QCOMPARE(frmSample->Text1.Text(), QStringLiteral("1A2"));
        QCOMPARE(frmSample->keys, (std::vector<int>{'1', 'x', 'a', '2'}));
        // A fifth typed character is refused by the max length; the handler still saw it.
        QTest::keyClicks(edit, QStringLiteral("34"));
        // Three characters were in the box: 3 fits as the fourth and 4 would be the fifth, so only
        // 3 is added.
        QCOMPARE(frmSample->Text1.Text(), QStringLiteral("1A23"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Keys that type no character reach the handler as control codes: Backspace as 8, Return
        // as 13 and Ctrl+C as 3.
        QCOMPARE(frmSample->keys.back(), 8);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(frmSample->keys.back(), 13);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(frmSample->keys.back(), 3);
        // Characters outside the code page reach the handler as "?".
        QTest::keyClick(edit, Qt::Key_Backspace);
        testing::typeText(edit, QString(QChar(0x263A)));
        // The handler and the box agree: what is inserted is the "?" the handler was given, not
        // the character that was typed.
        QCOMPARE(frmSample->keys.back(), int('?'));
        QCOMPARE(frmSample->Text1.Text().right(1), QStringLiteral("?"));
        // Locked boxes still hear the keys.
        frmSample->Text1.setLocked(true);
        QTest::keyClick(edit, Qt::Key_Return);
        // The last recorded key before this was "?", so a 13 here can only come from the press
        // made while the box was locked.
        QCOMPARE(frmSample->keys.back(), 13);
    }

    // Filling and clearing a list must stay silent; only a written index raises Click in this
    // test.
    void listAndComboRaiseClickOnlyForChoicesAndWrites() {
        auto& list = frmSample->List1;
        list.AddItem(QStringLiteral("a"));
        list.AddItem(QStringLiteral("b"));
        list.Clear();
        list.AddItem(QStringLiteral("c"));
        QCOMPARE(frmSample->listClicks, 0);
        QCOMPARE(list.ListIndex(), -1);
        list.setListIndex(0);
        QCOMPARE(frmSample->listClicks, 1);
        auto& combo = frmSample->Combo1;
        combo.AddItem(QStringLiteral("Sine"));
        combo.AddItem(QStringLiteral("Cosine"));
        // A plain QComboBox selects the first item added to an empty one. Here nothing may be
        // selected, and no Click raised, until the program chooses.
        QCOMPARE(combo.ListIndex(), -1);
        QCOMPARE(frmSample->comboClicks, 0);
        combo.setListIndex(1);
        QCOMPARE(frmSample->comboClicks, 1);
        QCOMPARE(combo.Text(), QStringLiteral("Cosine"));
    }

    void optionClickedAgainRaisesClick() {
        frmSample->Show();
        auto* radio = qobject_cast<QRadioButton*>(frmSample->Option1.widget());
        // Option1 is on by design, so neither click changes its state. A Click tied to a change of
        // state would leave the count at 0 instead of 2.
        radio->click();
        radio->click();
        QCOMPARE(frmSample->optionClicks, 2);
        frmSample->Option2.setValue(true);
        // The two options share Frame1 as their parent, and setting one clears the other.
        QVERIFY(!frmSample->Option1.Value());
    }

    void progressBarKeepsItsValueBelowTheMaximum() {
        auto& bar = frmSample->Bar1;
        bar.setMax(540);
        bar.setValue(540);
        bar.setMax(12);
        // Lowering the maximum to 12 does not pull the value down: it stays at 540 until the next
        // write.
        QCOMPARE(bar.Value(), 540.0f);
        bar.setValue(0);
        for (int i = 0; i < 12; ++i)
            bar.setValue(bar.Value() + 1);
        // Twelve steps of 1 from 0 must reach the new maximum exactly, with no step lost to the
        // earlier 540.
        QCOMPARE(bar.Value(), 12.0f);
    }

    void unloadFromItsOwnClickHandler() {
        frmSample->Show();
        frmSample->Command1.press();
        QVERIFY(!ui::FormHandle<SampleForm>::object().isLoaded());
        // Carries out pending deleteLater() calls now, so a widget left for later deletion by the
        // unload is destroyed inside this test and not in a later one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ui::Runtime::instance().exitRequested()); // it was the last window
    }

    void modalShowBlocksUntilClosed() {
        testing::Student modal;
        bool afterShow = false;
        modal.onModal(QStringLiteral("frmSample"), [&](ui::Form& form) {
            QVERIFY(!afterShow);
            static_cast<SampleForm&>(form).Command1.press();
        });
        frmSample->Show(ui::vbModal);
        afterShow = true;
        QVERIFY2(modal.done(), qPrintable(modal.failures().join('\n')));
        QVERIFY(!ui::FormHandle<SampleForm>::object().isLoaded());
    }

    void endUnwindsAndRunsNoUnloadHandler() {
        frmSample->Show();
        frmOther->Show();
        bool ranAfterEnd = false;
        // dispatch() runs the lambda as the runtime runs a handler. End() leaves the lambda at
        // once, and dispatch() itself returns normally, so the checks below are reached.
        ui::Runtime::instance().dispatch(
            [&] {
                ui::End();
                ranAfterEnd = true;
            },
            "test");
        QVERIFY(!ranAfterEnd);
        QVERIFY(ui::Runtime::instance().ended());
        // Both forms are gone, yet the unload handler was not called: End drops the windows
        // without asking them.
        QCOMPARE(ui::FormHandle<SampleForm>::object().unloads, 0);
        QVERIFY(ui::Runtime::instance().loadedForms().empty());
    }

    void endInsideAModalWindowLeavesTheCallerToo() {
        testing::Student modal;
        bool afterShow = false;
        modal.onModal(QStringLiteral("frmOther"),
                      [](ui::Form&) { ui::Runtime::instance().dispatch([] { ui::End(); }, "test"); });
        ui::Runtime::instance().dispatch(
            [&] {
                frmOther->Show(ui::vbModal);
                afterShow = true;
            },
            "test");
        QVERIFY(!afterShow);
        QVERIFY(ui::Runtime::instance().ended());
    }

    void faultInAHandlerIsReportedAndTheProgramGoesOn() {
        // Faults are compared with a count taken beforehand, so the test does not rely on the
        // counter starting at zero.
        const int before = ui::Runtime::instance().faultCount();
        frmSample->Text1.Change = [] { throw std::runtime_error("boom"); };
        frmSample->Text1.setText(QStringLiteral("x"));
        QCOMPARE(ui::Runtime::instance().faultCount(), before + 1);
        // The handler stays on the form object after the test, so the throwing one is replaced to
        // keep later writes to Text1 from faulting.
        frmSample->Text1.Change = [] {};
    }

    void trappedFaultsComeBackAndEndGoesThrough() {
        const int netFaults = ui::Runtime::instance().faultCount();
        bool busy = false;
        // Gives back the fault's text, or an empty optional if the handler ran to its end. A
        // request to end the program is not a fault and passes through to the caller.
        const auto fault = ui::trapFaults([&] {
            const kestrova::ScopedValue guard(busy, true);
            throw kestrova::Fault(kestrova::Fault::Kind::Overflow, "Overflow");
        });
        QCOMPARE(fault, std::optional<QString>(QStringLiteral("Overflow")));
        QVERIFY(!busy); // the guard lets go however the handler ends
        QVERIFY(!ui::trapFaults([] {}));
        QVERIFY_THROWS_EXCEPTION(ui::EndRequested, ui::trapFaults([] { throw ui::EndRequested{}; }));
        QCOMPARE(ui::Runtime::instance().faultCount(), netFaults); // trapped by the handler, not the net
    }

    void trappedFaultsKeepTheirNumbers_data() {
        QTest::addColumn<int>("kind"); // -1: a fault that is none of the program's kinds
        QTest::addColumn<int>("number");
        QTest::newRow("overflow") << int(kestrova::Fault::Kind::Overflow) << 6;
        QTest::newRow("subscript") << int(kestrova::Fault::Kind::Subscript) << 9;
        QTest::newRow("division by zero") << int(kestrova::Fault::Kind::DivisionByZero) << 11;
        QTest::newRow("type mismatch") << int(kestrova::Fault::Kind::TypeMismatch) << 13;
        // A fault that is not a kestrova::Fault still gets a number, 5, and keeps its own text.
        QTest::newRow("other") << -1 << 5;
    }
    void trappedFaultsKeepTheirNumbers() {
        QFETCH(int, kind);
        QFETCH(int, number);
        const auto fault = ui::trapNumberedFaults([&] {
            if (kind < 0) throw std::runtime_error("boom");
            // The four kinds carry the same text, so the number can only have come from the kind.
            throw kestrova::Fault(kestrova::Fault::Kind(kind), "what");
        });
        QVERIFY(fault);
        QCOMPARE(fault->number, number);
        QCOMPARE(fault->text, kind < 0 ? QStringLiteral("boom") : QStringLiteral("what"));
        QVERIFY(!ui::trapNumberedFaults([] {}));
        QVERIFY_THROWS_EXCEPTION(ui::EndRequested, ui::trapNumberedFaults([] { throw ui::EndRequested{}; }));
    }

    void faultInALoadHandlerReachesTheToucher() {
        ui::FormHandle<OtherForm>::object().onLoad = [] { throw std::runtime_error("cannot load"); };
        // Unlike a fault in an event handler, one raised while loading is not absorbed: it comes
        // out of the call that touched the form.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, frmOther->Show());
        // Without this, activateComesFromOurWindowsOnly() would throw when it shows the same form.
        ui::FormHandle<OtherForm>::object().onLoad = {};
    }

    void messageBoxesFollowTheScript() {
        testing::Student boxes;
        boxes.expectBox(QStringLiteral("Continue?"), 20, ui::App::Title(), ui::vbNo);
        QCOMPARE(ui::MsgBox(QStringLiteral("Continue?"), ui::vbYesNo + ui::vbCritical), int(ui::vbNo));
        QVERIFY2(boxes.done(), qPrintable(boxes.failures().join('\n')));
    }

    void nominalOuterSize() {
        // 12 twips a pixel at 120 dpi; 3 pixels of frame a side and a caption bar.
        QCOMPARE(ui::Screen::TwipsPerPixelX(), 12.0);
        QCOMPARE(ui::Screen::Width(), 12288.0);
        QCOMPARE(frmSample->Width(), 6000.0 + 72);
        // Frame: 2 sides x 3 pixels x 12 twips = 72. The caption bar adds 300 twips, which is 25
        // pixels.
        QCOMPARE(frmSample->Height(), 3000.0 + 72 + 300);
        frmSample->setHeight(4000);
        // setHeight() takes the outer height, so nothing is added to it. 4000 twips is not a whole
        // number of pixels (333.3), yet it reads back unrounded.
        QCOMPARE(frmSample->Height(), 4000.0);
    }

    void activateComesFromOurWindowsOnly() {
        auto& other = ui::FormHandle<OtherForm>::object();
        other.activations = 0;
        frmOther->Show();
        QTRY_COMPARE(other.activations, 1);
        // A message box closing hands the activation back: not a new activation.
        testing::Student boxes;
        boxes.expectBox(QStringLiteral("Saved"), 0, ui::App::Title(), ui::vbOK);
        ui::MsgBox(QStringLiteral("Saved"));
        frmOther->ZOrder();
        QTest::qWait(20);
        QCOMPARE(other.activations, 1);
        // Coming back from another of our windows is.
        frmSample->Show();
        QTRY_VERIFY(frmSample->window()->isActiveWindow());
        frmOther->ZOrder();
        QTRY_COMPARE(other.activations, 2);
    }

    void geometryReadsBackAsWritten() {
        frmSample->Label1.setLeft(-4);
        // -4 twips is a third of a pixel, so the value cannot have been read back from the
        // widget's pixel position.
        QCOMPARE(frmSample->Label1.Left(), -4.0);
        frmSample->Label1.setLeft(-5004);
        QCOMPARE(frmSample->Label1.Left(), -5004.0);
    }
};

// Creates the QApplication and runs the test slots in the order they are declared.
QTEST_MAIN(RuntimeTest)
#include "tst_runtime.moc"
