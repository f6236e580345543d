#include "ui/chart/ChartLayout.h"

#include "core/shell/NumberText.h"
#include "ui/chart/ChartLayoutParts.h"

#include <QFont>
#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace chartlayout {

namespace {

Axis valueAxis(double low, double high, bool whole) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (high - low <= 0) high = low + 1;
    const double rough = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = magnitude * 10;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // Counts take whole steps: 2, 5 and 10, never 2.5.
        if (whole && m == 2.5 && magnitude < 10) continue;
        if (rough <= m * magnitude) {
            step = m * magnitude;
            break;
        }
    }
    if (whole && step < 1) step = 1;
    Axis a;
    a.step = step;
    a.low = std::floor(low / step) * step;
    a.high = std::ceil(high / step) * step;
    if (a.high <= a.low) a.high = a.low + step;
    return a;
}

} // namespace

Axis valueAxis(const Range& r) {
    return valueAxis(r.any ? r.low : 0, r.any ? r.high : 1, r.whole);
}
Range dataRange(const ChartData& d) {
    Range r;
    for (int row = 1; row <= d.RowCount(); ++row)
        for (int col = 1; col <= d.ColumnCount(); ++col)
            if (auto v = d.value(row, col)) {
                if (!r.any) r.low = r.high = *v;
                r.low = std::min(r.low, *v);
                r.high = std::max(r.high, *v);
                r.any = true;
                r.whole = r.whole && *v == std::floor(*v);
            }
    return r;
}

QString tickText(double v, double step) {
    // Rounded to the step, so 0.1 + 0.2 does not show its last digits.
    const double r = std::round(v / step) * step;
    return kestrova::bareText(std::abs(r) < step / 1e6 ? 0.0 : r);
}

double tickWidth(const Axis& axis, const QFontMetricsF& fm) {
    double widest = 0;
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step)
        widest = std::max(widest, fm.horizontalAdvance(tickText(v, axis.step)));
    return widest;
}

ChartShape text(const QRectF& rect, const QString& s, int flags, const QColor& colour) {
    ChartShape t;
    t.kind = Kind::Text;
    t.rect = rect;
    t.text = s;
    t.flags = flags;
    t.pen = colour;
    return t;
}

ChartShape line(QPointF a, QPointF b, const QColor& colour) {
    ChartShape l;
    l.kind = Kind::GridLine;
    l.polygon = {a, b};
    l.pen = colour;
    return l;
}

QString elided(const QFontMetricsF& fm, const QString& s, double width) {
    return fm.elidedText(s, Qt::ElideRight, std::max(0.0, width));
}

void addNames(const std::vector<PlacedLabel>& names, ChartScene& scene) {
    for (const PlacedLabel& n : names) {
        ChartShape t =
            text(n.rect, n.text, n.turned ? int(Qt::AlignCenter) : Qt::AlignHCenter | Qt::AlignTop);
        t.row = n.row;
        t.turned = n.turned;
        scene.shapes.push_back(t);
    }
}

// A third of the height, so the plot keeps the rest.
double namesDepth(const QRectF& area, const QFontMetricsF& fm) {
    return std::max(fm.height(), area.height() / 3);
}

} // namespace chartlayout

using namespace chartlayout;

