#pragma once
// A frame: a container whose children are placed relative to it.
#include "ui/runtime/Control.h"

namespace ui {

struct FrameDesign {
    QString caption;
    bool border = true;
    QColor backColor{};
    KESTROVA_COMMON_DESIGN
};

class Frame : public DesignedControl<FrameDesign>, public Container {
public:
    using DesignedControl::DesignedControl;
    QString Caption() const { return state_.caption; }
    void setCaption(const QString& caption);
    void setBackColor(const QColor& c);

    Form& form() override { return Control::form(); }
    QWidget* containerWidget() override { return widget(); }
    QFont defaultFont() override { return effectiveFont(); }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;
};

} // namespace ui
