// The statistics window as a student uses it: typing a frequency table and filling it, raw data
// validated and built into tables, the four charts in 2-D and 3-D, the view sliders, the Tab chain,
// the longest texts, and random use under the robustness driver.
#include "app/ToolWindowEntries.h"
#include "core/shell/Random.h"
#include "support/Robustness.h"
#include "support/Student.h"
#include "support/TabChain.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "windows/plotting/frmStats.h"
#include "windows/solvers/frmQuad.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

// Passed to every expectBox call below, so the expected box title is set in one place.
const QString kTitle = QStringLiteral("The Kestrova Package");

// Returns the one shared form object. Tests keep this reference across Unload and a second open(),
// as nothingSurvivesClosing does, so it has to stay valid while the window is not loaded.
frmStatsForm& form() {
    return ui::FormHandle<frmStatsForm>::object();
}

// Keys for the grid cells, as a student presses them.
Qt::Key keyOf(QChar c) {
    // The digit's value is an offset from Key_0, so '7' becomes Key_0 + 7, which is Key_7.
    if (c.isDigit()) return Qt::Key(Qt::Key_0 + c.digitValue());
    if (c == QLatin1Char('.')) return Qt::Key_Period;
    if (c == QLatin1Char('-')) return Qt::Key_Minus;
    if (c == QLatin1Char('\b')) return Qt::Key_Backspace;
    // Any other character, a space included, arrives as the letter A. That is enough to stand for
    // a key the grid must refuse, but it cannot type real words.
    return Qt::Key_A;
}

// Clicks a cell and types into it.
void typeCell(testing::Student& s, ui::Grid& grid, int row, int col, const QString& text) {
    // The click selects the cell but does not clear it, so the keys add to what is already there:
    // a "." typed on "6" gives "6.". Put "\b" in the text to remove characters.
    s.clickCell(grid, row, col);
    for (QChar c : text)
        s.key(grid, keyOf(c));
}

// Types a frequency table: "lower upper frequency" per row.
void typeTable(testing::Student& s, frmStatsForm& f, const QStringList& rows) {
    // Grid row 0 holds the headers, so list entry r - 1 goes into grid row r.
    for (int r = 1; r <= rows.size(); ++r) {
        // Empty parts are kept, which lets a test leave a cell blank: "10  1" gives 10, nothing
        // and 1, and " 5 1" gives nothing, 5 and 1.
        const QStringList parts = rows[r - 1].split(QLatin1Char(' '));
        typeCell(s, f.FreqTable, r, 1, parts.value(0));
        typeCell(s, f.FreqTable, r, 2, parts.value(1));
        // Column 3 is skipped because the class mark is worked out by Command3 and takes no keys.
        typeCell(s, f.FreqTable, r, 4, parts.value(2));
    }
}

// Reads a column from row 1 down, without the header. A trailing blank row counts as an empty
// string, so comparing with an exact list also checks whether that row is present.
QStringList column(const ui::Grid& grid, int col) {
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r)
        out << grid.TextMatrix(r, col);
    return out;
}

} // namespace

class TestFrmStats : public QObject {
    Q_OBJECT

    // A fresh window, shown, as the tree leaves it.
    frmStatsForm& open() {
        frmStatsForm& f = form();
        // Unloading first drops whatever an earlier use left behind. The robustness loop and
        // nothingSurvivesClosing call open() again within one test and depend on it.
        if (f.isLoaded()) f.Unload();
        frmStats->Show();
        // Key presses and focus checks need an active window, which a test run without a window
        // manager may not provide by itself.
        QApplication::setActiveWindow(f.window());
        return f;
    }

private slots:
    void initTestCase() { registerToolWindows(); }
    // Qt Test calls this after every test function and data row, even when a failed check has
    // returned early, so a window left open cannot reach the next test.
    void cleanup() {
        if (form().isLoaded()) form().Unload();
    }

