#include "core/plotting/Stats.h"

#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace kestrova::stats {
namespace {

QString numberOf(int i) {
    return signedText(std::int32_t(i));
}

// Class numbers in these messages count from 1 in the sorted rows, after rows without limits are
// gone, so they can differ from the order of typing.
QString lowerGreater(int i) {
    return QStringLiteral("In class no. ") + numberOf(i) +
           QStringLiteral(" the lower class limit is greater than the upper class limit. Please correct it");
}
QString overlapping(int i) {
    return QStringLiteral("The classes ") + numberOf(i) + QStringLiteral(" and ") + numberOf(i + 1) +
           QStringLiteral(" have overlapping intervals. Please correct it");
}
QString lowerMissing(int i) {
    return QStringLiteral("The lower class limit of class no. ") + numberOf(i) +
           QStringLiteral(" is not entered. Please enter it");
}
QString upperMissing(int i) {
    return QStringLiteral("The upper class limit of class no. ") + numberOf(i) +
           QStringLiteral(" is not entered. Please enter it");
}

// Accepts ASCII digits alone; QChar::isDigit would also let through the digits of other scripts.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Both limits blank: the row gives no class.
template <class Row> bool noLimits(const Row& row) {
    return isBlank(row.lower) && isBlank(row.upper);
}

// Drops the rows without limits and sorts the rest by their lower limit (equal ones keep their order).
template <class Row> void sortClasses(std::vector<Row>& rows) {
    // A row with a single limit stays, so that the checks can report the missing one.
    std::erase_if(rows, [](const Row& r) { return noLimits(r); });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return readLeading(a.lower) < readLeading(b.lower); });
}

// Values this large have no sensible class mark or boundary; they are refused like any other
// element that is not a plain number.
constexpr double kLargestValue = 1e300;

} // namespace

bool isBlank(const QString& text) {
    return trimBlanks(text).isEmpty();
}

// The point is accepted once per text, also as its first character, so a cell can hold "." or "5."
// while it is being typed. Backspace on an empty cell reports no change.
bool applyCellKey(QString& text, int keyAscii) {
    if (keyAscii == 8) {
        if (text.isEmpty()) return false;
        text.chop(1);
        return true;
    }
    if (keyAscii >= '0' && keyAscii <= '9') {
        text.append(QChar(keyAscii));
        return true;
    }
    if (keyAscii == '.' && !text.contains(QLatin1Char('.'))) {
        text.append(QLatin1Char('.'));
        return true;
    }
    return false;
}

void tidyClassRows(std::vector<ClassRow>& rows) {
    if (rows.empty()) rows.emplace_back();
    // The bound leaves the last row out, since that is the one being filled in. After an erase the
    // next row moves to index i, so i advances only when nothing was removed; otherwise two blank
    // rows in succession would leave one behind.
    for (size_t i = 0; i + 1 < rows.size();) {
        if (noLimits(rows[i]))
            rows.erase(rows.begin() + long(i));
        else
            ++i;
    }
    const bool complete = std::all_of(
        rows.begin(), rows.end(), [](const ClassRow& r) { return !isBlank(r.lower) && !isBlank(r.upper); });
    // One missing limit anywhere holds back the new row. A grid of 10-20 alone grows to two rows;
    // with the blank second row in place it is no longer complete, so another call adds nothing.
    if (complete) rows.emplace_back();
}

void tidyFreqRows(std::vector<FreqRow>& rows, int currentRow) {
    // currentRow counts from 1, so it equals the size exactly when the last row is current. This
    // comes before the removal, which never takes the last row.
    if (currentRow == int(rows.size())) rows.emplace_back();
    auto allBlank = [](const FreqRow& r) {
        return isBlank(r.lower) && isBlank(r.upper) && isBlank(r.mark) && isBlank(r.frequency) &&
               isBlank(r.cumulativeBelow) && isBlank(r.cumulativeAbove);
    };
    // The end iterator is taken afresh on each pass because erase invalidates it. With rows blank,
    // filled, blank and row 3 current, a fourth is appended, then the first and one of the
    // trailing blanks go, leaving filled, blank.
    while (rows.size() > 2) {
        const auto last = rows.end() - 1;
        const auto blank = std::find_if(rows.begin(), last, allBlank);
        if (blank == last) break;
        rows.erase(blank);
    }
}

