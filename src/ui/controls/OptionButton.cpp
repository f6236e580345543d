#include "ui/controls/OptionButton.h"
#include "ui/runtime/Runtime.h"

#include <QRadioButton>

namespace ui {

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(widget());
}

QWidget* OptionButton::createWidget(QWidget* parent) {
    auto* r = new QRadioButton(parent);
    QObject::connect(r, &QRadioButton::clicked, r, [this] {
        clearSiblings();
        state_.value = true;
        dispatch(Click, "option click");
    });
    return r;
}

void OptionButton::applyProperties() {
    radio()->setText(state_.caption);
    radio()->setChecked(state_.value);
}

void OptionButton::clearSiblings() {
    for (Control* sibling : parent().children())
        if (auto* option = dynamic_cast<OptionButton*>(sibling); option && option != this) {
            option->state_.value = false;
            if (QRadioButton* r = option->radio()) {
                const bool blocked = r->blockSignals(true);
                r->setAutoExclusive(false);
                r->setChecked(false);
                r->setAutoExclusive(true);
                r->blockSignals(blocked);
            }
        }
}

void OptionButton::setValue(bool on) {
    if (on) clearSiblings();
    state_.value = on;
    if (QRadioButton* r = radio()) {
        const bool blocked = r->blockSignals(true);
        r->setAutoExclusive(false);
        r->setChecked(on);
        r->setAutoExclusive(true);
        r->blockSignals(blocked);
    }
    if (on) raise(Click, "option click");
}

} // namespace ui
