#pragma once
// The statistics engine: the cell key rule, the tables' tidy-ups, the frequency table's checks and
// columns, and the raw data's cleaning and counting. It works on plain rows of cell texts, so every
// rule here is tested without a window. It gives values and what went wrong, never how to show them.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kestrova::stats {

// A class of the class table: its lower and upper limits.
struct ClassRow {
    QString lower, upper;
};

// A row of the frequency table: the limits, the class mark, the frequency and the two cumulative
// frequencies.
struct FreqRow {
    QString lower, upper, mark, frequency, cumulativeBelow, cumulativeAbove;
};

// What a check found wrong.
enum class Problem {
    None,
    NoData,          // the raw data holds no number at all
    NotANumber,      // an element of the raw data is not a plain number
    ExtraPoint,      // an element has more than one decimal point
    LowerMissing,    // a class has no lower limit
    UpperMissing,    // a class has no upper limit
    LowerAboveUpper, // a class's lower limit is greater than its upper limit
    Overlapping,     // two classes overlap
};

// What a check ended in: ok, or what is wrong and the message the student is shown.
struct Outcome {
    bool ok = true;
    QString message;
    Problem problem = Problem::None;
    static Outcome refuse(Problem problem, const QString& text) { return {false, text, problem}; }
};

// Empty after trimming blanks.
bool isBlank(const QString& text);

// The key rule of the table cells: Backspace takes the last character, digits are appended, one point
// is allowed; every other key is discarded. True when the text changed.
bool applyCellKey(QString& text, int keyAscii);

// After every key in the class table: blank rows other than the last go, a complete table gets a new
// blank row at the end. The table always keeps at least one row.
void tidyClassRows(std::vector<ClassRow>& rows);

// When a cell of the frequency table becomes current (currentRow counts from 1): a row is appended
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
    // Set once every element has passed, with the raw data, its separators normalised, and its elements.
    bool elementsPassed = false;
    QString normalised;
    QStringList elements;
};

// "Validate": cleans the raw text and checks each element, then, when any class is given, drops the
// blank class rows, sorts them by the lower limit and checks them.
Validation validateRawData(const QString& raw, std::vector<ClassRow>& classes);

// True when the class table gives any limit at all.
bool classesGiven(const std::vector<ClassRow>& classes);

// The frequency tables built from validated elements. The ungrouped one keeps the blank first row of
// a table just reset, and leaves it to the tidy-up.
std::vector<FreqRow> buildUngrouped(const QStringList& elements);
std::vector<FreqRow> buildGrouped(const QStringList& elements, const std::vector<ClassRow>& classes);

// "Generate Data": 2 to 501 whole numbers from 1 to 99, drawn from `rnd` (0 <= r < 1).
QString generateData(const std::function<float()>& rnd);

// The chart's name for a class: its class mark when both limits read the same (the pie takes the
// mark's text as it stands), else "Class  10 -  20".
QString classLabel(const FreqRow& row, bool forPie);

} // namespace kestrova::stats
