#pragma once
// The centimetre graph sheet of the graph plotter: where its origin falls, the lines of its grid in
// the order they are drawn, and the pointer's read-out. Sheet positions are in centimetres from the
// sheet's upper-left corner, y growing downwards; graph points have y growing upwards.
#include <QString>
#include <vector>

namespace kestrova {

struct SheetOrigin {
    double x = 0, y = 0;
};

// The whole part of half the sheet's width, and of half its height plus 1 (sizes in single
// precision, as the sheet reports them).
SheetOrigin sheetOrigin(double scaleWidth, double scaleHeight);

struct SheetLine {
    enum class Kind { Millimetre, Centimetre, Axis };
    Kind kind = Kind::Millimetre;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Millimetre lines out from the origin in each direction, then centimetre lines, then the two axes;
// every line crosses the whole sheet.
std::vector<SheetLine> sheetGrid(double scaleWidth, double scaleHeight);

// "( 1.5,-2)": the graph point under the sheet position (x, y), each value rounded to 1 decimal.
QString pointerReadout(double x, double y, SheetOrigin origin);

} // namespace kestrova
