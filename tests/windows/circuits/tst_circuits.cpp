// The series and parallel circuit windows, driven as a student drives them: the texts after load,
// reset, typing and the plug key; Ohm's law over random circuits; the division-by-zero and overflow
// cases; random use without a fault.
#include "CircuitHarness.h"
#include "core/circuits/CircuitMath.h"
#include "core/circuits/DecimalKeyFilter.h"
#include "core/shell/NumberText.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/Runtime.h"
#include "windows/circuits/frmParallel.h"
#include "windows/circuits/frmSeries.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <random>

using circuits_test::Window;

namespace {

// These fixed texts serve two ways: they build the expected captions and they are cut off again to
// read a caption's number. Their blanks count, since the comparison is exact. A computed number
// brings its own leading blank, so " 20" gives "Current  =   20 MilliAmperes" with three blanks
// after the sign.
const QString kCurrent = QStringLiteral("Current  =  ");
const QString kCurrentUnit = QStringLiteral(" MilliAmperes");
const QString kVoltage = QStringLiteral("Voltage across three resistances = ");
const QString kVoltageUnit = QStringLiteral(" mV");
const QString kResistance = QStringLiteral("Resultant (Equivalent) resistance of the three resistances = ");

// Builds one expected entry in the form "control|text", which checkShown splits at the first bar.
// The number is passed with its leading blank, as in ma(" 20").
QString ma(const QString& n) {
    return QStringLiteral("ma|") + kCurrent + n + kCurrentUnit;
}
QString mv(const QString& n) {
    return QStringLiteral("mv|") + kVoltage + n + kVoltageUnit;
}
// The series window writes its unit as "Ohms" and the parallel one as "ohms", so each needs its
// own helper to pass the exact comparison.
QString seriesOhms(const QString& n) {
    return QStringLiteral("ohms|") + kResistance + n + QStringLiteral(" Ohms");
}
QString parallelOhms(const QString& n) {
    return QStringLiteral("ohms|") + kResistance + n + QStringLiteral(" ohms");
}

// The number a caption shows between its fixed text and its unit, read strictly: the caption's form
// must be exactly that.
double captionNumber(const QString& caption, const QString& prefix, const QString& unit) {
    // Both ends are tested before the middle is cut out. qFail records the failure but does not
    // leave the calling test, so NaN is returned: comparisons with it are false, and the check
    // that uses the number fails too.
    if (!caption.startsWith(prefix) || !caption.endsWith(unit)) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected caption: ") + caption), __FILE__, __LINE__);
        return std::nan("");
    }
    // What is left between prefix and unit still has its leading blank, for example " 1500" from
    // the default series voltage caption.
    return kestrova::readStrict(caption.mid(prefix.size(), caption.size() - prefix.size() - unit.size()));
}

// An absolute margin, for values rounded to a fixed number of decimals. A NaN on either side gives
// false.
bool near(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}
// The margin grows with the larger of the two values: 3000 at 1e-14 allows a difference of 3e-11.
// The tiny constant matters just for values next to zero; a plain 0 against an ordinary number
// still fails.
bool nearRelative(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + 1e-300;
}

// A positive number as a student types it: no leading zero, so every prefix reads above 0.
QString randomNumber(std::mt19937& rng) {
    // The first digit is 1 to 9, then come up to two more digits and up to two decimals, so the
    // numbers run from 1 to 999.99.
    std::uniform_int_distribution<int> digit(0, 9), first(1, 9), more(0, 2), decimals(0, 2);
    QString s(QChar('0' + first(rng)));
    for (int n = more(rng); n > 0; --n)
        s += QChar('0' + digit(rng));
    // A draw of 0 decimals skips the point as well, so the finished text does not end in a bare
    // point.
    if (int n = decimals(rng)) {
        s += QLatin1Char('.');
        for (; n > 0; --n)
            s += QChar('0' + digit(rng));
    }
    return s;
}

// Binds the names used in the step scripts to the controls of the series form. The pointers are
// borrowed, not owned, and are taken once for the whole test run, so they rely on the form object
// staying the same through close and open.
Window seriesWindow() {
    Window w;
    auto& f = ui::FormHandle<frmSeriesForm>::object();
    w.form = &f;
    // A name must be free of blanks, because a step is split at them, and should be in one map
    // only, because shown() looks through boxes, labels and shapes in that order.
    w.boxes = {{"cells", &f.cells}, {"mAText", &f.mAText}, {"r1", &f.r1}, {"r2", &f.r2},
               {"r3", &f.r3},       {"v1", &f.v1},         {"v2", &f.v2}, {"v3", &f.v3}};
    // Label3 carries the plug key's wording, while the clicks go to another label, Label5, set
    // below.
    w.labels = {{"ma", &f.ma}, {"mv", &f.mv}, {"ohms", &f.ohms}, {"Label3", &f.Label3}};
    w.shapes = {{"Key", &f.Key}};
    w.key = &f.Label5;
    w.close = &f.Command1;
    w.reset = &f.Command2;
    w.open = [] { frmSeries->Show(); };
    return w;
}

