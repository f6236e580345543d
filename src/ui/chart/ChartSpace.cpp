#include "ui/chart/ChartLayoutParts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui::chartlayout {
namespace {

struct Vec3 {
    double x, y, z;
};

// An orthographic view: turned about the vertical axis, then tilted by the elevation.
struct View {
    double cr, sr, ce, se;
    Vec3 centre;
    double scale = 1;
    QPointF offset;
    View(double rotation, double elevation, Vec3 c) : centre(c) {
        const double r = rotation * kPi / 180, e = std::clamp(elevation, 0.0, 90.0) * kPi / 180;
        cr = std::cos(r);
        sr = std::sin(r);
        ce = std::cos(e);
        se = std::sin(e);
    }
    // Screen right and up, before scaling.
    QPointF flat(Vec3 p) const {
        const double x = p.x - centre.x, y = p.y - centre.y, z = p.z - centre.z;
        const double xr = x * cr + z * sr, zr = -x * sr + z * cr;
        return {xr, y * ce - zr * se};
    }
    // Larger is nearer the eye.
    double depth(Vec3 p) const {
        const double x = p.x - centre.x, y = p.y - centre.y, z = p.z - centre.z;
        return y * se + (-x * sr + z * cr) * ce;
    }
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

QColor shaded(const QColor& base, Vec3 n) {
    if (n.y > 0.5) return base.lighter(118);
    if (std::abs(n.x) > 0.5) return base.darker(n.x > 0 ? 128 : 112);
    if (n.y < -0.5) return base.darker(150);
    return base;
}

void addBox(std::vector<Face3>& faces, const View& view, Vec3 a, Vec3 b, const QColor& colour, int row,
            int column, double value) {
    const double x0 = a.x, x1 = b.x, y0 = a.y, y1 = b.y, z0 = a.z, z1 = b.z;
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

} // namespace

void layoutSpace(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene) {
    const int kind = d.ChartType;
    const int rows = d.RowCount(), cols = d.ColumnCount();
    const Range range = dataRange(d);
    const Axis axis = valueAxis(range);
    const bool bars = kind == chart3dBar;
    // Bars stand side by side in one row; lines and steps take a row of their own per series.
    const int slabs = bars ? 1 : cols;
    const double W = 1.0, H = 0.62, D = std::clamp(0.22 * slabs, 0.22, 0.9);
    const double band = W / rows, slab = D / slabs;
    auto yOf = [&](double v) { return (v - axis.low) / axis.span() * H; };

    double rotation = std::fmod(double(d.Rotation()), 360.0);
    if (rotation < 0) rotation += 360;
    // A rotation of 90 looks straight at the front; the usual 60 shows the front and the right side.
    View view(rotation - 90, d.Elevation(), {W / 2, H / 2, D / 2});

    // Fit the plot box, with room for the labels, into the area.
    const double labelWidth = tickWidth(axis, fm);
    const double lineHeight = fm.height();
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
    const double wallX = view.facing({-1, 0, 0}) < 0 ? 0 : W; // the x wall that faces away
    const double wallZ = view.facing({0, 0, -1}) < 0 ? 0 : D;
    const double frontZ = D - wallZ;
    // Category names hang below the front edge. When they need more than the room kept for them, the
    // box is fitted again into less height, which may bring the names closer: a few rounds settle it.
    double reserve = 2 * lineHeight + 8;
    std::vector<PlacedLabel> names;
    for (int round = 0; round < 4; ++round) {
        const QRectF fitIn = area.adjusted(labelWidth + 12, lineHeight, -10, -reserve);
        scene.plot = fitIn;
        if (fitIn.width() < 8 || fitIn.height() < 8) return;
        view.scale = std::min(fitIn.width() / std::max(maxX - minX, 1e-6),
                              fitIn.height() / std::max(maxY - minY, 1e-6));
        view.offset = QPointF(fitIn.center().x() - (minX + maxX) / 2 * view.scale,
                              fitIn.center().y() + (minY + maxY) / 2 * view.scale);
        std::vector<AxisLabel> places;
        places.reserve(size_t(rows));
        double lowest = area.top();
        for (int r = 1; r <= rows; ++r) {
            const QPointF at = view.screen({(r - 0.5) * band, 0, frontZ}) + QPointF(0, 6);
            places.push_back({r, d.rowLabel(r), at});
            lowest = std::max(lowest, at.y());
        }
        // The last round keeps whatever room is left, so the names stay inside the chart.
        const double depth = round < 3 ? namesDepth(area, fm) : area.bottom() - lowest;
        names = placeAxisLabels(places, fm, area.left(), area.right(), depth);
        double bottom = area.top();
        for (const PlacedLabel& n : names)
            bottom = std::max(bottom, n.rect.bottom());
        if (bottom <= area.bottom() + 1e-9) break;
        // A box held by its width only moves up by half of what its height loses.
        reserve += 2 * (bottom - area.bottom()) + 1;
    }

    // Floor and the two walls behind the data, with the value lines on the walls.
    auto poly = [&](std::initializer_list<Vec3> pts) {
        QPolygonF p;
        for (const Vec3& v : pts)
            p << view.screen(v);
        return p;
    };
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
    if (view.se > 1e-6) wall(poly({{0, 0, 0}, {W, 0, 0}, {W, 0, D}, {0, 0, D}}), kFloor);
    const int ticks = int(std::round(axis.span() / axis.step));
    // Value labels beside the vertical edge that stands furthest left on the screen.
    Vec3 edge{0, 0, 0};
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
            const double lowY = std::min(y, base), highY = std::max(std::max(y, base), lowY + 1e-4);
            const QColor colour = chartColor(c);
            if (bars) {
                const double group = band * 0.8, width = group / cols;
                const double x0 = (r - 1) * band + (band - group) / 2 + (c - 1) * width;
                addBox(faces, view, {x0, lowY, D * 0.2}, {x0 + width * 0.92, highY, D * 0.8}, colour, r, c,
                       *v);
            } else if (kind == chart3dStep) {
                const double z0 = (c - 1) * slab + slab * 0.12;
                addBox(faces, view, {(r - 1) * band, lowY, z0}, {r * band, highY, z0 + slab * 0.76}, colour,
                       r, c, *v);
            } else if (r < rows) {
                // A ribbon piece from this point to the next, when both have a value.
                const auto next = d.value(r + 1, c);
                if (!next) continue;
                const double z0 = (c - 1) * slab + slab * 0.2, z1 = z0 + slab * 0.6;
                const double xa = (r - 0.5) * band, xb = (r + 0.5) * band, ya = y, yb = yOf(*next);
                const Vec3 n{-(yb - ya), xb - xa, 0};
                const double len = std::hypot(n.x, n.y);
                const Vec3 unit{n.x / len, n.y / len, 0};
                const double depth = view.depth({(xa + xb) / 2, (ya + yb) / 2, (z0 + z1) / 2});
                const QColor shade = view.facing(unit) >= 0 ? colour.lighter(110) : colour.darker(130);
                const std::array<Vec3, 4> corners{Vec3{xa, ya, z0}, Vec3{xb, yb, z0}, Vec3{xb, yb, z1},
                                                  Vec3{xa, ya, z1}};
                faces.push_back({corners, unit, shade, r, c, *v, depth, true});
            }
        }
    std::stable_sort(faces.begin(), faces.end(), [&](const Face3& a, const Face3& b) {
        if (a.groupDepth != b.groupDepth) return a.groupDepth < b.groupDepth;
        Vec3 ca{0, 0, 0}, cb{0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            ca = {ca.x + a.corners[i].x, ca.y + a.corners[i].y, ca.z + a.corners[i].z};
            cb = {cb.x + b.corners[i].x, cb.y + b.corners[i].y, cb.z + b.corners[i].z};
        }
        return view.depth(ca) < view.depth(cb);
    });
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

    addNames(names, scene);
}

} // namespace ui::chartlayout
