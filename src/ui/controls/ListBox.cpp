#include "ui/controls/ListBox.h"
#include "ui/runtime/Runtime.h"

#include <QEvent>
#include <QListWidget>
#include <memory>

namespace ui {

namespace {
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

QListWidget* ListBox::list() const {
    return static_cast<QListWidget*>(widget());
}

void ListBox::resetToDesign() {
    DesignedControl::resetToDesign();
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
    l->addItems(state_.items);
    if (listIndex_ >= 0)
        l->setCurrentRow(listIndex_);
    else
        l->setCurrentRow(-1);
    l->blockSignals(blocked);
}

void ListBox::AddItem(const QString& item) {
    state_.items.append(item);
    if (QListWidget* l = list()) {
        const bool blocked = l->blockSignals(true);
        l->addItem(item);
        l->blockSignals(blocked);
    }
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= state_.items.size()) return;
    state_.items.removeAt(index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    syncWidget();
}

void ListBox::Clear() {
    state_.items.clear();
    listIndex_ = -1;
    syncWidget();
}

QString ListBox::List(int index) const {
    return index >= 0 && index < state_.items.size() ? state_.items.at(index) : QString();
}

void ListBox::setListIndex(int index) {
    listIndex_ = (index >= 0 && index < state_.items.size()) ? index : -1;
    if (QListWidget* l = list()) {
        const bool blocked = l->blockSignals(true);
        l->setCurrentRow(listIndex_);
        if (listIndex_ < 0) l->clearSelection();
        l->blockSignals(blocked);
    }
    raise(Click, "list click");
}

} // namespace ui
