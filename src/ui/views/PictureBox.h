#pragma once
// The drawing surface: a picture box with a persistent backing image (drawings stay until Cls, also
// while hidden or covered), a scale of its own (twips, centimetres or a user scale from two corners),
// a current point, lines, points, circles and arcs with an aspect, printed text and text metrics.
// It is also a container: shapes, lines and labels inside it are placed in its scale.
// Every drawing operation is logged in user coordinates so that tests can read what was drawn.
#include "ui/runtime/Control.h"

#include <QImage>
#include <QPixmap>
#include <memory>
#include <vector>

class QPainter;

namespace ui {

// One drawing operation as the program asked for it, in the surface's scale at that moment.
struct DrawOp {
    enum class Kind { Cls, Line, Point, Circle, Text };
    Kind kind = Kind::Cls;
    double x1 = 0, y1 = 0;                             // line start, point, circle centre, text top-left
    double x2 = 0, y2 = 0;                             // line end
    double radius = 0, start = 0, end = 0, aspect = 1; // circle, angles as given
    QColor color;                                      // the colour used (the fore colour if none given)
    QString text;
};

enum class PictureBoxScaleMode { User = 0, Twips = 1, Centimeters = 7 };

struct PictureBoxDesign {
    QColor backColor = Qt::white;
    QColor foreColor = Qt::black;
    PictureBoxScaleMode scaleMode = PictureBoxScaleMode::Twips;
    int drawWidth = 1;
    QPixmap mouseIcon{}; // custom pointer picture
    bool customPointer = false;
    bool tabStop = false; // takes the focus with Tab and a click
    KESTROVA_COMMON_DESIGN
};

class PictureBox : public DesignedControl<PictureBoxDesign>, public Container {
public:
    using ScaleMode = PictureBoxScaleMode;
    PictureBox(Container* parent, Rect rect, Design design);
    PictureBox(Container* parent, Rect rect) : PictureBox(parent, rect, Design{}) {}
    ~PictureBox() override;

    // ---- colours, pen and font ----
    QColor BackColor() const { return state_.backColor; }
    // A new back colour erases the drawing, as the surface is repainted in it.
    void setBackColor(const QColor& c);
    QColor ForeColor() const { return state_.foreColor; }
    void setForeColor(const QColor& c) { state_.foreColor = c; }
    int DrawWidth() const { return state_.drawWidth; }
    void setDrawWidth(int pixels);
    double FontSize() const;
    void setFontSize(double points);

    // ---- scale ----
    ScaleMode scaleMode() const { return state_.scaleMode; }
    // Twips and centimetres start at (0, 0) in the upper-left corner; User keeps the current values.
    void setScaleMode(ScaleMode mode);
    // User scale from the upper-left (x1, y1) and lower-right (x2, y2) corners; y grows upwards when
    // y2 < y1. Corners that give no area, or values that are not finite, leave the scale unchanged.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const;
    double ScaleTop() const;
    // Inner size in the scale's units; negative when the scale runs that way.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Each write switches to a user scale that keeps the other three values; zero or non-finite
    // sizes are ignored.
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);

    // ---- current point ----
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // ---- drawing (an invalid colour means the fore colour) ----
    // Erases to the back colour; the current point goes to (ScaleLeft, ScaleTop).
    void Cls();
    // Line (x1, y1)-(x2, y2); the current point moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, const QColor& color = QColor());
    // Line from the current point to (x2, y2), which becomes the current point.
    void LineTo(double x2, double y2, const QColor& color = QColor());
    // One point; it becomes the current point.
    void PSet(double x, double y, const QColor& color = QColor());
    // Circle, ellipse or arc. The radius is in x units and the figure is round in pixels; angles are
    // radians counter-clockwise on the screen, taken modulo 2 pi; a negative angle also draws the
    // radius to it. Aspect is height / width: above 1 the radius is the vertical one. The centre
    // becomes the current point.
    void Circle(double x, double y, double radius, const QColor& color = QColor(), double start = 0,
                double end = kFullTurn, double aspect = 1.0);
    // Prints at the current point (top-left of the text at the pen); lines break at CR, LF or CRLF.
    // Afterwards the pen is at ScaleLeft on the next line.
    void Print(const QString& text);
    // Size of a text in the scale's units with the surface's font (negative when the axis runs
    // backwards, so a height is negative when y grows upwards).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // ---- pointer ----
    const QPixmap& MouseIcon() const { return state_.mouseIcon; }
    void setMouseIcon(const QPixmap& picture);
    bool CustomPointer() const { return state_.customPointer; }
    void setCustomPointer(bool on);

    // ---- events ----
    std::function<void()> Click;
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in the scale's units.
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;

    // ---- for tests ----
    // The operations since the last Cls (which stands first) or since the load.
    const std::vector<DrawOp>& ops() const { return ops_; }
    void clearOps() { ops_.clear(); }
    // The backing image as it stands (pixel (0, 0) is the upper-left corner of the surface).
    QImage image() const;
    // Where a point of the scale falls, in pixels of the surface.
    QPoint pixelOf(double x, double y) const;

    // Container: children are placed in the surface's scale.
    Form& form() override { return Control::form(); }
    QWidget* containerWidget() override { return widget(); }
    QFont defaultFont() override { return effectiveFont(); }
    QPointF unitsToPixels(double x, double y) const override;
    QSizeF unitsToPixelSize(double w, double h) const override;
    QPointF pixelsToUnits(double x, double y) const override;
    QSizeF pixelSizeToUnits(double w, double h) const override;

    static constexpr double kFullTurn = 6.283185307179586476925286766559;

    // Called by the widget.
    void paintOn(QPainter& painter, const QRect& area);
    void mouseMoved(int button, int shift, QPointF pixel, QPoint globalPos);
    void clicked();

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;
    void geometryApplied() override;

private:
    struct Mapping {
        double left, top, width, height; // scale
        int pixelsX, pixelsY;            // surface
    };
    Mapping mapping() const;
    QSize surfaceSize() const;
    void ensureImage();
    QPainter& painter();
    void endPainting();
    void changed();
    void drawSegment(QPainter& p, QPointF a, QPointF b);
    QColor colorOr(const QColor& color) const { return color.isValid() ? color : state_.foreColor; }
    QFont surfaceFont() const;

    double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
    double currentX_ = 0, currentY_ = 0;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::vector<DrawOp> ops_;
};

} // namespace ui
