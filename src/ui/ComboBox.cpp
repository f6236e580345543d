#include "ui/Controls.h"
#include "ui/Runtime.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace ui {
namespace {

// A locked combo box shows its text but takes no choice.
class LockFilter : public QObject {
public:
    // Holds a reference to the flag, not a copy, so setLocked works from the next event on without
    // touching the widget. The flag must outlive the filter.
    LockFilter(const bool& locked, QObject* parent) : QObject(parent), locked_(locked) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!locked_) return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Locked means no change of the choice; Tab still moves the focus on.
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

private:
    const bool& locked_;
};

// Remembers the list's selection as a press starts, so a click on the selected item still counts.
class PressFilter : public QObject {
public:
    PressFilter(std::function<void()> onPress, QObject* parent)
        : QObject(parent), onPress_(std::move(onPress)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) onPress_();
        return false;
    }

private:
    std::function<void()> onPress_;
};

} // namespace

// ---- ComboBox ----
ComboBox::ComboBox(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), state_(design) {}

QComboBox* ComboBox::combo() const {
    return static_cast<QComboBox*>(widget());
}

void ComboBox::resetToDesign() {
    state_ = design_;
    listIndex_ = -1;
}

QWidget* ComboBox::createWidget(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(state_.style == Style::DropDownCombo);
    // Otherwise Qt would add typed text to its list on Enter, and the widget would hold an item
    // that state_.items lacks.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->installEventFilter(new LockFilter(state_.locked, c));
    QObject::connect(c, &QComboBox::activated, c, [this](int index) {
        listIndex_ = index;
        dispatch(Click, "combo click");
    });
    if (c->isEditable()) {
        // The line edit is a widget of its own and gets mouse presses directly, where the combo
        // box's filter would not see them.
        c->lineEdit()->installEventFilter(new LockFilter(state_.locked, c->lineEdit()));
        QObject::connect(c, &QComboBox::editTextChanged, c, [this] { dispatch(Change, "combo change"); });
    }
    return c;
}

void ComboBox::applyProperties() {
    syncWidget();
    if (QComboBox* c = combo(); c && c->isEditable()) {
        const bool blocked = c->blockSignals(true);
        c->setEditText(state_.text);
        c->blockSignals(blocked);
    }
}

void ComboBox::syncWidget() {
    QComboBox* c = combo();
    if (!c) return;
    const bool blocked = c->blockSignals(true);
    // Clearing the list also empties the edit field, so typed text is saved here and put back
    // below if no item is chosen.
    const QString edit = c->isEditable() ? c->currentText() : QString();
    c->clear();
    c->addItems(state_.items);
    c->setCurrentIndex(listIndex_);
    if (c->isEditable() && listIndex_ < 0) c->setEditText(edit);
    c->blockSignals(blocked);
}

void ComboBox::AddItem(const QString& item) {
    state_.items.append(item);
    if (QComboBox* c = combo()) {
        const bool blocked = c->blockSignals(true);
        const QString edit = c->isEditable() ? c->currentText() : QString();
        // Qt makes the first item added to an empty list the current one; setting the index again
        // undoes that.
        c->addItem(item);
        // Adding never selects anything.
        c->setCurrentIndex(listIndex_);
        if (c->isEditable() && listIndex_ < 0) c->setEditText(edit);
        c->blockSignals(blocked);
    }
}

void ComboBox::Clear() {
    state_.items.clear();
    listIndex_ = -1;
    syncWidget();
}

QString ComboBox::List(int index) const {
    return index >= 0 && index < state_.items.size() ? state_.items.at(index) : QString();
}

void ComboBox::setListIndex(int index) {
    // With 3 items, index 3 is outside and becomes -1. Click is raised below even then, or if the
    // index stays the same.
    listIndex_ = (index >= 0 && index < state_.items.size()) ? index : -1;
    if (QComboBox* c = combo()) {
        const bool blocked = c->blockSignals(true);
        c->setCurrentIndex(listIndex_);
        c->blockSignals(blocked);
    }
    raise(Click, "combo click");
}

QString ComboBox::Text() const {
    // Typing is not copied back to state_.text, so the widget's own text counts once it exists.
    if (QComboBox* c = combo()) return c->currentText();
    return listIndex_ >= 0 ? List(listIndex_) : state_.text;
}

void ComboBox::setText(const QString& text) {
    state_.text = text;
    if (QComboBox* c = combo(); c && c->isEditable()) {
        const bool blocked = c->blockSignals(true);
        c->setEditText(text);
        c->blockSignals(blocked);
    }
    raise(Change, "combo change");
}

// ---- ListBox ----
ListBox::ListBox(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), items_(design.items) {}

QListWidget* ListBox::list() const {
    return static_cast<QListWidget*>(widget());
}

void ListBox::resetToDesign() {
    items_ = design_.items;
    listIndex_ = -1;
}

QWidget* ListBox::createWidget(QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    auto rowAtPress = std::make_shared<int>(-2);
    l->viewport()->installEventFilter(new PressFilter([this, rowAtPress] { *rowAtPress = listIndex_; }, l));
    QObject::connect(l, &QListWidget::currentRowChanged, l, [this](int row) {
        if (row < 0) return;
        listIndex_ = row;
        dispatch(Click, "list click");
    });
    QObject::connect(l, &QListWidget::itemClicked, l, [this, l, rowAtPress](QListWidgetItem* item) {
        // A click on the item that was already selected moves nothing but is still a click.
        const int row = l->row(item);
        if (row == *rowAtPress && row == listIndex_) dispatch(Click, "list click");
        *rowAtPress = -2;
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l,
                     [this] { dispatch(DblClick, "list double click"); });
    return l;
}

void ListBox::applyProperties() {
    syncWidget();
}

void ListBox::syncWidget() {
    QListWidget* l = list();
    if (!l) return;
    const bool blocked = l->blockSignals(true);
    l->clear();
    l->addItems(items_);
    if (listIndex_ >= 0)
        l->setCurrentRow(listIndex_);
    else
        l->setCurrentRow(-1);
    l->blockSignals(blocked);
}

void ListBox::AddItem(const QString& item) {
    items_.append(item);
    if (QListWidget* l = list()) {
        const bool blocked = l->blockSignals(true);
        l->addItem(item);
        l->blockSignals(blocked);
    }
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= items_.size()) return;
    items_.removeAt(index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    syncWidget();
}

void ListBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    syncWidget();
}

QString ListBox::List(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : QString();
}

void ListBox::setListIndex(int index) {
    listIndex_ = (index >= 0 && index < items_.size()) ? index : -1;
    if (QListWidget* l = list()) {
        const bool blocked = l->blockSignals(true);
        l->setCurrentRow(listIndex_);
        if (listIndex_ < 0) l->clearSelection();
        l->blockSignals(blocked);
    }
    raise(Click, "list click");
}

} // namespace ui
