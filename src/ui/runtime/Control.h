#pragma once
// The base of every control: design values kept across loads, geometry stored in the container's
// units exactly as written (only painting converts to pixels), and a widget that exists while the
// window is loaded.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QFontMetricsF;

namespace ui {

class Form;
class Control;

struct FontSpec {
    QString name;
    double size = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool isSet() const { return !name.isEmpty() || size > 0; }
};
QFont toQFont(const FontSpec& design, const QFont& base = QFont());

// A rectangle in the container's units (twips unless the container has its own scale).
struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
};

// Design values every control has.
#define KESTROVA_COMMON_DESIGN                                                                               \
    bool visible = true;                                                                                     \
    bool enabled = true;                                                                                     \
    ::ui::FontSpec font{};                                                                                   \
    QString toolTip{};                                                                                       \
    QString tag{};                                                                                           \
    int tabIndex = -1; /* place in the Tab chain; -1: after the numbered ones, in declaration order */

struct CommonDesign {
    KESTROVA_COMMON_DESIGN
};
// The common part of a kind's design values.
template <class D> CommonDesign commonOf(const D& d) {
    return {d.visible, d.enabled, d.font, d.toolTip, d.tag, d.tabIndex};
}
#define KESTROVA_COMMON_OF(d) ::ui::commonOf(d)

enum class Alignment { Left, Right, Center };

// Something controls are placed in: a window, a frame, a picture box.
class Container {
public:
    virtual ~Container() = default;
    virtual Form& form() = 0;
    virtual QWidget* containerWidget() = 0;
    // Converts the container's units to pixels of its client area.
    virtual QPointF unitsToPixels(double x, double y) const;
    virtual QSizeF unitsToPixelSize(double w, double h) const;
    virtual QPointF pixelsToUnits(double x, double y) const;
    virtual QSizeF pixelSizeToUnits(double w, double h) const;
    // The font a control takes when its design gives none.
    virtual QFont defaultFont();

    void adopt(Control* child) { children_.push_back(child); }
    const std::vector<Control*>& children() const { return children_; }
    // Re-places the children after the container's scale changed.
    void relayoutChildren();

private:
    std::vector<Control*> children_;
};

class Control {
public:
    Control(Container* parent, Rect rect, CommonDesign common);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    double Left() const { return rect_.left; }
    double Top() const { return rect_.top; }
    double Width() const { return rect_.width; }
    double Height() const { return rect_.height; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    bool Visible() const { return common_.visible; }
    void setVisible(bool on);
    bool Enabled() const { return common_.enabled; }
    void setEnabled(bool on);
    const FontSpec& Font() const { return common_.font; }
    void setFont(const FontSpec& font);
    // The font as designed, which a load brings back.
    const FontSpec& designFont() const { return designCommon_.font; }
    QString ToolTipText() const { return common_.toolTip; }
    void setToolTipText(const QString& text);
    QString Tag() const { return common_.tag; }
    void setTag(const QString& tag) { common_.tag = tag; }
    int TabIndex() const { return common_.tabIndex; }
    // A hidden or disabled control, or one in a hidden container, cannot take the focus; asking is
    // then a no-op.
    void SetFocus();
    // Whether the control has a place in its window's Tab chain (text boxes, buttons, lists, ...).
    bool isTabStop() const { return (naturalFocus_ & Qt::TabFocus) == Qt::TabFocus; }
    // Whether at least half of it, across and down, lies inside its containers' visible area (a
    // slid-away tree does not).
    bool inSight() const;
    // Nothing out of sight takes the focus: the runtime calls this whenever geometry changes.
    void updateFocusReach();
    void Refresh();

    Container& parent() const { return *parent_; }
    Form& form() const { return parent_->form(); }
    QWidget* widget() const { return widget_; }

    // Windowless controls (labels, images, shapes, lines) paint under every windowed control.
    virtual bool windowless() const { return false; }
    // The window's default button answers Enter and its cancel button Escape (command buttons).
    virtual bool answersEnter() const { return false; }
    virtual bool answersEscape() const { return false; }
    // Presses the control as the student would (a command button); nothing for other kinds.
    virtual void press() {}

    // Called by the window as it loads: back to the design values, then a fresh widget.
    void build();
    // Called as the window unloads: the widget goes with the window.
    void release();
    // Places the widget from the stored geometry (after a scale change, too).
    void applyGeometry();

protected:
    virtual QWidget* createWidget(QWidget* parent) = 0;
    // Puts the kind's own design values back (the base has already reset the common ones).
    virtual void resetToDesign() {}
    // Pushes the kind's properties into a freshly made widget.
    virtual void applyProperties() {}
    virtual void geometryApplied() {}
    QFont effectiveFont() const;
    // Runs a handler for something the student did.
    void dispatch(const std::function<void()>& handler, const char* where) const;
    // Runs a handler raised by a program write, inside the write.
    void raise(const std::function<void()>& handler, const char* where) const;

    Rect rect_;
    CommonDesign common_;

private:
    Container* parent_;
    Rect designRect_;
    CommonDesign designCommon_;
    QPointer<QWidget> widget_;
    Qt::FocusPolicy naturalFocus_ = Qt::NoFocus;
};

// Takes the control's font down in small steps, no lower than `floorPoints`, until `fits` says its
// texts fit in the font's metrics; the font is left as it is when they already do.
void shrinkFontUntil(Control& control, const std::function<bool(const QFontMetricsF&)>& fits,
                     double floorPoints = 6);
// The design's widths were made for narrower system fonts than the ones that stand in for them here:
// a fixed caption that would be clipped gets its font made just small enough to show it whole in
// `roomTwips` less `marginPixels` (a button's bevel, an option's indicator).
void fitCaption(Control& control, const QString& text, double roomTwips, int marginPixels = 0);
// The same for a caption that wraps at blanks: the font shrinks until the wrapped lines fit the
// control's width and height.
void fitWrappedCaption(Control& control, const QString& text);
// Whether the lines fit in `roomX` by `roomY` pixels (roomY 0: any height) in a font's metrics.
bool linesFit(const QFontMetricsF& metrics, const QStringList& lines, double roomX, double roomY);

// Maps a typed character to the code a key-press handler receives (8-bit code page), or -1 when
// the key makes no character. Characters without a code become "?".
int keyAsciiOf(const class QKeyEvent& event);

// A control kind with design values of its own, D (which holds the common ones too): the design as
// declared, the state the program changes, and the state back at the design at each load.
template <class D> class DesignedControl : public Control {
public:
    using Design = D;
    DesignedControl(Container* parent, Rect rect, const D& design = D{})
        : Control(parent, rect, commonOf(design)), design_(design), state_(design) {}

protected:
    void resetToDesign() override { state_ = design_; }

    D design_;
    D state_;
};

} // namespace ui
