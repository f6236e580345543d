#pragma once
// The student driver: one way for every window test to use a window as a student does and to read
// back what it shows.
//
//   testing::Student student;                    // for the whole test function
//   student.expectBox(text, style, title, ui::vbYes);   // boxes in the order they must come
//   student.answerBoxes({.title = "Changes not saved"}, ui::vbNo);  // any number, any time
//   student.onModal("frmQuad", [&](ui::Form&) { ...; student.click(f.Command[2]); });
//   student.openFromTree("quad");                // as the menu tree does; returns when it closes
//   student.typeOver(f.Text1, "12");             // keys go through the box's key filter
//   student.enter(f.Text1);
//   QCOMPARE(student.shown(f.Label1), "...");
//
// What it does, it does through the paths a person uses: mouse clicks on buttons, options, check
// boxes, labels, list rows, calendar dates and grid cells; key presses into the focused widget (so
// KeyPress filters, locked boxes, the default and cancel buttons behave for real); a paste through
// the clipboard, which no key filter sees; the close box as a real close event. Tree nodes, toolbar
// buttons and combo choices raise the signal the widget raises for a student.
//
// While it lives, it answers every message box and drives every modal window; a box or a modal
// window nobody expected fails the test (the box gets its first button, the window is closed). At
// the end of its scope it fails the test with whatever is still wrong (an expected box or window
// that never came); `done()` and `failures()` say so earlier, and a Student made with
// `Verdict::ByOwner` leaves the verdict to them. Acting on a control that is hidden or
// not loaded fails the test too: a student cannot reach it. A disabled control takes the click and
// does nothing, as for the student.
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/runtime/Runtime.h"

#include <QDate>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace ui {
class Calendar;
class Grid;
class Node;
class TabControl;
class Toolbar;
class TreeView;
} // namespace ui

namespace testing {

// Which boxes a standing answer takes; empty fields match anything.
struct BoxMatch {
    QString title;
    QString textStart; // the box's text begins so
    int style = -1;
};

// A message box as it was shown.
struct ShownBox {
    QString text;
    int style = 0;
    QString title;
    int answer = 0;
};

class Student : private ui::MessageBoxPresenter {
public:
    // Who judges at the end of the Student's scope: the Student itself, failing the test with
    // whatever is still wrong, or its owner, through done() and failures() (a driver that reports
    // on its own terms, also outside a test).
    enum class Verdict { AtScopeEnd, ByOwner };
    explicit Student(Verdict verdict = Verdict::AtScopeEnd);
    ~Student() override;
    Student(const Student&) = delete;
    Student& operator=(const Student&) = delete;

    // ---- message boxes ----
    // Answers beside the buttons' own: the box's first button (OK, or Yes); or the box handed on to
    // what answered boxes before this Student (outside any other Student: a real message box).
    static constexpr int FirstButton = -1;
    static constexpr int RealBox = -2;
    // The next box must be exactly this one; it gets `answer`.
    Student& expectBox(const QString& text, int style, const QString& title, int answer);
    // Every box that matches gets `answer`, whenever it comes and however often (boxes expected in
    // order come first). The newest rule that matches answers, so a later rule overrides an earlier.
    Student& answerBoxes(const BoxMatch& match, int answer);
    // Every box shown so far, in order.
    const std::vector<ShownBox>& boxes() const { return boxes_; }
    // The boxes shown so far with that title.
    std::vector<ShownBox> boxesTitled(const QString& title) const;

    // ---- modal windows ----
    using ModalAction = std::function<void(ui::Form&)>;
    // The next modal window must be `name`; `action` runs inside its modal loop, once it is shown.
    // A window the action leaves open is closed and reported.
    Student& onModal(const QString& name, ModalAction action);
    // Modal windows shown so far, by name.
    const QStringList& modalsSeen() const { return modalsSeen_; }

    // ---- opening windows as the main window does ----
    // The tool window behind a menu-tree key, modally ("quad", "ress", "personaldiary", ...);
    // returns when it closes. False when no window has that key.
    bool openFromTree(const QString& key);
    // A table window from the toolbar ("trig", "log"): modeless, or to the front when visible.
    bool openFromToolbar(const QString& key);

