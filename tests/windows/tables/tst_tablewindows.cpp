// The log and trigonometric table windows, driven as the student drives them: typed numbers, the
// Search button and Enter, the toggle and the ratio list; the grids against the program-wide tables.
#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"
#include "core/tables/TableLookup.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/tables/frmLog.h"
#include "windows/tables/frmTrig.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using kestrova::bareText;
using kestrova::roundTo;
using kestrova::signedText;

namespace {

// Tests keep the returned reference after the window is closed and opened again; toggleAndReopen
// asks it isLoaded() in between, so the handle must go on giving the same object.
frmLogForm& logWindow() {
    return ui::FormHandle<frmLogForm>::object();
}
// Holds under the same condition as logWindow(): trigReopensFresh reads this object both after the
// unload and after the second opening.
frmTrigForm& trigWindow() {
    return ui::FormHandle<frmTrigForm>::object();
}

// What a log cell shows by the words of its rule: the rounded mantissa's signed text without its
// blank, zeros after it to five characters, and a 0 in front; 0 and 1 written out in full.
QString logCellByRule(float mantissa) {
    // Rounding comes before the tests for 0 and 1 because a mantissa can round up to 1: 9999 has
    // .999957, which becomes 1. Without its own case that 1 would go through the padding below and
    // come out as 010000.
    const float r = roundTo(mantissa, 4);
    if (r == 0) return QStringLiteral("0.0000");
    if (r == 1) return QStringLiteral("1.0000");
    // For the number 2 the rounded mantissa .301 has the signed text " .301"; dropping the blank
    // gives ".301", the padding ".3010" and the 0 in front "0.3010".
    QString s = signedText(r).mid(1);
    while (s.size() < 5)
        s.append(QLatin1Char('0'));
    return QLatin1Char('0') + s;
}

// The current cell is in sight and filled with the highlight, not only outlined.
void checkCurrentCellShown(const ui::Grid& grid) {
    // A failing QVERIFY2 in here leaves only this helper, not the test that called it. The lookup
    // tests therefore call it as their last step, where nothing else depends on its outcome.
    QTableView* view = grid.view();
    // Pending scrolling and layout must be handled before the cell's rectangle is read, or it
    // could describe the position from before the search.
    QCoreApplication::processEvents();
    const QRect cell = grid.cellRect(grid.Row(), grid.Col());
    QVERIFY2(!cell.isEmpty() && view->viewport()->rect().contains(cell),
             qPrintable(QStringLiteral("cell %1,%2 is not in sight").arg(grid.Row()).arg(grid.Col())));
    const QImage shot = view->viewport()->grab().toImage();
    // The colour comes from the Active group and is compared exactly, so a cell painted with a
    // different inactive highlight does not count as filled.
    const QColor fill = view->palette().color(QPalette::Active, QPalette::Highlight);
    int filled = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (shot.pixelColor(x, y) == fill) ++filled;
    // More than half of the pixels must match, which leaves room for the digits and borders but
    // rules out a mere outline. QRect's bottom() and right() lie inside the rectangle, so the
    // loops visit exactly width times height pixels.
    QVERIFY2(filled * 2 > cell.width() * cell.height(), "the current cell is not filled with the highlight");
}

} // namespace

// Qt Test runs the private slots as tests, calling init() and cleanup() around each data row as
// well as around each plain test. A lookup therefore starts with a new student and a reset
// runtime, and no row may count on what an earlier one left behind.
class TestTableWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::Student> student_;
    // Valid only between init() and cleanup(); outside them student_ is null and this would
    // dereference it.
    testing::Student& student() { return *student_; }
    // Typed key by key through the box's filter, or put in whole as a paste (which no filter sees).
    void enter(ui::TextBox& box, const QString& text, bool paste) {
        if (paste)
            student().paste(box, text);
        else
            student().retype(box, text);
    }
    void click(ui::CommandButton& button) { student().click(button); }
    // The index is the place in the ratio list: 0 sine, 1 cosine, 2 tangent, 3 cotangent, 4
    // secant, 5 cosecant. The rows of ratioLookup_data and the table array in
    // ratioGridsAreTheRatioTables rely on this order.
    void chooseRatio(int index) { student().choose(trigWindow().Combo1, index); }

private slots:
    // Runs once before the first test. The tables have to be filled by then, since the grid tests
    // compare the windows with these same Class1 tables.
    void initTestCase() {
        ui::Runtime::instance().setTestMode(true);
        Class1::BuildLogTable();
        Class1::BuildAntilogTable();
        Class1::BuildRatioTables();
    }
    void init() { student_ = std::make_unique<testing::Student>(); }
    // The student goes before the runtime is reset, and the events left by the reset are processed
    // before the faults are counted, so a fault raised while windows close still fails the test
    // that caused it.
    void cleanup() {
        student_.reset();
        ui::Runtime::instance().reset();
        QApplication::processEvents();
        QCOMPARE(ui::Runtime::instance().faultCount(), 0);
    }

    // Qt Test finds the rows of a test by name: the slot ending in _data must carry exactly the
    // name of the test it feeds.
    void logLookup_data();
    void logLookup();
    void antilogLookup_data();
    void antilogLookup();
    void refusedNumbers_data();
    void refusedNumbers();
    void enterSearches();
    void lookupOutsideTableKeepsCurrentCell();
    void ratioLookup_data();
    void ratioLookup();

    void logGridIsTheLogTable();
    void antilogGridIsTheAntilogTable();
    void ratioGridsAreTheRatioTables();
    void toggleAndReopen();
    void trigReopensFresh();
    void gridHasFocusOnOpen();
    void robustness();
};

