#include "support/Student.h"

#include "app/ToolWindowEntries.h"
#include "support/Typing.h"
#include "ui/controls/Calendar.h"
#include "ui/controls/TabControl.h"
#include "ui/controls/Toolbar.h"
#include "ui/views/Grid.h"
#include "ui/views/TreeView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <exception>

namespace testing {
namespace {

// The answer for a box that neither the script nor a standing rule covers. Only the low three bits
// choose the button set, so 36 is treated as 4.
int firstButton(int style) {
    switch (style & 7) {
    case ui::vbYesNo:
    case ui::vbYesNoCancel:
        return ui::vbYes;
    default:
        return ui::vbOK;
    }
}

QString describe(const QString& text, int style, const QString& title) {
    return QStringLiteral("[%1] %2: %3").arg(style).arg(title, text);
}

bool matches(const BoxMatch& match, const QString& text, int style, const QString& title) {
    // An empty title, an empty text start or a negative style places no condition. A rule with
    // only a title set therefore takes that title's boxes whatever they say, and an empty title
    // cannot single out untitled boxes.
    return (match.title.isEmpty() || match.title == title) &&
           (match.textStart.isEmpty() || text.startsWith(match.textStart)) &&
           (match.style < 0 || match.style == style);
}

// A control named for a failure message: its kind and what it shows.
QString nameOf(const ui::Control& control) {
    // The text is cut to 40 characters below, so a full text box does not flood the message.
    const QString shown = Student::shown(control);
    return QString::fromLatin1(typeid(control).name()) +
           (shown.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(shown.left(40)));
}

void fail(const QString& message) {
    // Records the failure but does not leave the calling method, so callers return by themselves
    // afterwards.
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

} // namespace

Student::Student(Verdict verdict)
    : verdict_(verdict), previousPresenter_(ui::Runtime::instance().presenter()),
      previousHook_(ui::Runtime::instance().modalHook()),
      faultsAtStart_(ui::Runtime::instance().faultCount()) {
    ui::Runtime::instance().setPresenter(this);
    ui::Runtime::instance().setModalHook([this](ui::Form& form) { runModal(form); });
}

Student::~Student() {
    ui::Runtime::instance().setPresenter(previousPresenter_);
    ui::Runtime::instance().setModalHook(previousHook_);
    if (verdict_ == Verdict::AtScopeEnd && !done() && !QTest::currentTestFailed()) fail(report());
}

// ---- message boxes ----

Student& Student::expectBox(const QString& text, int style, const QString& title, int answer) {
    expectedBoxes_.push_back({text, style, title, answer});
    return *this;
}

Student& Student::answerBoxes(const BoxMatch& match, int answer) {
    // Rules are searched from the newest back, so a later rule overrides an earlier one that fits
    // the same box. They are not used up.
    standing_.emplace_back(match, answer);
    return *this;
}

std::vector<ShownBox> Student::boxesTitled(const QString& title) const {
    std::vector<ShownBox> found;
    for (const ShownBox& box : boxes_)
        if (box.title == title) found.push_back(box);
    return found;
}

int Student::present(const QString& text, int style, const QString& title) {
    int answer = firstButton(style);
    if (!expectedBoxes_.empty() && expectedBoxes_.front().text == text &&
        expectedBoxes_.front().style == style && expectedBoxes_.front().title == title) {
        answer = expectedBoxes_.front().answer;
        expectedBoxes_.pop_front();
    } else if (auto rule = std::find_if(standing_.rbegin(), standing_.rend(),
                                        [&](const auto& r) { return matches(r.first, text, style, title); });
               rule != standing_.rend()) {
        answer = rule->second;
    } else if (!expectedBoxes_.empty()) {
        const ExpectedBox& box = expectedBoxes_.front();
        failures_.append(QStringLiteral("expected box ") + describe(box.text, box.style, box.title) +
                         QStringLiteral(" but got ") + describe(text, style, title));
        answer = box.answer;
        expectedBoxes_.pop_front();
    } else {
        failures_.append(QStringLiteral("unexpected box ") + describe(text, style, title));
    }
    if (answer == FirstButton) answer = firstButton(style);
    if (answer == RealBox) answer = previousPresenter_->present(text, style, title);
    boxes_.push_back({text, style, title, answer});
    return answer;
}

// ---- modal windows ----

Student& Student::onModal(const QString& name, ModalAction action) {
    expectedModals_.emplace_back(name, std::move(action));
    return *this;
}

void Student::runModal(ui::Form& form) {
    modalsSeen_.append(form.Name());
    // Remembered to tell this load of the form from a later one that the action may bring about.
    const int generation = form.loadGeneration();
    if (expectedModals_.empty() || expectedModals_.front().first != form.Name()) {
        // Unlike a mismatched box, this leaves the expectation queued. The window is normally
        // still visible afterwards, so it is reported a second time below as left open.
        failures_.append(QStringLiteral("unexpected modal window ") + form.Name());
    } else {
        // Moved out and removed before it runs, since the action may open a further modal window
        // and come back into this method.
        ModalAction action = std::move(expectedModals_.front().second);
        expectedModals_.pop_front();
        action(form);
    }
    if (form.isLoaded() && form.loadGeneration() == generation && form.Visible()) {
        failures_.append(QStringLiteral("modal window left open: ") + form.Name());
        // Closes what the action left open, so that the test goes on with a failure instead of
        // waiting in the modal loop.
        form.Hide();
    }
}

// ---- opening windows ----

namespace {
// Runs what a tree or toolbar handler runs; an End inside is the program ending, not a failure.
bool asTheMainWindowDoes(const QString& key, ToolWindowOpening from) {
    registerToolWindows();
    try {
        return openToolWindow(key, from);
    } catch (const ui::EndRequested&) {
        return true;
    } catch (const std::exception& e) {
        fail(QStringLiteral("opening \"%1\" failed: %2").arg(key, QString::fromLocal8Bit(e.what())));
        return true;
    }
}
} // namespace

bool Student::openFromTree(const QString& key) {
    return asTheMainWindowDoes(key, ToolWindowOpening::ModalFromTree);
}

bool Student::openFromToolbar(const QString& key) {
    return asTheMainWindowDoes(key, ToolWindowOpening::ModelessFromToolbar);
}

// ---- the mouse ----

bool Student::reachable(const ui::Control& control, const char* action) {
    // Only visibility is tested. Disabled controls pass, and methods such as choose, clickNode and
    // keys then check usable() and quietly do nothing, as a person's attempt would.
    if (visible(control)) return true;
    fail(QStringLiteral("%1 %2: the control is not on the screen")
             .arg(QLatin1String(action),
                  control.widget() ? nameOf(control) : QStringLiteral("an unloaded control")));
    return false;
}

void Student::click(ui::CommandButton& button) {
    // The cast selects the overload for any control; without it this method would call itself
    // without end.
    click(static_cast<ui::Control&>(button));
}
void Student::click(ui::CheckBox& box) {
    click(static_cast<ui::Control&>(box));
}
void Student::click(ui::OptionButton& option) {
    click(static_cast<ui::Control&>(option));
}

void Student::click(ui::Control& control) {
    if (!reachable(control, "click")) return;
    QWidget* w = control.widget();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void Student::doubleClick(ui::Control& control) {
    if (!reachable(control, "double click")) return;
    QWidget* w = control.widget();
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
}

void Student::clickRow(ui::ListBox& list, int row) {
    if (!reachable(list, "click a row of")) return;
    auto* view = qobject_cast<QListWidget*>(list.widget());
    if (!view || row < 0 || row >= view->count()) {
        fail(QStringLiteral("the list has no row %1").arg(row));
        return;
    }
    // Scrolling comes before the rectangle is read, because item rectangles are relative to the
    // visible part and move with it.
    view->scrollToItem(view->item(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row)).center());
}

void Student::clickDate(ui::Calendar& calendar, const QDate& date) {
    if (!reachable(calendar, "click a date of")) return;
    auto* widget = qobject_cast<QCalendarWidget*>(calendar.widget());
    auto* view = widget ? widget->findChild<QTableView*>() : nullptr;
    if (!view) {
        fail(QStringLiteral("the calendar shows no days"));
        return;
    }
    // Turns the page without changing the selected date, so a change of selection comes from the
    // click itself.
    widget->setCurrentPage(date.year(), date.month());
    QAbstractItemModel* model = view->model();
    // Row 0 holds the day names; the first rows may end the month before, the last begin the next.
    for (int row = 1; row < model->rowCount(); ++row)
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            if (model->data(index).toInt() != date.day()) continue;
            // The same day number can appear twice on a page. When the 30th is wanted, a 30 in row
            // 1 belongs to the month before and is passed over, and the search goes on to the one
            // further down.
            if ((row <= 2 && date.day() > 20) || (row >= 4 && date.day() < 15)) continue;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            return;
        }
    fail(QStringLiteral("%1 is not on the calendar's page").arg(date.toString(Qt::ISODate)));
}

void Student::clickCell(ui::Grid& grid, int row, int col) {
    if (!reachable(grid, "click a cell of")) return;
    auto* view = qobject_cast<QTableView*>(grid.widget());
    // Callers count the fixed rows and columns, the Qt view does not. With one fixed row, row 3 is
    // view row 2, and row 0 gives -1, which is reported as not movable.
    const int viewRow = row - ui::Grid::FixedRows, viewCol = col - ui::Grid::FixedCols;
    if (!view || viewRow < 0 || viewCol < 0 || viewRow >= view->model()->rowCount() ||
        viewCol >= view->model()->columnCount()) {
        fail(QStringLiteral("the grid has no movable cell (%1, %2)").arg(row).arg(col));
        return;
    }
    const QModelIndex index = view->model()->index(viewRow, viewCol);
    // Must come before visualRect, which gives an empty or outlying rectangle for a cell scrolled
    // out of sight.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void Student::clickTab(ui::TabControl& tabs, int index) {
    if (!reachable(tabs, "click a tab of")) return;
    QTabBar* bar = tabs.tabBar();
    if (!bar || index < 0 || index >= bar->count()) {
        fail(QStringLiteral("the tab control has no tab %1").arg(index));
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void Student::choose(ui::ComboBox& combo, int index) {
    if (!reachable(combo, "choose from")) return;
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    if (!box || index < 0 || index >= box->count()) {
        fail(QStringLiteral("the combo box has no item %1").arg(index));
        return;
    }
    // Comes after the index check, so a wrong index fails the test even on a locked or disabled
    // box, while a valid choice there simply has no effect.
    if (!usable(combo) || combo.Locked()) return;
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit this signal, which Qt keeps for a choice made by the user.
    emit box->activated(index);
}

void Student::clickNode(ui::TreeView& tree, ui::Node& node) {
    if (!reachable(tree, "click a node of")) return;
    QTreeWidget* view = tree.treeWidget();
    QTreeWidgetItem* item = tree.itemOf(node);
    if (!view || !item) {
        fail(QStringLiteral("the node \"%1\" is not in the tree").arg(node.Key()));
        return;
    }
    if (!usable(tree)) return;
    // Made current before the signal goes out, so a handler that asks for the current item finds
    // the clicked one. No mouse event is involved, so the node may lie in a collapsed branch.
    view->setCurrentItem(item);
    emit view->itemClicked(item, 0);
}

void Student::clickNode(ui::TreeView& tree, const QStringList& keyPath) {
    // Walks down one level per key, comparing only the children of the node found before. For the
    // path "a", "b" it finds "a" among the roots and then "b" among its children, and clicks only
    // "b". An empty path clicks nothing and reports nothing.
    const std::vector<ui::Node*>* level = &tree.Roots();
    ui::Node* found = nullptr;
    for (const QString& key : keyPath) {
        const auto it =
            std::find_if(level->begin(), level->end(), [&](ui::Node* n) { return n->Key() == key; });
        if (it == level->end()) {
            fail(QStringLiteral("the tree has no node %1").arg(keyPath.join(QLatin1Char('/'))));
            return;
        }
        found = *it;
        level = &found->children();
    }
    if (found) clickNode(tree, *found);
}

void Student::pressButton(ui::Toolbar& toolbar, const QString& key) {
    if (!reachable(toolbar, "press a button of")) return;
    if (!toolbar.Buttons(key)) {
        fail(QStringLiteral("the toolbar has no button \"%1\"").arg(key));
        return;
    }
    // Goes through the toolbar's own press and not through the mouse, so no button position is
    // needed.
    toolbar.press(key);
}

void Student::closeBox(ui::Form& form) {
    if (!form.isLoaded() || !form.Visible()) {
        fail(QStringLiteral("close box of %1: the window is not on the screen").arg(form.Name()));
        return;
    }
    // Sends the window a close event, as its title bar button would, so the form's own close
    // handling runs and can refuse.
    form.window()->close();
}

// ---- the keyboard ----

void Student::activate(QWidget* widget) {
    QWidget* window = widget->window();
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    // activateWindow is only a request to the window system, which may come late or not at all in
    // a test run; this makes Qt treat the window as active straight away.
    QApplication::setActiveWindow(window);
}

void Student::focus(ui::TextBox& box) {
    if (!reachable(box, "type into")) return;
    QWidget* w = box.widget();
    activate(w);
    // A box that already has the focus is not clicked again, so its cursor and selection stay
    // where earlier keys left them. Two keys() calls in a row thus continue one text.
    if (w->hasFocus() || !w->isEnabled()) return;
    // A click after the text's end, where a student clicks to type on.
    QWidget* target = w;
    // A multi-line box takes mouse events on its viewport, not on the outer widget.
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) target = area->viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() - 3, target->height() / 2));
    // The click may have run handlers that unloaded the box, hence the new look at the widget. If
    // it is there but the click did not bring the focus, the focus is set directly.
    if (box.widget() && !box.widget()->hasFocus()) box.widget()->setFocus(Qt::MouseFocusReason);
}

