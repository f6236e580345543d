/*
 * Turns a table of labelled values into a flat list of shapes and then draws that list.
 * layoutChart places the ground and the legend, and gives the area that is left to one layout
 * function chosen by chart type; paintChart walks the shapes in order, so a shape added later
 * covers an earlier one. Layout does all the measuring and painting does none, so both need the
 * same font. The control's setters change the data and go through changed() when the picture is
 * affected, and the widget lays the scene out afresh each time it paints.
 */
#include "ui/Chart.h"

#include "core/shell/NumberText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

using Kind = ChartShape::Kind;

constexpr double kPi = std::numbers::pi;
const QColor kGround(255, 255, 255);
const QColor kFrame(190, 194, 200);
const QColor kGrid(222, 226, 232);
const QColor kAxis(110, 116, 124);
const QColor kText(40, 44, 52);
const QColor kWall(244, 246, 250);
const QColor kFloor(232, 236, 242);

bool finite(double v) {
    return std::isfinite(v);
}

// ---- value axis ----

struct Axis {
    // span() is a divisor when values are placed, so an axis must have high above low; valueAxis
    // sees to that.
    double low = 0, high = 1, step = 0.2;
    double span() const { return high - low; }
};

// From 0 (or below, for negative data) to a round number above the largest value, in 1-2-5 steps.
Axis valueAxis(double low, double high, bool whole) {
    // Zero is brought into the range whatever the data, because bars and solids grow from it.
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    // Only zeros in the data leave no span, and the logarithm below needs a positive one.
    if (high - low <= 0) high = low + 1;
    // Aims at about five steps. A largest value of 37 gives 7.4 and a magnitude of 1; 1, 2, 2.5
    // and 5 are too small, so the step is 10 and the axis runs from 0 to 40.
    const double rough = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    // Stands only if rounding makes even ten times the magnitude compare as too small.
    double step = magnitude * 10;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // Counts take whole steps: 2, 5 and 10, never 2.5.
        if (whole && m == 2.5 && magnitude < 10) continue;
        if (rough <= m * magnitude) {
            step = m * magnitude;
            break;
        }
    }
    // Whole data up to 2 would get steps of 0.5; raised to 1, the ticks are 0, 1 and 2.
    if (whole && step < 1) step = 1;
    Axis a;
    a.step = step;
    // Both ends move outwards to a multiple of the step. A value already on a multiple stays at
    // the very edge: a largest value of 40 gives an axis that ends at 40.
    a.low = std::floor(low / step) * step;
    a.high = std::ceil(high / step) * step;
    if (a.high <= a.low) a.high = a.low + step;
    return a;
}

QString tickText(double v, double step) {
    // Rounded to the step, so 0.1 + 0.2 does not show its last digits.
    const double r = std::round(v / step) * step;
    // Rounding a tiny negative number leaves a negative zero; this makes it a plain zero before it
    // is written out.
    return kestrova::bareText(std::abs(r) < step / 1e6 ? 0.0 : r);
}

// The extent of the values present. While any is false, low and high mean nothing and must not be
// used.
struct Range {
    double low = 0, high = 0;
    bool any = false;
    bool whole = true;
};
// An empty table gets an axis from 0 to 1. Its whole flag is still true, so the step is 1 and just
// the two ends are labelled.
Axis valueAxis(const Range& r) {
    return valueAxis(r.any ? r.low : 0, r.any ? r.high : 1, r.whole);
}
// Rows and columns count from 1. Cells without a value are passed over and do not count as zero.
Range dataRange(const ChartData& d) {
    Range r;
    for (int row = 1; row <= d.RowCount(); ++row)
        for (int col = 1; col <= d.ColumnCount(); ++col)
            if (auto v = d.value(row, col)) {
                // The first value sets both ends, so the starting zeros are not taken for data.
                if (!r.any) r.low = r.high = *v;
                r.low = std::min(r.low, *v);
                r.high = std::max(r.high, *v);
                r.any = true;
                r.whole = r.whole && *v == std::floor(*v);
            }
    return r;
}

// ---- scene helpers ----

ChartShape text(const QRectF& rect, const QString& s, int flags, const QColor& colour = kText) {
    ChartShape t;
    t.kind = Kind::Text;
    t.rect = rect;
    t.text = s;
    t.flags = flags;
    t.pen = colour;
    return t;
}

// The two points are drawn as an open polyline, and no fill is used.
ChartShape line(QPointF a, QPointF b, const QColor& colour) {
    ChartShape l;
    l.kind = Kind::GridLine;
    l.polygon = {a, b};
    l.pen = colour;
    return l;
}

// A narrow column can leave a negative width after the margins are taken off, hence the floor at
// zero.
QString elided(const QFontMetricsF& fm, const QString& s, double width) {
    return fm.elidedText(s, Qt::ElideRight, std::max(0.0, width));
}

// ---- legend ----

