#include "ui/controls/Image.h"

#include <QLabel>

namespace ui {

QWidget* Image::createWidget(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void Image::applyProperties() {
    static_cast<QLabel*>(widget())->setPixmap(state_.picture);
}

void Image::setPicture(const QPixmap& picture) {
    state_.picture = picture;
    if (auto* l = static_cast<QLabel*>(widget())) l->setPixmap(picture);
}

} // namespace ui
