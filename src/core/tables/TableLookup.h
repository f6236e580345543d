#pragma once
// What the table windows show and find: the texts of their grid cells, and what a typed number or
// angle gives (the result sentence and the cell it names). No window here, so every rule is
// testable on its own; the windows only write these texts into their controls.
#include <QString>

namespace tables {

// ---- cell texts ----
// Column headers of the log and antilog grids: "00" to "99".
QString twoDigitText(int i);
// A log cell: the mantissa rounded to 4 decimals as one digit, the point and four decimals
// ("0.3010", "0.0000", "1.0000").
QString logCellText(float mantissa);
// An antilog cell: the bare text of the table's value ("1000", "1995").
QString antilogCellText(float value);
// The label of antilog row i + 1: "0.00" to "0.99".
QString antilogRowLabel(int i);
// A minute header of the ratio grid: " 0'" to " 59'".
QString minuteHeader(int minute);

// The key rule of both search boxes: digits, Backspace and one "." pass; every other key gives 0.
int searchKey(int KeyAscii, const QString& text);

// ---- lookups of the log window ----
struct Lookup {
    // Not empty when the number is refused: the text of the message box, and nothing else changes.
    QString refusal;
    // The result sentence.
    QString result;
    // The grid cell the number is found in; -1 when the row or column it names is not in the table
    // (the sentence then says so).
    int gridRow = -1;
    int gridCol = -1;
};

// The logarithm of the typed text, found in the log grid (91 x 101).
Lookup lookUpLog(const QString& typed);
// The antilogarithm of the typed text, found in the antilog grid (101 x 101).
Lookup lookUpAntilog(const QString& typed);

// The message box texts.
extern const QString kLogNotPositive;
extern const QString kTooLarge;
extern const QString kTooSmall;

// ---- lookups of the ratio window ----
// The result sentence for the ratio at `listIndex` ("Sine" 0 to "Cosecant" 5) of the typed angle
// in degrees. The search names a table row and column but moves nothing.
QString lookUpRatio(int listIndex, const QString& typed);

} // namespace tables