// ---- log window lookups ----

void TestTableWindows::logLookup_data() {
    // QFETCH looks these columns up by name and type, so a column renamed or retyped here must
    // change in logLookup() too, and the values of a row must follow the order of the columns.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("result"); // the whole sentence, or its end after "..."
    QTest::addColumn<int>("row");        // grid row and column of the current cell afterwards
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");

    // For rows where only the place in the table matters: the leading dots make logLookup()
    // compare just the end of the sentence, leaving the long value unchecked.
    const auto found = [](const char* rc) {
        return QStringLiteral("...  You will find the log in %1 in the table given below.")
            .arg(QLatin1String(rc));
    };
    // The digits are filled to four, 2000, and split into row 20 and column 0. The grid has a
    // heading row and column and starts at 10, so the current cell is row 20 - 9 = 11 and column 0
    // + 1 = 1. The sentences are compared letter by letter, so any change to the window's wording
    // must be made here as well.
    QTest::newRow("2")
        << "2" << false
        << "The log of 2 is  .301029995663981 but it is rounded to  .301.  You will find the log in "
           "row  20 and coloumn  0 in the table given below."
        << 11 << 1 << "0.3010";
    QTest::newRow("1: first cell")
        << "1" << false
        << "The log of 1 is  0 but it is rounded to  0.  You will find the log in row  10 "
           "and coloumn  0 in the table given below."
        << 1 << 1 << "0.0000";
    QTest::newRow("5")
        << "5" << false
        << "The log of 5 is  .698970004336019 but it is rounded to  .699.  You will find the log in "
           "row  50 and coloumn  0 in the table given below."
        << 41 << 1 << "0.6990";
    QTest::newRow("3.5 pads to 3500")
        << "3.5" << false << found("row  35 and coloumn  0") << 26 << 1 << "0.5441";
    // The sentence gives the whole log, 1.0913, while the cell holds only the mantissa, 0.0913.
    // Digits 1234 lead to grid row 12 - 9 = 3 and column 34 + 1 = 35.
    QTest::newRow("12.34")
        << "12.34" << false
        << "The log of 12.34 is  1.09131515969722 but it is rounded to  1.0913.  You will find the "
           "log in row  12 and coloumn  34 in the table given below."
        << 3 << 35 << "0.0913";
    // The sentence and the cell work from different numbers: the log is that of 123456 itself,
    // 5.0915, but the cell is the one for the digits rounded to 1235, whose mantissa is .0917.
    QTest::newRow("123456 rounds to 1235")
        << "123456" << false
        << "The log of 123456 is  5.09151220162777 but it is rounded to  5.0915.  "
           "You will find the log in row  12 and coloumn  35 in the table given "
           "below."
        << 3 << 36 << "0.0917";
    // Rounded digit strings whose text lost its trailing zeros get them back.
    QTest::newRow("2.0000 is row 20")
        << "2.0000" << false << found("row  20 and coloumn  0") << 11 << 1 << "0.3010";
    QTest::newRow("1.2300 is 1230") << "1.2300" << false << found("row  12 and coloumn  30") << 3 << 31
                                    << "0.0899";
    QTest::newRow("10000 is row 10") << "10000" << false << found("row  10 and coloumn  0") << 1 << 1
                                     << "0.0000";
    // The log of 3.2 is .50514998, which would round to .5051 at full precision. The table's
    // single-precision value rounds to .5052, so changing the type of the table would break this
    // row.
    QTest::newRow("3200: single-precision cell")
        << "3200" << false << found("row  32 and coloumn  0") << 23 << 1 << "0.5052";
    // The mantissa .999957 rounds to 1, so the last cell reads 1.0000, one of the two values
    // logCellByRule() writes out in full.
    QTest::newRow("9999: last cell") << "9999" << false << found("row  99 and coloumn  99") << 90 << 100
                                     << "1.0000";
    QTest::newRow("second point discarded")
        << "1.2.3" << false << found("row  12 and coloumn  30") << 3 << 31 << "0.0899";
    QTest::newRow("letters discarded")
        << "4a5b" << false << found("row  45 and coloumn  0") << 36 << 1 << "0.6532";
    QTest::newRow("pasted beyond 8 characters")
        << "123456789012" << true << found("row  12 and coloumn  35") << 3 << 36 << "0.0917";
    // Rows the table does not have: the sentence says so and the current cell stays on (1, 1).
    QTest::newRow("0.5 names row 5") << "0.5" << false
                                     << "The log of 0.5 is -.301029995663981 but it is rounded to -.301.  "
                                        "You will not find the log in the table "
                                        "given below, which has no row 5 and column 0."
                                     << 1 << 1 << "0.0000";
    // Rounding to four digits carries 99999 over to the next power of ten. The row named is then
    // 0, unlike 10000, typed as such, which is found in row 10.
    QTest::newRow("99999 names row 0")
        << "99999" << false
        << "...  You will not find the log in the table given below, which has no row "
           "0 and column 0."
        << 1 << 1 << "0.0000";
    // Zeros in front count as digits here: 0.05 becomes 0050, hence row 0 and column 50, just as
    // 0.5 becomes 0500, hence row 5 and column 0.
    QTest::newRow("0.05 names row 0")
        << "0.05" << false
        << "...  You will not find the log in the table given below, which has no row 0 "
           "and column 50."
        << 1 << 1 << "0.0000";
    // The log is that of the value 500, but the place named matches the characters: 5e2 filled to
    // 5e20 gives row 5 and column 20, where the value would have given row 50 and column 0.
    QTest::newRow("pasted exponent")
        << "5e2" << true
        << "The log of 5e2 is  2.69897000433602 but it is rounded to  2.699.  You will "
           "not find the log in the table given below, which has no row 5 and column 20."
        << 1 << 1 << "0.0000";
}

