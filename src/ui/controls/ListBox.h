#pragma once
// A list box: Click for the student's choice and for every program write of the list index.
#include "ui/runtime/Control.h"

#include <QStringList>

class QListWidget;

namespace ui {

struct ListBoxDesign {
    QStringList items;
    KESTROVA_COMMON_DESIGN
};

class ListBox : public DesignedControl<ListBoxDesign> {
public:
    using DesignedControl::DesignedControl;
    void AddItem(const QString& item);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return int(state_.items.size()); }
    QString List(int index) const;
    int ListIndex() const { return listIndex_; }
    // A program write raises Click (also -1 on a list that had a selection).
    void setListIndex(int index);

    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;

private:
    QListWidget* list() const;
    void syncWidget();
    int listIndex_ = -1;
};

} // namespace ui