// The legend on the right: one entry per column. Entries that find no room are summed up in a last
// line, so a chart of a hundred series still shows whole lines.
QRectF layoutLegend(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene) {
    // Returns what is left of the area for the plot. When the legend does not fit, the whole area
    // comes back and no legend shape is added.
    const int n = d.ColumnCount();
    double widest = 0;
    // Only the first 400 names are measured, which bounds the work; a longer name further on is
    // shortened to fit.
    for (int c = 1; c <= std::min(n, 400); ++c)
        widest = std::max(widest, fm.horizontalAdvance(d.columnLabel(c)));
    const double swatch = std::round(fm.height() * 0.75);
    const double pad = 6;
    // Measured with the full count, the largest number the closing line can show, so its width is
    // enough for the smaller one written later.
    const QString more = QStringLiteral("and %1 more").arg(n);
    // Three paddings: before the swatch, between swatch and name, and after the name. The cap at
    // 34 percent keeps long names from crowding out the plot.
    const double width = std::min(std::max(widest + swatch + 3 * pad, fm.horizontalAdvance(more) + 2 * pad),
                                  area.width() * 0.34);
    const double lineHeight = std::ceil(fm.height() * 1.25);
    const double room = area.height() - 2 * pad;
    int fit = int(room / lineHeight);
    if (fit < 1 || width < swatch + 2 * pad) return area;
    const bool all = fit >= n;
    // The closing line takes one of the places. With room for 10 lines and 25 columns, 9 are named
    // and the last line says that 16 more follow.
    const int shown = all ? n : std::max(0, fit - 1);
    const double height = (all ? n : fit) * lineHeight + 2 * pad;
    const QRectF box(area.right() - width, area.top() + std::max(0.0, (area.height() - height) / 2), width,
                     height);
    ChartShape frame;
    frame.kind = Kind::Background;
    // Half a pixel inwards puts the one-pixel outline on pixel centres, so it stays sharp under
    // antialiasing.
    frame.polygon = QPolygonF(box.adjusted(0.5, 0.5, -0.5, -0.5));
    frame.fill = kGround;
    frame.pen = kFrame;
    scene.shapes.push_back(frame);
    const double textLeft = box.left() + pad + swatch + pad;
    const double textWidth = box.right() - pad - textLeft;
    for (int c = 1; c <= shown; ++c) {
        const double y = box.top() + pad + (c - 1) * lineHeight;
        ChartShape s;
        s.kind = Kind::Swatch;
        s.column = c;
        s.rect = QRectF(box.left() + pad, y + (lineHeight - swatch) / 2, swatch, swatch);
        s.fill = chartColor(c);
        scene.shapes.push_back(s);
        scene.shapes.push_back(text(QRectF(textLeft, y, textWidth, lineHeight),
                                    elided(fm, d.columnLabel(c), textWidth),
                                    Qt::AlignLeft | Qt::AlignVCenter));
    }
    if (!all) {
        const double y = box.top() + pad + shown * lineHeight;
        scene.shapes.push_back(
            text(QRectF(box.left() + pad, y, box.width() - 2 * pad, lineHeight),
                 elided(fm, QStringLiteral("and %1 more").arg(n - shown), box.width() - 2 * pad),
                 Qt::AlignLeft | Qt::AlignVCenter, kAxis));
    }
    scene.legendShown = shown;
    // One padding more than the legend's width is taken off, as a gap between plot and legend.
    return QRectF(area.left(), area.top(), std::max(0.0, area.width() - width - pad), area.height());
}

// ---- 2-D: bars, lines, steps ----