void TestTableWindows::logLookup() {
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QString, result);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, cell);
    // A failed check leaves the test at once, so the lines below do not work on a window that did
    // not open. The window opens on the log table, which is why no toggle is needed here.
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    frmLogForm& w = logWindow();
    enter(w.Text1, text, paste);
    click(w.Command2);
    const QString shown = w.Label2.Caption();
    // Dots in front of the expected text mean that only the end is compared; mid(3) takes them off
    // first. The message prints the full sentence, since a failing endsWith() alone would not show
    // it.
    if (result.startsWith(QLatin1String("...")))
        QVERIFY2(shown.endsWith(result.mid(3)), qPrintable(shown));
    else
        QCOMPARE(shown, result);
    QCOMPARE(w.MSFlexGrid1.Row(), row);
    QCOMPARE(w.MSFlexGrid1.Col(), col);
    QCOMPARE(w.MSFlexGrid1.Text(), cell);
    checkCurrentCellShown(w.MSFlexGrid1);
}

// ---- antilog lookups ----

void TestTableWindows::antilogLookup_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");

    // Antilog rows start at .00, so both grid positions are the table's plus 1. The cell shows
    // four digits without a point: 1000 serves for 1, 10 and 100 alike, and the whole part, here
    // 2, places the point.
    QTest::newRow("2")
        << "2" << false
        << "The antilog of 2 is  100 and it is rounded to  100. You will find the antilog in row 0 and "
           "coloumn 0 in the table given below."
        << 1 << 1 << "1000";
    // A one-digit column text gets its trailing 0: .301 is column 10, the cell that shows 2000.
    QTest::newRow(".3010")
        << ".3010" << false
        << "The antilog of .3010 is  1.99986186963274 and it is rounded to  2. You will find the "
           "antilog in row .30 and coloumn 10 in the table given below."
        << 31 << 11 << "2000";
    // Leads to the same cell as .3010, because only the fraction chooses the cell; the whole part
    // 2 multiplies the result by 100.
    QTest::newRow("2.3010")
        << "2.3010" << false
        << "The antilog of 2.3010 is  199.986186963274 and it is rounded to  200. You will find "
           "the antilog in row .30 and coloumn 10 in the table given below."
        << 31 << 11 << "2000";
    // The sentence names row .5, which is the fiftieth hundredth and so grid row 50 + 1 = 51.
    // Rounding is to four significant digits, 316.2, not to four decimals, which keeps it in step
    // with the cell's 3162.
    QTest::newRow("2.5")
        << "2.5" << false
        << "The antilog of 2.5 is  316.227766016838 and it is rounded to  316.2. You will find the "
           "antilog in row .5 and coloumn 0 in the table given below."
        << 51 << 1 << "3162";
    QTest::newRow(".123 is column 30")
        << ".123" << false
        << "... You will find the antilog in row .12 and coloumn 30 in the table given "
           "below."
        << 13 << 31 << "1327";
    // The zeros after the point must survive the split: .0050 gives row .00 and column 50. Losing
    // them would lead to the cell for .5.
    QTest::newRow(".005 is column 50")
        << ".005" << false
        << "... You will find the antilog in row .00 and coloumn 50 in the table given "
           "below."
        << 1 << 51 << "1012";
    QTest::newRow(".3012 is column 12")
        << ".3012" << false
        << "... You will find the antilog in row .30 and coloumn 12 in the table "
           "given below."
        << 31 << 13 << "2001";
    // The whole part 10 is still accepted, and the result is beyond 32-bit integers, so the
    // rounded value 79430000000 shows that the rounding does not pass through one.
    QTest::newRow("10.9 still computed")
        << "10.9" << false
        << "The antilog of 10.9 is  79432823472.4282 and it is rounded to  "
           "79430000000. You will find the antilog in row .9 and coloumn 0 in the "
           "table given below."
        << 91 << 1 << "7943";
    QTest::newRow("10.9999: last cell")
        << "10.9999" << false
        << "... You will find the antilog in row .99 and coloumn 99 in the table "
           "given below."
        << 100 << 100 << "9998";
    // An empty box counts as 0 here and gives 10 to the power 0, which is 1; the log search
    // refuses the same input. The sentence repeats the typed text, hence the two blanks where the
    // number would be.
    QTest::newRow("empty box")
        << "" << false
        << "The antilog of  is  1 and it is rounded to  1. You will find the antilog in row 0 "
           "and coloumn 0 in the table given below."
        << 1 << 1 << "1000";
    QTest::newRow("second point discarded") << "2..5" << false
                                            << "... You will find the antilog in row .5 and coloumn "
                                               "0 in the table given below."
                                            << 51 << 1 << "3162";
    // The minus belongs to the whole part only and the fraction stays positive, as in the bar
    // notation of log tables: -2 + .5 = -1.5, and 10 to that power is .0316. Taking -2.5 as an
    // ordinary number would give .00316.
    QTest::newRow("pasted negative characteristic")
        << "-2.5" << true
        << "The antilog of -2.5 is  .0316227766016838 and it is rounded to  .03162. You will find the "
           "antilog in row .5 "
           "and coloumn 0 in the table given below."
        << 51 << 1 << "3162";
    // A fraction that rounds to 1 names row 1, which the table does not have.
    QTest::newRow(".99999 names row 1")
        << ".99999" << false
        << "The antilog of .99999 is  9.99976974414163 and it is rounded to  10. You "
           "will not find the antilog in the table given below, which has no row 1 "
           "and column 0."
        << 1 << 1 << "1000";
}

