// The statistics engine: the frequency table's checks and columns, the raw data's cleaning, and the
// tables built from it. Marks and cumulative columns are checked against sums worked out here.
#include "core/plotting/Stats.h"

#include <QtTest>
#include <random>

using namespace kestrova::stats;

Q_DECLARE_METATYPE(Problem)

namespace {

// A plain reading for the oracle: blank is 0, anything else a decimal number.
double value(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? 0 : t.toDouble();
}
QString plain(double x) {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3, and a whole
    // total such as 20000 prints without a point or exponent.
    return QString::number(x, 'g', 15);
}

// "10-20:4" -> one row; rows separated by "|"; a missing part is blank.
std::vector<FreqRow> table(const QString& text) {
    // The hyphen separates the limits, so this notation cannot express a negative limit.
    // QStringList::value returns an empty string past the end, which is how "5-:2" becomes lower
    // "5", blank upper, frequency "2", and "-" becomes a wholly blank row.
    std::vector<FreqRow> rows;
    for (const QString& r : text.split(QLatin1Char('|'))) {
        const QStringList lf = r.split(QLatin1Char(':'));
        const QStringList lu = lf.value(0).split(QLatin1Char('-'));
        rows.push_back({lu.value(0), lu.value(1), {}, lf.value(1), {}, {}});
    }
    return rows;
}
// Prints limits only. A frequency does not show, so a row "-:5" comes out as "-" in the expected
// texts.
QString limits(const std::vector<FreqRow>& rows) {
    QStringList out;
    for (const FreqRow& r : rows)
        out << r.lower + QLatin1Char('-') + r.upper;
    return out.join(QLatin1Char('|'));
}

std::vector<ClassRow> classes(const QString& text) {
    std::vector<ClassRow> rows;
    // Splitting an empty string would still yield one part and so one blank row. Returning early
    // keeps "" (no rows) distinct from "-" (one blank row).
    if (text.isEmpty()) return rows;
    for (const QString& r : text.split(QLatin1Char('|'))) {
        const QStringList lu = r.split(QLatin1Char('-'));
        rows.push_back({lu.value(0), lu.value(1)});
    }
    return rows;
}

// The columns Fill Table writes, worked out from the frequencies alone.
void checkFilled(const std::vector<FreqRow>& rows) {
    const size_t n = rows.size();
    double below = 0;
    for (size_t i = 0; i < n; ++i) {
        const FreqRow& r = rows[i];
        QCOMPARE(r.mark, plain((value(r.lower) + value(r.upper)) / 2));
        below += value(r.frequency);
        // The first row must repeat its frequency text unchanged, not a reformatted number. With
        // frequencies "3." and "2" the column reads "3.", "5"; with a blank, 5 and a blank it
        // reads blank, "5", "5".
        QCOMPARE(r.cumulativeBelow, i == 0 ? r.frequency : plain(below));
        // Summed afresh from row i to the end for each row, which keeps it independent of any
        // running total. The cost is quadratic in the number of rows.
        double above = 0;
        for (size_t k = i; k < n; ++k)
            above += value(rows[k].frequency);
        // The last row is the mirror case: nothing lies above it, so its frequency text is kept.
        // Frequencies blank, 5 and blank give "5", "5", blank.
        QCOMPARE(r.cumulativeAbove, i == n - 1 ? r.frequency : plain(above));
    }
}

// The tests fill %1 with a number that carries a leading space, such as " 2", so the finished text
// has two blanks before the number. Messages are compared whole, so a change of wording or spacing
// in the engine has to be repeated here.
const QString kGreater = QStringLiteral(
    "In class no. %1 the lower class limit is greater than the upper class limit. Please correct it");
const QString kOverlap =
    QStringLiteral("The classes %1 and %2 have overlapping intervals. Please correct it");
const QString kNoLower =
    QStringLiteral("The lower class limit of class no. %1 is not entered. Please enter it");
const QString kNoUpper =
    QStringLiteral("The upper class limit of class no. %1 is not entered. Please enter it");
const QString kNonNumeric = QStringLiteral("You have entered a non-numeric character in element no. %1");
const QString kPoints = QStringLiteral("You have entered more than one decimal point in element no. %1");
const QString kNoData = QStringLiteral("There is no numerical data entered in the data box provided");

// What each message says is wrong.
Problem problemOf(const QString& message) {
    if (message.isEmpty()) return Problem::None;
    const std::pair<const QString&, Problem> kinds[] = {{kGreater, Problem::LowerAboveUpper},
                                                        {kOverlap, Problem::Overlapping},
                                                        {kNoLower, Problem::LowerMissing},
                                                        {kNoUpper, Problem::UpperMissing},
                                                        {kNonNumeric, Problem::NotANumber},
                                                        {kPoints, Problem::ExtraPoint},
                                                        {kNoData, Problem::NoData}};
    for (const auto& [text, problem] : kinds)
        if (message.startsWith(text.left(text.indexOf(QLatin1Char('%'))))) return problem;
    return Problem::None;
}

} // namespace

