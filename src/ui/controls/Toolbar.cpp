#include "ui/controls/Toolbar.h"

#include "ui/controls/ImageList.h"

#include <QAction>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

namespace ui {

// ---- Toolbar ----

Toolbar::Toolbar(Container* parent, Rect rect, Design design) : DesignedControl(parent, rect, design) {}

QToolBar* Toolbar::bar() const {
    return static_cast<QToolBar*>(widget());
}

QWidget* Toolbar::createWidget(QWidget* parent) {
    auto* toolbar = new QToolBar(parent);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The band behind it shows through.
    toolbar->setAutoFillBackground(false);
    // A little room between the band's caption and the first button.
    toolbar->setStyleSheet(
        QStringLiteral("QToolBar { border: none; background: transparent; padding-left: 6px; }"));
    return toolbar;
}

void Toolbar::applyProperties() {
    QToolBar* toolbar = bar();
    toolbar->clear();
    for (std::size_t i = 0; i < state_.buttons.size(); ++i) {
        const Button& button = state_.buttons[i];
        if (button.separator) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = toolbar->addAction(button.caption);
        action->setData(button.key);
        QObject::connect(action, &QAction::triggered, toolbar, [this, i] {
            dispatch(
                [this, i] {
                    if (ButtonClick && i < state_.buttons.size()) ButtonClick(state_.buttons[i]);
                },
                "toolbar button");
        });
    }
    showButtons();
}

void Toolbar::showButtons() {
    QToolBar* toolbar = bar();
    if (!toolbar) return;
    if (images_ && images_->ListCount() > 0) toolbar->setIconSize(images_->imageSize());
    for (const Button& button : state_.buttons) {
        if (button.separator) continue;
        QAction* action = actionOf(button.key);
        if (!action) continue;
        action->setText(button.caption);
        action->setToolTip(button.toolTip);
        action->setIcon(images_ ? images_->icon(button.image) : QIcon());
        action->setEnabled(button.enabled);
        action->setVisible(button.visible);
    }
}

void Toolbar::setImageList(const ImageList* list) {
    images_ = list;
    showButtons();
}

Toolbar::Button& Toolbar::Buttons(int index) {
    if (index < 1 || index > ButtonCount()) throw std::out_of_range("no such toolbar button");
    return state_.buttons[std::size_t(index - 1)];
}

Toolbar::Button* Toolbar::Buttons(const QString& key) {
    for (Button& button : state_.buttons)
        if (!button.separator && button.key == key) return &button;
    return nullptr;
}

QAction* Toolbar::actionOf(const QString& key) const {
    QToolBar* toolbar = bar();
    if (!toolbar) return nullptr;
    for (QAction* action : toolbar->actions())
        if (!action->isSeparator() && action->data().toString() == key) return action;
    return nullptr;
}

void Toolbar::setButtonEnabled(const QString& key, bool on) {
    if (Button* button = Buttons(key)) {
        button->enabled = on;
        showButtons();
    }
}

void Toolbar::setButtonVisible(const QString& key, bool on) {
    if (Button* button = Buttons(key)) {
        button->visible = on;
        showButtons();
    }
}

void Toolbar::press(const QString& key) {
    QAction* action = actionOf(key);
    if (action && action->isEnabled() && action->isVisible() && Visible() && Enabled()) action->trigger();
}

// ---- CoolBar ----

namespace {

class BandWidget : public QWidget {
public:
    BandWidget(QWidget* parent, const CoolBar& bar) : QWidget(parent), bar_(bar) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = palette();
        const QRect r = rect();
        p.fillRect(r, pal.window());
        // Etched edges round the band.
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // The gripper: two raised ridges.
        const int top = 4, bottom = r.height() - 5;
        for (int x : {3, 6}) {
            p.setPen(pal.color(QPalette::Light));
            p.drawLine(x, top, x, bottom);
            p.setPen(pal.color(QPalette::Dark));
            p.drawLine(x + 1, top, x + 1, bottom);
        }
        p.setPen(pal.color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(QRect(11, 0, r.width() - 11, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   bar_.band().bandCaption);
    }

private:
    const CoolBar& bar_;
};

} // namespace

CoolBar::CoolBar(Container* parent, Rect rect, Design design) : DesignedControl(parent, rect, design) {}

QWidget* CoolBar::createWidget(QWidget* parent) {
    return new BandWidget(parent, *this);
}

} // namespace ui