void TestTableWindows::antilogLookup() {
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QString, result);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, cell);
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    frmLogForm& w = logWindow();
    // The toggle must come before the search, since the same button and box serve both tables. The
    // caption names the table a further click would bring, so "Show Logarithms" proves that the
    // antilogs are showing.
    click(w.Command1);
    QCOMPARE(w.Command1.Caption(), QStringLiteral("Show Logarithms"));
    enter(w.Text1, text, paste);
    click(w.Command2);
    const QString shown = w.Label2.Caption();
    if (result.startsWith(QLatin1String("...")))
        QVERIFY2(shown.endsWith(result.mid(3)), qPrintable(shown));
    else
        QCOMPARE(shown, result);
    QCOMPARE(w.MSFlexGrid1.Row(), row);
    QCOMPARE(w.MSFlexGrid1.Col(), col);
    QCOMPARE(w.MSFlexGrid1.Text(), cell);
    checkCurrentCellShown(w.MSFlexGrid1);
}

// ---- refusals: one message box, and the window stays as it was ----

void TestTableWindows::refusedNumbers_data() {
    QTest::addColumn<bool>("antilog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("message");
    const QString notPositive = tables::kLogNotPositive;
    // An empty box and a lone point both read as 0, so they get the same message as a typed 0.
    QTest::newRow("log of empty box") << false << "" << false << notPositive;
    QTest::newRow("log of 0") << false << "0" << false << notPositive;
    QTest::newRow("log of .") << false << "." << false << notPositive;
    QTest::newRow("log of pasted -5") << false << "-5" << true << notPositive;
    // This is the first whole number past the limit: 10.9999 in antilogLookup_data still finds a
    // cell.
    QTest::newRow("antilog of 11") << true << "11" << false << tables::kTooLarge;
    QTest::newRow("antilog of 12345678") << true << "12345678" << false << tables::kTooLarge;
    // Only pasting brings these: a whole part beyond the 16-bit range, and a fraction too large for
    // any power of ten.
    QTest::newRow("antilog of pasted -40000.5") << true << "-40000.5" << true << tables::kTooSmall;
    // The number is negative and yet the message is the one for too large: the whole part -1 is
    // within range, and it is the fraction, .9e999, that is beyond a double.
    QTest::newRow("antilog of pasted -1.9e999") << true << "-1.9e999" << true << tables::kTooLarge;
}

void TestTableWindows::refusedNumbers() {
    QFETCH(bool, antilog);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QString, message);
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    frmLogForm& w = logWindow();
    if (antilog) click(w.Command1);
    // A good search for 3 comes first, so that there is a result to preserve. In the log table it
    // also moves the current cell to row 30 - 9 = 21, which makes a jump back to the first cell
    // visible.
    enter(w.Text1, QStringLiteral("3"), false);
    click(w.Command2);
    const QString before = w.Label2.Caption();
    const int row = w.MSFlexGrid1.Row(), col = w.MSFlexGrid1.Col();
    enter(w.Text1, text, paste);
    // The box comes up while the click is being handled, so the student must know what to expect
    // and how to answer before clicking. done() afterwards tells whether the box really appeared.
    student().expectBox(message, ui::vbInformation, QStringLiteral("The Kestrova Package"), ui::vbOK);
    click(w.Command2);
    QVERIFY2(student().done(), qPrintable(student().report()));
    QCOMPARE(w.Label2.Caption(), before);
    QCOMPARE(w.MSFlexGrid1.Row(), row);
    QCOMPARE(w.MSFlexGrid1.Col(), col);
}