void layoutPlane(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene) {
    // Draws lines for the line type, touching columns for the step type and spaced bars for
    // whatever else arrives here.
    const Range range = dataRange(d);
    const Axis axis = valueAxis(range);
    const int kind = d.ChartType;
    const int rows = d.RowCount(), cols = d.ColumnCount();

    double labelWidth = 0;
    // The extra half step keeps the last tick in the loop when the running sum drifts slightly
    // past the end.
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(tickText(v, axis.step)));
    const double lineHeight = fm.height();
    // Leaves room for the value labels on the left and one line of names below. The top margin
    // holds the upper half of the highest label, which is centred on its grid line.
    const QRectF plot = area.adjusted(labelWidth + 10, lineHeight / 2 + 4, -8, -(lineHeight + 10));
    scene.plot = plot;
    if (plot.width() < 4 || plot.height() < 4) return;

    ChartShape ground;
    ground.kind = Kind::Background;
    ground.polygon = QPolygonF(plot);
    ground.fill = QColor(250, 251, 253);
    scene.shapes.push_back(ground);

    // Pixels grow downwards, so larger values get a smaller y. On an axis from 0 to 40 over a plot
    // 200 high, a value of 10 lies 50 above the bottom.
    auto yOf = [&](double v) { return plot.bottom() - (v - axis.low) / axis.span() * plot.height(); };
    const int ticks = int(std::round(axis.span() / axis.step));
    for (int i = 0; i <= ticks; ++i) {
        // Worked out from the index, so rounding errors do not pile up from tick to tick.
        const double v = axis.low + i * axis.step;
        const double y = yOf(v);
        scene.shapes.push_back(line({plot.left(), y}, {plot.right(), y}, v == 0 ? kAxis : kGrid));
        scene.shapes.push_back(text(QRectF(area.left(), y - lineHeight / 2, labelWidth + 4, lineHeight),
                                    tickText(v, axis.step), Qt::AlignRight | Qt::AlignVCenter));
    }
    scene.shapes.push_back(line(plot.topLeft(), plot.bottomLeft(), kAxis));

    // Categories across, with as many labels as fit side by side.
    const double band = plot.width() / rows;
    double widest = 0;
    for (int r = 1; r <= std::min(rows, 400); ++r)
        widest = std::max(widest, fm.horizontalAdvance(d.rowLabel(r)));
    // Each shown name may use the bands of those skipped after it. With bands of 20 and a widest
    // name of 50, every third name is shown, in a box 60 wide. The cap of 120 lets one very long
    // name be shortened rather than thin out all the others.
    const int every = std::max(1, int(std::ceil((std::min(widest, 120.0) + 8) / std::max(band, 1e-9))));
    for (int r = 1; r <= rows; r += every) {
        const double width = band * every;
        // The box spans several bands but is centred on the named category's own band, so it stays
        // under its data.
        const double centre = plot.left() + (r - 0.5) * band;
        scene.shapes.push_back(text(QRectF(centre - width / 2, plot.bottom() + 4, width, lineHeight),
                                    elided(fm, d.rowLabel(r), width - 4), Qt::AlignHCenter | Qt::AlignTop));
    }

    const double zeroY = yOf(std::clamp(0.0, axis.low, axis.high));
    if (kind == chart2dLine) {
        for (int c = 1; c <= cols; ++c) {
            ChartShape piece;
            piece.kind = Kind::Line;
            piece.column = c;
            piece.pen = chartColor(c);
            auto flush = [&] {
                // A run of a single point has no line to draw and is dropped here.
                if (piece.polygon.size() >= 2) scene.shapes.push_back(piece);
                piece.polygon.clear();
            };
            // Held back until the column's line pieces are in the scene, so that the markers lie
            // on top of them.
            std::vector<ChartShape> markers;
            for (int r = 1; r <= rows; ++r) {
                const auto v = d.value(r, c);
                if (!v) {
                    flush(); // no value: a gap in the line
                    continue;
                }
                const QPointF p(plot.left() + (r - 0.5) * band, yOf(*v));
                piece.polygon << p;
                // With more rows the markers would run together and hide the line.
                if (rows <= 80) {
                    ChartShape m;
                    m.kind = Kind::Marker;
                    // Row, column and value tie the shape to its table cell; painting does not use
                    // them.
                    m.row = r;
                    m.column = c;
                    m.value = *v;
                    m.rect = QRectF(p.x() - 3, p.y() - 3, 6, 6);
                    m.fill = chartColor(c);
                    markers.push_back(m);
                }
            }
            flush();
            scene.shapes.insert(scene.shapes.end(), markers.begin(), markers.end());
        }
        return;
    }
    const bool steps = kind == chart2dStep;
    // Steps fill the band so that neighbours touch; bars leave a tenth free on each side. With a
    // band of 50 and 4 columns, a bar is 10 wide, and row 2, column 3 starts 50 + 5 + 20 = 75 from
    // the left.
    const double group = steps ? band : band * 0.8;
    const double barWidth = group / cols;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            const auto v = d.value(r, c);
            if (!v) continue;
            const double left = plot.left() + (r - 1) * band + (band - group) / 2 + (c - 1) * barWidth;
            const double y = yOf(*v);
            ChartShape bar;
            bar.kind = Kind::Bar;
            bar.row = r;
            bar.column = c;
            bar.value = *v;
            // Negative values hang below the zero line; taking the smaller y as the top keeps the
            // rectangle upright in both cases.
            bar.polygon = QPolygonF(
                QRectF(QPointF(left, std::min(y, zeroY)), QPointF(left + barWidth, std::max(y, zeroY))));
            const QColor colour = chartColor(c);
            bar.fill = steps ? colour.lighter(135) : colour;
            // An invalid colour means no outline. On bars narrower than 4 pixels the outline would
            // hide most of the fill.
            bar.pen = barWidth >= 4 ? colour.darker(125) : QColor();
            scene.shapes.push_back(bar);
        }
}

// ---- pie ----

