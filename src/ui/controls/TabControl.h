#pragma once
// The tabbed dialog: a strip of tab captions over a pane, and one page of controls per tab.
//
// Use:
//     ui::TabControl SSTab1{this, {120, 120, 10692, 6612},
//                           {.captions = {"Direct", "Inverse"}, .tab = 0, .tabIndex = 0}};
//     ui::Label Label1{&SSTab1.page(0), {240, 360, 3000, 300}};   // on tab 0
//     ui::TextBox Text1{&SSTab1.page(1), {240, 480, 900, 300}};   // on tab 1
//     SSTab1.Click = [this](int PreviousTab) { ... };
//
// - Every page covers the whole control, tab strip included: a child's position is measured from the
//   control's top-left corner, as the designs give it (a child at top 360 sits just below a strip
//   of the default height). The strip is drawn over the pages.
// - Only the current tab's page is shown. Controls on the other pages keep their own Visible, but
//   cannot take the focus: the Tab key skips them and SetFocus on them does nothing.
// - Tab() is the current tab (0-based). setTab() with another tab shows it and raises Click inside
//   the write; writing the tab that is already in front raises nothing. A student's click on a tab
//   (or the arrow keys on the focused strip) raises Click the same way. Click receives the tab that
//   was in front before.
// - Pages must be declared (constructed) after the tab control, like children of a frame.
// - Each load rebuilds the control from its design: the design's captions and current tab.
#include "ui/runtime/Control.h"

#include <QStringList>
#include <memory>
#include <vector>

class QTabBar;

namespace ui {

struct TabControlDesign {
    QStringList captions;   // one per tab; their number is the number of tabs
    int tab = 0;            // the tab in front when the window loads
    double tabHeight = 348; // height of the tab strip, twips
    KESTROVA_COMMON_DESIGN
};

class TabControl : public DesignedControl<TabControlDesign> {
public:
    TabControl(Container* parent, Rect rect, Design design);
    ~TabControl() override;

    // The container of tab `index`'s controls (0 to Tabs() - 1).
    Container& page(int index);

    int Tabs() const { return int(state_.captions.size()); }
    int Tab() const { return state_.tab; }
    // A tab outside 0 to Tabs() - 1 is ignored.
    void setTab(int index);
    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    double TabHeight() const { return state_.tabHeight; }

    std::function<void(int PreviousTab)> Click;

    // For the strip's signal and for tests: the student brings tab `index` to the front.
    void studentSelected(int index);
    QTabBar* tabBar() const;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;
    void geometryApplied() override;

private:
    class Page;
    QFont effectiveFontForPages() const;
    void showCurrentPage();
    void switchTo(int index, bool byStudent);

    std::vector<std::unique_ptr<Page>> pages_;
};

} // namespace ui