void TestTableWindows::enterSearches() {
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    frmLogForm& w = logWindow();
    enter(w.Text1, QStringLiteral("2"), false);
    // This is the student's enter(), which presses the Enter key in the box; the enter() of this
    // class, one line up, fills in the text.
    student().enter(w.Text1);
    QCOMPARE(w.Text1.Text(), QStringLiteral("2")); // Enter itself is not typed
    QCOMPARE(w.MSFlexGrid1.Row(), 11);
    QVERIFY(w.Label2.Caption().startsWith(QLatin1String("The log of 2 is ")));

    QVERIFY(student().openFromToolbar(QStringLiteral("trig")));
    frmTrigForm& t = trigWindow();
    enter(t.Text1, QStringLiteral("30"), false);
    student().enter(t.Text1);
    QCOMPARE(t.Text1.Text(), QStringLiteral("30"));
    QCOMPARE(
        t.Label2.Caption(),
        QStringLiteral(
            "Sin(30)=0.5 but is is rounded to 0.5. You will find the value in the row 30 and coloumn 0'."));
}

void TestTableWindows::lookupOutsideTableKeepsCurrentCell() {
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    frmLogForm& w = logWindow();
    // The search for 2 moves the current cell away from (1, 1). In the data rows of logLookup the
    // cell is still at its opening place, so they cannot tell staying put from going back to the
    // start.
    enter(w.Text1, QStringLiteral("2"), false);
    click(w.Command2);
    QCOMPARE(w.MSFlexGrid1.Row(), 11);
    enter(w.Text1, QStringLiteral("0.5"), false);
    click(w.Command2);
    QCOMPARE(w.MSFlexGrid1.Row(), 11);
    QCOMPARE(w.MSFlexGrid1.Col(), 1);
    QVERIFY(w.Label2.Caption().contains(QLatin1String("which has no row 5 and column 0.")));
}

// ---- ratio lookups ----

void TestTableWindows::ratioLookup_data() {
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("result"); // whole, or "..." and its end

    // Two endings for the two sides of the range: this one for 90 degrees and above, the next for
    // negative angles.
    const QString notInTable = QStringLiteral(
        "You will not find this value in the table because the table is limited to angles less than 90.");
    const QString below = QStringLiteral("You will not find this value in the table because the table is "
                                         "limited to angles from 0 to less than 90.");
    QTest::newRow("sine 30")
        << 0 << "30" << false
        << "Sin(30)=0.5 but is is rounded to 0.5. You will find the value in the row 30 and "
           "coloumn 0'.";
    // The fifteen digits pin the arithmetic: tan 45 comes out just short of 1, so another way of
    // turning degrees into radians could fail this row although the rounded value stays 1.
    QTest::newRow("tangent 45")
        << 2 << "45" << false
        << "Tan(45)=0.999999999999998 but is is rounded to 1. You will find the value in the "
           "row 45 and coloumn 0'.";
    QTest::newRow("30.5 is minute 30")
        << 0 << "30.5" << false
        << "Sin(30.5)=0.507538362960704 but is is rounded to 0.5075. You will find the "
           "value in the row 30 and coloumn 30'.";
    // .999 of a degree is 59.94 minutes, which rounds to 60. The table has minutes 0 to 59 only,
    // so the 60 must become one more degree and minute 0.
    QTest::newRow("30.999 carries into 31 degrees") << 0 << "30.999" << false << "... row 31 and coloumn 0'.";
    // The same carry gives 90 degrees, one past the last row, so the limit has to be tested after
    // the rounding and not on the typed angle.
    QTest::newRow("89.9999 carries out of the table")
        << 0 << "89.9999" << false << "... the table is limited to angles less than 90.";
    // Together with the next row this fixes how halves round: 22.5 goes down to 22 and 7.5 goes up
    // to 8. Rounding halves up would fail the first, rounding them down the second.
    QTest::newRow("30.375: 22.5 minutes to even") << 0 << "30.375" << false << "... row 30 and coloumn 22'.";
    QTest::newRow("0.125: 7.5 minutes to even") << 0 << "0.125" << false << "... row 0 and coloumn 8'.";
    // .025 times 60 is 1.5 on paper, and a half to even would give 2. In binary 30.025 less 30
    // falls slightly short of .025, so the result is 1.
    QTest::newRow("30.025: just under 1.5") << 0 << "30.025" << false << "... row 30 and coloumn 1'.";
    QTest::newRow("typed as it stands")
        << 0 << ".5" << false
        << "Sin(.5)=0.00872653549837393 but is is rounded to 0.0087. You will find the "
           "value in the row 0 and coloumn 30'.";
    QTest::newRow("exponent text kept")
        << 0 << "0.001" << false
        << "Sin(0.001)=1.74532925190572E-05 but is is rounded to 0. You will find the "
           "value in the row 0 and coloumn 0'.";
    // The ratio is still computed at 90 degrees; only the place in the table is missing.
    QTest::newRow("sine 90") << 0 << "90" << false << "Sin(90)=1 but is is rounded to 1. " + notInTable;
    QTest::newRow("cotangent 0") << 3 << "0" << false << "The value for Cot(0) is not defined.";
    QTest::newRow("cosecant of empty box") << 5 << "" << false << "The value for Cosec() is not defined.";
    QTest::newRow("secant 0")
        << 4 << "0" << false
        << "Sec(0)=1 but is is rounded to 1. You will find the value in the row 0 and coloumn "
           "0'.";
    QTest::newRow("cosine 60") << 1 << "60" << false
                               << "...is rounded to 0.5. You will find the value in the row 60 "
                                  "and coloumn 0'.";
    QTest::newRow("second point discarded") << 0 << "30..5" << false << "... row 30 and coloumn 30'.";
    QTest::newRow("letters discarded") << 0 << "3x0" << false << "Sin(30)=0.5...";
    // Pasted angles the table cannot hold: no row or column is named.
    QTest::newRow("pasted -30") << 0 << "-30" << true << "Sin(-30)=-0.5 but is is rounded to -0.5. " + below;
    // Only the ending is compared for angles of this size, since the ratio itself depends on how
    // the maths library reduces a huge argument.
    QTest::newRow("pasted -1e300") << 1 << "-1e300" << true << "..." + below;
    // The angle is not 0, so the cosecant is defined, but its sine is about 5e-312 and the
    // reciprocal exceeds the largest double, about 1.8e308. This needs a message apart from "not
    // defined".
    QTest::newRow("pasted tiny angle")
        << 5 << "3e-310" << true << "The value for Cosec(3e-310) is too large to be shown.";
    QTest::newRow("pasted 1e300") << 2 << "1e300" << true << "..." + notInTable;
}