Outcome fillFreqTable(std::vector<FreqRow>& rows) {
    // The checks run whenever a class is given at all, so a table is never called verified unchecked.
    if (std::any_of(rows.begin(), rows.end(), [](const FreqRow& r) { return !noLimits(r); })) {
        sortClasses(rows);
        const int n = int(rows.size());
        for (int i = 1; i <= n; ++i) {
            const FreqRow& r = rows[size_t(i - 1)];
            const double lower = readLeading(r.lower), upper = readLeading(r.upper);
            if (upper < lower) return Outcome::refuse(Problem::LowerAboveUpper, lowerGreater(i));
            if (i < n && readLeading(rows[size_t(i)].lower) < upper)
                return Outcome::refuse(Problem::Overlapping, overlapping(i));
            if (isBlank(r.lower)) return Outcome::refuse(Problem::LowerMissing, lowerMissing(i));
            if (isBlank(r.upper)) return Outcome::refuse(Problem::UpperMissing, upperMissing(i));
        }
    }
    const size_t n = rows.size();
    if (n == 0) return {};
    for (FreqRow& r : rows)
        r.mark = bareText((readLeading(r.lower) + readLeading(r.upper)) / 2);
    rows[0].cumulativeBelow = rows[0].frequency;
    for (size_t i = 1; i < n; ++i)
        rows[i].cumulativeBelow =
            bareText(readLeading(rows[i].frequency) + readLeading(rows[i - 1].cumulativeBelow));
    rows[n - 1].cumulativeAbove = rows[n - 1].frequency;
    for (size_t i = n - 1; i-- > 0;)
        rows[i].cumulativeAbove =
            bareText(readLeading(rows[i].frequency) + readLeading(rows[i + 1].cumulativeAbove));
    return {};
}