// QTest runs the private slots as tests. A slot ending in _data is run first to supply the rows
// for the slot of the same name, which is then called once per row. Because Q_OBJECT stands in a
// .cpp file, the generated .moc has to be included at the end.
class TestStats : public QObject {
    Q_OBJECT
private slots:
    void cellKeys_data();
    void cellKeys();
    void classTidy_data();
    void classTidy();
    void freqTidy_data();
    void freqTidy();
    void fill_data();
    void fill();
    void normalise_data();
    void normalise();
    void validateClasses_data();
    void validateClasses();
    void ungrouped_data();
    void ungrouped();
    void grouped_data();
    void grouped();
    void randomDataAgainstOracle();
    void manyNumbers();
    void generate();
    void labels_data();
    void labels();
};

void TestStats::cellKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("result");
    QTest::newRow("one point only") << "1.5."
                                    << ""
                                    << "1.5";
    QTest::newRow("backspace") << "\b"
                               << "12"
                               << "1";
    QTest::newRow("backspace on empty") << "\b\b"
                                        << ""
                                        << "";
    // Rejected keys are dropped one by one without ending the input, so the 7 in the middle still
    // arrives.
    QTest::newRow("no sign or letters") << "-a 7+e"
                                        << ""
                                        << "7";
    // The backspace removes the only point, after which a new one is accepted: "1." becomes "1"
    // and then "1." again. The check must look at the present text, not at earlier keys.
    QTest::newRow("point after backspace") << "\b."
                                           << "1."
                                           << "1.";
}
void TestStats::cellKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, start);
    QFETCH(QString, result);
    QString text = start;
    // Keys go in one at a time on the same string, so each key is judged against what the earlier
    // ones left.
    for (QChar k : keys)
        applyCellKey(text, k.unicode());
    QCOMPARE(text, result);
}

void TestStats::classTidy_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("tidied");
    QTest::newRow("complete row gets a blank one") << "1-10"
                                                   << "1-10|-";
    QTest::newRow("blank rows inside go") << "1-10|-|-|11-20|-"
                                          << "1-10|11-20|-";
    // A row with just one limit counts as unfinished input, not as blank, and must survive the
    // tidying.
    QTest::newRow("half rows stay") << "1-|-5|-"
                                    << "1-|-5|-";
    // One blank row has to remain at the end for the next entry, even when it is the only row.
    QTest::newRow("last blank stays") << "-"
                                      << "-";
}
void TestStats::classTidy() {
    QFETCH(QString, rows);
    QFETCH(QString, tidied);
    auto c = classes(rows);
    tidyClassRows(c);
    QStringList out;
    for (const auto& r : c)
        out << r.lower + QLatin1Char('-') + r.upper;
    QCOMPARE(out.join(QLatin1Char('|')), tidied);
}

void TestStats::freqTidy_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("tidied");
    QTest::newRow("entering the last row appends") << "1-2" << 1 << "1-2|-";
    // A table of two rows keeps both even if blank. The ungrouped case with a single value depends
    // on the same rule.
    QTest::newRow("two rows are never cut") << "-|-" << 1 << "-|-";
    QTest::newRow("blank rows go, the last stays") << "-|1-2|-|3-4|-" << 2 << "1-2|3-4|-";
    // The first row has no limits but stays because of its frequency 5. It prints as "-" since the
    // comparison leaves frequencies out.
    QTest::newRow("a frequency keeps a row") << "-:5|1-2|-" << 2 << "-|1-2|-";
}
void TestStats::freqTidy() {
    QFETCH(QString, rows);
    QFETCH(int, current);
    QFETCH(QString, tidied);
    auto t = table(rows);
    tidyFreqRows(t, current);
    QCOMPARE(limits(t), tidied);
}

