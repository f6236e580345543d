#include "ui/chart/ChartData.h"

#include "core/shell/NumberText.h"

#include <algorithm>
#include <cmath>

namespace ui {

void ChartData::setRowCount(int n) {
    n = std::clamp(n, 1, kMaxCount);
    rowLabels_.resize(size_t(n));
    data_.resize(size_t(n), std::vector<QString>(columnLabels_.size()));
    row_ = std::min(row_, n);
}

void ChartData::setColumnCount(int n) {
    n = std::clamp(n, 1, kMaxCount);
    columnLabels_.resize(size_t(n));
    for (auto& row : data_)
        row.resize(size_t(n));
    column_ = std::min(column_, n);
}

void ChartData::setRow(int row) {
    if (row >= 1 && row <= RowCount()) row_ = row;
}
void ChartData::setColumn(int column) {
    if (column >= 1 && column <= ColumnCount()) column_ = column;
}

void ChartData::setRowLabel(const QString& text) {
    rowLabels_[size_t(row_ - 1)] = text;
}
void ChartData::setColumnLabel(const QString& text) {
    columnLabels_[size_t(column_ - 1)] = text;
}
void ChartData::setData(const QString& text) {
    data_[size_t(row_ - 1)][size_t(column_ - 1)] = text;
}

QString ChartData::rowLabel(int row) const {
    return row >= 1 && row <= RowCount() ? rowLabels_[size_t(row - 1)] : QString();
}
QString ChartData::columnLabel(int column) const {
    return column >= 1 && column <= ColumnCount() ? columnLabels_[size_t(column - 1)] : QString();
}
QString ChartData::dataText(int row, int column) const {
    return inside(row, column) ? data_[size_t(row - 1)][size_t(column - 1)] : QString();
}

std::optional<double> ChartData::value(int row, int column) const {
    const QString text = dataText(row, column);
    if (text.trimmed().isEmpty()) return std::nullopt;
    const double v = kestrova::readLeading(text);
    // The reading holds huge numbers at the largest double; such a value has no place on an axis.
    if (!std::isfinite(v) || std::abs(v) >= 1e300) return std::nullopt;
    return v;
}

void ChartData::setRotation(float degrees) {
    if (std::isfinite(degrees)) rotation_ = degrees;
}
void ChartData::setElevation(float degrees) {
    if (std::isfinite(degrees)) elevation_ = degrees;
}

int ChartData::toThreeD(int kind) {
    switch (kind) {
    case chart2dBar:
        return chart3dBar;
    case chart2dLine:
        return chart3dLine;
    case chart2dStep:
        return chart3dStep;
    default:
        return kind;
    }
}
int ChartData::toTwoD(int kind) {
    switch (kind) {
    case chart3dBar:
        return chart2dBar;
    case chart3dLine:
        return chart2dLine;
    case chart3dStep:
        return chart2dStep;
    default:
        return kind;
    }
}

} // namespace ui