// Blanks and commas in any mixture count as one separator, and text made only of them ends up
// empty. "5 , 7" becomes "5,,7" in the first pass and "5,7" in the second. Other separators inside
// the text, such as a semicolon, stay and make validateRawData refuse the element.
QString normaliseSeparators(const QString& raw) {
    QString s = trimBlanks(raw);
    auto unfinished = [&s] {
        return s.contains(QLatin1String(",,")) || s.contains(QLatin1Char(' ')) ||
               s.startsWith(QLatin1Char(',')) || s.endsWith(QLatin1Char(','));
    };
    // Each pass halves the runs of commas, so the loop ends after a logarithmic number of passes.
    while (unfinished()) {
        s.replace(QLatin1Char(' '), QLatin1Char(','));
        s.replace(QLatin1String(",,"), QLatin1String(","));
        if (s.startsWith(QLatin1Char(','))) s.remove(0, 1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
        s = trimBlanks(s);
    }
    return s;
}

bool classesGiven(const std::vector<ClassRow>& classes) {
    return std::any_of(classes.begin(), classes.end(), [](const ClassRow& r) { return !noLimits(r); });
}

Validation validateRawData(const QString& raw, std::vector<ClassRow>& classes) {
    Validation v;
    const QString s = normaliseSeparators(raw);
    if (s.isEmpty()) {
        v.outcome = Outcome::refuse(
            Problem::NoData, QStringLiteral("There is no numerical data entered in the data box provided"));
        return v;
    }
    const QStringList elements = Class1::SplitOnCommas(s);
    for (int i = 0; i < elements.size(); ++i) {
        const QString& e = elements[i];
        bool plain = !e.isEmpty() && isDigit(e[0]);
        for (qsizetype k = 1; plain && k < e.size(); ++k)
            plain = isDigit(e[k]) || e[k] == QLatin1Char('.');
        if (plain && readLeading(e) >= kLargestValue) plain = false;
        if (!plain) {
            v.outcome = Outcome::refuse(
                Problem::NotANumber,
                QStringLiteral("You have entered a non-numeric character in element no. ") + numberOf(i + 1));
            return v;
        }
        if (e.count(QLatin1Char('.')) > 1) {
            v.outcome = Outcome::refuse(
                Problem::ExtraPoint,
                QStringLiteral("You have entered more than one decimal point in element no. ") +
                    numberOf(i + 1));
            return v;
        }
    }
    v.elementsPassed = true;
    v.normalised = s;
    v.elements = elements;
    // The checks run whenever a class is given, also one with a single limit.
    if (classesGiven(classes)) {
        sortClasses(classes);
        const int n = int(classes.size());
        for (int i = 1; i <= n; ++i) {
            const ClassRow& c = classes[size_t(i - 1)];
            if (isBlank(c.lower))
                return v.outcome = Outcome::refuse(Problem::LowerMissing, lowerMissing(i)), v;
            if (isBlank(c.upper))
                return v.outcome = Outcome::refuse(Problem::UpperMissing, upperMissing(i)), v;
            const double upper = readLeading(c.upper);
            if (upper < readLeading(c.lower))
                return v.outcome = Outcome::refuse(Problem::LowerAboveUpper, lowerGreater(i)), v;
            if (i < n && readLeading(classes[size_t(i)].lower) < upper)
                return v.outcome = Outcome::refuse(Problem::Overlapping, overlapping(i)), v;
        }
    }
    return v;
}

// Values are told apart by their text and listed in order of first appearance: "5" and "5.0" get
// separate rows. The elements 5, 7, 5 give the blank row, then 5 with frequency 2 and 7 with
// frequency 1.
std::vector<FreqRow> buildUngrouped(const QStringList& elements) {
    std::vector<FreqRow> rows(1);
    std::vector<long long> counts(1, 0);
    QHash<QString, size_t> rowOf;
    for (const QString& x : elements) {
        const auto found = rowOf.constFind(x);
        if (found != rowOf.constEnd()) {
            ++counts[*found];
            continue;
        }
        // The size before the push is the index the new row will have. counts grows in step with
        // rows, its entry 0 standing for the blank first row.
        rowOf.insert(x, rows.size());
        rows.push_back({x, x, {}, {}, {}, {}});
        counts.push_back(1);
    }
    for (size_t i = 1; i < rows.size(); ++i)
        rows[i].frequency = bareText(double(counts[i]));
    return rows;
}

// Expects classes already sorted and checked by validateRawData, because each boundary is derived
// from a class and its successor.
std::vector<FreqRow> buildGrouped(const QStringList& elements, const std::vector<ClassRow>& classes) {
    const size_t n = classes.size();
    std::vector<FreqRow> rows(n);
    if (n == 0) return rows;
    // Without a second class there is nothing to touch: the classes count as inclusive.
    const bool exclusive = n >= 2 && classes[1].lower == classes[0].upper;
    // Inclusive classes are widened by half a unit at both outer ends, while exclusive ones keep
    // their limits. 10-19 and 20-29 become 9.5-19.5 and 19.5-29.5; 10-20 and 20-30 stay as they
    // are.
    const double pad = exclusive ? 0 : 0.5;
    rows[0].lower = bareText(readLeading(classes[0].lower) - pad);
    rows[n - 1].upper = bareText(readLeading(classes[n - 1].upper) + pad);
    for (size_t i = 0; i + 1 < n; ++i) {
        // Both neighbours get the same text, so no value can fall between two classes.
        const QString b = bareText((readLeading(classes[i].upper) + readLeading(classes[i + 1].lower)) / 2);
        rows[i].upper = b;
        rows[i + 1].lower = b;
    }
    // The bounds are read back from the cell texts, so the counting uses the boundaries the table
    // shows, and each is parsed just once.
    std::vector<double> lo(n), hi(n);
    for (size_t j = 0; j < n; ++j) {
        lo[j] = readLeading(rows[j].lower);
        hi[j] = readLeading(rows[j].upper);
    }
    std::vector<long long> counts(n, 0);
    for (const QString& e : elements) {
        const double x = readLeading(e);
        // The lower boundary belongs to the class and the upper does not: with 10-20 and 20-30,
        // the value 20 counts in the second class. Values outside every class are not counted.
        for (size_t j = 0; j < n; ++j)
            if (lo[j] <= x && x < hi[j]) ++counts[j];
    }
    // A class without any value keeps an empty frequency cell instead of a 0.
    for (size_t j = 0; j < n; ++j)
        if (counts[j] > 0) rows[j].frequency = bareText(double(counts[j]));
    return rows;
}

// One number is drawn first, then the count of further ones, then those numbers; changing this
// order changes the data a given random sequence produces. A draw of 0.5 gives floor(49.5) + 1 =
// 50.
QString generateData(const std::function<float()>& rnd) {
    auto number = [&rnd] {
        const int v = std::clamp(int(std::floor(double(rnd()) * 99)) + 1, 1, 99);
        return signedText(std::int32_t(v));
    };
    QString text = number();
    const int n = std::clamp(int(std::floor(double(rnd()) * 500)) + 1, 1, 500);
    for (int i = 0; i < n; ++i)
        text += QLatin1Char(',') + number();
    return text;
}

// The limits are compared as texts. Rows from buildUngrouped have the same text in both, so they
// are named by their value.
QString classLabel(const FreqRow& row, bool forPie) {
    if (row.lower == row.upper) return forPie ? row.mark : signedText(readLeading(row.mark));
    return QStringLiteral("Class ") + signedText(readLeading(row.lower)) + QStringLiteral(" - ") +
           signedText(readLeading(row.upper));
}

} // namespace kestrova::stats
