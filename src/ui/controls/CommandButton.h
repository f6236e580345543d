#pragma once
// A push button: the window's default and cancel buttons answer Enter and Escape.
#include "ui/runtime/Control.h"

#include <QPixmap>

class QPushButton;

namespace ui {

struct CommandButtonDesign {
    QString caption;
    bool isDefault = false;
    bool cancel = false;
    QPixmap mouseIcon{}; // custom pointer picture
    bool customPointer = false;
    bool wordWrap = false; // a caption too wide for the button goes on over more lines
    KESTROVA_COMMON_DESIGN
};

class CommandButton : public DesignedControl<CommandButtonDesign> {
public:
    using DesignedControl::DesignedControl;
    QString Caption() const { return state_.caption; }
    void setCaption(const QString& caption);
    const QPixmap& MouseIcon() const { return state_.mouseIcon; }
    void setMouseIcon(const QPixmap& picture);
    bool CustomPointer() const { return state_.customPointer; }
    void setCustomPointer(bool on);
    bool isDefault() const { return state_.isDefault; }
    bool isCancel() const { return state_.cancel; }
    bool answersEnter() const override { return isDefault(); }
    bool answersEscape() const override { return isCancel(); }
    // Presses the button as the student would (used by Enter/Escape and the access keys).
    void press() override;

    std::function<void()> Click;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;
    void geometryApplied() override { showCaption(); }

private:
    QPushButton* button() const;
    void showCaption();
};

} // namespace ui
