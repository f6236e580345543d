/*
 * Presses real Tab keys in a live window and records which of the form's controls holds the focus
 * before each press. checkTabChain takes that walk, inspects every control on it, and only then
 * compares the order with the design's list, treating both as rounds. The focus really moves, and
 * it stays where the last Tab put it.
 */
#include "support/TabChain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <algorithm>

namespace testing {
namespace {

// The innermost control whose widget is `focus` or holds it.
const ui::Control* controlOf(ui::Form& form, const QWidget* focus) {
    // Climbs from the focus widget towards the window, since the focus may sit in a child inside a
    // control; the nearest ancestor the form lists wins. A null focus skips the loop and gives
    // nullptr.
    for (const QWidget* w = focus; w; w = w->parentWidget())
        for (const ui::Control* c : form.controls())
            if (c->widget() == w) return c;
    return nullptr;
}

QString describe(ui::Form& form, const ui::Control* c) {
    if (!c) return QStringLiteral("nothing");
    const auto& all = form.controls();
    // The position in form.controls() tells apart controls of the same class that have no caption.
    const auto index = std::find(all.begin(), all.end(), c) - all.begin();
    QString text =
        QStringLiteral("control %1 (%2")
            .arg(index)
            .arg(QString::fromLatin1(c->widget() ? c->widget()->metaObject()->className() : "no widget"));
    if (auto* button = qobject_cast<const QAbstractButton*>(c->widget()))
        text += QStringLiteral(" \"%1\"").arg(button->text());
    return text + QLatin1Char(')');
}

QString describe(ui::Form& form, const std::vector<const ui::Control*>& chain) {
    QStringList names;
    for (const ui::Control* c : chain)
        names << describe(form, c);
    return names.join(QStringLiteral(", "));
}

} // namespace

std::vector<const ui::Control*> walkTabChain(ui::Form& form) {
    std::vector<const ui::Control*> visited;
    QWidget* window = form.window();
    if (!window) return visited;
    if (!window->focusWidget()) QTest::keyClick(window, Qt::Key_Tab);
    // Ends a walk whose focus circles without meeting the first control again: with 5 controls it
    // stops after 12 entries.
    const std::size_t limit = form.controls().size() * 2 + 2;
    while (visited.size() < limit) {
        QWidget* focus = window->focusWidget();
        const ui::Control* c = controlOf(form, focus);
        // Stops at a focus no control owns, or back at the start, before the first control could
        // be recorded twice.
        if (!c || (!visited.empty() && c == visited.front())) break;
        visited.push_back(c);
        QTest::keyClick(focus, Qt::Key_Tab);
        if (window->focusWidget() == focus) break; // Tab stays where it is
    }
    return visited;
}

QString checkTabChain(ui::Form& form, const std::vector<const ui::Control*>& expected) {
    QWidget* window = form.window();
    if (!window || !window->isVisible()) return QStringLiteral("the window is not shown");
    std::vector<const ui::Control*> chain = walkTabChain(form);
    for (const ui::Control* c : chain) {
        QWidget* w = c->widget();
        if (!c->Visible() || !w->isVisibleTo(window)) return describe(form, c) + QStringLiteral(" is hidden");
        if (!w->isEnabled()) return describe(form, c) + QStringLiteral(" is disabled");
        if (!c->inSight()) return describe(form, c) + QStringLiteral(" is out of sight");
    }
    // The walk starts wherever the focus was; compare it as a round from the first expected control.
    if (!expected.empty()) {
        // With A, B, C expected and C, A, B walked, the rotation starts at A and gives A, B, C. If
        // A was never visited nothing is rotated, and the comparison below fails.
        const auto first = std::find(chain.begin(), chain.end(), expected.front());
        std::rotate(chain.begin(), first == chain.end() ? chain.begin() : first, chain.end());
    }
    if (chain != expected)
        return QStringLiteral("Tab visits %1; expected %2")
            .arg(describe(form, chain), describe(form, expected));
    return {};
}

} // namespace testing
