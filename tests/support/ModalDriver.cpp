#include "support/ModalDriver.h"

#include "ui/runtime/Runtime.h"

#include <QPointer>
#include <QTimer>

namespace testing {

ModalDriver::ModalDriver() : previous_(ui::Runtime::instance().modalHook()) {
    // The hook holds this object's address, so the object must stay in place until the destructor
    // restores the earlier hook.
    ui::Runtime::instance().setModalHook([this](ui::Form& form) { run(form); });
}

ModalDriver::~ModalDriver() {
    ui::Runtime::instance().setModalHook(previous_);
}

ModalDriver& ModalDriver::onModal(const QString& name, Action action) {
    expected_.emplace_back(name, std::move(action));
    return *this;
}

void ModalDriver::run(ui::Form& form) {
    seen_.append(form.Name());
    const int generation = form.loadGeneration();
    if (expected_.empty() || expected_.front().first != form.Name()) {
        // The expectation stays queued, so the awaited window can still come later.
        failures_.append(QStringLiteral("unexpected modal window ") + form.Name());
    } else {
        // Taken off the queue before it runs, because the action may open another modal window and
        // re-enter this method.
        Action action = std::move(expected_.front().second);
        expected_.pop_front();
        action(form);
    }
    // A changed generation means the form was loaded anew during the action, and that later load
    // is not this call's to close.
    if (form.isLoaded() && form.loadGeneration() == generation && form.Visible()) {
        failures_.append(QStringLiteral("modal window left open: ") + form.Name());
        form.Hide();
    }
}

QStringList ModalDriver::failures() const {
    QStringList all = failures_;
    for (const auto& e : expected_)
        all.append(QStringLiteral("modal window never shown: ") + e.first);
    return all;
}

} // namespace testing