void layoutPie(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene) {
    // One pie for each row, in a grid close to square: 5 rows give 3 across and 2 down.
    const int pies = d.RowCount(), cols = d.ColumnCount();
    const int across = int(std::ceil(std::sqrt(double(pies))));
    const int down = (pies + across - 1) / across;
    const double cellW = area.width() / across, cellH = area.height() / down;
    scene.plot = area;
    for (int r = 1; r <= pies; ++r) {
        const QRectF cell(area.left() + ((r - 1) % across) * cellW, area.top() + ((r - 1) / across) * cellH,
                          cellW, cellH);
        const double labelHeight = fm.height() + 6;
        const double diameter = std::min(cell.width(), cell.height() - labelHeight) * 0.86;
        if (diameter < 4) continue;
        const QRectF pie(cell.center().x() - diameter / 2,
                         cell.top() + (cell.height() - labelHeight - diameter) / 2, diameter, diameter);
        scene.shapes.push_back(text(QRectF(cell.left(), pie.bottom() + 4, cell.width(), fm.height()),
                                    elided(fm, d.rowLabel(r), cell.width() - 4),
                                    Qt::AlignHCenter | Qt::AlignTop));
        // Only positive values make slices; zero, negative and missing ones are left out of the
        // total as well. The last column with a slice is remembered so that it can close the
        // circle.
        double total = 0;
        int last = 0;
        for (int c = 1; c <= cols; ++c)
            if (auto v = d.value(r, c); v && *v > 0) {
                total += *v;
                last = c;
            }
        // A row with nothing to divide, or whose sum overflows to infinity, gets an empty outline
        // in place of its pie.
        if (!(total > 0) || !finite(total)) {
            ChartShape empty;
            empty.kind = Kind::Outline;
            empty.row = r;
            empty.rect = pie;
            empty.pen = kFrame;
            scene.shapes.push_back(empty);
            continue;
        }
        // Clockwise from twelve o'clock; the last slice closes the circle exactly.
        double start = 90, turned = 0;
        std::vector<ChartShape> labels;
        for (int c = 1; c <= cols; ++c) {
            const auto v = d.value(r, c);
            if (!v || *v <= 0) continue;
            // The last slice takes the remainder, so rounding leaves no sliver open. Values 3 and
            // 1 give 270 degrees, then 360 - 270 = 90.
            const double span = c == last ? 360 - turned : 360 * *v / total;
            ChartShape s;
            s.kind = Kind::Slice;
            s.row = r;
            s.column = c;
            s.value = *v;
            s.rect = pie;
            s.startAngle = start;
            // Qt counts angles anticlockwise, so a clockwise slice has a negative span.
            s.spanAngle = -span;
            s.fill = chartColor(c);
            s.pen = kGround;
            scene.shapes.push_back(s);
            // A slice under 20 degrees, about 5.6 percent of the whole, has no room for its label,
            // nor has a small pie.
            if (span >= 20 && diameter > 80) {
                const double mid = (start - span / 2) * kPi / 180;
                // The label sits on the slice's middle direction, about two thirds of the way out.
                // The sine is subtracted because pixels grow downwards.
                const QPointF at(pie.center().x() + std::cos(mid) * diameter * 0.33,
                                 pie.center().y() - std::sin(mid) * diameter * 0.33);
                // Each share is rounded on its own, so the labels need not add up to 100: three
                // equal values show 33% each.
                const QString pc = QString::number(std::round(100 * *v / total)) + QLatin1Char('%');
                labels.push_back(text(QRectF(at.x() - 30, at.y() - fm.height() / 2, 60, fm.height()), pc,
                                      Qt::AlignCenter, Qt::white));
            }
            start -= span;
            turned += span;
        }
        // Added after the whole pie, or the next slice would paint over a label that reaches
        // across its edge.
        scene.shapes.insert(scene.shapes.end(), labels.begin(), labels.end());
    }
}

// ---- 3-D ----

struct Vec3 {
    // In the chart's space x runs along the categories, y upwards with the value, and z from back
    // to front.
    double x, y, z;
};

// An orthographic view: turned about the vertical axis, then tilted by the elevation.
struct View {
    double cr, sr, ce, se;
    Vec3 centre;
    double scale = 1;
    QPointF offset;
    View(double rotation, double elevation, Vec3 c) : centre(c) {
        // The elevation is held between level with the floor and straight above it, so the view
        // never comes from below.
        const double r = rotation * kPi / 180, e = std::clamp(elevation, 0.0, 90.0) * kPi / 180;
        cr = std::cos(r);
        sr = std::sin(r);
        ce = std::cos(e);
        se = std::sin(e);
    }
    // Screen right and up, before scaling.
    QPointF flat(Vec3 p) const {
        // Needs neither scale nor offset, so it can measure the box before those two are known. At
        // an elevation of 90 the height drops out and points nearer the front land lower on the
        // screen.
        const double x = p.x - centre.x, y = p.y - centre.y, z = p.z - centre.z;
        const double xr = x * cr + z * sr, zr = -x * sr + z * cr;
        return {xr, y * ce - zr * se};
    }
    // Larger is nearer the eye.
    double depth(Vec3 p) const {
        const double x = p.x - centre.x, y = p.y - centre.y, z = p.z - centre.z;
        return y * se + (-x * sr + z * cr) * ce;
    }
    // A normal is a direction, so the centre is not subtracted as it is for a point. Positive
    // means turned towards the eye.
    double facing(Vec3 n) const { return n.y * se + (-n.x * sr + n.z * cr) * ce; }
    QPointF screen(Vec3 p) const {
        const QPointF f = flat(p);
        return {offset.x() + f.x() * scale, offset.y() - f.y() * scale};
    }
};

struct Face3 {
    std::array<Vec3, 4> corners;
    Vec3 normal;
    QColor colour;
    int row = 0, column = 0;
    double value = 0;
    double groupDepth = 0; // the depth of the solid it belongs to: solids are painted far to near
    bool twoSided = false;
};

