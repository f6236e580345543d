// The grid: its shape, texts and widths, clearing, removing and sorting rows, the current cell
// moved by the program (no EnterCell) and by the student (EnterCell), key presses that edit
// nothing by themselves, focus events, the redraw switch and cells outside the grid.
#include "ui/runtime/AppObjects.h"
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/Grid.h"
#include "ui/runtime/Runtime.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace {

// The window under test: a grid, a text box for the focus to move to, and handlers that note each
// event in plain fields. The fields outlive an unload, so the tests read them directly and init()
// has to clear them.
class GridForm : public ui::Form {
public:
    // Sizes are in twips. The tests run at 12 twips to the pixel, as the width checks show (300
    // twips are 25 pixels), so this client area is 750 by 500 pixels.
    static ui::FormDesign design() {
        ui::FormDesign d;
        d.caption = QStringLiteral("Grid");
        d.clientWidth = 9000;
        d.clientHeight = 6000;
        d.border = ui::BorderStyle::FixedSingle;
        return d;
    }
    GridForm()
        : ui::Form("frmGrid", design()), Text1(this, {120, 120, 1200, 300}),
          Table(this, {120, 600, 8000, 5000}, {.rows = 4, .cols = 3}) {
        // The handler asks the grid where it is, so the current cell must already have moved when
        // EnterCell is raised. The row goes into the point's x and the column into its y.
        Table.EnterCell = [this] { entered.push_back({Table.Row(), Table.Col()}); };
        Table.KeyPress = [this](int& KeyAscii) {
            keys.push_back(KeyAscii);
            // Stands in for a window that accepts digits and ignores the rest. It writes to the
            // current cell, and only while appendTyped is set, so the same handler also serves the
            // test in which typing must change nothing.
            if (appendTyped && KeyAscii >= '0' && KeyAscii <= '9')
                Table.setText(Table.Text() + QChar(KeyAscii));
        };
        Table.GotFocus = [this] { ++gotFocus; };
        Table.LostFocus = [this] { ++lostFocus; };
        Table.Click = [this] { ++clicks; };
    }
    ui::TextBox Text1;
    ui::Grid Table;

    std::vector<QPoint> entered; // row, column
    std::vector<int> keys;
    bool appendTyped = false;
    int gotFocus = 0, lostFocus = 0, clicks = 0;

    // Fills the grid so that each cell names itself: "r,c".
    void name() {
        // Names the fixed row and column too, and reads the counts afresh, so it fits whatever
        // shape the grid has at the time.
        for (int r = 0; r < Table.Rows(); ++r)
            for (int c = 0; c < Table.Cols(); ++c)
                Table.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    }
    // Entry 0 is the fixed row, so a list index equals the grid's row number.
    QStringList column(int c) const {
        QStringList out;
        for (int r = 0; r < Table.Rows(); ++r)
            out << Table.TextMatrix(r, c);
        return out;
    }
};

// Leads to the one GridForm that the tests share. A reference taken from it stays usable after
// Unload(), which the reload test relies on.
ui::FormHandle<GridForm> frmGrid;

// The window has to be active before a widget in it can hold the focus, and both arrive through
// the event loop, hence the waits. A failed wait ends this helper, not the test that called it.
void showAndFocus(GridForm& form) {
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
    form.Table.SetFocus();
    QTRY_VERIFY(form.Table.view()->hasFocus());
}

} // namespace

class GridTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. The runtime is reset first and the notes are cleared afterwards, so
    // events raised by the reset are not counted. Handlers are not put back here: a test that
    // replaces one must restore it.
    void init() {
        ui::Runtime::instance().setTestMode(true);
        ui::Runtime::instance().reset();
        auto& form = ui::FormHandle<GridForm>::object();
        form.entered.clear();
        form.keys.clear();
        form.appendTyped = false;
        form.gotFocus = form.lostFocus = form.clicks = 0;
    }
    void cleanup() { ui::Runtime::instance().reset(); }

    // Rows and columns are added and dropped at the end, so cells that stay keep their texts and
    // new ones are empty. Text in a dropped column reads as empty.
    void shapeGrowsAndShrinksAtTheEnd() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        QCOMPARE(t.Rows(), 4);
        QCOMPARE(t.Cols(), 3);
        form.name();
        t.setRows(6);
        QCOMPARE(form.column(1), QStringList({"0,1", "1,1", "2,1", "3,1", "", ""}));
        t.setRows(3);
        QCOMPARE(form.column(1), QStringList({"0,1", "1,1", "2,1"}));
        t.setCols(5);
        QCOMPARE(t.TextMatrix(2, 2), QStringLiteral("2,2"));
        QCOMPARE(t.TextMatrix(2, 4), QString());
        t.setCols(2);
        QCOMPARE(t.TextMatrix(2, 1), QStringLiteral("2,1"));
        QCOMPARE(t.TextMatrix(2, 2), QString());
        // The fixed row and column always stay.
        t.setRows(0);
        t.setCols(-3);
        QCOMPARE(t.Rows(), 1);
        QCOMPARE(t.Cols(), 1);
        QCOMPARE(t.TextMatrix(0, 0), QStringLiteral("0,0"));
        // A shape beyond the grid's capacity is refused.
        t.setRows(1000000);
        QCOMPARE(t.Rows(), 1);
        // The view shows the cells below and right of the fixed ones; those are its headers.
        t.setRows(3);
        t.setCols(4);
        t.setTextMatrix(0, 2, QStringLiteral("Head"));
        t.setTextMatrix(2, 0, QStringLiteral(" 2"));
        t.setTextMatrix(2, 3, QStringLiteral("cell"));
        QAbstractItemModel* model = t.view()->model();
        // The model leaves out the fixed row and column: a grid of 3 by 4 gives 2 rows and 3
        // columns. Its indexes are therefore one less than the grid's, so header section 1 is grid
        // column 2 and model cell (1, 2) is grid cell (2, 3).
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Head"));
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral(" 2"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("cell"));
    }

    void widthsAndClear() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        QCOMPARE(t.ColWidth(2), ui::Grid::kDefaultColWidth);
        t.setColWidth(0, 300);
        t.setColWidth(1, 1500);
        QCOMPARE(t.ColWidth(0), 300.0);
        QCOMPARE(t.ColWidth(1), 1500.0);
        // Column 0 is drawn as the view's vertical header, so its width shows there: 300 / 12 = 25
        // pixels.
        QCOMPARE(t.view()->verticalHeader()->width(), 25);
        // Section 0 of the view is grid column 1: 1500 / 12 = 125 pixels. Section 1 is column 2,
        // which still has the default width.
        QCOMPARE(t.view()->horizontalHeader()->sectionSize(0), 125);
        QCOMPARE(t.view()->horizontalHeader()->sectionSize(1),
                 ui::twipsToPixelsX(ui::Grid::kDefaultColWidth));
        form.name();
        t.setRow(2);
        t.setCol(1);
        t.setCellBackColor(QColor(140, 140, 140));
        // Clear() empties the texts, those in the fixed cells included, and leaves the shape, the
        // column widths and the cell colours alone.
        t.Clear();
        QCOMPARE(t.Rows(), 4);
        QCOMPARE(t.Cols(), 3);
        QCOMPARE(t.ColWidth(1), 1500.0);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(t.TextMatrix(r, c), QString());
        QCOMPARE(t.CellBackColor(), QColor(140, 140, 140));
    }

    void removeItemMovesRowsUp() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        form.name();
        // The current cell stands on the last row, 3. Removing row 1 leaves rows 0 to 2, so it has
        // to be pulled back to 2.
        t.setRow(3);
        t.RemoveItem(1);
        QCOMPARE(form.column(0), QStringList({"0,0", "2,0", "3,0"}));
        // The current cell stays inside the grid.
        QCOMPARE(t.Row(), 2);
        // The fixed row and rows outside the grid are not removed.
        t.RemoveItem(0);
        // Three rows are left by now, so 3 is the first row outside.
        t.RemoveItem(3);
        t.RemoveItem(-1);
        QCOMPARE(t.Rows(), 3);
        QVERIFY(form.entered.empty());
    }

    // Sort() orders whole rows by the number in the current column and leaves the fixed row on
    // top. Empty text and "abc" count as 0 and a leading blank is skipped, giving -1, 0, 0, 2.5,
    // 9, 9, 10. Sorted as text, "10" would come before "9".
    void sortIsNumericAndStable() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        const QStringList values = {"9", "10", "", "abc", " 2.5", "9", "-1"};
        t.setRows(int(values.size()) + 1);
        t.setTextMatrix(0, 1, QStringLiteral("Lower"));
        for (int i = 0; i < values.size(); ++i) {
            t.setTextMatrix(i + 1, 1, values[i]);
            // These tags prove the sort is stable: the two nines, from places 0 and 5, and the two
            // zeros, from 2 and 3, must keep their order.
            t.setTextMatrix(i + 1, 2, QString::number(i)); // where the row came from
        }
        // Row 5 holds " 2.5", the fifth value, since row 0 is the fixed one.
        t.setRow(5);
        t.setCol(2);
        t.setCellBackColor(Qt::gray); // the " 2.5" row's colour goes with it
        // The sort key is the current column, so it has to go back to 1; column 2 is already in
        // order and would leave the rows as they are.
        t.setCol(1);
        t.Sort();
        QCOMPARE(form.column(1), QStringList({"Lower", "-1", "", "abc", " 2.5", "9", "9", "10"}));
        QCOMPARE(form.column(2), QStringList({"", "6", "2", "3", "4", "0", "5", "1"}));
        // " 2.5" is now the fourth data row, and its colour must be found there.
        t.setRow(4);
        t.setCol(2);
        QCOMPARE(t.CellBackColor(), QColor(Qt::gray));
        QVERIFY(form.entered.empty());
    }

    // EnterCell tells the student's moves from the program's. If a program's move raised it, a
    // handler that itself moves the current cell could set itself off again.
    void enterCellOnlyForTheStudentsMoves() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        showAndFocus(form);
        QCOMPARE(t.Row(), 1);
        QCOMPARE(t.Col(), 1);
        // The program moves the current cell, fixed cells too, without EnterCell.
        t.setRow(3);
        t.setCol(2);
        t.setRow(0);
        // Row 0 with column 2 still current: text can be written into a fixed cell through the
        // current cell as well.
        t.setText(QStringLiteral("Head"));
        QCOMPARE(t.TextMatrix(0, 2), QStringLiteral("Head"));
        t.setRow(2);
        t.setRows(6);
        // Removes the current row itself, which must stay as silent as the other moves. The grid
        // now has 5 rows, 0 to 4.
        t.RemoveItem(2);
        QVERIFY(form.entered.empty());

        // A click on a cell makes it current and raises EnterCell, then Click.
        QWidget* viewport = t.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, t.cellRect(3, 1).center());
        QCOMPARE(form.entered, std::vector<QPoint>({QPoint(3, 1)}));
        QCOMPARE(form.clicks, 1);
        QCOMPARE(t.Row(), 3);
        QCOMPARE(t.Col(), 1);
        // A click on the current cell moves nothing.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, t.cellRect(3, 1).center());
        QCOMPARE(form.entered.size(), size_t(1));
        // Arrow keys move it too; they are no key presses.
        QTest::keyClick(t.view(), Qt::Key_Down);
        QTest::keyClick(t.view(), Qt::Key_Right);
        QCOMPARE(form.entered, std::vector<QPoint>({QPoint(3, 1), QPoint(4, 1), QPoint(4, 2)}));
        QVERIFY(form.keys.empty());
        // A handler that changes the grid while the student moves.
        t.EnterCell = [&t] {
            if (t.Row() == t.Rows() - 1) t.setRows(t.Rows() + 1);
        };
        const int rows = t.Rows();
        // The current cell is (4, 2) and the click lands on (4, 1), so only the column changes,
        // which is enough for EnterCell. The handler finds itself on the last of 5 rows and adds a
        // sixth while the click is still being handled; the current row must stay 4.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, t.cellRect(rows - 1, 1).center());
        QCOMPARE(t.Rows(), rows + 1);
        QCOMPARE(t.Row(), rows - 1);
        // Puts the recording handler back, because later tests share this form.
        t.EnterCell = [&form] { form.entered.push_back({form.Table.Row(), form.Table.Col()}); };
    }

    // The current cell is filled with the highlight, unless the program gave it a colour of its own:
    // that colour stays, and a highlight frame marks the cell.
    void currentCellKeepsTheProgramsColour() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        const QColor grey(140, 140, 140);
        t.Clear();
        t.setRow(1);
        t.setCol(1);
        t.setCellBackColor(grey);
        t.setRow(2);
        t.setCol(2);
        const QColor highlight = t.view()->palette().color(QPalette::Active, QPalette::Highlight);
        const auto inside = [&](int row, int col) {
            QCoreApplication::processEvents();
            const QRect cell = t.cellRect(row, col);
            return t.view()->viewport()->grab().toImage().pixelColor(cell.center());
        };
        const auto edge = [&](int row, int col) {
            const QRect cell = t.cellRect(row, col);
            return t.view()->viewport()->grab().toImage().pixelColor(cell.left(), cell.center().y());
        };
        QCOMPARE(inside(2, 2), highlight);
        QCOMPARE(inside(1, 1), grey);
        t.setRow(1);
        t.setCol(1);
        QCOMPARE(inside(1, 1), grey);
        QCOMPARE(edge(1, 1), highlight);
        QVERIFY(inside(2, 2) != highlight);
        t.setCellBackColor(QColor());
    }

    void keyPressEditsNothingByItself() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        showAndFocus(form);
        t.setRow(2);
        t.setCol(1);
        QTest::keyClicks(t.view(), QStringLiteral("4a"));
        QTest::keyClick(t.view(), Qt::Key_Backspace);
        QTest::keyClick(t.view(), Qt::Key_Return);
        // Backspace and Return arrive as the codes 8 and 13 in the same stream as the characters,
        // yet the cell's text stays empty: the grid only reports keys.
        QCOMPARE(form.keys, std::vector<int>({'4', 'a', 8, 13}));
        QCOMPARE(t.Text(), QString());
        // The window's handler does the writing.
        form.appendTyped = true;
        QTest::keyClicks(t.view(), QStringLiteral("1x5"));
        // The handler appends "1", skips "x" and appends "5" to the current cell (2, 1).
        QCOMPARE(t.TextMatrix(2, 1), QStringLiteral("15"));
        QVERIFY(form.entered.empty());
    }

    void focusEvents() {
        auto& form = *frmGrid;
        showAndFocus(form);
        QCOMPARE(form.gotFocus, 1);
        form.Text1.SetFocus();
        // The loss of focus may be delivered a little later, so this check waits for it.
        QTRY_COMPARE(form.lostFocus, 1);
    }

    void cellsOutsideTheGridAreIgnored() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        t.setRow(2);
        t.setCol(1);
        // Rows run from 0 to 3 and columns from 0 to 2, so 4 and 3 are the first ones outside.
        // Each such move leaves the current cell at (2, 1).
        for (int row : {-1, 4, 1000})
            t.setRow(row);
        for (int col : {-1, 3, 1000})
            t.setCol(col);
        QCOMPARE(t.Row(), 2);
        QCOMPARE(t.Col(), 1);
        t.setTextMatrix(4, 0, QStringLiteral("x"));
        t.setTextMatrix(-1, -1, QStringLiteral("x"));
        QCOMPARE(t.TextMatrix(4, 0), QString());
        QCOMPARE(t.TextMatrix(-1, 2), QString());
        t.setColWidth(7, 100);
        t.setRowHeight(-2, 100);
        // A column outside the grid reads a width of 0, not the default width.
        QCOMPARE(t.ColWidth(7), 0.0);
        // Shrinking below the current cell brings it back inside.
        t.setRow(3);
        t.setRows(2);
        QCOMPARE(t.Row(), 1);
        t.setRows(1);
        // With only the fixed row left, the current cell moves onto it. The column is still 1, so
        // the text below lands in (0, 1).
        QCOMPARE(t.Row(), 0);
        t.setText(QStringLiteral("corner?"));
        QCOMPARE(t.TextMatrix(0, 1), QStringLiteral("corner?"));
    }

    void redrawOffThenOnBuildsALargeTable() {
        auto& form = *frmGrid;
        auto& t = form.Table;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        // Redraw off is passed on to the view as disabled updates, so thousands of cell writes
        // cause no painting.
        t.setRedraw(false);
        QVERIFY(!t.view()->updatesEnabled());
        t.Clear();
        // 101 is the fixed row or column plus 100 for the data.
        t.setCols(101);
        t.setRows(101);
        t.setColWidth(0, 400);
        for (int c = 1; c <= 100; ++c) {
            t.setColWidth(c, 700);
            // Headers are two digits padded with a zero: column 1 reads "00" and column 100 reads
            // "99".
            t.setTextMatrix(0, c, QStringLiteral("%1").arg(c - 1, 2, 10, QLatin1Char('0')));
        }
        for (int r = 1; r <= 100; ++r)
            for (int c = 1; c <= 100; ++c)
                t.setTextMatrix(r, c, QStringLiteral("%1").arg(r * c));
        // Refresh() must not switch updates back on; that is left to setRedraw(true).
        t.Refresh();
        QVERIFY(!t.view()->updatesEnabled());
        t.setRedraw(true);
        QVERIFY(t.view()->updatesEnabled());
        QCOMPARE(t.view()->model()->rowCount(), 100);
        // Model cell (99, 99) is grid cell (100, 100), so it holds 100 * 100.
        QCOMPARE(t.view()->model()->index(99, 99).data().toString(), QStringLiteral("10000"));
        QCOMPARE(t.view()->horizontalHeader()->sectionSize(99), ui::twipsToPixelsX(700));
        // The program's current cell far down is brought into view by a repaint.
        t.setRow(100);
        t.setCol(100);
        t.Refresh();
        // Any overlap with the visible area will do; the cell need not be wholly in view.
        QVERIFY(t.view()->viewport()->rect().intersects(t.cellRect(100, 100)));
    }

    // A load begins again from the shape given in the constructor, whatever was written before or
    // after the unload. Writes in between must neither crash nor show up later.
    void reloadStartsFromTheDesignAndUnloadedWritesAreSafe() {
        auto& form = *frmGrid;
        form.Table.setRows(10);
        form.name();
        form.Unload();
        // Fields survive unload; the grid may still be written before the next load.
        form.Table.setRows(3);
        form.Table.setTextMatrix(1, 1, QStringLiteral("late"));
        form.Table.RemoveItem(1);
        // Carries out the deletions that deleteLater() has queued, so the old widgets are really
        // gone before the form loads again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmGrid->Show();
        QCOMPARE(form.Table.Rows(), 4);
        QCOMPARE(form.Table.TextMatrix(1, 1), QString());
        // The new view must follow the restored shape too: 4 rows less the fixed one.
        QCOMPARE(form.Table.view()->model()->rowCount(), 3);
    }
};

// Starts a GUI application, since these tests show real windows and send them clicks and keys.
QTEST_MAIN(GridTest)
#include "tst_grid.moc"
