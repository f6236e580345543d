/*
 * Builds each circuit symbol out of lines, circles, rectangles and labels. Every piece goes
 * through add, which makes it a child of the window, keeps it in items_ and hands back a
 * reference. Later pieces lie above earlier ones, so the symbols that cover a wire (ring, meter,
 * cell) have to be drawn after that wire. Positions are in twips, while border widths are in
 * pixels.
 */
#include "windows/circuits/CircuitDrawing.h"

#include <algorithm>

namespace circuits {
namespace {
const QColor kWire(20, 20, 20);
const QColor kResistance(150, 60, 20);
const QColor kMeter(20, 60, 140);
} // namespace

void CircuitDrawing::wire(double x1, double y1, double x2, double y2) {
    add<ui::Line>(ui::Line::Design{
        .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .borderColor = kWire, .borderWidth = kWireWidth});
}

void CircuitDrawing::path(std::initializer_list<QPointF> corners) {
    // Null until the first corner has been seen, so n corners give n - 1 wires and an empty or
    // single-corner path draws nothing.
    const QPointF* previous = nullptr;
    for (const QPointF& corner : corners) {
        if (previous) wire(previous->x(), previous->y(), corner.x(), corner.y());
        previous = &corner;
    }
}

void CircuitDrawing::resistance(double left, double right, double y) {
    // Straight leads of an eighth each side; between them six peaks, a half stroke at each end.
    const double lead = (right - left) / 8;
    // From 5906 to 6946 the lead is 130, so the zig-zag runs from 6036 to 6816 with a step of 130
    // and an amplitude of 143; from a step of about 136 upwards the limit of 150 takes over.
    const double a = left + lead, b = right - lead;
    const double step = (b - a) / 6;
    const double amplitude = std::min(150.0, step * 1.1);
    std::vector<QPointF> points{{left, y}, {a, y}};
    // Each peak sits in the middle of its step, odd ones above the wire (smaller y) and even ones
    // below it.
    for (int k = 1; k <= 6; ++k)
        points.emplace_back(a + (k - 0.5) * step, k % 2 ? y - amplitude : y + amplitude);
    points.emplace_back(b, y);
    points.emplace_back(right, y);
    // Ten points make nine strokes, so the loop starts at 1 and looks back.
    for (size_t i = 1; i < points.size(); ++i)
        add<ui::Line>(ui::Line::Design{.x1 = points[i - 1].x(),
                                       .y1 = points[i - 1].y(),
                                       .x2 = points[i].x(),
                                       .y2 = points[i].y(),
                                       .borderColor = kResistance,
                                       .borderWidth = kWireWidth});
}

// The rectangle wants a corner, so half the diameter comes off the centre: 492 around 4926 starts
// at 4680.
void CircuitDrawing::ring(double cx, double cy, double diameter) {
    add<ui::Shape>(ui::Rect{cx - diameter / 2, cy - diameter / 2, diameter, diameter},
                   ui::Shape::Design{.shape = ui::Shape::Kind::Circle,
                                     .fillStyle = 0,
                                     .fillColor = Qt::white,
                                     .borderColor = kWire,
                                     .borderWidth = kWireWidth});
}

void CircuitDrawing::meterCircle(double cx, double cy, double diameter) {
    add<ui::Shape>(ui::Rect{cx - diameter / 2, cy - diameter / 2, diameter, diameter},
                   ui::Shape::Design{.shape = ui::Shape::Kind::Circle,
                                     .fillStyle = 0,
                                     .fillColor = Qt::white,
                                     .borderColor = kMeter,
                                     .borderWidth = kWireWidth + 1});
}

ui::Label& CircuitDrawing::meter(double cx, double cy, double diameter, const QString& letters,
                                 const ui::FontSpec& font) {
    meterCircle(cx, cy, diameter);
    // Letters centred: a line of text is about 1.15 of the point size high (20 twips a point).
    const double height = font.size * 20 * 1.2;
    // The label is as wide as the circle, so centring the text in it centres it on cx; at 13.8
    // points it is 331.2 twips high and starts 165.6 above cy.
    return text({cx - diameter / 2, cy - height / 2, diameter, height}, letters, font, ui::Alignment::Center);
}

void CircuitDrawing::junction(double x, double y) {
    const double d = 84;
    add<ui::Shape>(ui::Rect{x - d / 2, y - d / 2, d, d}, ui::Shape::Design{.shape = ui::Shape::Kind::Circle,
                                                                           .fillStyle = 0,
                                                                           .fillColor = kWire,
                                                                           .borderColor = kWire});
}

// The gap reaches 24 twips beyond each plate, from x - 24 to x + 144, and must cover a wire that
// is already drawn.
void CircuitDrawing::cell(double x, double y) {
    // A white gap in the wire, then the two plates.
    add<ui::Shape>(ui::Rect{x - 24, y - 60, 168, 120}, ui::Shape::Design{.shape = ui::Shape::Kind::Rectangle,
                                                                         .fillStyle = 0,
                                                                         .fillColor = Qt::white,
                                                                         .borderColor = Qt::white,
                                                                         .borderWidth = 0});
    add<ui::Line>(ui::Line::Design{
        .x1 = x, .y1 = y - 300, .x2 = x, .y2 = y + 300, .borderColor = kWire, .borderWidth = 2});
    add<ui::Line>(ui::Line::Design{
        .x1 = x + 120, .y1 = y - 150, .x2 = x + 120, .y2 = y + 150, .borderColor = kWire, .borderWidth = 6});
}

// The label belongs to items_, which holds pointers, so the returned reference stays valid when
// the list grows or the drawing is moved.
ui::Label& CircuitDrawing::text(ui::Rect rect, const QString& caption, const ui::FontSpec& font,
                                ui::Alignment alignment, bool wordWrap) {
    return add<ui::Label>(rect, ui::Label::Design{.caption = caption,
                                                  .wordWrap = wordWrap,
                                                  .transparent = true,
                                                  .alignment = alignment,
                                                  .font = font});
}

} // namespace circuits
