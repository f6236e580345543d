// The table of values tab of the variation solver: its reset, the verdict written back into the
// table, and the columns fitted to what they hold.
#include "windows/solvers/frmVariation.h"

#include "core/shell/NumberText.h"
#include "ui/runtime/AppObjects.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace {

const QColor kFilledCell(140, 140, 140);
const QColor kWhiteCell(255, 255, 255);
// Pixels a value cell keeps beside its text: the item's margins and the grid line.
constexpr int kCellPadding = 8;

} // namespace

double frmVariationForm::designColWidth() const {
    return (table.Width() - kFixedColWidthTwips - 120) / 7;
}

void frmVariationForm::resetGrid(int& progress) {
    table.setRow(1);
    table.setCol(0);
    progress = 58;
    table.setText(QStringLiteral("X"));
    progress = 59;
    table.setRow(2);
    progress = 60;
    table.setText(QStringLiteral("Y"));
    progress = 61;
    table.setRow(0);
    progress = 62;
    table.setText(QStringLiteral("Table"));
    progress = 63;
    for (int c = 1; c <= 7; ++c) {
        table.setCol(c);
        table.setText(kestrova::signedText(std::int16_t(c)));
    }
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 2; ++r) {
            table.setRow(r);
            table.setCol(c);
            table.setText(QString());
            table.setCellBackColor(kWhiteCell);
        }
    }
    fitTableColumns();
}

void frmVariationForm::applyTable(const kestrova::TableVerdict& verdict) {
    if (verdict.text) VarType1.setCaption(*verdict.text);
    for (const kestrova::TableFill& fill : verdict.fills) {
        table.setRow(fill.row);
        table.setCol(fill.col);
        table.setText(fill.text);
        table.setCellBackColor(kFilledCell);
    }
    if (!verdict.fills.empty()) fitTableColumns();
}

// The value columns keep their design width while every text fits it. A longer text (a filled
// value has up to fifteen digits) widens its column at the expense of the columns that need less,
// so the table keeps its font; when not all of them can fit, each column gets its share of the
// table and long texts are cut at the edge of their cell.
void frmVariationForm::fitTableColumns() {
    QTableView* view = table.view();
    if (!view) return;
    const double design = designColWidth();
    const double designPixels = ui::twipsToPixelsX(design);
    const QFontMetricsF cells(view->font()), headers(view->horizontalHeader()->font());
    std::array<double, 7> need{};
    bool fits = true;
    for (int c = 1; c <= 7; ++c) {
        double widest = headers.horizontalAdvance(table.TextMatrix(0, c));
        for (int r = 1; r <= 2; ++r)
            widest = std::max(widest, cells.horizontalAdvance(table.TextMatrix(r, c)));
        need[std::size_t(c - 1)] = std::ceil(widest) + kCellPadding;
        fits = fits && need[std::size_t(c - 1)] <= designPixels;
    }
    if (fits) {
        for (int c = 1; c <= 7; ++c)
            table.setColWidth(c, design);
        return;
    }
    const double room = 7 * designPixels;
    double total = 0;
    for (double n : need)
        total += n;
    std::array<double, 7> widths{};
    if (total >= room) {
        for (std::size_t c = 0; c < 7; ++c)
            widths[c] = need[c] * room / total;
    } else {
        // As even as the texts allow: the columns that need less than a common width all get it.
        double common = room / 7;
        for (int pass = 0; pass < 7; ++pass) {
            double wide = 0;
            int narrow = 0;
            for (double n : need) {
                if (n > common)
                    wide += n;
                else
                    ++narrow;
            }
            const double next = (room - wide) / narrow;
            if (next == common) break;
            common = next;
        }
        for (std::size_t c = 0; c < 7; ++c)
            widths[c] = std::max(need[c], common);
    }
    for (int c = 1; c <= 7; ++c)
        table.setColWidth(c, std::floor(widths[std::size_t(c - 1)]) * ui::Screen::TwipsPerPixelX());
}

kestrova::TableTexts frmVariationForm::tableTexts() const {
    kestrova::TableTexts texts;
    for (int c = 1; c <= 7; ++c) {
        texts.x[std::size_t(c - 1)] = table.TextMatrix(1, c);
        texts.y[std::size_t(c - 1)] = table.TextMatrix(2, c);
    }
    return texts;
}