void TestTableWindows::ratioLookup() {
    QFETCH(int, ratio);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QString, result);
    QVERIFY(student().openFromToolbar(QStringLiteral("trig")));
    frmTrigForm& w = trigWindow();
    // The ratio is chosen before the search because choosing one leaves the old result standing;
    // trigReopensFresh checks that.
    chooseRatio(ratio);
    enter(w.Text1, text, paste);
    click(w.Command1);
    const QString shown = w.Label2.Caption();
    // Dots in front compare the end, dots behind compare the beginning, and a text without dots is
    // compared whole. A row with dots on both sides would be taken as an ending, dots and all.
    if (result.startsWith(QLatin1String("...")))
        QVERIFY2(shown.endsWith(result.mid(3)), qPrintable(shown));
    else if (result.endsWith(QLatin1String("...")))
        QVERIFY2(shown.startsWith(result.chopped(3)), qPrintable(shown));
    else
        QCOMPARE(shown, result);
    // The search moves nothing in the grid.
    QCOMPARE(w.MSFlexGrid1.Row(), 1);
    QCOMPARE(w.MSFlexGrid1.Col(), 1);
}

// ---- the grids ----

void TestTableWindows::logGridIsTheLogTable() {
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    const ui::Grid& g = logWindow().MSFlexGrid1;
    QCOMPARE(g.Rows(), 91);
    QCOMPARE(g.Cols(), 101);
    QCOMPARE(g.TextMatrix(0, 0), QString());
    QCOMPARE(g.ColWidth(0), 300.0);
    for (int c = 1; c <= 100; ++c) {
        QCOMPARE(g.ColWidth(c), 700.0);
        // The headings run from 00 to 99, one less than the grid column, and the first ten get a 0
        // in front: column 1 shows 00, column 11 shows 10.
        QCOMPARE(g.TextMatrix(0, c),
                 (c <= 10 ? QStringLiteral("0") : QString()) + bareText(std::int32_t(c - 1)));
    }
    for (int a = 10; a <= 99; ++a) {
        QCOMPARE(g.TextMatrix(a - 9, 0), bareText(std::int32_t(a)));
        // A plain comparison with QFAIL names the table row and column of the first wrong cell,
        // which QCOMPARE would not tell among 9000 cells.
        for (int b = 0; b <= 99; ++b)
            if (g.TextMatrix(a - 9, b + 1) != logCellByRule(Class1::LogTable(a, b)))
                QFAIL(qPrintable(
                    QStringLiteral("log cell %1, %2: %3").arg(a).arg(b).arg(g.TextMatrix(a - 9, b + 1))));
    }
    // The loop compares the grid with the table it is meant to show, so a wrongly built table
    // would pass it. These written-out cells check the table's own values.
    QCOMPARE(g.TextMatrix(11, 1), QStringLiteral("0.3010"));
    QCOMPARE(g.TextMatrix(23, 1), QStringLiteral("0.5052")); // 3200 in single precision
    QCOMPARE(g.TextMatrix(90, 100), QStringLiteral("1.0000"));
}