    void opensFromTheTree() {
        testing::Student s;
        // A failed check inside the handler returns only from the lambda. This flag is set after
        // the last of them, so a handler that stopped early or never ran still fails the test.
        bool checked = false;
        s.onModal("frmStats", [&](ui::Form&) {
            frmStatsForm& f = form();
            QCOMPARE(s.shown(f), QStringLiteral("Statistical Module"));
            QCOMPARE(f.SSTab1.Tab(), 1);
            // ChartType is a pair of option buttons: index 0 selects 2-D and index 1 selects 3-D.
            QVERIFY(f.ChartType[0].Value() && !f.ChartType[1].Value());
            QCOMPARE(f.RotationLeftRight.Value(), 60);
            QCOMPARE(f.RotationUpDown.Value(), 30);
            QCOMPARE(f.Chart.Rotation(), 60.0f);
            QCOMPARE(f.Chart.Elevation(), 30.0f);
            // A new grid has the header and one blank row. Its first number is a plain "1", while
            // the class grid starts with " 1", the signed form with a blank in the sign's place.
            QCOMPARE(f.FreqTable.Rows(), 2);
            QCOMPARE(f.FreqTable.TextMatrix(1, 0), QStringLiteral("1"));
            QCOMPARE(f.FreqTable.TextMatrix(0, 5), QStringLiteral("Cumulative frequency (<)"));
            QCOMPARE(f.ClassTable.TextMatrix(1, 0), QStringLiteral(" 1"));
            QCOMPARE(f.ClassTable.TextMatrix(0, 2), QStringLiteral("Upper Class Limit"));
            QVERIFY(ui::FormHandle<frmQuadForm>::object().isLoaded()); // read for its pointer picture
            QVERIFY(!ui::FormHandle<frmQuadForm>::object().Visible());
            checked = true;
            s.click(f.CloseMe);
        });
        QVERIFY(s.openFromTree(QStringLiteral("stats")));
        QVERIFY(checked);
        QVERIFY(!form().isLoaded());
    }

    void typedTableIsFilled() {
        testing::Student s;
        frmStatsForm& f = open();
        // The classes are typed out of order on purpose, so that the columns checked below also
        // prove the sort by lower limit.
        typeTable(s, f, {"20 30 6", "10 20 4", "30 40 3"});
        // The grid starts with two rows, and each click into the last one adds another: 3, 4, then
        // 5 rows, which is the header, three classes and a blank.
        QCOMPARE(f.FreqTable.Rows(), 5); // moving into the last row appended one
        // Keys outside the rule change nothing; the mark column takes no keys, yet Fill is enabled.
        typeCell(s, f.FreqTable, 1, 4, QStringLiteral("-a."));
        // The frequency was 6. The minus and the letter are refused and only the point is
        // accepted.
        QCOMPARE(f.FreqTable.TextMatrix(1, 4), QStringLiteral("6."));
        // Takes the point off again, so the frequency is back to 6 for the sums below.
        s.key(f.FreqTable, Qt::Key_Backspace);
        typeCell(s, f.FreqTable, 1, 3, QStringLiteral("9"));
        QCOMPARE(f.FreqTable.TextMatrix(1, 3), QString());
        s.click(f.Command3);
        QVERIFY(s.done());
        // A successful fill disables the button, and the edit at the end of this test enables it
        // again.
        QVERIFY(!f.Command3.Enabled());
        QCOMPARE(column(f.FreqTable, 0), QStringList({" 1", " 2", " 3"}));
        QCOMPARE(column(f.FreqTable, 1), QStringList({"10", "20", "30"}));
        QCOMPARE(column(f.FreqTable, 3), QStringList({"15", "25", "35"}));
        // The sorted frequencies are 4, 6 and 3. Summed from the top they give 4, 4 + 6 = 10 and
        // 10 + 3 = 13.
        QCOMPARE(column(f.FreqTable, 5), QStringList({"4", "10", "13"}));
        // The other cumulative column counts down from the total: 13, 13 - 4 = 9, 9 - 6 = 3.
        QCOMPARE(column(f.FreqTable, 6), QStringList({"13", "9", "3"}));
        typeCell(s, f.FreqTable, 3, 4, QStringLiteral("1"));
        QVERIFY(f.Command3.Enabled());
    }