// The same binding for the parallel form. Here the key's wording is in plugkey and the clicks go
// to the label named key. The student pointer is left null until init() sets it, so no step may
// run before that.
Window parallelWindow() {
    Window w;
    auto& f = ui::FormHandle<frmParallelForm>::object();
    w.form = &f;
    w.boxes = {{"cells", &f.cells}, {"vt", &f.vt}, {"r1", &f.r1}, {"r2", &f.r2},
               {"r3", &f.r3},       {"i1", &f.i1}, {"i2", &f.i2}, {"i3", &f.i3}};
    w.labels = {{"ma", &f.ma}, {"mv", &f.mv}, {"ohms", &f.ohms}, {"plugkey", &f.plugkey}};
    w.shapes = {{"plugkeycircle", &f.plugkeycircle}};
    w.key = &f.key;
    w.close = &f.Command1;
    w.reset = &f.Command2;
    w.open = [] { frmParallel->Show(); };
    return w;
}

// The series texts after a reset with the key closed. One cell gives 20 mA, so 20, 25 and 30 ohms
// carry 400, 500 and 600 mV, 1500 together. These numbers start with a blank; a text the student
// typed does not, and the expected lists keep that difference.
const QStringList kSeriesDefaults = {
    "cells| 1", "mAText| 20", "r1| 20",  "r2| 25",    "r3| 30",          "v1| 400",
    "v2| 500",  "v3| 600",    ma(" 20"), mv(" 1500"), seriesOhms(" 75"),
};
// The wording names what the next click will do, not the present state: a closed key says "Click
// to open" and its circle is filled.
const QStringList kSeriesClosed = {"Label3|Plug Key: Click to open", "Key|filled"};
const QStringList kSeriesOpen = {"Label3|Plug Key: Click to close", "Key|clear"};

const QStringList kParallelDefaults = {
    "cells|1",
    "vt|20",
    "r1|20",
    "r2|40",
    "r3|60",
    "i1|1",
    "i2|0.5",
    "i3|0.3333",
    ma(" 1.8333"),
    mv(" 20"),
    parallelOhms(" 10.9091"),
};
const QStringList kParallelClosed = {"plugkey|Plug key: Click to open", "plugkeycircle|filled"};
const QStringList kParallelOpen = {"plugkey|Plug key: Click to close", "plugkeycircle|clear"};

// Returns a copy of the base list in which each change replaces the entry of the same name:
// "cells|2" drops "cells| 1" and is added at the end. The order changes, which does not matter
// because entries are looked up by name. If a name comes twice in the changes, the last one wins.
QStringList with(QStringList base, const QStringList& changes) {
    for (const QString& change : changes) {
        const QString name = change.section(QLatin1Char('|'), 0, 0);
        // The old entry has to go, not just be followed by the new one, since checkShown tests
        // every entry and the old text would fail.
        base.erase(
            std::remove_if(base.begin(), base.end(),
                           [&](const QString& e) { return e.section(QLatin1Char('|'), 0, 0) == name; }),
            base.end());
        base << change;
    }
    return base;
}