namespace {

// ---- legend ----

// The legend on the right: one entry per column. Entries that find no room are summed up in a last
// line, so a chart of a hundred series still shows whole lines.
QRectF layoutLegend(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene) {
    const int n = d.ColumnCount();
    double widest = 0;
    for (int c = 1; c <= std::min(n, 400); ++c)
        widest = std::max(widest, fm.horizontalAdvance(d.columnLabel(c)));
    const double swatch = std::round(fm.height() * 0.75);
    const double pad = 6;
    const QString more = QStringLiteral("and %1 more").arg(n);
    const double width = std::min(std::max(widest + swatch + 3 * pad, fm.horizontalAdvance(more) + 2 * pad),
                                  area.width() * 0.34);
    const double lineHeight = std::ceil(fm.height() * 1.25);
    const double room = area.height() - 2 * pad;
    int fit = int(room / lineHeight);
    if (fit < 1 || width < swatch + 2 * pad) return area;
    const bool all = fit >= n;
    const int shown = all ? n : std::max(0, fit - 1);
    const double height = (all ? n : fit) * lineHeight + 2 * pad;
    const QRectF box(area.right() - width, area.top() + std::max(0.0, (area.height() - height) / 2), width,
                     height);
    ChartShape frame;
    frame.kind = Kind::Background;
    frame.polygon = QPolygonF(box.adjusted(0.5, 0.5, -0.5, -0.5));
    frame.fill = kGround;
    frame.pen = kFrame;
    scene.shapes.push_back(frame);
    scene.legend = box;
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
    return QRectF(area.left(), area.top(), std::max(0.0, area.width() - width - pad), area.height());
}

// ---- 2-D: bars, lines, steps ----

void layoutPlane(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene) {
    const Range range = dataRange(d);
    const Axis axis = valueAxis(range);
    const int kind = d.ChartType;
    const int rows = d.RowCount(), cols = d.ColumnCount();

    const double labelWidth = tickWidth(axis, fm);
    const double lineHeight = fm.height();
    // Across first: the plot's width decides how the category names go, and their depth its height.
    const double plotLeft = area.left() + labelWidth + 10, plotRight = area.right() - 8;
    std::vector<AxisLabel> places;
    places.reserve(size_t(rows));
    for (int r = 1; r <= rows; ++r)
        places.push_back(
            {r, d.rowLabel(r), QPointF(plotLeft + (r - 0.5) * (plotRight - plotLeft) / rows, 0)});
    std::vector<PlacedLabel> names =
        placeAxisLabels(places, fm, area.left(), area.right(), namesDepth(area, fm));
    double depth = lineHeight;
    for (const PlacedLabel& n : names)
        depth = std::max(depth, n.rect.bottom());
    const QRectF plot = area.adjusted(labelWidth + 10, lineHeight / 2 + 4, -8, -(depth + 10));
    scene.plot = plot;
    if (plot.width() < 4 || plot.height() < 4) return;

    ChartShape ground;
    ground.kind = Kind::Background;
    ground.polygon = QPolygonF(plot);
    ground.fill = QColor(250, 251, 253);
    scene.shapes.push_back(ground);

    auto yOf = [&](double v) { return plot.bottom() - (v - axis.low) / axis.span() * plot.height(); };
    const int ticks = int(std::round(axis.span() / axis.step));
    for (int i = 0; i <= ticks; ++i) {
        const double v = axis.low + i * axis.step;
        const double y = yOf(v);
        scene.shapes.push_back(line({plot.left(), y}, {plot.right(), y}, v == 0 ? kAxis : kGrid));
        scene.shapes.push_back(text(QRectF(area.left(), y - lineHeight / 2, labelWidth + 4, lineHeight),
                                    tickText(v, axis.step), Qt::AlignRight | Qt::AlignVCenter));
    }
    scene.shapes.push_back(line(plot.topLeft(), plot.bottomLeft(), kAxis));

    const double band = plot.width() / rows;
    for (PlacedLabel& n : names)
        n.rect.translate(0, plot.bottom() + 4);
    addNames(names, scene);

    const double zeroY = yOf(std::clamp(0.0, axis.low, axis.high));
    if (kind == chart2dLine) {
        for (int c = 1; c <= cols; ++c) {
            ChartShape piece;
            piece.kind = Kind::Line;
            piece.column = c;
            piece.pen = chartColor(c);
            auto flush = [&] {
                if (piece.polygon.size() >= 2) scene.shapes.push_back(piece);
                piece.polygon.clear();
            };
            std::vector<ChartShape> markers;
            for (int r = 1; r <= rows; ++r) {
                const auto v = d.value(r, c);
                if (!v) {
                    flush(); // no value: a gap in the line
                    continue;
                }
                const QPointF p(plot.left() + (r - 0.5) * band, yOf(*v));
                piece.polygon << p;
                if (rows <= 80) {
                    ChartShape m;
                    m.kind = Kind::Marker;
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
            bar.polygon = QPolygonF(
                QRectF(QPointF(left, std::min(y, zeroY)), QPointF(left + barWidth, std::max(y, zeroY))));
            const QColor colour = chartColor(c);
            bar.fill = steps ? colour.lighter(135) : colour;
            bar.pen = barWidth >= 4 ? colour.darker(125) : QColor();
            scene.shapes.push_back(bar);
        }
}

// ---- pie ----

void layoutPie(const ChartData& d, const QRectF& area, const QFontMetricsF& fm, ChartScene& scene) {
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
        double total = 0;
        int last = 0;
        for (int c = 1; c <= cols; ++c)
            if (auto v = d.value(r, c); v && *v > 0) {
                total += *v;
                last = c;
            }
        if (!(total > 0) || !std::isfinite(total)) {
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
            const double span = c == last ? 360 - turned : 360 * *v / total;
            ChartShape s;
            s.kind = Kind::Slice;
            s.row = r;
            s.column = c;
            s.value = *v;
            s.rect = pie;
            s.startAngle = start;
            s.spanAngle = -span;
            s.fill = chartColor(c);
            s.pen = kGround;
            scene.shapes.push_back(s);
            if (span >= 20 && diameter > 80) {
                const double mid = (start - span / 2) * kPi / 180;
                const QPointF at(pie.center().x() + std::cos(mid) * diameter * 0.33,
                                 pie.center().y() - std::sin(mid) * diameter * 0.33);
                const QString pc = QString::number(std::round(100 * *v / total)) + QLatin1Char('%');
                labels.push_back(text(QRectF(at.x() - 30, at.y() - fm.height() / 2, 60, fm.height()), pc,
                                      Qt::AlignCenter, Qt::white));
            }
            start -= span;
            turned += span;
        }
        scene.shapes.insert(scene.shapes.end(), labels.begin(), labels.end());
    }
}

} // namespace

QColor chartColor(int n) {
    static const std::array<QColor, 12> palette{
        QColor(68, 114, 196), QColor(237, 125, 49),  QColor(112, 173, 71),  QColor(255, 192, 0),
        QColor(91, 155, 213), QColor(165, 105, 189), QColor(214, 84, 84),   QColor(38, 166, 154),
        QColor(158, 120, 80), QColor(232, 120, 170), QColor(128, 128, 128), QColor(150, 190, 40)};
    if (n >= 1 && n <= int(palette.size())) return palette[size_t(n - 1)];
    // Beyond the palette: hues a golden angle apart, so neighbours never look alike.
    const double hue = std::fmod(0.07 + n * 0.618033988749895, 1.0);
    return QColor::fromHsvF(float(hue), 0.55f + 0.2f * float(n % 3) / 2, 0.82f);
}

ChartScene layoutChart(const ChartData& data, const QRectF& bounds, const QFont& font) {
    return layoutChart(data, bounds, QFontMetricsF(font));
}

ChartScene layoutChart(const ChartData& data, const QRectF& bounds, const QFontMetricsF& fm) {
    ChartScene scene;
    scene.bounds = bounds;
    ChartShape ground;
    ground.kind = Kind::Background;
    ground.polygon = QPolygonF(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    ground.fill = kGround;
    ground.pen = kFrame;
    scene.shapes.push_back(ground);
    QRectF area = bounds.adjusted(8, 8, -8, -8);
    if (area.width() < 20 || area.height() < 20) return scene;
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

} // namespace ui
