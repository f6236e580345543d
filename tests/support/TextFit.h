#pragma once
// Texts cut off by their controls: the font metrics of every text a window shows, compared with the
// room its control gives it. One call per window, after driving it to its longest texts:
//
//   QVERIFY2(testing::clippedTexts(form).isEmpty(), qPrintable(testing::clippedTexts(form).join('\n')));
//
// Labels (word-wrapped ones at their width), buttons, check boxes and options, one-line boxes,
// combo boxes and frame captions are measured; multi-line boxes scroll and are left out.
#include "ui/runtime/Form.h"

#include <QStringList>

namespace testing {

// One line per text that does not fit: the control, the text and the sizes; empty when all fit.
QStringList clippedTexts(ui::Form& form);

} // namespace testing
