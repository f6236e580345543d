#pragma once
// The Qt widgets under a grid: the model over its cells, the headers that hold the fixed row and
// column, the corner, the current-cell marking and the view. Only Grid.cpp includes this.
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/Runtime.h"
#include "ui/views/Grid.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace ui {

// The view sees the cells below the fixed row and right of the fixed column; the fixed row and
// column are its headers (so they stay in place while the cells scroll) and cell (0, 0) is painted
// on the corner button.
class GridModel : public QAbstractTableModel {
public:
    GridModel(Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(&grid) {}

    // The grid has a new view, or is gone: this model answers nothing more.
    void detach() { grid_ = nullptr; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() || !grid_ ? 0 : grid_->rows_ - Grid::FixedRows;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() || !grid_ ? 0 : grid_->cols_ - Grid::FixedCols;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!grid_ || !index.isValid()) return {};
        const int row = index.row() + Grid::FixedRows, col = index.column() + Grid::FixedCols;
        if (!grid_->inside(row, col)) return {};
        switch (role) {
        case Qt::DisplayRole:
            return grid_->cells_[grid_->index(row, col)];
        case Qt::BackgroundRole: {
            const QColor c = grid_->cellBackground(row, col);
            return c.isValid() ? QVariant(QBrush(c)) : QVariant();
        }
        case Qt::TextAlignmentRole:
            return int(grid_->cellAlignment(col));
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (!grid_) return {};
        const int row = orientation == Qt::Horizontal ? 0 : section + Grid::FixedRows;
        const int col = orientation == Qt::Horizontal ? section + Grid::FixedCols : 0;
        if (!grid_->inside(row, col)) return {};
        switch (role) {
        case Qt::DisplayRole:
            return grid_->cells_[grid_->index(row, col)];
        case Qt::TextAlignmentRole:
            return int(grid_->cellAlignment(col));
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // The shape changes of the grid, told to the view.
    void beginRows(int first, int last, bool insert) {
        if (insert)
            beginInsertRows({}, first, last);
        else
            beginRemoveRows({}, first, last);
    }
    void endRows(bool insert) {
        if (insert)
            endInsertRows();
        else
            endRemoveRows();
    }
    void beginCols(int first, int last, bool insert) {
        if (insert)
            beginInsertColumns({}, first, last);
        else
            beginRemoveColumns({}, first, last);
    }
    void endCols(bool insert) {
        if (insert)
            endInsertColumns();
        else
            endRemoveColumns();
    }

private:
    Grid* grid_;
};

// A header whose extent is what the program set, never measured from its texts.
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(0);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    void setExtent(int pixels) { extent_ = std::max(0, pixels); }
    QSize sizeHint() const override { return {extent_, extent_}; }

private:
    int extent_ = 20;
};

// Paints cell (0, 0) on the corner button, like the other fixed cells.
class CornerPainter : public QObject {
public:
    CornerPainter(const Grid& grid, QObject* parent) : QObject(parent), grid_(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        QStyleOptionHeader option;
        option.initFrom(button);
        // The button is kept disabled (a click on it does nothing) but looks like the headers.
        option.state |= QStyle::State_Enabled | QStyle::State_Raised;
        option.palette.setCurrentColorGroup(QPalette::Active);
        option.rect = button->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = grid_.TextMatrix(0, 0);
        option.textAlignment = grid_.cellAlignment(0);
        QStylePainter painter(button);
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }

private:
    const Grid& grid_;
};

// Marks the current cell, whether or not the grid has the focus: with a filled highlight, or, on a
// cell the program gave a colour of its own, with a highlight frame around that colour, so the
// marking the program made stays visible.
class CurrentCellDelegate : public QStyledItemDelegate {
public:
    CurrentCellDelegate(const Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        const int row = index.row() + Grid::FixedRows, col = index.column() + Grid::FixedCols;
        const bool current = row == grid_.Row() && col == grid_.Col();
        if (!current) {
            QStyledItemDelegate::paint(painter, plain, index);
            return;
        }
        initStyleOption(&plain, index);
        const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
        const QColor own = grid_.cellBackground(row, col);
        const QColor fill = own.isValid() ? own : highlight;
        const QColor ink = own.isValid() ? option.palette.color(QPalette::Active, QPalette::Text)
                                         : option.palette.color(QPalette::Active, QPalette::HighlightedText);
        painter->save();
        painter->fillRect(option.rect, fill);
        if (own.isValid()) {
            constexpr double frame = 2, half = frame / 2;
            painter->setPen(QPen(highlight, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(option.rect).adjusted(half, half, -half, -half));
        }
        painter->setPen(ink);
        painter->setFont(plain.font);
        const int margin = 2;
        painter->drawText(option.rect.adjusted(margin, 0, -margin, 0), int(plain.displayAlignment),
                          plain.text);
        painter->restore();
    }

private:
    const Grid& grid_;
};

class GridView : public QTableView {
public:
    GridView(QWidget* parent, Grid& grid) : QTableView(parent), grid_(grid) {
        setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
        setVerticalHeader(new GridHeader(Qt::Vertical, this));
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTabKeyNavigation(false);
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);
        setCornerButtonEnabled(false);
        setFocusPolicy(Qt::StrongFocus);
        setItemDelegate(new CurrentCellDelegate(grid, this));
        if (auto* corner = findChild<QAbstractButton*>())
            corner->installEventFilter(new CornerPainter(grid, corner));
    }

    GridHeader* columns() const { return static_cast<GridHeader*>(horizontalHeader()); }
    GridHeader* rows() const { return static_cast<GridHeader*>(verticalHeader()); }
    void relayout() { updateGeometries(); }
    void repaintHeaders() {
        horizontalHeader()->viewport()->update();
        verticalHeader()->viewport()->update();
        if (auto* corner = findChild<QAbstractButton*>()) corner->update();
    }

    // Program changes of the current cell and of the shape: Qt's own moves of its current index
    // are not the student's.
    bool syncing = false;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        if (syncing) return;
        if (moving_ && current.isValid()) {
            // Raised once Qt has finished with the press or key, so the handler may change the grid.
            movedTo_ = {current.row() + Grid::FixedRows, current.column() + Grid::FixedCols};
            return;
        }
        // Qt moved it by itself (focus, a model change): the grid's current cell stands.
        grid_.syncCurrent();
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int code = keyAsciiOf(*event);
        if (code >= 0) {
            // The grid types nothing itself; Enter and Escape may still press the window's buttons.
            const int left = grid_.studentTyped(code);
            const bool forWindow =
                left != 0 && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                              event->key() == Qt::Key_Escape);
            if (forWindow)
                event->ignore();
            else
                event->accept();
            return;
        }
        moving_ = true;
        QTableView::keyPressEvent(event);
        moving_ = false;
        reportMove();
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        moving_ = true;
        QTableView::mousePressEvent(event);
        moving_ = false;
        reportMove();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        // Dragging moves no current cell.
        if (event->buttons() != Qt::NoButton) {
            event->accept();
            return;
        }
        QTableView::mouseMoveEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        moving_ = true;
        QTableView::mouseDoubleClickEvent(event);
        moving_ = false;
        reportMove();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QTableView::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
            grid_.studentClicked();
    }

    void focusInEvent(QFocusEvent* event) override {
        QTableView::focusInEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            grid_.focusChanged(true);
    }

    void focusOutEvent(QFocusEvent* event) override {
        QTableView::focusOutEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            grid_.focusChanged(false);
    }

    void changeEvent(QEvent* event) override {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange) grid_.applySizes();
    }

private:
    void reportMove() {
        if (movedTo_.x() < 0) return;
        const QPoint cell = movedTo_;
        movedTo_ = QPoint(-1, -1);
        grid_.studentMoved(cell.x(), cell.y());
    }

    Grid& grid_;
    bool moving_ = false;
    QPoint movedTo_{-1, -1}; // row, column
};

} // namespace ui
