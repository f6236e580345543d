#pragma once
// The grid: a table of program-written texts with one fixed header row and one fixed label column,
// shown in a QTableView over a thin model of our own (the texts live in one flat vector; no item
// object per cell, no sizing that measures rows). The grid never edits a cell: typed characters go
// to KeyPress and the window writes the text. EnterCell is raised only when the student moves the
// current cell with the mouse or the keyboard, never by a program write.
#include "ui/runtime/Control.h"

#include <QStringList>
#include <vector>

class QTableView;

namespace ui {

class GridModel;
class GridView;

class Grid : public Control {
public:
    struct Design {
        int rows = 2;
        int cols = 2;
        KESTROVA_COMMON_DESIGN
    };
    Grid(Container* parent, Rect rect, Design design);
    Grid(Container* parent, Rect rect) : Grid(parent, rect, Design{}) {}
    ~Grid() override;

    static constexpr int FixedRows = 1;
    static constexpr int FixedCols = 1;
    // Column width when a column was never given one (twips).
    static constexpr double kDefaultColWidth = 960;
    // The grid holds at most this many cells; a shape beyond it is refused.
    static constexpr long kMaxCells = 350000;

    // ---- shape ----
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // Growing appends blank rows (columns) at the end, shrinking drops them from the end. At least
    // the fixed row and column stay; a shape beyond kMaxCells is ignored.
    void setRows(int n);
    void setCols(int n);
    // Twips; a column never set keeps kDefaultColWidth, a row never set the height of its font.
    double ColWidth(int col) const;
    void setColWidth(int col, double twips);
    double RowHeight(int row) const;
    void setRowHeight(int row, double twips);

    // ---- texts (fixed cells included); outside the grid reads are empty and writes ignored ----
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // ---- current cell ----
    // Set by the program without raising EnterCell. A value outside the grid is ignored: the
    // current cell stays where it was.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    // Scrolls the view so that `col` is the first column shown after the fixed ones.
    void setLeftCol(int col);
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    // Background of the current cell; an invalid colour when it has none of its own.
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& color);

    // ---- whole grid ----
    // Empties every text, fixed cells included; counts, widths and colours stay.
    void Clear();
    // Removes one row below the fixed row; the rows below move up. Other rows are ignored.
    void RemoveItem(int row);
    // Sorts the rows below the fixed row by the numeric value (leading-number reading) of their
    // text in the current column, ascending; rows of equal value keep their order.
    void Sort();
    // While off, writes are not painted; switching it on shows the grid at once.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool on);
    // Shows the grid at once, also while redraw is off, with the current cell scrolled into view
    // (program writes of Row and Col do not scroll by themselves).
    void Refresh();
    // Numbered display settings the windows make; every value gives the same look. An alignment of
    // 6, 7 or 8 puts the column's texts on the right, 3, 4 or 5 in the middle, others on the left.
    void setDisplayOption(int value) { displayOption_ = value; }
    int DisplayOption() const { return displayOption_; }
    void setColAlignment(int col, int alignment);
    int ColAlignment(int col) const;

    // ---- events ----
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void()> EnterCell;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Click;

    // ---- for the view, the model and tests ----
    QTableView* view() const;
    // Where a cell is shown, in the view's viewport (an empty rectangle for fixed or absent cells).
    QRect cellRect(int row, int col) const;
    void studentMoved(int row, int col);
    // Runs KeyPress; gives the code as the handler left it.
    int studentTyped(int code);
    void focusChanged(bool gained);
    void studentClicked();
    QColor cellBackground(int row, int col) const;
    Qt::Alignment cellAlignment(int col) const;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;

private:
    friend class GridModel;
    friend class GridView;
    int index(int row, int col) const { return row * cols_ + col; }
    bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    void clampCurrent();
    void syncCurrent();
    void applySizes();
    void applyColWidth(int col);
    void applyRowHeight(int row);
    void changed();
    int defaultRowPixels() const;
    GridView* gridView() const;

    Design design_;
    int rows_ = 2, cols_ = 2;
    std::vector<QString> cells_;     // row-major
    std::vector<QRgb> backs_;        // 0 = no colour of its own
    std::vector<double> colWidths_;  // twips; negative = default
    std::vector<double> rowHeights_; // twips; negative = default
    std::vector<int> alignments_;
    int row_ = 1, col_ = 1;
    bool redraw_ = true;
    int displayOption_ = 0;
    QPointer<GridModel> model_;
};

} // namespace ui
