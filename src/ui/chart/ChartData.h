#pragma once
// The chart's data grid: rows are categories, columns are series. The current row and column (from 1)
// say which point the next label or data write goes to. Data is given as text and read as a number;
// empty text is no value. Counts keep the labels and data they still cover.
#include <QString>
#include <optional>
#include <vector>

namespace ui {

// The chart kinds, by the codes the windows use.
enum ChartKind {
    chart3dBar = 0,
    chart2dBar = 1,
    chart3dLine = 2,
    chart2dLine = 3,
    chart3dStep = 6,
    chart2dStep = 7,
    chart2dPie = 14,
};

class ChartData {
public:
    // A count is at least 1; beyond this it is held at the limit.
    static constexpr int kMaxCount = 100000;

    int RowCount() const { return int(rowLabels_.size()); }
    int ColumnCount() const { return int(columnLabels_.size()); }
    void setRowCount(int n);
    void setColumnCount(int n);
    // A position outside the grid is ignored.
    int Row() const { return row_; }
    int Column() const { return column_; }
    void setRow(int row);
    void setColumn(int column);

    QString RowLabel() const { return rowLabel(row_); }
    QString ColumnLabel() const { return columnLabel(column_); }
    QString Data() const { return dataText(row_, column_); }
    void setRowLabel(const QString& text);
    void setColumnLabel(const QString& text);
    void setData(const QString& text);

    // Any point, from 1; empty outside the grid.
    QString rowLabel(int row) const;
    QString columnLabel(int column) const;
    QString dataText(int row, int column) const;
    // The number the text reads as; none for empty text or a value that is not finite.
    std::optional<double> value(int row, int column) const;

    int ChartType = chart2dBar;
    bool ShowLegend = false;

    // The 3-D view in degrees: rotation about the vertical axis, elevation above the floor. They are
    // kept whatever the kind and show only on the 3-D kinds; a value that is not finite is ignored.
    float Rotation() const { return rotation_; }
    float Elevation() const { return elevation_; }
    void setRotation(float degrees);
    void setElevation(float degrees);

    static bool isThreeD(int kind) {
        return kind == chart3dBar || kind == chart3dLine || kind == chart3dStep;
    }
    // The same chart in the other form; the pie and unknown kinds stay as they are.
    static int toThreeD(int kind);
    static int toTwoD(int kind);

private:
    bool inside(int row, int column) const {
        return row >= 1 && row <= RowCount() && column >= 1 && column <= ColumnCount();
    }
    std::vector<QString> rowLabels_{QString()};
    std::vector<QString> columnLabels_{QString()};
    std::vector<std::vector<QString>> data_{{QString()}}; // [row][column]
    int row_ = 1, column_ = 1;
    float rotation_ = 60, elevation_ = 30;
};

} // namespace ui
