#include "ui/controls/Frame.h"

#include <QGroupBox>

namespace ui {

QWidget* Frame::createWidget(QWidget* parent) {
    if (state_.border) {
        auto* box = new QGroupBox(parent);
        box->setFlat(false);
        return box;
    }
    return new QFrame(parent);
}

void Frame::applyProperties() {
    if (auto* box = qobject_cast<QGroupBox*>(widget())) box->setTitle(state_.caption);
    if (state_.backColor.isValid()) setBackColor(state_.backColor);
}

void Frame::setCaption(const QString& caption) {
    state_.caption = caption;
    if (auto* box = qobject_cast<QGroupBox*>(widget())) box->setTitle(caption);
}

void Frame::setBackColor(const QColor& c) {
    state_.backColor = c;
    if (QWidget* w = widget()) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, c);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

} // namespace ui
