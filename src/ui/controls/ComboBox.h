#pragma once
// A combo box, a drop-down list or one that takes typing: Click only for the student's choice
// and for a program write of the list index.
#include "ui/runtime/Control.h"

#include <QStringList>

class QComboBox;

namespace ui {

enum class ComboBoxStyle { DropDownCombo, DropDownList };

struct ComboBoxDesign {
    ComboBoxStyle style = ComboBoxStyle::DropDownCombo;
    QStringList items;
    QString text;
    bool locked = false;
    KESTROVA_COMMON_DESIGN
};

class ComboBox : public DesignedControl<ComboBoxDesign> {
public:
    using Style = ComboBoxStyle;
    using DesignedControl::DesignedControl;
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return int(state_.items.size()); }
    QString List(int index) const;
    // -1 when nothing is selected; a program write raises Click.
    int ListIndex() const { return listIndex_; }
    void setListIndex(int index);
    QString Text() const;
    void setText(const QString& text);
    bool Locked() const { return state_.locked; }
    void setLocked(bool on) { state_.locked = on; }

    std::function<void()> Click;
    std::function<void()> Change;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;

private:
    QComboBox* combo() const;
    void syncWidget();
    int listIndex_ = -1;
};

} // namespace ui