void TestStats::fill_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after"); // the limits after removal and sort
    QTest::newRow("touching") << "10-20:4|20-30:6"
                              << ""
                              << "10-20|20-30";
    QTest::newRow("out of order is sorted") << "20-30:6|10-20:4|0-5:1"
                                            << ""
                                            << "0-5|10-20|20-30";
    QTest::newRow("gap") << "1-10:3|11-20:5|21-30:2"
                         << ""
                         << "1-10|11-20|21-30";
    QTest::newRow("overlap") << "10-20:1|15-30:2" << kOverlap.arg(" 1", " 2") << "10-20|15-30";
    QTest::newRow("reversed") << "1-5|30-20:2" << kGreater.arg(" 2") << "1-5|30-20";
    QTest::newRow("empty upper reads 0") << "1-3:1|5-:2" << kGreater.arg(" 2") << "1-3|5-";
    QTest::newRow("first row only lower") << "10-:3|-" << kGreater.arg(" 1") << "10-";
    QTest::newRow("first row only upper") << "-20:3" << kNoLower.arg(" 1") << "-20";
    QTest::newRow("unchecked first row no longer hides faults")
        << "-:3|30-20:1|1-2" << kGreater.arg(" 2") << "1-2|30-20";
    QTest::newRow("blank rows drop out") << "10-20:4|-:9|20-30:6|-"
                                         << ""
                                         << "10-20|20-30";
    QTest::newRow("single class") << "5-15:3"
                                  << ""
                                  << "5-15";
    QTest::newRow("equal limits") << "7-7:2|8-8:1"
                                  << ""
                                  << "7-7|8-8";
    QTest::newRow("all zero") << "0-0:0|0-0:0"
                              << ""
                              << "0-0|0-0";
    QTest::newRow("no limits at all") << "-:3|-:"
                                      << ""
                                      << "-|-";
    QTest::newRow("empty frequencies") << "1-2:|2-3:5|3-4:"
                                       << ""
                                       << "1-2|2-3|3-4";
    QTest::newRow("point only limit") << ".-5:1"
                                      << ""
                                      << ".-5";
    QTest::newRow("fractions") << "0.5-1.5:3.|1.5-2.5:2"
                               << ""
                               << "0.5-1.5|1.5-2.5";
}
void TestStats::fill() {
    QFETCH(QString, rows);
    QFETCH(QString, message);
    QFETCH(QString, after);
    auto t = table(rows);
    const Outcome o = fillFreqTable(t);
    QCOMPARE(o.message, message);
    QCOMPARE(o.ok, message.isEmpty());
    QCOMPARE(limits(t), after);
    QCOMPARE(o.problem, problemOf(message));
    if (o.ok) {
        checkFilled(t);
    } else {
        for (const FreqRow& r : t)
            QVERIFY(r.mark.isEmpty() && r.cumulativeBelow.isEmpty() && r.cumulativeAbove.isEmpty());
    }
}

void TestStats::normalise_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("blanks and commas") << "  12  7,,3 , 9 "
                                       << "" << Problem::None << "12,7,3,9";
    QTest::newRow("long comma run") << ",,,,,,,,,1,,,,,,,,,,,,,,,,,2,,,,"
                                    << "" << Problem::None << "1,2";
    QTest::newRow("only separators") << " , ,  ,, " << kNoData << Problem::NoData << "";
    QTest::newRow("empty") << "" << kNoData << Problem::NoData << "";
    QTest::newRow("letters") << "1 12a" << kNonNumeric.arg(" 2") << Problem::NotANumber << "";
    QTest::newRow("leading point") << "1,2,.5" << kNonNumeric.arg(" 3") << Problem::NotANumber << "";
    QTest::newRow("minus") << "-4" << kNonNumeric.arg(" 1") << Problem::NotANumber << "";
    QTest::newRow("line break is no separator")
        << "12\r\n13" << kNonNumeric.arg(" 1") << Problem::NotANumber << "";
    QTest::newRow("tab is no separator") << "5\t6" << kNonNumeric.arg(" 1") << Problem::NotANumber << "";
    QTest::newRow("two points") << "1.2.3" << kPoints.arg(" 1") << Problem::ExtraPoint << "";
    QTest::newRow("letter before second point")
        << "1.2.x" << kNonNumeric.arg(" 1") << Problem::NotANumber << "";
    QTest::newRow("trailing point and fraction") << "3. 0.25"
                                                 << "" << Problem::None << "3.,0.25";
    QTest::newRow("other digits") << "\u0663" << kNonNumeric.arg(" 1") << Problem::NotANumber << "";
    QTest::newRow("too large") << "1 " + QString(400, QLatin1Char('9')) << kNonNumeric.arg(" 2")
                               << Problem::NotANumber << "";
}
void TestStats::normalise() {
    QFETCH(QString, raw);
    QFETCH(QString, message);
    QFETCH(Problem, problem);
    QFETCH(QString, normalised);
    std::vector<ClassRow> none{{}};
    const Validation v = validateRawData(raw, none);
    QCOMPARE(v.outcome.message, message);
    QCOMPARE(v.outcome.problem, problem);
    QCOMPARE(v.elementsPassed, message.isEmpty());
    if (v.elementsPassed) {
        QCOMPARE(v.normalised, normalised);
        QCOMPARE(v.elements.join(QLatin1Char(',')), normalised);
    }
    QCOMPARE(none.size(), size_t(1)); // no classes given: the grid is left alone
}