void Student::keys(ui::TextBox& box, const QString& text) {
    focus(box);
    // Checked after focus(), which reports an unseen box itself and may run handlers that disable
    // or unload this one.
    if (!box.widget() || !usable(box)) return;
    typeText(box.widget(), text);
}

void Student::selectAll(ui::TextBox& box) {
    QWidget* w = box.widget();
    // In a multi-line box Home and End alone stay within the line, so Control is needed to span
    // the whole text. Using keys instead of a direct call sends the selection through the same key
    // events as a person's.
    if (qobject_cast<QPlainTextEdit*>(w)) {
        QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClick(w, Qt::Key_Home, Qt::ShiftModifier);
    }
}

void Student::typeOver(ui::TextBox& box, const QString& text) {
    focus(box);
    if (!box.widget() || !usable(box)) return;
    // The old text is only selected, so the first typed character replaces it and the box is not
    // emptied in a step of its own; retype() does empty it first. Choose between them when change
    // handlers react to an empty box.
    selectAll(box);
    if (box.widget()) typeText(box.widget(), text);
}

void Student::clear(ui::TextBox& box) {
    focus(box);
    if (!box.widget() || !usable(box)) return;
    selectAll(box);
    if (box.widget()) QTest::keyClick(box.widget(), Qt::Key_Backspace);
}