// Shades by the side of the solid and not by the view, so a side keeps its colour as the chart is
// turned.
QColor shaded(const QColor& base, Vec3 n) {
    if (n.y > 0.5) return base.lighter(118);
    if (std::abs(n.x) > 0.5) return base.darker(n.x > 0 ? 128 : 112);
    if (n.y < -0.5) return base.darker(150);
    return base;
}

// The first corner must hold the smaller coordinates and the second the larger, or the faces no
// longer match their normals. At most three faces of a box can be seen at once and are added.
void addBox(std::vector<Face3>& faces, const View& view, Vec3 a, Vec3 b, const QColor& colour, int row,
            int column, double value) {
    const double x0 = a.x, x1 = b.x, y0 = a.y, y1 = b.y, z0 = a.z, z1 = b.z;
    // All faces of the box share the depth of its centre, which keeps them together when the faces
    // are sorted.
    const double depth = view.depth({(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2});
    auto face = [&](Vec3 p, Vec3 q, Vec3 r, Vec3 s, Vec3 n) {
        if (view.facing(n) <= 1e-9) return; // turned away from the eye
        faces.push_back({{p, q, r, s}, n, shaded(colour, n), row, column, value, depth, false});
    };
    face({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, 1, 0});  // top
    face({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {0, -1, 0}); // bottom
    face({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, 1});  // front
    face({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {0, 0, -1}); // back
    face({x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, {1, 0, 0});  // right
    face({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {-1, 0, 0}); // left
}

// Works in a box one unit wide and fits it to the area afterwards. Walls and grid lines enter the
// scene first, then the solids from far to near, and the category names last.
void layoutSpace(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene) {
    const int kind = d.ChartType;
    const int rows = d.RowCount(), cols = d.ColumnCount();
    const Range range = dataRange(d);
    const Axis axis = valueAxis(range);
    const bool bars = kind == chart3dBar;
    // Bars stand side by side in one row; lines and steps take a row of their own per series.
    const int slabs = bars ? 1 : cols;
    // Depth grows with the series up to a limit: 1 gives 0.22, 3 give 0.66, and 5 or more are
    // squeezed into 0.9.
    const double W = 1.0, H = 0.62, D = std::clamp(0.22 * slabs, 0.22, 0.9);
    const double band = W / rows, slab = D / slabs;
    auto yOf = [&](double v) { return (v - axis.low) / axis.span() * H; };

    // fmod keeps the sign, so -30 stays negative here and becomes 330 on the next line.
    double rotation = std::fmod(double(d.Rotation()), 360.0);
    if (rotation < 0) rotation += 360;
    // A rotation of 90 looks straight at the front; the usual 60 shows the front and the right side.
    View view(rotation - 90, d.Elevation(), {W / 2, H / 2, D / 2});

    // Fit the plot box, with room for the labels, into the area.
    double labelWidth = 0;
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(tickText(v, axis.step)));
    const double lineHeight = fm.height();
    const QRectF fitIn = area.adjusted(labelWidth + 12, lineHeight, -10, -(2 * lineHeight + 8));
    scene.plot = fitIn;
    if (fitIn.width() < 8 || fitIn.height() < 8) return;
    // The eight corners are projected at unit scale to find how much room the turned box takes.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (double x : {0.0, W})
        for (double y : {0.0, H})
            for (double z : {0.0, D}) {
                const QPointF f = view.flat({x, y, z});
                minX = std::min(minX, f.x());
                maxX = std::max(maxX, f.x());
                minY = std::min(minY, f.y());
                maxY = std::max(maxY, f.y());
            }
    // The smaller ratio is used so that the box fits both ways; the tiny floor guards against
    // dividing by a vanishing extent.
    view.scale =
        std::min(fitIn.width() / std::max(maxX - minX, 1e-6), fitIn.height() / std::max(maxY - minY, 1e-6));
    // Centres the projected box. The vertical term is added, not subtracted, because screen()
    // turns y upside down.
    view.offset = QPointF(fitIn.center().x() - (minX + maxX) / 2 * view.scale,
                          fitIn.center().y() + (minY + maxY) / 2 * view.scale);

    // Floor and the two walls behind the data, with the value lines on the walls.
    auto poly = [&](std::initializer_list<Vec3> pts) {
        QPolygonF p;
        for (const Vec3& v : pts)
            p << view.screen(v);
        return p;
    };
    // Values are seen against the far walls. A rotation of 60 turns the view by -30, which puts
    // them at x = 0 and z = 0, with the names along the edge at z = D.
    const double wallX = view.facing({-1, 0, 0}) < 0 ? 0 : W; // the x wall that faces away
    const double wallZ = view.facing({0, 0, -1}) < 0 ? 0 : D;
    const double frontZ = D - wallZ;
    auto wall = [&](QPolygonF p, const QColor& fill) {
        ChartShape s;
        s.kind = Kind::Background;
        s.polygon = p;
        s.fill = fill;
        s.pen = kFrame;
        scene.shapes.push_back(s);
    };
    wall(poly({{wallX, 0, 0}, {wallX, 0, D}, {wallX, H, D}, {wallX, H, 0}}), kWall);
    wall(poly({{0, 0, wallZ}, {W, 0, wallZ}, {W, H, wallZ}, {0, H, wallZ}}), kWall);
    // At elevation zero the floor is seen edge on and would be no more than a line.
    if (view.se > 1e-6) wall(poly({{0, 0, 0}, {W, 0, 0}, {W, 0, D}, {0, 0, D}}), kFloor);
    const int ticks = int(std::round(axis.span() / axis.step));
    // Value labels beside the vertical edge that stands furthest left on the screen.
    Vec3 edge{0, 0, 0};
    // The small tolerance in the comparison keeps the first corner when two line up on the screen,
    // so rounding does not make the labels jump between them.
    double leftmost = 1e18;
    for (double x : {0.0, W})
        for (double z : {0.0, D})
            if (const double sx = view.screen({x, 0, z}).x(); sx < leftmost - 1e-9) {
                leftmost = sx;
                edge = {x, 0, z};
            }
    for (int i = 0; i <= ticks; ++i) {
        const double v = axis.low + i * axis.step, y = yOf(v);
        const QColor colour = v == 0 ? kAxis : kGrid;
        // Each value gets one line on either wall, and the two meet in the corner at the same
        // height.
        scene.shapes.push_back(line(view.screen({wallX, y, 0}), view.screen({wallX, y, D}), colour));
        scene.shapes.push_back(line(view.screen({0, y, wallZ}), view.screen({W, y, wallZ}), colour));
        const QPointF at = view.screen({edge.x, y, edge.z});
        scene.shapes.push_back(
            text(QRectF(at.x() - labelWidth - 8, at.y() - lineHeight / 2, labelWidth + 4, lineHeight),
                 tickText(v, axis.step), Qt::AlignRight | Qt::AlignVCenter));
    }

    std::vector<Face3> faces;
    const double base = yOf(std::clamp(0.0, axis.low, axis.high));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            const auto v = d.value(r, c);
            if (!v) continue;
            const double y = yOf(*v);
            // A value of zero still gets a sliver of height, so its solid does not collapse.
            const double lowY = std::min(y, base), highY = std::max(std::max(y, base), lowY + 1e-4);
            const QColor colour = chartColor(c);
            if (bars) {
                const double group = band * 0.8, width = group / cols;
                // The group fills 80 percent of the band, as in the flat chart, and 8 percent of
                // each bar's width is left as a gap to the next.
                const double x0 = (r - 1) * band + (band - group) / 2 + (c - 1) * width;
                addBox(faces, view, {x0, lowY, D * 0.2}, {x0 + width * 0.92, highY, D * 0.8}, colour, r, c,
                       *v);
            } else if (kind == chart3dStep) {
                // Steps touch along the categories but leave 12 percent of the row free in front
                // and behind, so the series stay apart.
                const double z0 = (c - 1) * slab + slab * 0.12;
                addBox(faces, view, {(r - 1) * band, lowY, z0}, {r * band, highY, z0 + slab * 0.76}, colour,
                       r, c, *v);
            } else if (r < rows) {
                // A ribbon piece from this point to the next, when both have a value.
                const auto next = d.value(r + 1, c);
                // A missing neighbour breaks the ribbon. The last row starts no piece, so n points
                // give at most n - 1 pieces.
                if (!next) continue;
                const double z0 = (c - 1) * slab + slab * 0.2, z1 = z0 + slab * 0.6;
                const double xa = (r - 0.5) * band, xb = (r + 0.5) * band, ya = y, yb = yOf(*next);
                // The slope turned a quarter round. Its y part is the band width, which is
                // positive, so the normal points upwards and its length is never zero.
                const Vec3 n{-(yb - ya), xb - xa, 0};
                const double len = std::hypot(n.x, n.y);
                const Vec3 unit{n.x / len, n.y / len, 0};
                const double depth = view.depth({(xa + xb) / 2, (ya + yb) / 2, (z0 + z1) / 2});
                QColor shade = colour;
                // A ribbon is visible from both sides: lighter when its upper side is seen, darker
                // when its underside is.
                shade = view.facing(unit) >= 0 ? colour.lighter(110) : colour.darker(130);
                faces.push_back({{Vec3{xa, ya, z0}, Vec3{xb, yb, z0}, Vec3{xb, yb, z1}, Vec3{xa, ya, z1}},
                                 unit,
                                 shade,
                                 r,
                                 c,
                                 *v,
                                 depth,
                                 true});
            }
        }
    // Faces hide one another only by being painted later, so the farthest solid comes first. Faces
    // of the same solid are then ordered by their own depth, and the stable sort keeps equal ones
    // in the order they were added.
    std::stable_sort(faces.begin(), faces.end(), [&](const Face3& a, const Face3& b) {
        if (a.groupDepth != b.groupDepth) return a.groupDepth < b.groupDepth;
        Vec3 ca{0, 0, 0}, cb{0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            ca = {ca.x + a.corners[i].x, ca.y + a.corners[i].y, ca.z + a.corners[i].z};
            cb = {cb.x + b.corners[i].x, cb.y + b.corners[i].y, cb.z + b.corners[i].z};
        }
        // The sums need no division by four: every face is scaled and shifted alike, so the order
        // is the same as for the true centres.
        return view.depth(ca) < view.depth(cb);
    });
    // When a bar or band is under 5 pixels wide, the outlines would swallow the colour and are
    // left out.
    const bool thin = view.scale * band / std::max(1, bars ? cols : 1) < 5;
    for (const Face3& f : faces) {
        ChartShape s;
        s.kind = Kind::Face;
        s.row = f.row;
        s.column = f.column;
        s.value = f.value;
        for (const Vec3& p : f.corners)
            s.polygon << view.screen(p);
        s.fill = f.colour;
        s.pen = thin ? QColor() : f.colour.darker(140);
        scene.shapes.push_back(s);
    }

    // Category names along the front edge, as many as fit side by side.
    double widest = 0;
    for (int r = 1; r <= std::min(rows, 400); ++r)
        widest = std::max(widest, fm.horizontalAdvance(d.rowLabel(r)));
    const QPointF a = view.screen({0, 0, frontZ}), b = view.screen({W, 0, frontZ});
    // Seen from the side, the front edge shrinks almost to a point; the floor of one pixel keeps
    // the division below finite.
    const double across = std::max(std::abs(b.x() - a.x()), 1.0) / rows;
    const int every = std::max(1, int(std::ceil((std::min(widest, 120.0) + 8) / across)));
    for (int r = 1; r <= rows; r += every) {
        const QPointF at = view.screen({(r - 0.5) * band, 0, frontZ});
        // Where the edge is foreshortened, a name may still use its own width, up to half the
        // area.
        const double width = std::max(across * every, std::min(widest + 8, area.width() / 2));
        scene.shapes.push_back(text(QRectF(at.x() - width / 2, at.y() + 6, width, lineHeight),
                                    elided(fm, d.rowLabel(r), width - 4), Qt::AlignHCenter | Qt::AlignTop));
    }
}

} // namespace

// Numbers count from 1, and the same number gives the same colour each time, which is how the
// legend matches the data.
QColor chartColor(int n) {
    static const std::array<QColor, 12> palette{
        QColor(68, 114, 196), QColor(237, 125, 49),  QColor(112, 173, 71),  QColor(255, 192, 0),
        QColor(91, 155, 213), QColor(165, 105, 189), QColor(214, 84, 84),   QColor(38, 166, 154),
        QColor(158, 120, 80), QColor(232, 120, 170), QColor(128, 128, 128), QColor(150, 190, 40)};
    if (n >= 1 && n <= int(palette.size())) return palette[size_t(n - 1)];
    // Beyond the palette: hues a golden angle apart, so neighbours never look alike.
    const double hue = std::fmod(0.07 + n * 0.618033988749895, 1.0);
    // Saturation cycles through 0.55, 0.65 and 0.75 to set close hues further apart. Number 13
    // gets a hue of about 0.104 and a saturation of 0.65.
    return QColor::fromHsvF(float(hue), 0.55f + 0.2f * float(n % 3) / 2, 0.82f);
}

// The font is used for measuring only; painting with another one would make texts overrun the
// boxes made for them.
ChartScene layoutChart(const ChartData& data, const QRectF& bounds, const QFont& font) {
    ChartScene scene;
    scene.bounds = bounds;
    ChartShape ground;
    ground.kind = Kind::Background;
    ground.polygon = QPolygonF(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    ground.fill = kGround;
    ground.pen = kFrame;
    scene.shapes.push_back(ground);
    const QFontMetricsF fm(font);
    QRectF area = bounds.adjusted(8, 8, -8, -8);
    // Too small for a plot: just the framed ground is returned.
    if (area.width() < 20 || area.height() < 20) return scene;
    // The legend goes first because the plot gets only what it leaves over.
    if (data.ShowLegend) area = layoutLegend(data, area, fm, scene);
    switch (data.ChartType) {
    case chart2dPie:
        layoutPie(data, area, fm, scene);
        break;
    case chart3dBar:
    case chart3dLine:
    case chart3dStep:
        layoutSpace(data, area, fm, scene);
        break;
    default:
        layoutPlane(data, area, fm, scene);
        break;
    }
    return scene;
}

void paintChart(QPainter& p, const ChartScene& scene, const QFont& font) {
    // The clip, font and hints set below are undone by the restore at the end, so the caller's
    // painter comes back as it was.
    p.save();
    p.setClipRect(scene.bounds);
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing, true);
    // An invalid colour stands for no outline, which is how the layouts leave it out on narrow
    // shapes.
    auto penOf = [](const QColor& c, double width = 1) {
        return c.isValid() ? QPen(c, width) : QPen(Qt::NoPen);
    };
    for (const ChartShape& s : scene.shapes) {
        switch (s.kind) {
        case Kind::Background:
        case Kind::Face:
            p.setPen(penOf(s.pen));
            p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
            p.drawPolygon(s.polygon);
            break;
        case Kind::Bar:
            // Without antialiasing the edges of adjoining bars fall on whole pixels and show no
            // pale seams; the hint is turned on again for the shapes that follow.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(penOf(s.pen));
            p.setBrush(s.fill);
            p.drawRect(s.polygon.boundingRect());
            p.setRenderHint(QPainter::Antialiasing, true);
            break;
        case Kind::GridLine:
            p.setPen(penOf(s.pen));
            p.drawPolyline(s.polygon);
            break;
        case Kind::Line:
            // Piece by piece: a wide polyline that turns back on itself is slow to stroke whole.
            p.setPen(QPen(s.pen, 2.2, Qt::SolidLine, Qt::RoundCap));
            for (qsizetype i = 1; i < s.polygon.size(); ++i)
                p.drawLine(s.polygon[i - 1], s.polygon[i]);
            break;
        case Kind::Marker:
            p.setPen(QPen(Qt::white, 1.2));
            p.setBrush(s.fill);
            p.drawEllipse(s.rect);
            break;
        case Kind::Slice:
            p.setPen(QPen(s.pen, 1.2));
            p.setBrush(s.fill);
            // Qt takes angles in sixteenths of a degree, so a start of 90 becomes 1440.
            p.drawPie(s.rect, int(std::round(s.startAngle * 16)), int(std::round(s.spanAngle * 16)));
            break;
        case Kind::Outline:
            p.setPen(QPen(s.pen, 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(s.rect);
            break;
        case Kind::Swatch:
            // The layout gives swatches no outline colour, so it is derived from the fill.
            p.setPen(QPen(s.fill.darker(130), 1));
            p.setBrush(s.fill);
            p.drawRect(s.rect);
            break;
        case Kind::Text:
            p.setPen(s.pen);
            p.drawText(s.rect, s.flags, s.text);
            break;
        }
    }
    p.restore();
}

// ---- the control ----

namespace {
// Keeps no picture of its own: each paint asks the chart for a scene at the current size, so a
// resize needs no extra step. It holds a reference, so the chart must outlive it.
class ChartWidget : public QWidget {
public:
    ChartWidget(QWidget* parent, Chart& chart) : QWidget(parent), chart_(chart) {
        // Qt then does not clear the background first, which relies on the scene's ground covering
        // the widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintChart(p, chart_.scene(), font());
    }

private:
    Chart& chart_;
};
} // namespace

Chart::Chart(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)) {}

QWidget* Chart::createWidget(QWidget* parent) {
    return new ChartWidget(parent, *this);
}

// Drops all data and settings of the chart and lifts a repaint hold, without asking for a drawing
// itself.
void Chart::resetToDesign() {
    data_ = ChartData{};
    repaint_ = true;
}

// Before a widget exists, the control's size in twips is used at 12 twips a pixel, so a scene can
// be laid out without a window.
ChartScene Chart::scene() const {
    const QWidget* w = widget();
    const QRectF bounds = w ? QRectF(w->rect()) : QRectF(0, 0, Width() / 12, Height() / 12);
    return layoutChart(data_, bounds, w ? w->font() : QFont());
}

// Called after the data has changed. While repainting is held, nothing is counted or drawn.
// Otherwise the request is counted even without a widget, and Qt may merge several updates into
// one paint, so the count can exceed the paints.
void Chart::changed() {
    if (!repaint_) return;
    ++drawRequests_;
    if (widget()) widget()->update();
}

void Chart::setRowCount(int n) {
    data_.setRowCount(n);
    changed();
}
void Chart::setColumnCount(int n) {
    data_.setColumnCount(n);
    changed();
}
// Choosing a row or a column changes nothing on the screen, so neither asks for a drawing.
void Chart::setRow(int row) {
    data_.setRow(row);
}
void Chart::setColumn(int column) {
    data_.setColumn(column);
}
void Chart::setRowLabel(const QString& text) {
    data_.setRowLabel(text);
    changed();
}
void Chart::setColumnLabel(const QString& text) {
    data_.setColumnLabel(text);
    changed();
}
void Chart::setData(const QString& text) {
    data_.setData(text);
    changed();
}
void Chart::setChartType(int kind) {
    data_.ChartType = kind;
    changed();
}
void Chart::setShowLegend(bool on) {
    data_.ShowLegend = on;
    changed();
}
// The angle is stored for every type but shows only in 3-D, so a flat chart is not redrawn; it
// takes effect once a 3-D type is chosen.
void Chart::setRotation(float degrees) {
    data_.setRotation(degrees);
    if (ChartData::isThreeD(data_.ChartType)) changed();
}
void Chart::setElevation(float degrees) {
    data_.setElevation(degrees);
    if (ChartData::isThreeD(data_.ChartType)) changed();
}
// Turning it on asks for one drawing, which brings in whatever changed during the hold. Turning it
// off asks for none, because changed() then returns at once.
void Chart::setRepaint(bool on) {
    repaint_ = on;
    changed();
}
// Draws even while repainting is held, and at once: repaint() does not wait for the event loop as
// update() does.
void Chart::Refresh() {
    ++drawRequests_;
    if (widget()) widget()->repaint();
}

} // namespace ui