// Looks for the letters inside the text in either case, so "Infinity", "-inf" and "NaN" are all
// caught. The fixed wording of the captions contains neither group of letters, so it cannot set
// this off.
bool showsNonNumber(const QStringList& texts) {
    for (const QString& t : texts)
        if (t.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
            t.contains(QLatin1String("nan"), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

class CircuitsTest : public QObject {
    Q_OBJECT

    Window series = seriesWindow();
    // Both bindings are made while the test object is built. QTEST_MAIN creates the application
    // before that object, which widgets need.
    Window parallel = parallelWindow();

    // Any name other than "series" gives the parallel window, so a misspelt name in a data row is
    // not reported here.
    const Window& window(const QString& name) const {
        return name == QLatin1String("series") ? series : parallel;
    }

    // Compares only the controls that are listed. QFAIL leaves this function but not its caller,
    // so the first mismatch ends the list and the calling test goes on, already marked as failed.
    void checkShown(const Window& w, const QStringList& expected) {
        for (const QString& e : expected) {
            const QString name = e.section(QLatin1Char('|'), 0, 0);
            // Takes everything after the first bar. An entry such as "r2|" therefore demands an
            // empty box.
            const QString text = e.section(QLatin1Char('|'), 1);
            if (w.shown(name) != text)
                QFAIL(qPrintable(
                    QStringLiteral("%1 shows \"%2\", expected \"%3\"").arg(name, w.shown(name), text)));
        }
    }

    // Both windows start loaded, shown, with the defaults and the key closed. The key's state
    // outlives an unload, so it is brought back to closed by clicking: a click that leaves the
    // caption saying "open" ran the closing branch.
    void startSeries() {
        // The reset must come after the key is closed: under an open key it would write voltages
        // of 0 in place of 400, 500 and 600. If the key was open, one click is enough; if it was
        // closed, the first click opens it and the second closes it.
        frmSeries->Show();
        series.clickKey();
        if (series.shown("Label3") != QLatin1String("Plug Key: Click to open")) series.clickKey();
        student_->click(*series.reset);
    }
    void startParallel() {
        // The same order as for the series window. The closing reset also clears what an earlier
        // test typed, which matters here because closing this window only hides it.
        frmParallel->Show();
        parallel.clickKey();
        if (parallel.shown("plugkey") != QLatin1String("Plug key: Click to open")) parallel.clickKey();
        student_->click(*parallel.reset);
    }

private slots:
    void initTestCase() { ui::Runtime::instance().setTestMode(true); }
    void init() {
        // The runtime is reset before the count is read, so the baseline holds whatever the reset
        // does to the count.
        ui::Runtime::instance().reset();
        faultsBefore_ = ui::Runtime::instance().faultCount();
        student_ = std::make_unique<testing::Student>();
        // Both windows borrow the student that student_ owns. The pointers must be set anew for
        // every row, because cleanup() destroys the old one.
        series.student = parallel.student = student_.get();
    }
    void cleanup() {
        // The student goes before the faults are compared, so a fault raised while it is torn down
        // still counts against this row. If the comparison fails it returns at once, and the reset
        // below is left to the next init().
        student_.reset();
        QCOMPARE(ui::Runtime::instance().faultCount(), faultsBefore_);
        ui::Runtime::instance().reset();
    }

    // Each row gives a key code, the text already in the box and the code expected afterwards,
    // where 0 means the key was swallowed. The box text matters for the point: it passes with "
    // 20" but not with " .5", which already has one.
    void keyRule_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("passed");
        QTest::newRow("digit") << int('7') << " 20" << int('7');
        QTest::newRow("backspace") << 8 << " 20" << 8;
        QTest::newRow("first point") << int('.') << " 20" << int('.');
        QTest::newRow("second point") << int('.') << " .5" << 0;
        QTest::newRow("minus") << int('-') << "" << 0;
        QTest::newRow("letter e") << int('e') << "1" << 0;
        QTest::newRow("blank") << int(' ') << "1" << 0;
        QTest::newRow("enter") << 13 << "1" << 0;
        QTest::newRow("ctrl+c") << 3 << "1" << 0;
        QTest::newRow("ctrl+v") << 22 << "1" << 0;
        QTest::newRow("ctrl+x") << 24 << "1" << 0;
    }
    void keyRule() {
        QFETCH(int, code);
        QFETCH(QString, box);
        QFETCH(int, passed);
        // The filter changes the code in place, so the variable compared below is its result.
        DecimalKeyFilter(code, box);
        QCOMPARE(code, passed);
    }

    // What reaches the boxes from the keyboard.
    void typedKeys_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // The keys land behind the text already there. From " 20", the 1, the first point and the
        // 5 get through; the minus, the letters, the second point, the plus and the blank do not,
        // which leaves " 201.5".
        QTest::newRow("series: digits and one point") << "series"
                                                      << "r1"
                                                      << "1-a.5.e+ "
                                                      << " 201.5";
        QTest::newRow("series: voltage box") << "series"
                                             << "v2"
                                             << "x.2.."
                                             << " 500.2";
        QTest::newRow("series: cells") << "series"
                                       << "cells"
                                       << "-0"
                                       << " 10";
        QTest::newRow("parallel: resistance") << "parallel"
                                              << "r3"
                                              << "5,.25.-"
                                              << "605.25";
        // Only the E is dropped, not what follows it, so ".5.E3" behind "20" ends as "20.53" and
        // not as a number with an exponent.
        QTest::newRow("parallel: voltage") << "parallel"
                                           << "vt"
                                           << ".5.E3"
                                           << "20.53";
        // The branch current boxes have no key filter, so both keys arrive.
        QTest::newRow("parallel: i1 takes any key") << "parallel"
                                                    << "i1"
                                                    << "x-"
                                                    << "1x-";
    }
    void typedKeys() {
        QFETCH(QString, which);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        which == QLatin1String("series") ? startSeries() : startParallel();
        const Window& w = window(which);
        w.keys(box, keys);
        QCOMPARE(w.shown(box), text);
    }

    // Sends the editing shortcuts and Enter to a filtered box and expects no trace of them,
    // neither in the box nor in the results worked out from it.
    void controlKeysAreSwallowed() {
        startSeries();
        // A known clipboard text makes a paste visible: with the caret at the end, it would turn "
        // 20" into " 2099".
        QApplication::clipboard()->setText(QStringLiteral("99"));
        ui::TextBox& r1 = series.box("r1");
        student_->key(r1, Qt::Key_End);
        student_->key(r1, Qt::Key_V, Qt::ControlModifier);
        student_->enter(r1);
        // Select all followed by cut would leave the box empty if both went through.
        student_->key(r1, Qt::Key_A, Qt::ControlModifier);
        student_->key(r1, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(series.shown("r1"), QStringLiteral(" 20"));
        checkShown(series, kSeriesDefaults);
    }

    void seriesSequences_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QStringList closed = kSeriesDefaults + kSeriesClosed;
        const QStringList open = kSeriesDefaults + kSeriesOpen;
        QTest::newRow("load") << QStringList{} << closed;
        QTest::newRow("reset after load") << QStringList{"reset"} << closed;
        QTest::newRow("reset after edits")
            << QStringList{"type cells 2", "type r1 7", "type v3 9", "clear r2", "reset"} << closed;
        QTest::newRow("two cells") << QStringList{"type cells 2"}
                                   << with(closed, {"cells|2", "mAText| 40", "v1| 800", "v2| 1000",
                                                    "v3| 1200", ma(" 40"), mv(" 3000")});
        QTest::newRow("10 mA") << QStringList{"type mAText 10"}
                               << with(closed, {"cells| .5", "mAText|10", "v1| 200", "v2| 250", "v3| 300",
                                                ma(" 10"), mv(" 750")});
        QTest::newRow("a selected point counts")
            << QStringList{"type mAText 10", "type cells ."}
            << with(closed,
                    {"cells| .5", "mAText|10", "v1| 200", "v2| 250", "v3| 300", ma(" 10"), mv(" 750")});
        QTest::newRow("R1 of 10 ohms") << QStringList{"type r1 10"}
                                       << with(closed, {"r1|10", "v1| 200", seriesOhms(" 65"), mv(" 1300")});
        QTest::newRow("10 mV across R1 at 60 mA")
            << QStringList{"type cells 3", "type v1 10"}
            << with(closed, {"cells|3", "mAText| 60", "v1|10", "r1| .166666666666667", "v2| 1500", "v3| 1800",
                             ma(" 60"), seriesOhms(" 55.1666666666667"), mv(" 3310")});
        QTest::newRow("emptied R2") << QStringList{"clear r2"}
                                    << with(closed, {"r2|", "v2| 0", seriesOhms(" 50"), mv(" 1000")});
        QTest::newRow("5. reads as 5 while 5.5 is typed")
            << QStringList{"type r1 5."}
            << with(closed, {"r1|5.", "v1| 100", seriesOhms(" 60"), mv(" 1200")});
        QTest::newRow("5.5") << QStringList{"type r1 5.5"}
                             << with(closed, {"r1|5.5", "v1| 110", seriesOhms(" 60.5"), mv(" 1210")});
        QTest::newRow("key opened") << QStringList{"key"}
                                    << with(open, {"v1| 0", "v2| 0", "v3| 0", ma(" 0"), mv(" 0")});
        QTest::newRow("key opened and closed") << QStringList{"key", "key"} << closed;
        // An open circuit carries no current, whatever is typed; the key is drawn as it is, also
        // after Close.
        QTest::newRow("cells typed under the open key")
            << QStringList{"key", "type cells 2"}
            << with(open, {"cells|2", "mAText| 40", "v1| 0", "v2| 0", "v3| 0", ma(" 0"), mv(" 0")});
        const QStringList openLoad = {"v1| 0", "v2| 0", "v3| 0", ma(" 0"), mv(" 0")};
        QTest::newRow("reset under the open key") << QStringList{"key", "reset"} << with(open, openLoad);
        QTest::newRow("reset under the open key, then a click closes it")
            << QStringList{"key", "reset", "key"} << closed;
        QTest::newRow("closed with the key open and opened again: still open")
            << QStringList{"key", "close", "open"} << with(open, openLoad);
        QTest::newRow("... the first click closes it")
            << QStringList{"key", "close", "open", "key"} << closed;
        QTest::newRow("... the second opens it again")
            << QStringList{"key", "close", "open", "key", "key"} << with(open, openLoad);
        // With no current a voltage says nothing of its resistance: the resistance stays.
        QTest::newRow("voltage typed under the open key")
            << QStringList{"key", "type v1 50"}
            << with(open, {"v1|50", "v2| 0", "v3| 0", ma(" 0"), mv(" 0")});
        QTest::newRow("voltage typed with no cells")
            << QStringList{"clear cells", "type v2 7"}
            << with(closed, {"cells|", "mAText| 0", "v1| 0", "v2|7", "v3| 0", ma(" 0"), mv(" 0")});
        QTest::newRow("voltage typed at 0 mA")
            << QStringList{"type mAText 0", "type v3 9"}
            << with(closed, {"cells| 0", "mAText|0", "v1| 0", "v2| 0", "v3|9", ma(" 0"), mv(" 0")});
        QTest::newRow("... and after the current comes back")
            << QStringList{"key", "type v1 50", "key"} << closed;
    }
    void seriesSequences() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        startSeries();
        for (const QString& step : steps)
            series.run(step);
        QVERIFY(series.form->Visible());
        checkShown(series, expected);
    }

    // Works like the series rows, with the voltage as the common value. Branch currents and
    // resistances are rounded to 4 decimals.
    void parallelSequences_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QStringList closed = kParallelDefaults + kParallelClosed;
        const QStringList open = kParallelDefaults + kParallelOpen;
        // What an open key changes: the current boxes get a plain "0", while the captions keep the
        // leading blank. The voltage box is not in the list because it keeps its text.
        const QStringList opened = {"i1|0", "i2|0", "i3|0", ma(" 0"), mv(" 0")};
        QTest::newRow("load") << QStringList{} << closed;
        QTest::newRow("reset after edits")
            << QStringList{"type cells 2", "type r1 10", "type i3 7", "clear r2", "reset"} << closed;
        // Two cells give 40 mV, so the branches carry 2, 1 and .6667 mA. The equivalent resistance
        // does not depend on the voltage and stays as it was.
        QTest::newRow("two cells") << QStringList{"type cells 2"}
                                   << with(closed, {"cells|2", "vt| 40", "i1| 2", "i2| 1", "i3| .6667",
                                                    ma(" 3.6667"), mv(" 40")});
        QTest::newRow("40 mV") << QStringList{"type vt 40"}
                               << with(closed, {"vt|40", "cells| 2", "i1| 2", "i2| 1", "i3| .6667",
                                                ma(" 3.6667"), mv(" 40")});
        QTest::newRow("R1 of 10 ohms")
            << QStringList{"type r1 10"}
            << with(closed, {"r1|10", "i1| 2", ma(" 2.8333"), parallelOhms(" 7.0588")});
        // A typed current changes its resistance: 20 mV / 4 mA = 5 ohms. The equivalent then is 1
        // / (1/5 + 1/40 + 1/60) = 4.1379.
        QTest::newRow("4 mA through R1")
            << QStringList{"type i1 4"}
            << with(closed, {"i1|4", "r1| 5", ma(" 4.8333"), parallelOhms(" 4.1379")});
        // An empty resistance cannot count as 0 here, since both the branch current and the
        // equivalent divide by it. With 1 ohm the branch carries 20 mA and the equivalent is
        // .9375.
        QTest::newRow("emptied R2 becomes 1")
            << QStringList{"clear r2"}
            << with(closed, {"r2|1", "i2| 20", ma(" 21.3333"), parallelOhms(" .9375")});
        // The window leaves its substituted 1 selected, so the student's 25 replaces it and does
        // not become 125. The "then" step types without selecting anything first; "type" would
        // select the text itself and hide a lost selection.
        QTest::newRow("... and the next keys replace the 1")
            << QStringList{"clear r2", "then r2 25"}
            << with(closed, {"r2|25", "i2| .8", ma(" 2.1333"), parallelOhms(" 9.375")});
        QTest::newRow("5. reads as 5 while 5.5 is typed")
            << QStringList{"type r1 5."}
            << with(closed, {"r1|5.", "i1| 4", ma(" 4.8333"), parallelOhms(" 4.1379")});
        // The voltage is held in single precision, where 0.1 is about 0.1000000015. Divided by 20
        // and shown with 15 digits that is .00500000007450581; the values with 4 decimals do not
        // show it.
        QTest::newRow("single precision shows")
            << QStringList{"type vt 0.1"}
            << with(closed, {"vt|0.1", "cells| .00500000007450581", "i1| .005", "i2| .0025", "i3| .0017",
                             ma(" .0092"), mv(" .1")});
        QTest::newRow("i1 without a number becomes 1")
            << QStringList{"type i1 abc"} << with(closed, {"i1|1", "r1| 20", ma(" 1.8333")});
        QTest::newRow("key opened") << QStringList{"key"} << with(open, opened);
        // Closing works the currents out again, so the numbers match the defaults but are now
        // written as computed values, " .5" where the reset wrote "0.5".
        QTest::newRow("key opened and closed")
            << QStringList{"key", "key"}
            << with(closed, {"i1| 1", "i2| .5", "i3| .3333", ma(" 1.8333"), mv(" 20")});
        QTest::newRow("reset under the open key") << QStringList{"key", "reset"} << with(open, opened);
        QTest::newRow("close hides; open shows it as it was left")
            << QStringList{"type cells 2", "key", "close", "open"}
            << with(open, opened + QStringList{"cells|2", "vt| 40"});
        // With no voltage a current says nothing of its resistance: the resistance stays, and no
        // resistance of 0 is left for a later step to divide by.
        QTest::newRow("current typed under the open key")
            << QStringList{"key", "type i1 5"} << with(open, opened + QStringList{"i1|5"});
        QTest::newRow("... and the key closed again")
            << QStringList{"key", "type i1 5", "key"}
            << with(closed, {"i1| 1", "i2| .5", "i3| .3333", ma(" 1.8333"), mv(" 20")});
        // The current caption adds up the branch boxes, the typed one included, so it reads 3
        // although the voltage is 0. The series window differs: there a voltage typed without
        // current leaves the total at 0.
        QTest::newRow("current typed with no cells")
            << QStringList{"type cells 0", "type i2 3"}
            << with(closed, {"cells|0", "vt| 0", "i1| 0", "i2|3", "i3| 0", ma(" 3"), mv(" 0")});
        QTest::newRow("... then a voltage again")
            << QStringList{"type cells 0", "type i2 3", "type vt 20"}
            << with(closed, {"cells| 1", "i1| 1", "i2| .5", "i3| .3333", ma(" 1.8333")});
        // 0.00001 mV / 1000 mA is 1E-08 ohms, which 4 decimals would turn into 0. The resistance
        // is left at 20 instead, so the equivalent caption is unchanged.
        QTest::newRow("a resistance that would round to 0 stays")
            << QStringList{"paste vt 0.00001", "type i1 1000"}
            << with(closed, {"vt|0.00001", "cells| 4.99999987368938E-07", "i1|1000", "i2| 0", "i3| 0",
                             mv(" 1E-05"), ma(" 1000")});
    }
    void parallelSequences() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        startParallel();
        for (const QString& step : steps) {
            // "then" is known only to this loop; run() would report it as an unknown step.
            if (step.startsWith(QLatin1String("then "))) {
                // Keys typed where the window left the selection.
                parallel.keys(step.section(QLatin1Char(' '), 1, 1), step.section(QLatin1Char(' '), 2));
                continue;
            }
            parallel.run(step);
        }
        QVERIFY(parallel.form->Visible());
        checkShown(parallel, expected);
    }

    // Reset, and opening the window again after Close, bring back the resistances' own texts whether
    // the key is open or closed: an open key takes the current away, not the resistances. The series
    // window's load writes them back through its voltages as signed texts; the parallel one as typed.
    void resetAndReopen_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QStringList seriesClosed = kSeriesDefaults + kSeriesClosed;
        const QStringList seriesOpen =
            with(kSeriesDefaults + kSeriesOpen, {"v1| 0", "v2| 0", "v3| 0", ma(" 0"), mv(" 0")});
        const QStringList parallelClosed = kParallelDefaults + kParallelClosed;
        const QStringList parallelOpen =
            with(kParallelDefaults + kParallelOpen, {"i1|0", "i2|0", "i3|0", ma(" 0"), mv(" 0")});
        const QStringList seriesEdits = {"type r1 7", "type v2 9", "clear r3"};
        const QStringList parallelEdits = {"type r1 7", "type i2 9", "type r3 5."};
        QTest::newRow("series, reset, key closed")
            << "series" << seriesEdits + QStringList{"reset"} << seriesClosed;
        QTest::newRow("series, reset, key open")
            << "series" << QStringList{"key"} + seriesEdits + QStringList{"reset"} << seriesOpen;
        QTest::newRow("series, reopened, key closed")
            << "series" << seriesEdits + QStringList{"close", "open"} << seriesClosed;
        QTest::newRow("series, reopened, key open")
            << "series" << QStringList{"key"} + seriesEdits + QStringList{"close", "open"} << seriesOpen;
        QTest::newRow("parallel, reset, key closed")
            << "parallel" << parallelEdits + QStringList{"reset"} << parallelClosed;
        QTest::newRow("parallel, reset, key open")
            << "parallel" << QStringList{"key"} + parallelEdits + QStringList{"reset"} << parallelOpen;
        QTest::newRow("parallel, reset and reopened, key closed")
            << "parallel" << parallelEdits + QStringList{"reset", "close", "open"} << parallelClosed;
        QTest::newRow("parallel, reset and reopened, key open")
            << "parallel" << QStringList{"key"} + parallelEdits + QStringList{"reset", "close", "open"}
            << parallelOpen;
    }
    void resetAndReopen() {
        QFETCH(QString, which);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        which == QLatin1String("series") ? startSeries() : startParallel();
        const Window& w = window(which);
        for (const QString& step : steps)
            w.run(step);
        QVERIFY(w.form->Visible());
        checkShown(w, expected);
    }

    // Shown modally, as the main window's tree shows them: "Close" ends the wait; the series window
    // is unloaded, the parallel one only hidden and shown again as it was.
    void modalShow() {
        testing::Student& student = *student_;
        // The parallel window stays loaded between tests: it starts hidden, with the defaults and
        // the key closed, whatever the test before left.
        startParallel();
        student.click(*parallel.close);
        student.onModal("frmSeries", [&](ui::Form&) {
            series.type("cells", "2");
            student.click(*series.close);
        });
        student.onModal("frmParallel", [&](ui::Form&) {
            parallel.type("cells", "2");
            parallel.clickKey();
            student.click(*parallel.close);
        });
        student.onModal("frmParallel", [&](ui::Form&) {
            checkShown(parallel, with(kParallelDefaults + kParallelOpen,
                                      {"cells|2", "vt| 40", "i1|0", "i2|0", "i3|0", ma(" 0"), mv(" 0")}));
            parallel.clickKey();
            student.click(*parallel.close);
        });
        QVERIFY(student.openFromTree("ress"));
        QVERIFY(!series.form->isLoaded());
        QVERIFY(student.openFromTree("resp"));
        QVERIFY(parallel.form->isLoaded() && !parallel.form->Visible());
        QVERIFY(student.openFromTree("resp"));
        QVERIFY2(student.done(), qPrintable(student.report()));
        QCOMPARE(parallel.shown("i1"), QStringLiteral(" 2"));
    }

    void parallelCloseKeepsItLoaded() {
        startParallel();
        // 15 ohms at 20 mV gives 1.3333 mA. Both values are read back at the end, after two rounds
        // of hiding and showing.
        parallel.type("r3", "15");
        student_->click(*parallel.close);
        QVERIFY(!parallel.form->Visible());
        QVERIFY(parallel.form->isLoaded());
        // The close box does the same.
        frmParallel->Show();
        student_->closeBox(*parallel.form);
        QVERIFY(!parallel.form->Visible());
        QVERIFY(parallel.form->isLoaded());
        frmParallel->Show();
        QCOMPARE(parallel.shown("r3"), QStringLiteral("15"));
        QCOMPARE(parallel.shown("i3"), QStringLiteral(" 1.3333"));
    }

    // The counterpart of the parallel test above: here the same button really unloads the form.
    void seriesCloseUnloads() {
        startSeries();
        student_->click(*series.close);
        QVERIFY(!series.form->isLoaded());
    }

    // Ohm's law over random circuits typed in random order: the current is common, each voltage is
    // its resistance times the current, and the voltages add up to the total, to the 15 digits the
    // texts carry.
    void seriesOhmsLaw() {
        // A fixed seed makes a failing trial come back on the next run with the same standard
        // library.
        std::mt19937 rng(4101);
        const QStringList boxes = {"cells", "mAText", "r1", "r2", "r3", "v1", "v2", "v3"};
        for (int trial = 0; trial < 40; ++trial) {
            startSeries();
            QStringList typed;
            for (int edit = 0; edit < 6; ++edit) {
                // The same box may be drawn more than once in a trial, so later edits also meet
                // texts that earlier ones typed or computed.
                const QString box = boxes[std::uniform_int_distribution<int>(0, 7)(rng)];
                const QString value = randomNumber(rng);
                // The numbers are above 0 at every key, so no edit runs into the zero cases, where
                // a typed voltage leaves its resistance alone and the law would not hold between
                // the boxes.
                series.type(box, value);
                typed << box + QLatin1Char('=') + value;
            }
            // Boxes are read leniently because they may hold the student's own text; the captions
            // are read strictly, with their whole wording checked.
            const auto val = [&](const char* name) { return kestrova::readLeading(series.shown(name)); };
            const double current = captionNumber(series.shown("ma"), kCurrent, kCurrentUnit);
            const double total = captionNumber(series.shown("mv"), kVoltage, kVoltageUnit);
            const double resistance =
                captionNumber(series.shown("ohms"), kResistance, QStringLiteral(" Ohms"));
            const QString context = typed.join(QStringLiteral(", "));
            // 20 mA per cell, the same factor the default state shows.
            QVERIFY2(nearRelative(current, val("cells") * 20, 1e-14), qPrintable(context));
            QVERIFY2(nearRelative(current, val("mAText"), 1e-14), qPrintable(context));
            // A text of 15 digits can be off by about 5e-15 of its value. Two such texts are
            // multiplied and compared with a third, and those errors together can pass 1e-14, so
            // the margin is ten times wider here.
            QVERIFY2(nearRelative(val("v1"), val("r1") * current, 1e-13), qPrintable(context));
            QVERIFY2(nearRelative(val("v2"), val("r2") * current, 1e-13), qPrintable(context));
            QVERIFY2(nearRelative(val("v3"), val("r3") * current, 1e-13), qPrintable(context));
            QVERIFY2(nearRelative(resistance, val("r1") + val("r2") + val("r3"), 1e-14), qPrintable(context));
            QVERIFY2(nearRelative(total, val("v1") + val("v2") + val("v3"), 1e-13), qPrintable(context));
            QVERIFY2(nearRelative(total, resistance * current, 1e-13), qPrintable(context));
        }
    }

    // Ohm's law in parallel: the voltage is common, each branch current is that voltage over its
    // resistance, the branch currents add up to the main current, and the equivalent resistance is
    // the reciprocal of the sum of reciprocals; to 4 decimals and the 7 digits of the single captions.
    void parallelOhmsLaw() {
        std::mt19937 rng(4102);
        const QStringList boxes = {"cells", "vt", "r1", "r2", "r3", "i1", "i2", "i3"};
        for (int trial = 0; trial < 40; ++trial) {
            startParallel();
            QStringList typed;
            for (int edit = 0; edit < 6; ++edit) {
                const QString box = boxes[std::uniform_int_distribution<int>(0, 7)(rng)];
                const QString value = randomNumber(rng);
                parallel.type(box, value);
                typed << box + QLatin1Char('=') + value;
            }
            const auto val = [&](const QString& name) { return kestrova::readLeading(parallel.shown(name)); };
            const QString context = typed.join(QStringLiteral(", "));
            const double voltage = captionNumber(parallel.shown("mv"), kVoltage, kVoltageUnit);
            const double current = captionNumber(parallel.shown("ma"), kCurrent, kCurrentUnit);
            const double equivalent =
                captionNumber(parallel.shown("ohms"), kResistance, QStringLiteral(" ohms"));
            // A voltage here is either typed or 20 times the typed cells, so it has few digits,
            // 999.99 cells giving 19999.8 mV. The 7 digits of the caption hold it in full, which
            // allows this narrow margin.
            QVERIFY2(nearRelative(voltage, val("vt"), 1e-7), qPrintable(context));
            QVERIFY2(nearRelative(voltage, val("cells") * 20, 2e-7), qPrintable(context));
            double branches = 0, reciprocals = 0;
            for (const QString k : {"1", "2", "3"}) {
                const double r = val("r" + k), i = val("i" + k);
                const double ideal = voltage / r;
                // 4 decimals on the current, or on the resistance it came from, and 7 digits of V.
                const double tolerance = 5.1e-5 + 5.1e-5 * voltage / (r * r) + 2e-7 * ideal;
                QVERIFY2(
                    near(i, ideal, tolerance),
                    qPrintable(context + QStringLiteral(": I%1 = %2, V/R = %3").arg(k).arg(i).arg(ideal)));
                // The sums use the texts as shown, so the captions are checked against what the
                // student could add up from the boxes.
                branches += i;
                reciprocals += 1 / r;
            }
            QVERIFY2(nearRelative(current, branches, 2e-7), qPrintable(context));
            // 1 / reciprocals is the expected equivalent, so the second part of the margin is
            // relative to it and the first covers its 4 decimals.
            QVERIFY2(near(equivalent, 1 / reciprocals, 5.1e-5 + 2e-7 / reciprocals), qPrintable(context));
        }
    }

    // Division by a zero current or voltage, resistances that an open key would have made 0, texts
    // that the strict reading refuses, and values beyond the double and single ranges: no fault,
    // no "Infinity" or "NaN", and no resistance of 0 in the parallel window.
    void limits_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("steps");
        // 400 nines are far above the largest double, about 1.8e308. The first 50 of them fit a
        // double but not a single, whose limit is about 3.4e38.
        const QString nines = QString(400, QLatin1Char('9'));
        // Covers both a number over zero (50 mV at no current) and zero over zero (0 mV), with the
        // current gone in three ways: open key, empty cells and a typed 0 mA.
        QTest::newRow("series: voltages with no current")
            << "series" << QStringList{"key",         "type v1 50", "type v2 0",     "key",
                                       "clear cells", "type v3 12", "type mAText 0", "type v1 4"};
        QTest::newRow("series: 400-digit cells")
            << "series"
            << QStringList{"paste cells " + nines, "type r1 5", "type v1 7", "paste r2 " + nines,
                           "paste r3 " + nines};
        // Each value fits a double, but their results do not: three resistances of 1e308 add up to
        // 3e308, and 1e308 cells would give 2e309 mA. The exponents are pasted because the key
        // filter refuses an e.
        QTest::newRow("series: exponents at the top") << "series"
                                                      << QStringList{"paste r1 1e308",
                                                                     "paste r2 1e308",
                                                                     "paste r3 1e308",
                                                                     "paste cells 1e308",
                                                                     "paste v1 1e308",
                                                                     "paste mAText 1e308",
                                                                     "key",
                                                                     "key"};
        // 1e-320 cells give a current that is tiny but not zero, so a test for 0 alone does not
        // help: 9 mV over 2e-319 mA is beyond the double range.
        QTest::newRow("series: a subnormal current")
            << "series" << QStringList{"paste cells 1e-320", "type v1 9", "type v2 0"};
        QTest::newRow("series: negative texts")
            << "series" << QStringList{"paste cells -2", "paste r1 -5", "type v2 3"};
        QTest::newRow("parallel: currents with no voltage")
            << "parallel"
            << QStringList{"key",       "type i1 5",    "type i2 7", "key",        "type cells 3",
                           "type vt 9", "type cells 0", "type i3 4", "type vt 20", "type r1 5",
                           "key",       "type i1 2",    "type r2 7", "key"};
        QTest::newRow("parallel: beyond the single range")
            << "parallel"
            << QStringList{"paste vt " + nines.left(50), "type r1 7", "type i2 3", "key", "key"};
        // 1e300 is too large for a single and 1e-320 too small for one, so both ends of its range
        // are met.
        QTest::newRow("parallel: exponents pasted")
            << "parallel" << QStringList{"paste vt 1e300",  "paste cells 1e300", "paste r1 1e-320",
                                         "paste i3 1e-320", "paste r2 " + nines, "type cells 2"};
        QTest::newRow("parallel: texts the strict reading refuses")
            << "parallel" << QStringList{"paste r1 5abc", "paste r2 1e999", "paste r3 --1", "type cells 2"};
        QTest::newRow("parallel: negative voltage")
            << "parallel"
            << QStringList{"paste vt -20", "type i1 4", "type i2 2", "type cells 2", "key", "key"};
    }
    void limits() {
        QFETCH(QString, which);
        QFETCH(QStringList, steps);
        which == QLatin1String("series") ? startSeries() : startParallel();
        const Window& w = window(which);
        for (const QString& step : steps) {
            w.run(step);
            // Checked after each step and not just at the end, because a later step could
            // overwrite a bad text before it was seen.
            QVERIFY2(!showsNonNumber(w.allTexts()), qPrintable(step + ": " + w.allTexts().join(" | ")));
            // Only the parallel window divides by its resistances, so the rule against 0 applies
            // there; in the series window an emptied resistance counts as 0.
            if (which == QLatin1String("parallel"))
                for (const char* r : {"r1", "r2", "r3"})
                    QVERIFY2(kestrova::readLeading(w.shown(r)) != 0,
                             qPrintable(step + ": " + r + " reads 0"));
        }
    }

    void parallelStrictFallback() {
        startParallel();
        // The text is pasted because letters cannot be typed into this box. Read as 5, it gives 20
        // / 5 = 4 mA and 1 / (1/5 + 1/40 + 1/60) = 4.1379 ohms.
        parallel.paste("r1", QStringLiteral("5abc"));
        // The current and the equivalent both read the box as 5.
        QCOMPARE(parallel.shown("i1"), QStringLiteral(" 4"));
        QCOMPARE(parallel.shown("ohms"), kResistance + QStringLiteral(" 4.1379 ohms"));
    }

    void randomUse_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("series") << "series";
        QTest::newRow("parallel") << "parallel";
    }
    void randomUse() {
        QFETCH(QString, which);
        // The form is handed over without startSeries() or startParallel(), so this run does not
        // rely on the defaults or on a closed key.
        ui::Form& form = *window(which).form;
        const testing::RobustnessResult result = testing::exerciseForm(form, 1024768u, 600);
        QVERIFY2(result.faults == 0, qPrintable(result.log));
        QVERIFY(!result.ended);
        // The full number of steps must have been made; otherwise a run that stopped early could
        // pass with no faults.
        QCOMPARE(result.steps, 600);
    }

    // With KESTROVA_SNAPSHOTS set to a folder, both windows are photographed there for a look.
    void snapshots() {
        // Without the variable the test is skipped, so ordinary runs write no pictures.
        const QString folder = qEnvironmentVariable("KESTROVA_SNAPSHOTS");
        if (folder.isEmpty()) QSKIP("KESTROVA_SNAPSHOTS not set");
        QDir().mkpath(folder);
        startSeries();
        QVERIFY(series.form->window()->grab().save(folder + QStringLiteral("/series.png")));
        // The start function left the key closed, so this single click opens it for the second
        // picture.
        series.clickKey();
        QVERIFY(series.form->window()->grab().save(folder + QStringLiteral("/series-open.png")));
        startParallel();
        QVERIFY(parallel.form->window()->grab().save(folder + QStringLiteral("/parallel.png")));
        parallel.clickKey();
        QVERIFY(parallel.form->window()->grab().save(folder + QStringLiteral("/parallel-open.png")));
    }

private:
    int faultsBefore_ = 0;
    // Owns the student for one row; both windows hold plain pointers to it that are good until
    // cleanup().
    std::unique_ptr<testing::Student> student_;
};

QTEST_MAIN(CircuitsTest)
#include "tst_circuits.moc"
