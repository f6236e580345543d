#pragma once
// A picture stretched to the control. Windowless.
#include "ui/runtime/Control.h"

#include <QPixmap>

namespace ui {

struct ImageDesign {
    QPixmap picture{};
    bool stretch = true;
    KESTROVA_COMMON_DESIGN
};

class Image : public DesignedControl<ImageDesign> {
public:
    using DesignedControl::DesignedControl;
    const QPixmap& Picture() const { return state_.picture; }
    void setPicture(const QPixmap& picture);
    bool windowless() const override { return true; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;
};

} // namespace ui