    // ---- the mouse ----
    void click(ui::CommandButton& button);
    void click(ui::CheckBox& box);
    void click(ui::OptionButton& option);
    // Any other control (a label, a picture, a shape), at its centre.
    void click(ui::Control& control);
    void doubleClick(ui::Control& control);
    // A row of a list box.
    void clickRow(ui::ListBox& list, int row);
    // A date of a calendar, on the month page it belongs to.
    void clickDate(ui::Calendar& calendar, const QDate& date);
    // A cell of a grid, counted as the grid counts (the fixed row and column are 0).
    void clickCell(ui::Grid& grid, int row, int col);
    // A tab of a tab control, on its strip.
    void clickTab(ui::TabControl& tabs, int index);
    // The student chooses an item of a combo box from its list.
    void choose(ui::ComboBox& combo, int index);
    // A node of a tree, as the tree reports a click; the node is made current.
    void clickNode(ui::TreeView& tree, ui::Node& node);
    // The node reached from the top through these keys ({"Main", "maths", "quad"}).
    void clickNode(ui::TreeView& tree, const QStringList& keyPath);
    // A toolbar button; nothing when it is hidden or disabled.
    void pressButton(ui::Toolbar& toolbar, const QString& key);
    // The window's close box.
    void closeBox(ui::Form& form);

    // ---- the keyboard ----
    // Puts the focus in the box as a click into it does (its Click and GotFocus run), unless it
    // has the focus already; the window is made the active one first.
    void focus(ui::TextBox& box);
    // Keys typed where the caret stands, each through the box's key filter.
    void keys(ui::TextBox& box, const QString& text);
    // Selects the whole text (End, Shift+Home: keys that type nothing) and types over it, so the
    // first key the filter lets through replaces the text.
    void typeOver(ui::TextBox& box, const QString& text);
    // Selects the whole text and deletes it with Backspace.
    void clear(ui::TextBox& box);
    // Clears the box, then types `text`.
    void retype(ui::TextBox& box, const QString& text);
    // Pastes `text` over the whole text, as the context menu does: no key filter sees it.
    void paste(ui::TextBox& box, const QString& text);
    // One key into a control (which gets the focus first) or into the focus widget of a window.
    void key(ui::Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void key(ui::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void enter(ui::Control& control) { key(control, Qt::Key_Return); }
    void enter(ui::Form& form) { key(form, Qt::Key_Return); }
    void escape(ui::Form& form) { key(form, Qt::Key_Escape); }
    void tab(ui::Form& form) { key(form, Qt::Key_Tab); }
    void backTab(ui::Form& form) { key(form, Qt::Key_Backtab, Qt::ShiftModifier); }

    // ---- reading what it shows ----
    // A box's text, a combo box's text, a list's selected item, or the caption of a label, button,
    // check box, option or frame; a window's caption.
    static QString shown(const ui::Control& control);
    static QString shown(const ui::Form& form) { return form.Caption(); }
    // Visible on the screen: loaded, the window shown, the control and its containers visible.
    static bool visible(const ui::Control& control);
    // Takes clicks and keys: visible and enabled, with its containers.
    static bool usable(const ui::Control& control);
    // The control that has the keyboard focus in the window, or nullptr.
    static ui::Control* focused(ui::Form& form);

    // ---- the verdict ----
    // Every expected box and modal window came, and nothing unexpected did.
    bool done() const { return failures().isEmpty(); }
    QStringList failures() const;
    QString report() const { return failures().join(QLatin1Char('\n')); }

private:
    int present(const QString& text, int style, const QString& title) override;
    void runModal(ui::Form& form);
    // False (and the test fails) when the student cannot reach the control.
    bool reachable(const ui::Control& control, const char* action);
    void activate(QWidget* widget);
    void selectAll(ui::TextBox& box);

    struct ExpectedBox {
        QString text;
        int style;
        QString title;
        int answer;
    };
    std::deque<ExpectedBox> expectedBoxes_;
    std::vector<std::pair<BoxMatch, int>> standing_;
    std::vector<ShownBox> boxes_;
    std::deque<std::pair<QString, ModalAction>> expectedModals_;
    QStringList modalsSeen_;
    QStringList failures_;
    Verdict verdict_;
    ui::MessageBoxPresenter* previousPresenter_;
    ui::Runtime::ModalHook previousHook_;
    int faultsAtStart_;
};

} // namespace testing
