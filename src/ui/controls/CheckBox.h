#pragma once
// A check box: 0 unticked, 1 ticked; a program write that changes it raises Click.
#include "ui/runtime/Control.h"

class QCheckBox;

namespace ui {

struct CheckBoxDesign {
    QString caption;
    int value = 0; // 0 unticked, 1 ticked
    KESTROVA_COMMON_DESIGN
};

class CheckBox : public DesignedControl<CheckBoxDesign> {
public:
    using DesignedControl::DesignedControl;
    int Value() const { return state_.value; }
    void setValue(int v);
    QString Caption() const { return state_.caption; }
    std::function<void()> Click;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;

private:
    QCheckBox* box() const;
};

} // namespace ui
