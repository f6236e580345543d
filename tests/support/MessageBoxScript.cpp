/*
 * Takes over the runtime's message boxes while an object lives, so code under test gets an answer
 * without a person. The script compares each box with the front of a queue and gathers differences
 * as text for the test to read at the end, while the automatic variant just picks a button and
 * records. Both remember the earlier presenter and put it back, so nested objects must end in
 * reverse order of their making.
 */
#include "support/MessageBoxScript.h"

namespace testing {
namespace {
// The low three bits of the style hold the button set: 36 & 7 is 4, so icon bits above them do not
// disturb the choice.
int firstButton(int style) {
    switch (style & 7) {
    case ui::vbYesNo:
    case ui::vbYesNoCancel:
        return ui::vbYes;
    default:
        return ui::vbOK;
    }
}
QString describe(const QString& text, int style, const QString& title) {
    return QStringLiteral("[%1] %2: %3").arg(style).arg(title, text);
}
} // namespace

MessageBoxScript::MessageBoxScript() : previous_(ui::Runtime::instance().presenter()) {
    ui::Runtime::instance().setPresenter(this);
}

MessageBoxScript::~MessageBoxScript() {
    ui::Runtime::instance().setPresenter(previous_);
}

MessageBoxScript& MessageBoxScript::expect(const QString& text, int style, const QString& title, int answer) {
    expected_.push_back({text, style, title, answer});
    return *this;
}

int MessageBoxScript::present(const QString& text, int style, const QString& title) {
    shown_.append(describe(text, style, title));
    if (expected_.empty()) {
        failures_.append(QStringLiteral("unexpected box ") + describe(text, style, title));
        return firstButton(style);
    }
    const ExpectedBox box = expected_.front();
    // Removed even when the box differs, so one wrong box costs one failure and the next
    // expectation still lines up with the next box.
    expected_.pop_front();
    if (box.text != text || box.style != style || box.title != title)
        failures_.append(QStringLiteral("expected ") + describe(box.text, box.style, box.title) +
                         QStringLiteral(" but got ") + describe(text, style, title));
    return box.answer;
}

QStringList MessageBoxScript::failures() const {
    QStringList all = failures_;
    // What is still queued counts as a failure, so ask once the action under test is over.
    for (const auto& box : expected_)
        all.append(QStringLiteral("box never shown: ") + describe(box.text, box.style, box.title));
    return all;
}

AutoAnswer::AutoAnswer() : previous_(ui::Runtime::instance().presenter()) {
    ui::Runtime::instance().setPresenter(this);
}
AutoAnswer::~AutoAnswer() {
    ui::Runtime::instance().setPresenter(previous_);
}
int AutoAnswer::present(const QString& text, int style, const QString& title) {
    shown.append(describe(text, style, title));
    return firstButton(style);
}

} // namespace testing