void Student::retype(ui::TextBox& box, const QString& text) {
    clear(box);
    if (box.widget()) typeText(box.widget(), text);
}

void Student::paste(ui::TextBox& box, const QString& text) {
    if (!reachable(box, "paste into")) return;
    QWidget* w = box.widget();
    activate(w);
    // The context menu offers no paste in a locked box.
    if (!usable(box) || box.Locked()) return;
    // The clipboard keeps this text afterwards. The paste calls below replace the whole content
    // without key events, so key handlers do not see the characters.
    QGuiApplication::clipboard()->setText(text);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->selectAll();
        line->paste();
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        area->selectAll();
        area->paste();
    }
}

void Student::key(ui::Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
        // Text boxes go through the click in focus(), which also reports an unseen box; other
        // controls get the focus directly.
        focus(*box);
    } else {
        if (!reachable(control, "press a key in")) return;
        activate(control.widget());
        control.widget()->setFocus(Qt::OtherFocusReason);
    }
    // Gaining the focus can run handlers, so the control is checked once more before the key is
    // sent.
    if (!control.widget() || !usable(control)) return;
    QTest::keyClick(control.widget(), key, modifiers);
}

void Student::key(ui::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!form.isLoaded() || !form.Visible()) {
        fail(QStringLiteral("key in %1: the window is not on the screen").arg(form.Name()));
        return;
    }
    QWidget* window = form.window();
    activate(window);
    // The key goes to the control that holds the focus in this window, as real keys do, and to the
    // window itself when none does.
    QWidget* target = window->focusWidget();
    QTest::keyClick(target ? target : window, key, modifiers);
}