void TestStats::validateClasses_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");
    QTest::newRow("upper missing comes first here") << "10-20|25-|-" << kNoUpper.arg(" 2") << "10-20|25-";
    QTest::newRow("overlap, sorted") << "15-30|10-20|-" << kOverlap.arg(" 1", " 2") << "10-20|15-30";
    QTest::newRow("reversed") << "30-20|-" << kGreater.arg(" 1") << "30-20";
    QTest::newRow("first row half given is checked") << "10-|-" << kNoUpper.arg(" 1") << "10-";
    QTest::newRow("first row only upper") << "-10|-" << kNoLower.arg(" 1") << "-10";
    QTest::newRow("touching and gaps pass") << "20-30|1-10|10-20|31-40|-"
                                            << ""
                                            << "1-10|10-20|20-30|31-40";
}
void TestStats::validateClasses() {
    QFETCH(QString, grid);
    QFETCH(QString, message);
    QFETCH(QString, after);
    auto c = classes(grid);
    const Validation v = validateRawData(QStringLiteral("1, 2"), c);
    QCOMPARE(v.outcome.message, message);
    QCOMPARE(v.outcome.problem, problemOf(message));
    QVERIFY(v.elementsPassed); // the cleaned text goes back even when a class is refused
    QCOMPARE(v.normalised, QStringLiteral("1,2"));
    QStringList out;
    for (const auto& r : c)
        out << r.lower + QLatin1Char('-') + r.upper;
    QCOMPARE(out.join(QLatin1Char('|')), after);
}

void TestStats::ungrouped_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("rows"); // after the tidy-up: limit:frequency
    // Values are grouped by their text: 5, 5.0 and 05 make three rows although they are equal as
    // numbers. The rows follow first appearance, so 5 precedes 3.
    QTest::newRow("texts, not values") << "5 3 5 5.0 05"
                                       << "5:2|3:1|5.0:1|05:1";
    // The built table starts with a blank row. With one distinct value that makes two rows, which
    // the tidying does not cut; with more values the blank row goes.
    QTest::newRow("single value keeps the blank row") << "7 7 7"
                                                      << ":|7:3";
}
void TestStats::ungrouped() {
    QFETCH(QString, raw);
    QFETCH(QString, rows);
    std::vector<ClassRow> none{{}};
    const Validation v = validateRawData(raw, none);
    QVERIFY(v.outcome.ok);
    auto t = buildUngrouped(v.elements);
    tidyFreqRows(t, 1);
    QStringList out;
    for (const FreqRow& r : t) {
        QCOMPARE(r.lower, r.upper);
        out << r.lower + QLatin1Char(':') + r.frequency;
    }
    QCOMPARE(out.join(QLatin1Char('|')), rows);
}

