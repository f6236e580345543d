#pragma once
// Message boxes in tests: a script of the boxes a test expects, each with its answer. An unexpected
// box fails the test and gets the first button's answer.
#include "ui/runtime/Runtime.h"

#include <QString>
#include <QStringList>
#include <deque>

namespace testing {

struct ExpectedBox {
    QString text;
    int style;
    QString title;
    int answer;
};

class MessageBoxScript : public ui::MessageBoxPresenter {
public:
    MessageBoxScript();
    ~MessageBoxScript() override;
    MessageBoxScript& expect(const QString& text, int style, const QString& title, int answer);
    int present(const QString& text, int style, const QString& title) override;
    // Every expected box came, and no other.
    bool done() const { return expected_.empty() && failures_.isEmpty(); }
    QStringList failures() const;
    const QStringList& shown() const { return shown_; }

private:
    std::deque<ExpectedBox> expected_;
    QStringList shown_;
    QStringList failures_;
    ui::MessageBoxPresenter* previous_;
};

// Answers every box with its first button and records it.
class AutoAnswer : public ui::MessageBoxPresenter {
public:
    AutoAnswer();
    ~AutoAnswer() override;
    int present(const QString& text, int style, const QString& title) override;
    QStringList shown;

private:
    ui::MessageBoxPresenter* previous_;
};

} // namespace testing