// ---- reading ----

QString Student::shown(const ui::Control& control) {
    // The first kind that fits decides. A list without a selected row gives an empty string, as do
    // kinds not named here, and nameOf() then leaves out the quoted part.
    if (auto* c = dynamic_cast<const ui::TextBox*>(&control)) return c->Text();
    if (auto* c = dynamic_cast<const ui::Label*>(&control)) return c->Caption();
    if (auto* c = dynamic_cast<const ui::CommandButton*>(&control)) return c->Caption();
    if (auto* c = dynamic_cast<const ui::CheckBox*>(&control)) return c->Caption();
    if (auto* c = dynamic_cast<const ui::OptionButton*>(&control)) return c->Caption();
    if (auto* c = dynamic_cast<const ui::Frame*>(&control)) return c->Caption();
    if (auto* c = dynamic_cast<const ui::ComboBox*>(&control)) return c->Text();
    if (auto* c = dynamic_cast<const ui::ListBox*>(&control))
        return c->ListIndex() >= 0 ? c->List(c->ListIndex()) : QString();
    return QString();
}

bool Student::visible(const ui::Control& control) {
    // Qt counts a widget as hidden when one of its parents is, so a control on a tab page that is
    // not showing fails this test.
    return control.widget() && control.widget()->isVisible();
}

