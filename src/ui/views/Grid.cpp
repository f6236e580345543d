#include "ui/views/Grid.h"

#include "ui/views/GridWidgets.h"

#include "core/shell/NumberText.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace ui {

namespace {
struct SyncGuard {
    explicit SyncGuard(GridView* view) : view_(view), was_(view ? view->syncing : false) {
        if (view_) view_->syncing = true;
    }
    ~SyncGuard() {
        if (view_) view_->syncing = was_;
    }
    GridView* view_;
    bool was_;
};

int clampCount(int n) {
    return std::max(1, n);
}
} // namespace

Grid::Grid(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design) {
    resetToDesign();
}

Grid::~Grid() {
    if (model_) model_->detach();
}

QTableView* Grid::view() const {
    return static_cast<QTableView*>(widget());
}
GridView* Grid::gridView() const {
    return static_cast<GridView*>(widget());
}

void Grid::resetToDesign() {
    rows_ = clampCount(design_.rows);
    cols_ = clampCount(design_.cols);
    if (long(rows_) * cols_ > kMaxCells) rows_ = cols_ = 2;
    cells_.assign(size_t(rows_) * cols_, QString());
    backs_.assign(size_t(rows_) * cols_, 0);
    colWidths_.assign(size_t(cols_), -1);
    rowHeights_.assign(size_t(rows_), -1);
    alignments_.assign(size_t(cols_), -1);
    row_ = std::min(FixedRows, rows_ - 1);
    col_ = std::min(FixedCols, cols_ - 1);
    redraw_ = true;
    displayOption_ = 0;
}

QWidget* Grid::createWidget(QWidget* parent) {
    auto* view = new GridView(parent, *this);
    if (model_) model_->detach();
    model_ = new GridModel(*this, view);
    view->setModel(model_);
    return view;
}

void Grid::applyProperties() {
    applySizes();
    syncCurrent();
}

// ---- sizes ----

int Grid::defaultRowPixels() const {
    return QFontMetrics(effectiveFont()).height() + 4;
}

void Grid::applySizes() {
    GridView* v = gridView();
    if (!v) return;
    v->columns()->setDefaultSectionSize(twipsToPixelsX(kDefaultColWidth));
    v->rows()->setDefaultSectionSize(defaultRowPixels());
    for (int c = 0; c < cols_; ++c)
        if (c == 0 || colWidths_[size_t(c)] >= 0) applyColWidth(c);
    for (int r = 0; r < rows_; ++r)
        if (r == 0 || rowHeights_[size_t(r)] >= 0) applyRowHeight(r);
}

double Grid::ColWidth(int col) const {
    if (col < 0 || col >= cols_) return 0;
    const double w = colWidths_[size_t(col)];
    return w >= 0 ? w : kDefaultColWidth;
}

void Grid::setColWidth(int col, double twips) {
    if (col < 0 || col >= cols_ || !std::isfinite(twips)) return;
    // -1 (any negative width) gives the column the default width back.
    colWidths_[size_t(col)] = twips < 0 ? -1 : twips;
    applyColWidth(col);
}

void Grid::applyColWidth(int col) {
    GridView* v = gridView();
    if (!v) return;
    const int px = std::clamp(twipsToPixelsX(ColWidth(col)), 0, 1 << 20);
    if (col == 0) {
        v->rows()->setExtent(px);
        v->relayout();
    } else {
        v->columns()->resizeSection(col - FixedCols, px);
    }
}

double Grid::RowHeight(int row) const {
    if (row < 0 || row >= rows_) return 0;
    const double h = rowHeights_[size_t(row)];
    return h >= 0 ? h : pixelsToTwipsY(defaultRowPixels());
}

void Grid::setRowHeight(int row, double twips) {
    if (row < 0 || row >= rows_ || !std::isfinite(twips)) return;
    rowHeights_[size_t(row)] = twips < 0 ? -1 : twips;
    applyRowHeight(row);
}

void Grid::applyRowHeight(int row) {
    GridView* v = gridView();
    if (!v) return;
    const int px = std::clamp(twipsToPixelsY(RowHeight(row)), 0, 1 << 20);
    if (row == 0) {
        v->columns()->setExtent(px);
        v->relayout();
    } else {
        v->rows()->resizeSection(row - FixedRows, px);
    }
}

// ---- shape ----

