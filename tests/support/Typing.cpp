/*
 * Sends each UTF-16 unit of a text as a press and a release: ASCII through QTest, the rest as
 * events built by hand.
 */
#include "support/Typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace testing {
void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (!widget) return;
        // Below 0x80 the cast to char keeps the value.
        if (c.unicode() > 0 && c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
}
} // namespace testing