bool Student::usable(const ui::Control& control) {
    // The visibility test comes first because it also rules out a missing widget.
    return visible(control) && control.widget()->isEnabled();
}

ui::Control* Student::focused(ui::Form& form) {
    if (!form.isLoaded()) return nullptr;
    // The focus often sits on an inner part of a compound control, so the search climbs from there
    // through the parents until one is the widget of a control. It stops at the window and then
    // gives null.
    for (QWidget* w = form.window()->focusWidget(); w && w != form.window(); w = w->parentWidget())
        for (ui::Control* control : form.controls())
            if (control->widget() == w) return control;
    return nullptr;
}

// ---- the verdict ----

QStringList Student::failures() const {
    // Works on a copy, so asking again does not pile up entries. Expectations still queued count
    // as failures, which makes the answer meaningful once the test's actions are over.
    QStringList all = failures_;
    for (const ExpectedBox& box : expectedBoxes_)
        all.append(QStringLiteral("box never shown: ") + describe(box.text, box.style, box.title));
    for (const auto& modal : expectedModals_)
        all.append(QStringLiteral("modal window never shown: ") + modal.first);
    // The runtime's count is a running total, so faults from before this object was made are taken
    // off: 4 at the start and 5 now is one fault.
    const int faults = ui::Runtime::instance().faultCount() - faultsAtStart_;
    if (faults > 0) all.append(QStringLiteral("%1 fault(s) reached the runtime's net").arg(faults));
    return all;
}

} // namespace testing
