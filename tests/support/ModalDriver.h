#pragma once
// Drives modal windows from inside their modal loop: each expected window gets a callback that acts
// as the student would and closes it. A window left open, or one that nobody expected, is closed by
// force and reported, so no test hangs.
#include "ui/runtime/Form.h"
#include "ui/runtime/Runtime.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace testing {

class ModalDriver {
public:
    using Action = std::function<void(ui::Form&)>;
    ModalDriver();
    ~ModalDriver();
    // The next modal window named `name` runs `action`.
    ModalDriver& onModal(const QString& name, Action action);
    bool done() const { return expected_.empty() && failures_.isEmpty(); }
    QStringList failures() const;
    const QStringList& seen() const { return seen_; }

private:
    void run(ui::Form& form);
    std::deque<std::pair<QString, Action>> expected_;
    QStringList seen_;
    QStringList failures_;
    ui::Runtime::ModalHook previous_;
};

} // namespace testing
