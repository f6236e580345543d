#include "ui/controls/ComboBox.h"
#include "ui/runtime/Runtime.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {
// A locked combo box shows its text but takes no choice.
class LockFilter : public QObject {
public:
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
} // namespace

QComboBox* ComboBox::combo() const {
    return static_cast<QComboBox*>(widget());
}

void ComboBox::resetToDesign() {
    DesignedControl::resetToDesign();
    listIndex_ = -1;
}

QWidget* ComboBox::createWidget(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(state_.style == Style::DropDownCombo);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->installEventFilter(new LockFilter(state_.locked, c));
    QObject::connect(c, &QComboBox::activated, c, [this](int index) {
        listIndex_ = index;
        dispatch(Click, "combo click");
    });
    if (c->isEditable()) {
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
    listIndex_ = (index >= 0 && index < state_.items.size()) ? index : -1;
    if (QComboBox* c = combo()) {
        const bool blocked = c->blockSignals(true);
        c->setCurrentIndex(listIndex_);
        c->blockSignals(blocked);
    }
    raise(Click, "combo click");
}

QString ComboBox::Text() const {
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

} // namespace ui