void Grid::setRows(int n) {
    n = clampCount(n);
    if (n == rows_ || long(n) * cols_ > kMaxCells) return;
    GridModel* model = model_.data();
    SyncGuard guard(model ? gridView() : nullptr);
    const bool grow = n > rows_;
    const int first = grow ? rows_ : n, last = grow ? n - 1 : rows_ - 1;
    if (model) model->beginRows(first - FixedRows, last - FixedRows, grow);
    cells_.resize(size_t(n) * cols_);
    backs_.resize(size_t(n) * cols_, 0);
    rowHeights_.resize(size_t(n), -1);
    rows_ = n;
    if (model) model->endRows(grow);
    clampCurrent();
    syncCurrent();
    changed();
}

void Grid::setCols(int n) {
    n = clampCount(n);
    if (n == cols_ || long(n) * rows_ > kMaxCells) return;
    GridModel* model = model_.data();
    SyncGuard guard(model ? gridView() : nullptr);
    const bool grow = n > cols_;
    const int first = grow ? cols_ : n, last = grow ? n - 1 : cols_ - 1;
    if (model) model->beginCols(first - FixedCols, last - FixedCols, grow);
    std::vector<QString> cells(size_t(rows_) * n);
    std::vector<QRgb> backs(size_t(rows_) * n, 0);
    const int kept = std::min(n, cols_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < kept; ++c) {
            cells[size_t(r) * n + c] = std::move(cells_[size_t(index(r, c))]);
            backs[size_t(r) * n + c] = backs_[size_t(index(r, c))];
        }
    cells_.swap(cells);
    backs_.swap(backs);
    colWidths_.resize(size_t(n), -1);
    alignments_.resize(size_t(n), -1);
    cols_ = n;
    if (model) model->endCols(grow);
    clampCurrent();
    syncCurrent();
    changed();
}

// ---- texts ----

QString Grid::TextMatrix(int row, int col) const {
    return inside(row, col) ? cells_[size_t(index(row, col))] : QString();
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    if (!inside(row, col)) return;
    cells_[size_t(index(row, col))] = text;
    if (row < FixedRows || col < FixedCols) {
        if (GridView* v = gridView()) v->repaintHeaders();
    }
    changed();
}

void Grid::changed() {
    // The view reads the texts when it paints; a write only asks for a paint.
    if (QTableView* v = view()) v->viewport()->update();
}

// ---- current cell ----

void Grid::clampCurrent() {
    row_ = std::clamp(row_, 0, rows_ - 1);
    col_ = std::clamp(col_, 0, cols_ - 1);
}

void Grid::syncCurrent() {
    GridView* v = gridView();
    if (!v || !model_) return;
    SyncGuard guard(v);
    const QModelIndex target = row_ >= FixedRows && col_ >= FixedCols
                                   ? model_->index(row_ - FixedRows, col_ - FixedCols)
                                   : QModelIndex();
    if (v->selectionModel() && v->currentIndex() != target) {
        // A program's move of the current cell leaves the view where it is, as LeftCol and TopRow
        // say; only the student's moves and Refresh bring the cell into view.
        const bool autoScroll = v->hasAutoScroll();
        v->setAutoScroll(false);
        v->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        v->setAutoScroll(autoScroll);
    }
    v->viewport()->update();
}

void Grid::setLeftCol(int col) {
    QTableView* v = view();
    if (!v || !model_ || col < FixedCols || col >= cols_) return;
    QScrollBar* bar = v->horizontalScrollBar();
    bar->setValue(v->horizontalScrollMode() == QAbstractItemView::ScrollPerItem
                      ? col - FixedCols
                      : v->columnViewportPosition(col - FixedCols) + bar->value());
}

void Grid::setRow(int row) {
    if (row < 0 || row >= rows_) return;
    row_ = row;
    syncCurrent();
}

void Grid::setCol(int col) {
    if (col < 0 || col >= cols_) return;
    col_ = col;
    syncCurrent();
}

void Grid::studentMoved(int row, int col) {
    if (!inside(row, col)) return;
    row_ = row;
    col_ = col;
    dispatch(EnterCell, "grid enter cell");
}

QColor Grid::CellBackColor() const {
    const QRgb c = inside(row_, col_) ? backs_[size_t(index(row_, col_))] : 0;
    return c ? QColor::fromRgb(c) : QColor();
}

