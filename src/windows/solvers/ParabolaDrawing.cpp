#include "windows/solvers/ParabolaDrawing.h"

#include "core/shell/NumberText.h"
#include "ui/runtime/AppObjects.h"
#include "ui/views/PictureBox.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

// Points go to the surface in single precision.
double single(double v) {
    return double(float(v));
}

// Adding 0 turns -0 into 0, so a root at the origin never reads "-0".
QString rootText(double v) {
    return signedText(v + 0.0);
}

void label(ui::PictureBox& s, double x, double y, const QString& text) {
    s.setCurrentX(single(x));
    s.setCurrentY(single(y));
    s.Print(text);
}

} // namespace

int parabolaSegments(const ui::PictureBox& surface) {
    const int pixels = surface.widget() ? surface.widget()->width() : ui::twipsToPixelsX(surface.Width());
    // A few segments a pixel look the same as any finer step and keep wide views fast.
    return std::clamp(4 * pixels, 400, 8000);
}

void drawParabola(ui::PictureBox& s, const QuadGraph& g, ZeroLabel zero) {
    s.Cls();
    if (!g.drawable || g.a == 0) return;
    const double a = g.a, b = g.b, c = g.c;
    const auto f = [&](double x) { return a * x * x + b * x + c; };
    const QColor red(255, 0, 0), black(0, 0, 0);
    const int segments = parabolaSegments(s);
    const auto curve = [&](double x0, double x1, const auto& value) {
        s.PSet(single(x0), single(value(x0)), black);
        for (int i = 1; i <= segments; ++i) {
            const double x = x0 + (x1 - x0) * i / segments;
            s.LineTo(single(x), single(value(x)), black);
        }
    };
    const double lo = g.lo, hi = g.hi;

    if (g.equalRoots) {
        // y grows downwards; the vertex sits on the horizontal line, one unit above the bottom when
        // the curve opens upwards and one unit below the top when it opens downwards.
        const double base = a > 0 ? 4.0 : 0.0;
        s.Scale(single(lo - 5), -1, single(lo + 5), 5);
        s.Line(single(lo), -1, single(lo), 5, red);
        s.Line(single(lo - 5), base, single(lo + 5), base, red);
        curve(lo - 5, lo + 5, [&](double x) { return base - f(x); });
        s.setFontSize(10);
        label(s, lo, base, rootText(lo));
        return;
    }

    const double w = hi - lo;
    const double k = g.vertexValue;
    // The vertex one unit inside the view, the x axis 5 units from the other edge.
    const double top = a > 0 ? 5.0 : k + 1;
    const double bottom = a > 0 ? k - 1 : -5.0;
    const double left = lo - w / 2, right = hi + w / 2;
    s.Scale(single(left), single(top), single(right), single(bottom));
    s.Line(single(lo + w / 2), single(bottom), single(lo + w / 2), single(top), red);
    s.Line(single(left), 0, single(right), 0, red);
    curve(left, right, f);
    s.setFontSize(10);
    const QString loText = rootText(roundTo(lo, 2));
    const QString hiText = rootText(roundTo(hi, 2));
    if (zero == ZeroLabel::First) label(s, 0, 0, QStringLiteral("0"));
    label(s, lo, 0, loText);
    label(s, hi, 0, hiText);
    if (zero == ZeroLabel::Last) label(s, 0, 0, QStringLiteral("0"));
}

} // namespace kestrova