void TestStats::grouped_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("rows"); // boundaries:frequency
    // Adjoining limits with the same text are used as boundaries unchanged. A class holds its
    // lower boundary but not its upper one, so 10 belongs to 10-20 and 30 is not counted.
    QTest::newRow("exclusive") << "0 10 29.9 30"
                               << "0-10|10-20|20-30"
                               << "0-10:1|10-20:1|20-30:1";
    // With gaps between classes, neighbours meet midway: 10 and 11 give 10.5. The outer ends move
    // by 0.5. The number 10.5 counts in the second class with 11 and 20, and 20.5 falls outside.
    QTest::newRow("inclusive") << "1 10 10.5 11 20 20.5"
                               << "1-10|11-20"
                               << "0.5-10.5:2|10.5-20.5:3";
    // 20 and 20.0 are the same number but different text, so the classes are treated as inclusive.
    // The middle boundary stays at 20, while the outer ends become -0.5 and 40.5.
    QTest::newRow("equal text only is exclusive") << "10 20"
                                                  << "0-20|20.0-40"
                                                  << "-0.5-20:1|20-40.5:1";
    // A single class has no neighbour to touch and is widened to 4.5-15.5. That takes in 4.5 and
    // 15 and leaves out 4.4 and 15.5.
    QTest::newRow("single class is inclusive") << "4.4 4.5 15 15.5"
                                               << "5-15"
                                               << "4.5-15.5:2";
    // The gap from 10 to 20 is split at 15, but the outer ends still move by 0.5 only, to 0.5 and
    // 30.5. A class without numbers has a blank frequency, not "0".
    QTest::newRow("empty class stays empty") << "1 2 25"
                                             << "1-5|6-10|20-30"
                                             << "0.5-5.5:2|5.5-15:|15-30.5:1";
    QTest::newRow("nothing counted") << "100"
                                     << "1-5"
                                     << "0.5-5.5:";
}
void TestStats::grouped() {
    QFETCH(QString, raw);
    QFETCH(QString, grid);
    QFETCH(QString, rows);
    auto c = classes(grid);
    // Validation has to come first, because it also sorts the grid and removes blank rows in
    // place, and the table is built from that same grid.
    const Validation v = validateRawData(raw, c);
    QVERIFY2(v.outcome.ok, qPrintable(v.outcome.message));
    const auto t = buildGrouped(v.elements, c);
    QStringList out;
    for (const FreqRow& r : t)
        out << r.lower + QLatin1Char('-') + r.upper + QLatin1Char(':') + r.frequency;
    QCOMPARE(out.join(QLatin1Char('|')), rows);
}

// Random data in random classes: every number in range lands in exactly one class, the frequencies
// add up to the count of those numbers, and Fill Table's columns are the running sums.
void TestStats::randomDataAgainstOracle() {
    // A fixed seed makes the engine produce the same sequence on every run, so a failing round can
    // be repeated.
    std::mt19937 rng(20261226);
    for (int round = 0; round < 60; ++round) {
        std::uniform_real_distribution<float> unit(0, 1);
        const QString raw = generateData([&] { return unit(rng); });
        std::vector<ClassRow> c;
        int lower = std::uniform_int_distribution<int>(0, 30)(rng);
        const bool touching = round % 2 == 0;
        const int count = std::uniform_int_distribution<int>(1, 9)(rng);
        for (int k = 0; k < count; ++k) {
            const int upper = lower + std::uniform_int_distribution<int>(1, 15)(rng);
            c.push_back({QString::number(lower), QString::number(upper)});
            // Even rounds produce touching classes, odd rounds gaps of 1 to 3. After 5-15 the next
            // class starts at 15, or somewhere from 16 to 18. Widths of at least 1 keep the
            // classes free of reversal and overlap, so validation has to accept them.
            lower = touching ? upper : upper + std::uniform_int_distribution<int>(1, 3)(rng);
        }
        // Shuffling and the added blank row make the test depend on validation sorting and
        // cleaning the grid before the table is built.
        std::shuffle(c.begin(), c.end(), rng);
        c.emplace_back();
        const Validation v = validateRawData(raw, c);
        QVERIFY2(v.outcome.ok, qPrintable(v.outcome.message));
        auto t = buildGrouped(v.elements, c);
        QCOMPARE(t.size(), size_t(count));
        // These are the outermost boundaries only because the rows are sorted. Neighbouring
        // boundaries meet, for instance at 16.5 between 5-15 and 18-20, so no number between the
        // two ends can fall into a hole.
        const double first = value(t.front().lower), last = value(t.back().upper);
        double inRange = 0;
        for (const QString& e : v.elements) {
            const double x = e.toDouble();
            int holders = 0;
            for (const FreqRow& r : t)
                holders += value(r.lower) <= x && x < value(r.upper);
            QCOMPARE(holders, first <= x && x < last ? 1 : 0);
            inRange += holders;
        }
        double sum = 0;
        for (const FreqRow& r : t) {
            // A class without numbers must show a blank, which value() reads as 0 in the sum.
            QVERIFY(r.frequency != QLatin1String("0"));
            sum += value(r.frequency);
        }
        QCOMPARE(sum, inRange);
        // A built table must also pass the checks for tables typed by hand, with boundaries that
        // touch and blank frequencies.
        QVERIFY(fillFreqTable(t).ok);
        checkFilled(t);
    }
}