void Grid::setCellBackColor(const QColor& color) {
    if (!inside(row_, col_)) return;
    backs_[size_t(index(row_, col_))] = color.isValid() ? (color.rgb() | 0xff000000u) : 0;
    changed();
}

QColor Grid::cellBackground(int row, int col) const {
    const QRgb c = inside(row, col) ? backs_[size_t(index(row, col))] : 0;
    return c ? QColor::fromRgb(c) : QColor();
}

void Grid::setColAlignment(int col, int alignment) {
    if (col < 0 || col >= cols_) return;
    alignments_[size_t(col)] = alignment;
    changed();
    if (GridView* v = gridView()) v->repaintHeaders();
}

int Grid::ColAlignment(int col) const {
    return col >= 0 && col < cols_ ? alignments_[size_t(col)] : -1;
}

Qt::Alignment Grid::cellAlignment(int col) const {
    const int a = ColAlignment(col);
    if (a >= 6 && a <= 8) return Qt::AlignRight | Qt::AlignVCenter;
    if (a >= 3 && a <= 5) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// ---- whole grid ----

void Grid::Clear() {
    std::fill(cells_.begin(), cells_.end(), QString());
    if (GridView* v = gridView()) v->repaintHeaders();
    changed();
}

void Grid::RemoveItem(int row) {
    if (row < FixedRows || row >= rows_) return;
    GridModel* model = model_.data();
    SyncGuard guard(model ? gridView() : nullptr);
    if (model) model->beginRows(row - FixedRows, row - FixedRows, false);
    const auto from = ptrdiff_t(index(row, 0)), to = ptrdiff_t(index(row + 1, 0));
    cells_.erase(cells_.begin() + from, cells_.begin() + to);
    backs_.erase(backs_.begin() + from, backs_.begin() + to);
    rowHeights_.erase(rowHeights_.begin() + row);
    --rows_;
    if (model) model->endRows(false);
    clampCurrent();
    syncCurrent();
    changed();
}

void Grid::Sort() {
    const int col = col_;
    const int count = rows_ - FixedRows;
    if (count < 2 || col < 0 || col >= cols_) return;
    std::vector<double> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double v = kestrova::readLeading(cells_[size_t(index(i + FixedRows, col))]);
        keys[size_t(i)] = std::isnan(v) ? 0.0 : v;
    }
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    std::vector<QString> cells(cells_.begin(), cells_.begin() + ptrdiff_t(FixedRows) * cols_);
    std::vector<QRgb> backs(backs_.begin(), backs_.begin() + ptrdiff_t(FixedRows) * cols_);
    cells.reserve(cells_.size());
    backs.reserve(backs_.size());
    for (int i : order) {
        const auto from = ptrdiff_t(index(i + FixedRows, 0));
        for (int c = 0; c < cols_; ++c) {
            cells.push_back(std::move(cells_[size_t(from + c)]));
            backs.push_back(backs_[size_t(from + c)]);
        }
    }
    cells_.swap(cells);
    backs_.swap(backs);
    changed();
}

void Grid::setRedraw(bool on) {
    redraw_ = on;
    QTableView* v = view();
    if (!v) return;
    // Switching on paints everything written meanwhile.
    v->setUpdatesEnabled(on);
}

void Grid::Refresh() {
    QTableView* v = view();
    if (!v) return;
    if (row_ >= FixedRows && col_ >= FixedCols && model_)
        v->scrollTo(model_->index(row_ - FixedRows, col_ - FixedCols));
    if (!redraw_) v->setUpdatesEnabled(true);
    v->repaint();
    if (!redraw_) v->setUpdatesEnabled(false);
}

// ---- student's side ----

int Grid::studentTyped(int code) {
    int keyAscii = code;
    if (KeyPress) dispatch([&] { KeyPress(keyAscii); }, "grid key press");
    return keyAscii;
}

void Grid::focusChanged(bool gained) {
    dispatch(gained ? GotFocus : LostFocus, gained ? "grid got focus" : "grid lost focus");
}

void Grid::studentClicked() {
    dispatch(Click, "grid click");
}

QRect Grid::cellRect(int row, int col) const {
    QTableView* v = view();
    if (!v || !model_ || row < FixedRows || col < FixedCols || !inside(row, col)) return {};
    return v->visualRect(model_->index(row - FixedRows, col - FixedCols));
}

} // namespace ui
