#include "ui/controls/TabControl.h"

#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Form.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <cmath>
#include <stdexcept>

namespace ui {

namespace {

// The control's own widget: draws the pane under the strip; the strip and the pages are its children.
class TabHost : public QWidget {
public:
    TabHost(QWidget* parent, const TabControl& control) : QWidget(parent), control_(control) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        const int strip = int(std::lround(control_.TabHeight() / Screen::TwipsPerPixelY()));
        option.rect = QRect(0, strip, width(), std::max(0, height() - strip));
        option.shape = QTabBar::RoundedNorth;
        option.tabBarSize = QSize(width(), strip);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }

private:
    const TabControl& control_;
};

} // namespace

// One tab's container: positions are relative to the whole control, strip included.
class TabControl::Page : public Container {
public:
    explicit Page(TabControl& owner) : owner_(owner) {}
    Form& form() override { return owner_.form(); }
    QWidget* containerWidget() override { return widget_; }
    QFont defaultFont() override { return owner_.effectiveFontForPages(); }

    QPointer<QWidget> widget_;

private:
    TabControl& owner_;
};

TabControl::TabControl(Container* parent, Rect rect, Design design) : DesignedControl(parent, rect, design) {
    for (int i = 0; i < int(design_.captions.size()); ++i)
        pages_.push_back(std::make_unique<Page>(*this));
    if (design_.tab < 0 || design_.tab >= Tabs()) design_.tab = 0;
    state_ = design_;
}

TabControl::~TabControl() = default;

Container& TabControl::page(int index) {
    if (index < 0 || index >= int(pages_.size())) throw std::out_of_range("TabControl::page");
    return *pages_[std::size_t(index)];
}

QFont TabControl::effectiveFontForPages() const {
    return effectiveFont();
}

QTabBar* TabControl::tabBar() const {
    return widget() ? widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget* TabControl::createWidget(QWidget* parent) {
    auto* host = new TabHost(parent, *this);
    for (auto& page : pages_) {
        page->widget_ = new QWidget(host);
        page->widget_->hide();
    }
    auto* bar = new QTabBar(host);
    bar->setDrawBase(false);
    bar->setExpanding(true);
    bar->setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideNone);
    QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) { studentSelected(index); });
    return host;
}

void TabControl::applyProperties() {
    QTabBar* bar = tabBar();
    const bool blocked = bar->blockSignals(true);
    while (bar->count() > 0)
        bar->removeTab(0);
    for (const QString& caption : state_.captions)
        bar->addTab(caption);
    bar->setCurrentIndex(state_.tab);
    bar->blockSignals(blocked);
    bar->raise();
    showCurrentPage();
}

void TabControl::geometryApplied() {
    QWidget* host = widget();
    if (!host) return;
    const int strip = int(std::lround(state_.tabHeight / Screen::TwipsPerPixelY()));
    if (QTabBar* bar = tabBar()) bar->setGeometry(0, 0, host->width(), strip);
    for (auto& page : pages_)
        if (page->widget_) page->widget_->setGeometry(0, 0, host->width(), host->height());
}

void TabControl::showCurrentPage() {
    // Hide the old page first, so that the focus leaves it before the new one is shown.
    for (int i = 0; i < int(pages_.size()); ++i)
        if (i != state_.tab && pages_[std::size_t(i)]->widget_) pages_[std::size_t(i)]->widget_->hide();
    if (state_.tab >= 0 && state_.tab < int(pages_.size()) && pages_[std::size_t(state_.tab)]->widget_)
        pages_[std::size_t(state_.tab)]->widget_->show();
}

void TabControl::switchTo(int index, bool byStudent) {
    if (index < 0 || index >= Tabs() || index == state_.tab) return;
    const int previous = state_.tab;
    state_.tab = index;
    if (QTabBar* bar = tabBar(); bar && bar->currentIndex() != index) {
        const bool blocked = bar->blockSignals(true);
        bar->setCurrentIndex(index);
        bar->blockSignals(blocked);
    }
    showCurrentPage();
    if (!Click) return;
    auto handler = [this, previous] { Click(previous); };
    if (byStudent)
        dispatch(handler, "tab click");
    else
        raise(handler, "tab click");
}

void TabControl::setTab(int index) {
    switchTo(index, false);
}

void TabControl::studentSelected(int index) {
    switchTo(index, true);
}

QString TabControl::TabCaption(int index) const {
    return index >= 0 && index < Tabs() ? state_.captions[index] : QString();
}

void TabControl::setTabCaption(int index, const QString& caption) {
    if (index < 0 || index >= Tabs()) return;
    state_.captions[index] = caption;
    if (QTabBar* bar = tabBar()) bar->setTabText(index, caption);
}

} // namespace ui
