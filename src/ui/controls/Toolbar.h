#pragma once
// The toolbar and the cool bar that holds it. The cool bar has one band with a caption; the toolbar
// inside it is placed like any child control. Buttons have a key, caption, picture number, tool tip
// and their own enabled and visible states; ButtonClick comes from the student's press only.
#include "ui/runtime/Control.h"

#include <vector>

class QToolBar;
class QAction;

namespace ui {

class ImageList;

struct ToolbarButton {
    QString key;
    QString caption;
    int image = 0; // picture number in the toolbar's picture list
    QString toolTip;
    bool separator = false;
    bool enabled = true;
    bool visible = true;
};

struct ToolbarDesign {
    std::vector<ToolbarButton> buttons;
    KESTROVA_COMMON_DESIGN
};

class Toolbar : public DesignedControl<ToolbarDesign> {
public:
    using Button = ToolbarButton;
    Toolbar(Container* parent, Rect rect, Design design);

    void setImageList(const ImageList* list);
    const ImageList* imageList() const { return images_; }
    // Buttons and separators in order, numbered from 1.
    int ButtonCount() const { return int(state_.buttons.size()); }
    Button& Buttons(int index);
    // The button with that key, or nullptr.
    Button* Buttons(const QString& key);
    void setButtonEnabled(const QString& key, bool on);
    void setButtonVisible(const QString& key, bool on);
    // Presses the button as the student would: nothing when it is hidden or disabled.
    void press(const QString& key);

    std::function<void(Button&)> ButtonClick;

    // For drivers: the Qt action behind a button.
    QAction* actionOf(const QString& key) const;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;

private:
    QToolBar* bar() const;
    void showButtons();
    const ImageList* images_ = nullptr;
};

// A cool bar of one band: a gripper, the band's caption, and the child control placed in it.
struct CoolBarDesign {
    QString bandCaption;
    QString bandKey;
    double bandMinWidth = 0;  // twips
    double bandMinHeight = 0; // twips
    double bandWidth = 0;     // twips; a single band spans the whole bar
    KESTROVA_COMMON_DESIGN
};

class CoolBar : public DesignedControl<CoolBarDesign>, public Container {
public:
    CoolBar(Container* parent, Rect rect, Design design);
    const Design& band() const { return state_; }

    Form& form() override { return Control::form(); }
    QWidget* containerWidget() override { return widget(); }
    QFont defaultFont() override { return effectiveFont(); }

protected:
    QWidget* createWidget(QWidget* parent) override;
};

} // namespace ui