void TestStats::manyNumbers() {
    QString raw;
    // The remainders give 997 distinct texts. As 20000 = 20 * 997 + 60, the values 0 to 59 occur
    // 21 times and the others 20 times. The alternating separators exercise the splitting as well.
    for (int i = 0; i < 20000; ++i)
        raw += QString::number(i % 997) + (i % 3 ? QStringLiteral(" ,  ") : QStringLiteral(" "));
    std::vector<ClassRow> none{{}};
    QElapsedTimer clock;
    clock.start();
    const Validation v = validateRawData(raw, none);
    auto t = buildUngrouped(v.elements);
    tidyFreqRows(t, 1);
    QVERIFY(clock.elapsed() < 5000); // no work that grows with the square of the count
    QCOMPARE(v.elements.size(), 20000);
    QCOMPARE(t.size(), size_t(997)); // the blank first row went
    QVERIFY(fillFreqTable(t).ok);
    // The last row from below and the first row from above must both reach the full count.
    QCOMPARE(t.back().cumulativeBelow, QStringLiteral("20000"));
    QCOMPARE(t.front().cumulativeAbove, QStringLiteral("20000"));
}

void TestStats::generate() {
    const std::vector<float> script{0.57f, 0.002f, 0.025f, 0.88f};
    size_t next = 0;
    // Four draws give three numbers: 0.57, 0.025 and 0.88 become 57, 3 and 88, while the second
    // draw yields none. The values fit 1 + floor(99 * u), for example 99 * 0.025 = 2.475 gives 3.
    // The script is indexed without a bound, so taking more draws would need a longer script.
    QCOMPARE(generateData([&] { return script[next++]; }), QStringLiteral(" 57, 3, 88"));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int round = 0; round < 50; ++round) {
        const QStringList parts = generateData([&] { return unit(rng); }).split(QLatin1Char(','));
        QVERIFY(parts.size() >= 2 && parts.size() <= 501);
        for (const QString& p : parts) {
            QVERIFY(p.startsWith(QLatin1Char(' ')));
            const int n = p.toInt();
            QVERIFY(n >= 1 && n <= 99);
        }
    }
    // This is the largest float below 1. It must still give 99, so neither scaling nor rounding
    // may carry the result to 100.
    QCOMPARE(generateData([] { return 0.99999994f; }).split(QLatin1Char(',')).first(), QStringLiteral(" 99"));
}

void TestStats::labels_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("pie");
    QTest::newRow("grouped") << "10"
                             << "20"
                             << "15"
                             << "Class  10 -  20"
                             << "Class  10 -  20";
    // The label drops a trailing point and the zero before a fraction: "10." shows as 10 and "0.5"
    // as .5.
    QTest::newRow("trailing point, fraction") << "10."
                                              << "0.5"
                                              << "5.25"
                                              << "Class  10 -  .5"
                                              << "Class  10 -  .5";
    QTest::newRow("ungrouped") << "7"
                               << "7"
                               << "7"
                               << " 7"
                               << "7";
    // With equal limits the label is a single number without "Class", here 5 and not the typed
    // 5.0. The pie form also omits the leading space.
    QTest::newRow("ungrouped text kept for the pie") << "5.0"
                                                     << "5.0"
                                                     << "5"
                                                     << " 5"
                                                     << "5";
    QTest::newRow("blank") << ""
                           << ""
                           << "0"
                           << " 0"
                           << "0";
}
void TestStats::labels() {
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, mark);
    const FreqRow r{lower, upper, mark, {}, {}, {}};
    // QTEST compares with the column of the given name in the current row. The flag selects the
    // pie form, which in these rows differs only when the limits are equal.
    QTEST(classLabel(r, false), "label");
    QTEST(classLabel(r, true), "pie");
}

// This main creates no application object, so the tested functions must work without one and
// without an event loop.
QTEST_APPLESS_MAIN(TestStats)
#include "tst_stats.moc"
