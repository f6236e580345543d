#include "core/plotting/GraphSheet.h"

#include "core/shell/NumberText.h"

#include <cmath>

namespace kestrova {

namespace {
// A sheet wider or taller than this (in cm) is not a sheet the window can show.
constexpr double kLargestSheet = 1000;

bool usable(double size) {
    return std::isfinite(size) && size > 0 && size <= kLargestSheet;
}
} // namespace

SheetOrigin sheetOrigin(double scaleWidth, double scaleHeight) {
    const float halfWidth = float(scaleWidth) / 2;
    const float halfHeight = float(scaleHeight) / 2;
    return {wholePart(halfWidth), wholePart(halfHeight) + 1};
}

std::vector<SheetLine> sheetGrid(double scaleWidth, double scaleHeight) {
    std::vector<SheetLine> lines;
    if (!usable(scaleWidth) || !usable(scaleHeight)) return lines;
    const SheetOrigin o = sheetOrigin(scaleWidth, scaleHeight);
    const double w = scaleWidth, h = scaleHeight;
    auto across = [&](SheetLine::Kind kind, double y) { lines.push_back({kind, 0, y, w, y}); };
    auto down = [&](SheetLine::Kind kind, double x) { lines.push_back({kind, x, 0, x, h}); };

    // Each position is the previous one plus the step, so the last line near an edge falls where
    // the sums take it.
    using K = SheetLine::Kind;
    for (double y = o.y; y >= 0; y += -0.1)
        across(K::Millimetre, y);
    for (double y = o.y; y <= h; y += 0.1)
        across(K::Millimetre, y);
    for (double x = o.x; x <= w; x += 0.1)
        down(K::Millimetre, x);
    for (double x = o.x; x >= 0; x += -0.1)
        down(K::Millimetre, x);

    for (double y = o.y - 1; y >= 0; y -= 1)
        across(K::Centimetre, y);
    for (double y = o.y + 1; y <= h; y += 1)
        across(K::Centimetre, y);
    for (double x = o.x + 1; x <= w; x += 1)
        down(K::Centimetre, x);
    for (double x = o.x - 1; x >= 0; x -= 1)
        down(K::Centimetre, x);

    across(K::Axis, o.y);
    down(K::Axis, o.x);
    return lines;
}

QString pointerReadout(double x, double y, SheetOrigin origin) {
    const double gx = roundTo(x - origin.x, 1);
    const double gy = roundTo(origin.y - y, 1);
    return QLatin1Char('(') + signedText(gx) + QLatin1Char(',') + signedText(gy) + QLatin1Char(')');
}

} // namespace kestrova
