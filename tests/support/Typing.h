#pragma once
// Types a text into a widget key by key, as a person would; characters QTest cannot type (beyond
// Latin-1) go as key events carrying their text.
#include <QString>
#include <QWidget>

namespace testing {
void typeText(QWidget* widget, const QString& text);
}
