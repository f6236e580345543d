#pragma once
// The circuit symbols the two windows draw: wires, zig-zag resistances, meters, junctions, the cell.
// Every item is a windowless control of the window, made at construction in drawing order, so the
// window's own named controls (made after it) lie above the drawing.
#include "ui/Controls.h"

#include <memory>
#include <vector>

namespace circuits {

class CircuitDrawing {
public:
    explicit CircuitDrawing(ui::Container* window) : window_(window) {}

    void wire(double x1, double y1, double x2, double y2);
    // A path of wires through the given corners.
    void path(std::initializer_list<QPointF> corners);
    // A zig-zag resistance from `left` to `right` on a level wire at `y`.
    void resistance(double left, double right, double y);
    // A meter: a white circle over its wire with its letters in the middle.
    ui::Label& meter(double cx, double cy, double diameter, const QString& letters, const ui::FontSpec& font);
    // The circle alone, for a meter whose letters are a named control of the window.
    void meterCircle(double cx, double cy, double diameter);
    void junction(double x, double y);
    // A cell on a level wire at `y`: the long thin plate (+) at `x`, the short thick plate (-) after it.
    void cell(double x, double y);
    // A white circle that hides the wire under it.
    void ring(double cx, double cy, double diameter);
    ui::Label& text(ui::Rect rect, const QString& caption, const ui::FontSpec& font,
                    ui::Alignment alignment = ui::Alignment::Left, bool wordWrap = false);

    // The wire pen, in pixels.
    static constexpr int kWireWidth = 2;

private:
    template <typename T, typename... Args> T& add(Args&&... args) {
        auto item = std::make_unique<T>(window_, std::forward<Args>(args)...);
        T& ref = *item;
        items_.push_back(std::move(item));
        return ref;
    }
    ui::Container* window_;
    std::vector<std::unique_ptr<ui::Control>> items_;
};

} // namespace circuits
