#pragma once
// An option button, grouped with the others of its container: one of them is selected.
#include "ui/runtime/Control.h"

class QRadioButton;

namespace ui {

struct OptionButtonDesign {
    QString caption;
    bool value = false;
    KESTROVA_COMMON_DESIGN
};

class OptionButton : public DesignedControl<OptionButtonDesign> {
public:
    using DesignedControl::DesignedControl;
    bool Value() const { return state_.value; }
    void setValue(bool on);
    QString Caption() const { return state_.caption; }
    // Raised also when the student clicks the option that is already selected.
    std::function<void()> Click;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;

private:
    friend class OptionGroupAccess;
    void clearSiblings();
    QRadioButton* radio() const;
};

} // namespace ui
