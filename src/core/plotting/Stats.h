#pragma once
// The statistics window's engine: the cell key rule, the grids' tidy-ups, the frequency table's
// checks and columns, and the raw data's cleaning and counting. It works on plain rows of cell texts;
// the window copies its grids in and out, so every rule here is tested without a window.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kestrova::stats {

// A row of the class grid (columns 1 and 2).
struct ClassRow {
    QString lower, upper;
};

// A row of the frequency grid (columns 1 to 6).
struct FreqRow {
    QString lower, upper, mark, frequency, cumulativeBelow, cumulativeAbove;
};

// Message box styles the window uses.
constexpr int kCritical = 16;
constexpr int kExclamation = 48;

// What a check ended in: ok, or the message the student is shown.
struct Outcome {
    bool ok = true;
    QString message;
    int style = 0;
    static Outcome refuse(const QString& text, int style) { return {false, text, style}; }
};

// Empty after trimming blanks.
bool isBlank(const QString& text);

// The key rule of the grid cells: Backspace takes the last character, digits are appended, one point
// is allowed; every other key is discarded. True when the text changed.
bool applyCellKey(QString& text, int keyAscii);

// After every key in the class grid: blank rows other than the last go, a complete grid gets a new
// blank row at the end. The grid always keeps at least one row.
void tidyClassRows(std::vector<ClassRow>& rows);

// When a cell of the frequency grid becomes current (currentRow counts from 1): a row is appended
// below the last when it is current, then rows blank in every column go, while more than two stay.
void tidyFreqRows(std::vector<FreqRow>& rows, int currentRow);

// "Fill Table": when any class has a limit, drops the rows with no limits, sorts by the lower limit
// and checks the classes; then writes the class marks and both cumulative columns. On a refusal the
// rows keep their removal and sort, and no column is written.
Outcome fillFreqTable(std::vector<FreqRow>& rows);

// The raw data's separators made single commas, with none at either end.
QString normaliseSeparators(const QString& raw);

struct Validation {
    Outcome outcome;
    // Set once every element has passed: the normalised text the box is given back.
    bool elementsPassed = false;
    QString normalised;
    QStringList elements;
};

// "Validate": cleans the raw text and checks each element, then, when any class is given, drops the
// blank class rows, sorts them by the lower limit and checks them.
Validation validateRawData(const QString& raw, std::vector<ClassRow>& classes);

// True when the class grid gives any limit at all.
bool classesGiven(const std::vector<ClassRow>& classes);

// The frequency tables built from validated elements. The ungrouped one keeps the reset's blank
// first row, as the window's grid does, and leaves it to the tidy-up.
std::vector<FreqRow> buildUngrouped(const QStringList& elements);
std::vector<FreqRow> buildGrouped(const QStringList& elements, const std::vector<ClassRow>& classes);

// "Generate Data": 2 to 501 whole numbers from 1 to 99, drawn from `rnd` (0 <= r < 1).
QString generateData(const std::function<float()>& rnd);

// The chart's name for a class: its class mark when both limits read the same (the pie takes the
// mark's text as it stands), else "Class  10 -  20".
QString classLabel(const FreqRow& row, bool forPie);

} // namespace kestrova::stats