    void faultyTablesAreRefused_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        // The second class starts at 15, before the first ends at 20. Classes that only touch,
        // such as 10-20 and 20-30, are accepted in the other tests.
        QTest::newRow("overlap") << QStringList{"10 20 1", "15 30 2"}
                                 << "The classes  1 and  2 have overlapping intervals. Please correct it";
        QTest::newRow("reversed") << QStringList{"30 20 1"}
                                  << "In class no.  1 the lower class limit is greater than the upper class "
                                     "limit. Please correct it";
        // The double space leaves the upper limit empty. In the first row this is reported as
        // reversed limits, not as a missing entry.
        QTest::newRow("first row without upper") << QStringList{"10  1", "20 30 2"}
                                                 << "In class no.  1 the lower class limit is greater than "
                                                    "the upper class limit. Please correct it";
        // The leading space leaves the lower limit empty, and that does have a message of its own.
        QTest::newRow("first row without lower") << QStringList{" 5 1", "20 30 2"}
                                                 << "The lower class limit of class no.  1 is not entered. "
                                                    "Please enter it";
    }
    void faultyTablesAreRefused() {
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        testing::Student s;
        frmStatsForm& f = open();
        typeTable(s, f, {"1 2 3"});
        s.click(f.cmdBarChart); // a chart to keep
        // Taken before the reset, so the comparison at the end covers both the reset and the
        // refused chart: neither may change the chart.
        const int columnsBefore = f.Chart.ColumnCount();
        s.click(f.btnReset2);
        typeTable(s, f, rows);
        // Announced before the click, because the box opens while the click is being handled.
        s.expectBox(message, 48, kTitle, ui::vbOK);
        s.click(f.Command3);
        // Nothing was filled, so the student must be able to correct the table and press the
        // button again.
        QVERIFY(f.Command3.Enabled());
        QVERIFY2(s.done(), qPrintable(s.report()));
        // The chart buttons refuse the same table and leave the chart as it was.
        s.expectBox(message, 48, kTitle, ui::vbOK);
        s.click(f.cmdHistogram);
        QVERIFY2(s.done(), qPrintable(s.report()));
        // An accepted histogram would have set chart2dStep, so the bar type shows that the request
        // was refused before the chart was touched.
        QCOMPARE(f.Chart.ChartType(), int(ui::chart2dBar));
        QCOMPARE(f.Chart.ColumnCount(), columnsBefore);
        // The marks are still blank in each row, so a refused table is not left partly filled.
        QVERIFY(column(f.FreqTable, 3).join(QString()).isEmpty());
    }

    void rawDataIsValidated() {
        testing::Student s;
        frmStatsForm& f = open();
        f.SSTab1.studentSelected(0);
        // Blanks and commas both separate numbers, runs of them count as one, and those at either
        // end are dropped. The result is rewritten with single commas.
        s.typeOver(f.txtRawData, QStringLiteral("  12  7,,3 , 9 "));
        QVERIFY(f.Command1.Enabled());
        s.click(f.Command1);
        QCOMPARE(s.shown(f.txtRawData), QStringLiteral("12,7,3,9"));
        QVERIFY(!f.Command1.Enabled());
        // An element that starts with a point is refused, so ".5" is reported by its position,
        // counted from 1.
        s.typeOver(f.txtRawData, QStringLiteral("1 2 .5"));
        s.expectBox(QStringLiteral("You have entered a non-numeric character in element no.  3"), 16, kTitle,
                    ui::vbOK);
        s.click(f.Command1);
        QCOMPARE(s.shown(f.txtRawData), QStringLiteral("1 2 .5")); // kept as typed
        QVERIFY(f.Command1.Enabled());
        // Only separators, so no element is left and the message for empty data is expected
        // instead.
        s.paste(f.txtRawData, QStringLiteral(" ,  , "));
        s.expectBox(QStringLiteral("There is no numerical data entered in the data box provided"), 48, kTitle,
                    ui::vbOK);
        s.click(f.Command1);
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void ungroupedTable() {
        testing::Student s;
        frmStatsForm& f = open();
        f.SSTab1.studentSelected(0);
        // Values are grouped by their text, not by their number: "5" occurs twice and "5.0" is a
        // class of its own. The classes keep the order of first appearance until the table is
        // filled.
        s.typeOver(f.txtRawData, QStringLiteral("5 3 5 5.0"));
        f.SSTab1.studentSelected(1);
        s.click(f.Command2);
        QCOMPARE(f.SSTab1.Tab(), 1);
        QCOMPARE(column(f.FreqTable, 1), QStringList({"5", "3", "5.0"}));
        // An ungrouped class has the same text as its lower and upper limit.
        QCOMPARE(column(f.FreqTable, 2), QStringList({"5", "3", "5.0"}));
        QCOMPARE(column(f.FreqTable, 4), QStringList({"2", "1", "1"}));
        QCOMPARE(column(f.FreqTable, 0), QStringList({" 1", " 2", " 3"}));
        QVERIFY(f.Command1.Enabled() && f.Command3.Enabled());
        // The charts fill the table first, which sorts it: 3, 5, 5.0. The pie names an ungrouped class
        // by its mark's text, the other charts by its signed text.
        s.click(f.cmdPieChart);
        QCOMPARE(f.Chart.data().columnLabel(3), QStringLiteral("5"));
        s.click(f.cmdBarChart);
        QCOMPARE(f.Chart.data().columnLabel(1), QStringLiteral(" 3"));
        QCOMPARE(f.Chart.data().columnLabel(3), QStringLiteral(" 5"));
        // After the sort the second class is "5", which was counted twice.
        QCOMPARE(f.Chart.data().dataText(1, 2), QStringLiteral("2"));
    }

    void groupedTableFromTypedClasses() {
        testing::Student s;
        frmStatsForm& f = open();
        f.SSTab1.studentSelected(0);
        s.typeOver(f.txtRawData, QStringLiteral("1 10 10.5 11 20 20.5"));
        // The higher class goes in first, so the order checked after Command2 comes from its
        // sorting.
        typeCell(s, f.ClassTable, 1, 1, QStringLiteral("11"));
        typeCell(s, f.ClassTable, 1, 2, QStringLiteral("20"));
        QCOMPARE(f.ClassTable.Rows(), 3); // a complete grid gets a blank row
        typeCell(s, f.ClassTable, 2, 1, QStringLiteral("1"));
        typeCell(s, f.ClassTable, 2, 2, QStringLiteral("10"));
        f.SSTab1.studentSelected(1);
        s.click(f.Command2);
        QVERIFY2(s.done(), qPrintable(s.report()));
        QCOMPARE(column(f.ClassTable, 1), QStringList({"1", "11"})); // sorted, the blank row gone
        QCOMPARE(column(f.ClassTable, 0), QStringList({" 1", " 2"}));
        // The limits 10 and 11 leave a gap of 1, and half of it is added on each side: 1-10
        // becomes 0.5-10.5 and 11-20 becomes 10.5-20.5. The classes then meet without a gap.
        QCOMPARE(column(f.FreqTable, 1).mid(0, 2), QStringList({"0.5", "10.5"}));
        QCOMPARE(column(f.FreqTable, 2).mid(0, 2), QStringList({"10.5", "20.5"}));
        // A value on a shared limit belongs to the upper class. The first class gets 1 and 10; the
        // second gets 10.5, 11 and 20; 20.5 equals the last upper limit and is counted nowhere.
        QCOMPARE(column(f.FreqTable, 4).mid(0, 2), QStringList({"2", "3"}));
        // Emptying a class row other than the last removes it at once.
        f.SSTab1.studentSelected(0);
        // One backspace empties "1" and two empty "10". Once both cells are blank the row goes,
        // 11-20 moves up to row 1 and a blank row follows it.
        typeCell(s, f.ClassTable, 1, 1, QStringLiteral("\b"));
        typeCell(s, f.ClassTable, 1, 2, QStringLiteral("\b\b"));
        QCOMPARE(column(f.ClassTable, 1), QStringList({"11", ""}));
        // A class with one limit is checked before any table is built.
        typeCell(s, f.ClassTable, 2, 1, QStringLiteral("30"));
        s.expectBox(QStringLiteral("The upper class limit of class no.  2 is not entered. Please enter it"),
                    48, kTitle, ui::vbOK);
        f.SSTab1.studentSelected(1);
        s.click(f.Command2);
        QVERIFY2(s.done(), qPrintable(s.report()));
        // The refusal brings the student back to the tab with the class grid, where the missing
        // limit has to be entered.
        QCOMPARE(f.SSTab1.Tab(), 0);
    }

    void chartsOfTheTable() {
        testing::Student s;
        frmStatsForm& f = open();
        // The trailing space leaves the third frequency empty, to see how each chart treats a
        // class without a count.
        typeTable(s, f, {"10 20 4", "20 30 6", "30 40 "});
        s.click(f.cmdBarChart);
        // Held by reference and read again after every chart button, so d has to show the chart's
        // current data, not a copy from this moment.
        const ui::ChartData& d = f.Chart.data();
        QCOMPARE(d.RowCount(), 1);
        QCOMPARE(d.ColumnCount(), 3);
        QCOMPARE(d.rowLabel(1), QStringLiteral("Bar Chart"));
        // The two blanks come from the signed number text, where 10 is written " 10".
        QCOMPARE(d.columnLabel(1), QStringLiteral("Class  10 -  20"));
        QCOMPARE(d.columnLabel(2), QStringLiteral("Class  20 -  30"));
        QCOMPARE(d.dataText(1, 2), QStringLiteral("6"));
        QCOMPARE(d.dataText(1, 3), QString()); // counted nothing: no value, no failure
        QVERIFY(f.Chart.ShowLegend());
        QCOMPARE(f.Chart.ChartType(), int(ui::chart2dBar));
        // Changing the option converts the chart already shown, without a chart button being
        // pressed.
        s.click(f.ChartType[1]);
        QCOMPARE(f.Chart.ChartType(), int(ui::chart3dBar));
        // A new chart follows the option chosen earlier, so it opens in 3-D.
        s.click(f.cmdHistogram);
        QCOMPARE(f.Chart.ChartType(), int(ui::chart3dStep));
        // The histogram turns the bar chart's layout round: one column, with a row for each class.
        QCOMPARE(d.ColumnCount(), 1);
        QCOMPARE(d.RowCount(), 3);
        QCOMPARE(d.columnLabel(1), QStringLiteral("Histogram"));
        QCOMPARE(d.rowLabel(3), QStringLiteral("Class  30 -  40"));
        s.click(f.ChartType[0]);
        QCOMPARE(f.Chart.ChartType(), int(ui::chart2dStep));
        s.click(f.cmdFrequencyPolygon);
        QCOMPARE(f.Chart.ChartType(), int(ui::chart2dLine));
        // Three classes plus a point before and a point after them. Both added points are zero and
        // have no label, so the line starts and ends on the axis.
        QCOMPARE(d.RowCount(), 5);
        QCOMPARE(d.columnLabel(1), QStringLiteral("Frequency Polygon"));
        QStringList points, labels;
        for (int r = 1; r <= 5; ++r) {
            points << d.dataText(r, 1);
            labels << d.rowLabel(r);
        }
        QCOMPARE(points, QStringList({"0", "4", "6", "", "0"}));
        QCOMPARE(labels.first(), QString());
        QCOMPARE(labels.last(), QString());
        s.click(f.ChartType[1]);
        QCOMPARE(f.Chart.ChartType(), int(ui::chart3dLine));
        // The 3-D option is still selected here, yet the pie comes out in 2-D.
        s.click(f.cmdPieChart);
        QCOMPARE(f.Chart.ChartType(), int(ui::chart2dPie));
        QCOMPARE(d.rowLabel(1), QStringLiteral("Pie Chart"));
        s.click(f.ChartType[0]);
        s.click(f.ChartType[1]);
        QCOMPARE(f.Chart.ChartType(), int(ui::chart2dPie)); // the pie has no 3-D form
        QVERIFY(s.done());
    }

    // Every class of the polygon is named on the chart, 2-D or 3-D: side by side, staggered or turned
    // as room allows, inside the chart, clear of the legend and of each other.
    void polygonNamesEveryClass_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("first");
        QStringList many;
        for (int i = 0; i < 14; ++i)
            many << QStringLiteral("%1 %2 %3").arg(i * 5).arg(i * 5 + 5).arg(i % 4 + 1);
        const QStringList longLimits{"1000000.25 2000000.5 3", "2000000.5 3000000.75 5",
                                     "3000000.75 4000000 2"};
        QTest::newRow("3 classes") << QStringList{"10 20 4", "20 30 6", "30 40 3"}
                                   << QStringLiteral("Class  10 -  20");
        QTest::newRow("14 classes") << many << QStringLiteral("Class  0 -  5");
        QTest::newRow("long labels") << longLimits << QStringLiteral("Class  1000000.25 -  2000000.5");
    }
    void polygonNamesEveryClass() {
        QFETCH(QStringList, rows);
        QFETCH(QString, first);
        testing::Student s;
        frmStatsForm& f = open();
        typeTable(s, f, rows);
        const int n = int(rows.size());
        for (int form : {0, 1}) {
            s.click(f.ChartType[form]);
            s.click(f.cmdFrequencyPolygon);
            const ui::ChartData& d = f.Chart.data();
            QCOMPARE(d.RowCount(), n + 2);
            QCOMPARE(d.rowLabel(2), first);
            const ui::ChartScene scene = f.Chart.scene();
            QCOMPARE(scene.bounds, QRectF(f.Chart.widget()->rect()));
            std::vector<ui::ChartShape> names;
            for (const ui::ChartShape& shape : scene.shapes)
                if (shape.kind == ui::ChartShape::Kind::Text && shape.row > 0) names.push_back(shape);
            QCOMPARE(int(names.size()), n); // the empty ends take no name
            for (size_t i = 0; i < names.size(); ++i) {
                const ui::ChartShape& name = names[i];
                const QString what = QStringLiteral("%1 in %2-D").arg(name.text).arg(form + 2);
                QCOMPARE(name.row, int(i) + 2);
                QCOMPARE(name.text, d.rowLabel(name.row));
                QVERIFY2(scene.bounds.contains(name.rect), qPrintable(what));
                QVERIFY2(!name.rect.intersects(scene.legend), qPrintable(what));
                if (form == 0) QVERIFY2(name.rect.top() >= scene.plot.bottom(), qPrintable(what));
                for (size_t j = i + 1; j < names.size(); ++j)
                    QVERIFY2(!name.rect.intersects(names[j].rect),
                             qPrintable(what + " meets " + names[j].text));
            }
        }
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void loadingIsNotDrawnPointByPoint() {
        testing::Student s;
        frmStatsForm& f = open();
        typeTable(s, f, {"1 2 1", "2 3 2", "3 4 3", "4 5 4"});
        const int before = f.Chart.drawRequests();
        s.click(f.cmdBarChart);
        // Four classes drawn value by value would take more requests than this, so the limit of 2
        // shows that drawing is held back during loading.
        QVERIFY(f.Chart.drawRequests() - before <= 2);
        // Repaint has to be on again once the data is loaded.
        QVERIFY(f.Chart.Repaint());
    }

    void slidersTurnTheView() {
        testing::Student s;
        frmStatsForm& f = open();
        s.key(f.RotationLeftRight, Qt::Key_Right);
        QCOMPARE(f.Chart.Rotation(), 61.0f);
        // Only moves the slider further from its start, so that the reset below has something to
        // undo; the value reached is not checked.
        s.key(f.RotationLeftRight, Qt::Key_PageUp);
        s.key(f.RotationUpDown, Qt::Key_End);
        QCOMPARE(f.Chart.Elevation(), float(f.RotationUpDown.Value()));
        // Either end of the range is accepted, since the test does not fix which way the End key
        // runs on this slider.
        QVERIFY(f.Chart.Elevation() == 0.0f || f.Chart.Elevation() == 90.0f);
        // A drag moves the view with every position it passes.
        auto* slider = qobject_cast<QSlider*>(f.RotationLeftRight.widget());
        QVERIFY(slider);
        // Qt emits sliderMoved only while the slider is held down, so this must come before the
        // position is set. The rotation is compared before the release, which proves that the
        // chart follows during the drag.
        slider->setSliderDown(true);
        slider->setSliderPosition(200);
        QCOMPARE(f.Chart.Rotation(), 200.0f);
        slider->setSliderDown(false);
        s.click(f.Command4);
        QCOMPARE(f.RotationUpDown.Value(), 30);
        QCOMPARE(f.RotationLeftRight.Value(), 60);
        QCOMPARE(f.Chart.Rotation(), 60.0f);
        QCOMPARE(f.Chart.Elevation(), 30.0f);
    }

    void manySeriesFromGeneratedData() {
        testing::Student s;
        frmStatsForm& f = open();
        // A fixed seed makes the generated numbers the same in each run, so a failure can be
        // repeated.
        Class1::seedRandom(99);
        f.SSTab1.studentSelected(0);
        // Each round builds a new table over the one from the round before, without a reset in
        // between.
        for (int round = 0; round < 3; ++round) {
            s.click(f.Command6);
            QVERIFY(f.Command1.Enabled());
            const QStringList numbers = s.shown(f.txtRawData).split(QLatin1Char(','));
            QVERIFY(numbers.size() >= 2 && numbers.size() <= 501);
            f.SSTab1.studentSelected(1);
            s.click(f.Command2);
            f.SSTab1.studentSelected(0);
        }
        f.SSTab1.studentSelected(1);
        s.click(f.ChartType[1]);
        s.click(f.cmdBarChart);
        QVERIFY(f.Chart.ColumnCount() >= 1);
        // The bar chart has one column per class and the header row is left out of the count, so
        // no blank row may remain in the table.
        QCOMPARE(f.Chart.ColumnCount(), f.FreqTable.Rows() - 1);
        QCOMPARE(f.Chart.ChartType(), int(ui::chart3dBar));
        // Grabbing the widget makes it paint, so the chart with all its series is really drawn in
        // 3-D.
        QVERIFY(!f.Chart.widget()->grab().isNull());
        QVERIFY2(s.done(), qPrintable(s.report()));
    }

    void nothingSurvivesClosing() {
        testing::Student s;
        frmStatsForm& f = open();
        typeTable(s, f, {"1 2 3"});
        s.click(f.ChartType[1]);
        s.click(f.cmdBarChart);
        s.key(f.RotationLeftRight, Qt::Key_Right);
        s.click(f.CloseMe);
        QVERIFY(!f.isLoaded());
        // Loads the same form object again, so f below refers to the new window.
        open();
        QCOMPARE(f.FreqTable.Rows(), 2);
        QCOMPARE(f.FreqTable.TextMatrix(1, 1), QString());
        QVERIFY(f.ChartType[0].Value());
        QCOMPARE(f.RotationLeftRight.Value(), 60);
        QCOMPARE(f.Chart.ColumnCount(), 1);
        QCOMPARE(f.SSTab1.Tab(), 1);
    }

    // The design's order on each tab; the other tab's controls never take the focus. The tab strip
    // comes last, after the view's sliders and "+".
    void tabChain() {
        frmStatsForm& f = open();
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        // The controls shared by both tabs, in focus order. Only ChartType[0] is listed, because a
        // group of option buttons is entered at its selected one.
        const std::vector<const ui::Control*> operations{
            &f.cmdPieChart,         &f.cmdBarChart,    &f.cmdHistogram,
            &f.cmdFrequencyPolygon, &f.ChartType[0],   &f.CloseMe,
            &f.RotationLeftRight,   &f.RotationUpDown, &f.Command4};
        // The chain is a loop that is written here from the tab strip onwards, so the strip stands
        // first although it follows "+". The list is taken by value and can be extended in place.
        auto chain = [&](std::vector<const ui::Control*> tab) {
            tab.insert(tab.begin(), &f.SSTab1);
            tab.insert(tab.end(), operations.begin(), operations.end());
            return tab;
        };
        // checkTabChain returns an empty string when the order matches; otherwise its text appears
        // in the failure.
        QCOMPARE(testing::checkTabChain(f, chain({&f.FreqTable, &f.btnReset2, &f.Command3, &f.Command2})),
                 QString());
        f.SSTab1.studentSelected(0);
        QCOMPARE(testing::checkTabChain(
                     f, chain({&f.txtRawData, &f.ClassTable, &f.btnReset1, &f.Command6, &f.Command1})),
                 QString());
    }

    void longestTextsShowWhole() {
        frmStatsForm& f = open();
        for (ui::Label* label : {&f.Label1, &f.Label2, &f.Label3, &f.Label5, &f.Label4, &f.Label6}) {
            auto* w = qobject_cast<QLabel*>(label->widget());
            // Label4 is on the frequency tab, so its page has to be selected before its size is
            // measured.
            f.SSTab1.studentSelected(label == &f.Label4 ? 1 : 0);
            // Wraps the caption to the label's own width with practically unlimited height, which
            // gives the height the whole text needs.
            const QRectF need = QFontMetricsF(w->font()).boundingRect(
                QRectF(0, 0, w->contentsRect().width(), 1e6), Qt::TextWordWrap, label->Caption());
            // The frequency grid's top edge covers the foot of its instructions' box.
            const double room = label == &f.Label4 ? ui::twipsToPixelsY(f.FreqTable.Top() - f.Label4.Top())
                                                   : w->contentsRect().height();
            // Half a pixel is allowed for rounding.
            QVERIFY2(need.height() <= room + 0.5, qPrintable(label->Caption().left(30)));
        }
        for (ui::CommandButton* b :
             {&f.btnReset1, &f.Command6, &f.Command1, &f.btnReset2, &f.Command3, &f.Command2, &f.Command4,
              &f.cmdPieChart, &f.cmdBarChart, &f.cmdHistogram, &f.cmdFrequencyPolygon, &f.CloseMe}) {
            auto* w = qobject_cast<QPushButton*>(b->widget());
            const QFontMetricsF fm(w->font());
            const QStringList lines = w->text().split(QLatin1Char('\n'));
            // The widget's text may be broken into lines. Joined with blanks it must give the
            // caption again, so no word is lost or split.
            QCOMPARE(lines.join(QLatin1Char(' ')), b->Caption());
            // Four pixels of the width are kept free of text for the button's edges.
            for (const QString& line : lines)
                QVERIFY2(fm.horizontalAdvance(line) <= w->width() - 4, qPrintable(line));
            QVERIFY2(fm.lineSpacing() * lines.size() <= w->height(), qPrintable(b->Caption()));
        }
        for (ui::OptionButton& o : f.ChartType)
            QVERIFY(o.widget()->sizeHint().width() <= o.widget()->width());
        // The grids' headers.
        f.SSTab1.studentSelected(1);
        const QFontMetricsF fm(f.FreqTable.widget()->font());
        // Columns 1 to 6 only, as column 0 holds the class numbers. A cell of row 1 gives the
        // width its header has to fit into.
        for (int c = 1; c < 7; ++c)
            QVERIFY2(fm.horizontalAdvance(f.FreqTable.TextMatrix(0, c)) <= f.FreqTable.cellRect(1, c).width(),
                     qPrintable(f.FreqTable.TextMatrix(0, c)));
    }

    void robustness() {
        for (unsigned seed = 1; seed <= 32; ++seed) {
            // The program's random numbers and the driver use the same seed, so the seed printed
            // on failure is enough to replay the run.
            Class1::seedRandom(seed);
            frmStatsForm& f = open();
            const testing::RobustnessResult r = testing::exerciseForm(f, seed, 150);
            QVERIFY2(r.faults == 0 && !r.ended,
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(r.log)));
        }
    }

    // For a person to look at: KESTROVA_SHOTS=<folder> under an X server at 1024 x 768 and 120 dpi.
    void screenshots() {
        const QString dir = qEnvironmentVariable("KESTROVA_SHOTS");
        if (dir.isEmpty()) QSKIP("screenshots are taken on request");
        testing::Student s;
        frmStatsForm& f = open();
        typeTable(s, f, {"0 10 3", "10 20 7", "20 30 12", "30 40 9", "40 50 5", "50 60 2"});
        auto shot = [&](const QString& name) {
            for (int i = 0; i < 20; ++i) {
                QApplication::processEvents();
                QTest::qWait(20);
            }
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                         dir + QLatin1Char('/') + name});
        };
        const std::pair<ui::CommandButton*, const char*> charts[] = {
            {&f.cmdBarChart, "bar"}, {&f.cmdHistogram, "histogram"}, {&f.cmdFrequencyPolygon, "polygon"}};
        for (const auto& [button, name] : charts) {
            s.click(*button);
            shot(QStringLiteral("stats-%1-2d.png").arg(QLatin1String(name)));
        }
        s.click(f.cmdPieChart);
        shot(QStringLiteral("stats-pie.png"));
        s.click(f.ChartType[1]);
        for (const auto& [button, name] : charts) {
            s.click(*button);
            shot(QStringLiteral("stats-%1-3d.png").arg(QLatin1String(name)));
        }
        f.SSTab1.studentSelected(0);
        s.typeOver(f.txtRawData, QStringLiteral("12 7 3 9 15 21 7 3 12 12"));
        typeCell(s, f.ClassTable, 1, 1, QStringLiteral("1"));
        typeCell(s, f.ClassTable, 1, 2, QStringLiteral("10"));
        shot(QStringLiteral("stats-raw-data.png"));
        // The polygon's class names, few and many, flat and in 3-D.
        QStringList many;
        for (int i = 0; i < 14; ++i)
            many << QStringLiteral("%1 %2 %3").arg(i * 5).arg(i * 5 + 5).arg(i % 4 + 1);
        const std::pair<QStringList, const char*> tables[] = {
            {{"10 20 4", "20 30 6", "30 40 3"}, "3-classes"}, {many, "14-classes"}};
        for (const auto& [rows, name] : tables) {
            f.SSTab1.studentSelected(1);
            s.click(f.btnReset2);
            typeTable(s, f, rows);
            for (int form : {0, 1}) {
                s.click(f.ChartType[form]);
                s.click(f.cmdFrequencyPolygon);
                shot(QStringLiteral("chart-polygon-%1-%2d.png").arg(QLatin1String(name)).arg(form + 2));
            }
        }
        Class1::seedRandom(99);
        f.SSTab1.studentSelected(0);
        typeCell(s, f.ClassTable, 1, 1, QStringLiteral("\b"));
        typeCell(s, f.ClassTable, 1, 2, QStringLiteral("\b\b"));
        s.click(f.Command6);
        f.SSTab1.studentSelected(1);
        s.click(f.Command2);
        for (int form : {0, 1}) {
            s.click(f.ChartType[form]);
            s.click(f.cmdFrequencyPolygon);
            shot(QStringLiteral("chart-polygon-generated-%1d.png").arg(form + 2));
        }
    }
};

// Creates the QApplication that widgets need and runs the private slots. The moc file is included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestFrmStats)
#include "tst_frmstats.moc"