void TestTableWindows::antilogGridIsTheAntilogTable() {
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    frmLogForm& w = logWindow();
    click(w.Command1);
    const ui::Grid& g = w.MSFlexGrid1;
    QCOMPARE(g.Rows(), 101);
    QCOMPARE(g.Cols(), 101);
    QCOMPARE(g.TextMatrix(0, 0), QString());
    QCOMPARE(g.ColWidth(0), 400.0);
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("00"));
    QCOMPARE(g.TextMatrix(0, 100), QStringLiteral("99"));
    QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("0.00"));
    QCOMPARE(g.TextMatrix(10, 0), QStringLiteral("0.09"));
    QCOMPARE(g.TextMatrix(11, 0), QStringLiteral("0.10"));
    QCOMPARE(g.TextMatrix(100, 0), QStringLiteral("0.99"));
    for (int x = 0; x <= 99; ++x)
        for (int y = 0; y <= 99; ++y)
            if (g.TextMatrix(x + 1, y + 1) != bareText(Class1::AntilogTable(x, y)))
                QFAIL(qPrintable(
                    QStringLiteral("antilog cell %1, %2: %3").arg(x).arg(y).arg(g.TextMatrix(x + 1, y + 1))));
    // Fixed values for the same reason as in the log grid: the first cell, the one .3010 leads to,
    // and the last, where 10 to the power .9999 is 9.9977.
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("1000"));
    QCOMPARE(g.TextMatrix(31, 11), QStringLiteral("2000"));
    QCOMPARE(g.TextMatrix(100, 100), QStringLiteral("9998"));
}

void TestTableWindows::ratioGridsAreTheRatioTables() {
    QVERIFY(student().openFromToolbar(QStringLiteral("trig")));
    frmTrigForm& w = trigWindow();
    const ui::Grid& g = w.MSFlexGrid1;
    QCOMPARE(g.Rows(), 91);
    QCOMPARE(g.Cols(), 61);
    QCOMPARE(w.Combo1.ListIndex(), 0);
    QCOMPARE(g.TextMatrix(0, 0), QString());
    QCOMPARE(g.ColWidth(0), 300.0);
    for (int m = 0; m <= 59; ++m) {
        // signedText() puts a blank before a number that is not negative, so minute 5 is headed "
        // 5'". The literal check after the loop confirms that blank without relying on the
        // function.
        QCOMPARE(g.TextMatrix(0, m + 1), signedText(std::int32_t(m)) + QLatin1Char('\''));
        QCOMPARE(g.ColWidth(m + 1), 900.0);
    }
    QCOMPARE(g.TextMatrix(0, 60), QStringLiteral(" 59'"));
    for (int c = 0; c <= 60; ++c)
        QCOMPARE(g.ColAlignment(c), 7);
    for (int d = 0; d <= 89; ++d)
        QCOMPARE(g.TextMatrix(d + 1, 0), bareText(std::int32_t(d)));

    // The order must be that of the ratio list, since the loop uses one index for both the list
    // and this array.
    const Class1::RatioTable* tables[] = {&Class1::SinTable, &Class1::CosTable, &Class1::TanTable,
                                          &Class1::CotTable, &Class1::SecTable, &Class1::CosecTable};
    // The sine table from the opening, then each entry as the student picks it, and sine again.
    for (int index : {0, 1, 2, 3, 4, 5, 0}) {
        // The first 0 is not chosen, so the sine table is checked as the window opened with it.
        // The last 0 follows 5 and is chosen, which shows that sine comes back after the other
        // ratios.
        if (index != 0 || w.Combo1.ListIndex() != 0) chooseRatio(index);
        QCOMPARE(w.Combo1.ListIndex(), index);
        const Class1::RatioTable& table = *tables[index];
        for (int d = 0; d <= 89; ++d)
            for (int m = 0; m <= 59; ++m)
                if (g.TextMatrix(d + 1, m + 1) != table(d, m))
                    QFAIL(qPrintable(QStringLiteral("ratio %1 cell %2, %3: %4")
                                         .arg(index)
                                         .arg(d)
                                         .arg(m)
                                         .arg(g.TextMatrix(d + 1, m + 1))));
        QCOMPARE(g.Rows(), 91);
        QCOMPARE(g.TextMatrix(0, 1), QStringLiteral(" 0'"));
    }
    chooseRatio(3);
    // Row 1 is 0 degrees, where the cotangent has no value, and row 31 is 30 degrees, where it is
    // the square root of 3. These cells also prove that the list entry and the table go together.
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("Undefined"));
    QCOMPARE(g.TextMatrix(31, 1), QStringLiteral(" 1.7321"));
}

