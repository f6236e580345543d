#include "ui/controls/CheckBox.h"
#include "ui/runtime/Runtime.h"

#include <QCheckBox>

namespace ui {

QCheckBox* CheckBox::box() const {
    return static_cast<QCheckBox*>(widget());
}

QWidget* CheckBox::createWidget(QWidget* parent) {
    auto* c = new QCheckBox(parent);
    QObject::connect(c, &QCheckBox::clicked, c, [this](bool checked) {
        state_.value = checked ? 1 : 0;
        dispatch(Click, "check click");
    });
    return c;
}

void CheckBox::applyProperties() {
    box()->setText(state_.caption);
    box()->setChecked(state_.value != 0);
}

void CheckBox::setValue(int v) {
    const bool changed = (v != 0) != (state_.value != 0);
    state_.value = v;
    if (QCheckBox* c = box()) {
        const bool blocked = c->blockSignals(true);
        c->setChecked(v != 0);
        c->blockSignals(blocked);
    }
    if (changed) raise(Click, "check click");
}

} // namespace ui