void TestTableWindows::toggleAndReopen() {
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    frmLogForm& w = logWindow();
    enter(w.Text1, QStringLiteral("2"), false);
    click(w.Command2);
    const QString result = w.Label2.Caption();
    click(w.Command1);
    QCOMPARE(w.Command1.Caption(), QStringLiteral("Show Logarithms"));
    QCOMPARE(w.MSFlexGrid1.Rows(), 101);
    QCOMPARE(w.Text1.Text(), QStringLiteral("2"));
    QCOMPARE(w.Label2.Caption(), result);
    click(w.Command1);
    QCOMPARE(w.Command1.Caption(), QStringLiteral("Show Antilogarithms"));
    QCOMPARE(w.MSFlexGrid1.Rows(), 91);
    QCOMPARE(w.MSFlexGrid1.TextMatrix(11, 1), QStringLiteral("0.3010"));
    QCOMPARE(w.Label2.Caption(), result);

    // Closed on the antilog table, opened again: the log table and an empty window.
    click(w.Command1);
    click(w.Command3);
    QApplication::processEvents();
    QVERIFY(!w.isLoaded());
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    QVERIFY(w.ShowingLogs);
    QCOMPARE(w.Command1.Caption(), QStringLiteral("Show Antilogarithms"));
    QCOMPARE(w.MSFlexGrid1.Rows(), 91);
    QCOMPARE(w.MSFlexGrid1.TextMatrix(11, 1), QStringLiteral("0.3010"));
    QCOMPARE(w.Text1.Text(), QString());
    QCOMPARE(w.Label2.Caption(), QString());
    QCOMPARE(w.Caption(), QStringLiteral("Logarithmic Tables"));
    // A twip is 1/1440 inch, so at 120 dpi a pixel is 12 twips: 9108 / 12 = 759 and 7560 / 12 =
    // 630. The check holds only at that resolution.
    QCOMPARE(w.window()->size(), QSize(759, 630)); // 9108 x 7560 twips at 120 dpi
}

void TestTableWindows::trigReopensFresh() {
    QVERIFY(student().openFromToolbar(QStringLiteral("trig")));
    frmTrigForm& w = trigWindow();
    enter(w.Text1, QStringLiteral("30"), false);
    click(w.Command1);
    const QString result = w.Label2.Caption();
    // Tangent is chosen before closing so that sine in the list and in the grid after reopening
    // shows a real reset.
    chooseRatio(2);
    QCOMPARE(w.Label2.Caption(), result); // a new ratio keeps the result
    click(w.Command2);
    QApplication::processEvents();
    QVERIFY(!w.isLoaded());
    QVERIFY(student().openFromToolbar(QStringLiteral("trig")));
    QCOMPARE(w.Combo1.ListIndex(), 0);
    QCOMPARE(w.Combo1.Text(), QStringLiteral("Sine"));
    // Unlike the log cells, this one is not filled with zeros or given a 0 in front: sine 30 is
    // the signed text " .5".
    QCOMPARE(w.MSFlexGrid1.TextMatrix(31, 1), QStringLiteral(" .5"));
    QCOMPARE(w.Text1.Text(), QString());
    QCOMPARE(w.Label2.Caption(), QString());
    QCOMPARE(w.Caption(), QStringLiteral("Trignometric Ratio Tables"));
    QCOMPARE(w.window()->size(), QSize(811, 650)); // 9732 x 7800 twips
}

void TestTableWindows::gridHasFocusOnOpen() {
    QVERIFY(student().openFromToolbar(QStringLiteral("log")));
    // QApplication::focusWidget() is null while no window of the program is active, so the test
    // waits for activation before it asks for the focus.
    QVERIFY(QTest::qWaitForWindowActive(logWindow().window()));
    QCOMPARE(QApplication::focusWidget(), logWindow().MSFlexGrid1.widget());
    student().tab(logWindow());
    QCOMPARE(QApplication::focusWidget(), logWindow().Text1.widget());
    // The log window is closed first, so the focus checks that follow concern the trig window
    // alone.
    logWindow().Unload();
    QVERIFY(student().openFromToolbar(QStringLiteral("trig")));
    QVERIFY(QTest::qWaitForWindowActive(trigWindow().window()));
    QCOMPARE(QApplication::focusWidget(), trigWindow().MSFlexGrid1.widget());
    student().tab(trigWindow());
    QCOMPARE(QApplication::focusWidget(), trigWindow().Text1.widget());
}

void TestTableWindows::robustness() {
    // The casts give both pointers the one type that a braced list in a range-for needs.
    for (ui::Form* form : {static_cast<ui::Form*>(&logWindow()), static_cast<ui::Form*>(&trigWindow())}) {
        const testing::RobustnessResult result = testing::exerciseForm(*form, 20240611u, 400);
        QVERIFY2(result.faults == 0 && !result.ended,
                 qPrintable(form->Name() + QStringLiteral(": ") + result.log));
        // The 400 steps asked for must all have been taken, so a run that stopped early without a
        // fault does not pass.
        QCOMPARE(result.steps, 400);
    }
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTableWindows)
#include "tst_tablewindows.moc"
