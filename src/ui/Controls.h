/*
 * Declares the concrete control kinds on top of Control. Each kind pairs a Design, the values as
 * declared, with members holding what the program has changed since. When a window loads,
 * Control::build() goes back to the design values and makes a fresh widget; most kinds do their
 * part of that by copying design_ over state_, so program changes last only until the next load.
 * The inline property getters answer from those stored members, not from Qt, and so also work
 * while no widget exists. Handlers are public std::function members outside Design, which the
 * inline resets leave in place.
 */
#pragma once
// The standard controls. Program writes raise the dependent event inside the write, every time;
// Qt's own signals only carry what the student does.
#include "ui/Control.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QStringList>

// The widget classes appear below only as pointers, so their names are enough and includers do not
// pull in the Qt widget headers. QPixmap, QStringList and QElapsedTimer are members held by value
// and need their full headers.
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QListWidget;
class QScrollBar;
class QProgressBar;
class QFrame;

namespace ui {

enum class Alignment { Left, Right, Center };

// ---- Label ----
class Label : public Control {
public:
    // Field order is part of the interface: a braced initializer fills the fields by position, and
    // designated initializers must follow declaration order. The kind's own fields come first and
    // the common ones after them, so inserting or moving a field shifts the meaning of positional
    // initializers.
    struct Design {
        QString caption;
        bool autoSize = false;
        bool wordWrap = false;
        bool transparent = false;
        bool border = false;
        Alignment alignment = Alignment::Left;
        // A default-constructed QColor is invalid, which keeps "no colour given" distinct from
        // black.
        QColor backColor{};
        QColor foreColor{};
        bool sunken = false; // a sunken edge instead of the single border
        KESTROVA_COMMON_DESIGN
    };
    Label(Container* parent, Rect rect, Design design);
    // Design{} is spelled in a delegating constructor because the enclosing class counts as
    // complete there. As a default argument on the constructor above it is known to be rejected by
    // GCC and Clang, since the nested type's default member initializers are not available yet.
    // The other kinds repeat the pattern.
    Label(Container* parent, Rect rect) : Label(parent, rect, Design{}) {}
    QString Caption() const { return state_.caption; }
    void setCaption(const QString& caption);
    void setForeColor(const QColor& c);
    void setBackColor(const QColor& c);
    bool AutoSize() const { return state_.autoSize; }
    void setAutoSize(bool on);
    void setTransparent(bool on);
    void setAlignment(Alignment a);
    // Form::ensureLoaded() asks this after building the controls and lowers the widgets of those
    // that answer true, so a label overlapping a button stays beneath it.
    bool windowless() const override { return true; }

    std::function<void()> Change;
    std::function<void()> Click;

protected:
    QWidget* createWidget(QWidget* parent) override;
    // Restores the kind's fields in one assignment, so a new Design field is reset without further
    // code. The struct also carries copies of the common fields, but Visible(), Enabled(), Font()
    // and the like read common_ in the base, so writing state_.visible would not change what
    // Visible() reports.
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    void fitToText();
    QLabel* label() const;
    // Members are initialized in declaration order, so design_ is complete before state_ and may
    // serve as its source; swapping the two would break a constructor that relies on this.
    Design design_, state_;
};

// ---- TextBox ----
class TextBox : public Control {
public:
    struct Design {
        QString text;
        int maxLength = 0; // typing only; 0 = none
        bool multiLine = false;
        bool verticalScrollBar = false;
        bool locked = false;
        Alignment alignment = Alignment::Left;
        bool border = true;
        QColor backColor{};
        KESTROVA_COMMON_DESIGN
    };
    TextBox(Container* parent, Rect rect, Design design);
    TextBox(Container* parent, Rect rect) : TextBox(parent, rect, Design{}) {}
    // Multi-line texts use CRLF line breaks, as they were written.
    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return state_.maxLength; }
    // Stores the limit and does nothing else: a text already longer than n stays whole, no Change
    // is raised and the widget is not told. Code that limits typing therefore has to look at the
    // stored value when a key arrives.
    void setMaxLength(int n) { state_.maxLength = n; }
    bool Locked() const { return state_.locked; }
    void setLocked(bool on);
    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int n);
    QString SelText() const;
    void setBackColor(const QColor& c);

    std::function<void()> Change;
    // The code is passed by reference, so what the handler assigns to it is visible to the caller
    // afterwards. typed() takes its code the same way.
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // The event filter's entry for a typed character; true when the key was swallowed.
    bool typed(int& code, class QKeyEvent& event);
    void userChanged();

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    // The control has a single widget, which can be a QLineEdit or a QPlainTextEdit but not both.
    // Code that uses either accessor has to know which of the two was created.
    QLineEdit* line() const;
    QPlainTextEdit* area() const;
    Design design_, state_;
    // Lies outside state_, so resetToDesign() does not clear it. Code that sets the flag must also
    // put it back when a handler throws, or it stays set across the next load.
    bool writing_ = false;
};

// ---- CommandButton ----
class CommandButton : public Control {
public:
    struct Design {
        QString caption;
        bool isDefault = false;
        bool cancel = false;
        // The picture and the customPointer flag are independent, so a picture can be held while
        // the flag is off. Even an empty QPixmap needs the QGuiApplication to exist, which rules
        // out creating such a Design during static initialization.
        QPixmap mouseIcon{}; // custom pointer picture
        bool customPointer = false;
        bool wordWrap = false; // a caption too wide for the button goes on over more lines
        KESTROVA_COMMON_DESIGN
    };
    CommandButton(Container* parent, Rect rect, Design design);
    CommandButton(Container* parent, Rect rect) : CommandButton(parent, rect, Design{}) {}
    QString Caption() const { return state_.caption; }
    void setCaption(const QString& caption);
    const QPixmap& MouseIcon() const { return state_.mouseIcon; }
    void setMouseIcon(const QPixmap& picture);
    bool CustomPointer() const { return state_.customPointer; }
    void setCustomPointer(bool on);
    // Form::ensureLoaded() reads this and isCancel() once per load, right after build(). If
    // several buttons answer true, the last one in the window's control order gets the key.
    bool isDefault() const { return state_.isDefault; }
    bool isCancel() const { return state_.cancel; }
    // Presses the button as the student would (used by Enter/Escape and the access keys).
    void press();

    std::function<void()> Click;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;
    // The room for the caption, and with wordWrap its line breaks, depend on the button's size, so
    // the caption has to be worked out again once new geometry is in place.
    void geometryApplied() override { showCaption(); }

private:
    QPushButton* button() const;
    void showCaption();
    Design design_, state_;
};

// ---- CheckBox ----
class CheckBox : public Control {
public:
    struct Design {
        QString caption;
        int value = 0; // 0 unticked, 1 ticked
        KESTROVA_COMMON_DESIGN
    };
    CheckBox(Container* parent, Rect rect, Design design);
    CheckBox(Container* parent, Rect rect) : CheckBox(parent, rect, Design{}) {}
    int Value() const { return state_.value; }
    void setValue(int v);
    QString Caption() const { return state_.caption; }
    std::function<void()> Click;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    QCheckBox* box() const;
    Design design_, state_;
};

// ---- OptionButton ---- (grouped by container)
class OptionButton : public Control {
public:
    struct Design {
        QString caption;
        bool value = false;
        KESTROVA_COMMON_DESIGN
    };
    OptionButton(Container* parent, Rect rect, Design design);
    OptionButton(Container* parent, Rect rect) : OptionButton(parent, rect, Design{}) {}
    bool Value() const { return state_.value; }
    void setValue(bool on);
    QString Caption() const { return state_.caption; }
    // Raised also when the student clicks the option that is already selected.
    std::function<void()> Click;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    // Gives OptionGroupAccess the private members, clearSiblings() and state_ among them. The
    // unqualified name refers to a class in namespace ui, so one of the same name elsewhere would
    // get no access.
    friend class OptionGroupAccess;
    void clearSiblings();
    QRadioButton* radio() const;
    Design design_, state_;
};

// ---- Frame ---- (a container; child positions are relative to the frame)
class Frame : public Control, public Container {
public:
    struct Design {
        QString caption;
        bool border = true;
        QColor backColor{};
        KESTROVA_COMMON_DESIGN
    };
    Frame(Container* parent, Rect rect, Design design);
    Frame(Container* parent, Rect rect) : Frame(parent, rect, Design{}) {}
    QString Caption() const { return state_.caption; }
    void setCaption(const QString& caption);
    void setBackColor(const QColor& c);

    // Both bases have a form(): Control's asks the parent container, Container's is pure virtual.
    // This override joins them, so for a frame inside a frame the question climbs from parent to
    // parent until the window answers.
    Form& form() override { return Control::form(); }
    // Null until the frame itself has been built. Form::ensureLoaded() builds in the order of its
    // control list, so a frame has to stand in that list ahead of children that need this widget
    // during their own build.
    QWidget* containerWidget() override { return widget(); }
    // Passes the frame's own effective font on, so children designed without a font follow the
    // frame instead of going straight to the window's font.
    QFont defaultFont() override { return effectiveFont(); }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    Design design_, state_;
};

// ---- ComboBox ----
class ComboBox : public Control {
public:
    enum class Style { DropDownCombo, DropDownList };
    struct Design {
        Style style = Style::DropDownCombo;
        QStringList items;
        QString text;
        bool locked = false;
        KESTROVA_COMMON_DESIGN
    };
    ComboBox(Container* parent, Rect rect, Design design);
    ComboBox(Container* parent, Rect rect) : ComboBox(parent, rect, Design{}) {}
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return int(state_.items.size()); }
    QString List(int index) const;
    // -1 when nothing is selected; a program write raises Click.
    int ListIndex() const { return listIndex_; }
    void setListIndex(int index);
    QString Text() const;
    void setText(const QString& text);
    bool Locked() const { return state_.locked; }
    // Only the stored flag changes; nothing is pushed to the widget, so whatever honours the lock
    // has to read state_ at the time of the student's action.
    void setLocked(bool on) { state_.locked = on; }

    std::function<void()> Click;
    std::function<void()> Change;

protected:
    QWidget* createWidget(QWidget* parent) override;
    // Copying design_ alone would not do here, since listIndex_ lives outside state_. With five
    // items at run time and index 4 selected, going back to a design of two items would leave the
    // index pointing past the end.
    void resetToDesign() override;
    void applyProperties() override;

private:
    QComboBox* combo() const;
    void syncWidget();
    Design design_, state_;
    int listIndex_ = -1;
};

// ---- ListBox ----
class ListBox : public Control {
public:
    struct Design {
        QStringList items;
        KESTROVA_COMMON_DESIGN
    };
    ListBox(Container* parent, Rect rect, Design design);
    ListBox(Container* parent, Rect rect) : ListBox(parent, rect, Design{}) {}
    void AddItem(const QString& item);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return int(items_.size()); }
    QString List(int index) const;
    int ListIndex() const { return listIndex_; }
    // A program write raises Click (also -1 on a list that had a selection).
    void setListIndex(int index);

    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;

private:
    QListWidget* list() const;
    void syncWidget();
    Design design_;
    // The items and the index stand in for a full state_, being the only values here that change
    // at run time. A further changeable Design field would need a member of its own and a line in
    // resetToDesign().
    QStringList items_;
    int listIndex_ = -1;
};

// ---- VScrollBar ----
class VScrollBar : public Control {
public:
    struct Design {
        int min = 0, max = 32767, value = 0, smallChange = 1, largeChange = 1;
        KESTROVA_COMMON_DESIGN
    };
    VScrollBar(Container* parent, Rect rect, Design design);
    VScrollBar(Container* parent, Rect rect) : VScrollBar(parent, rect, Design{}) {}
    int Min() const { return state_.min; }
    int Max() const { return state_.max; }
    int Value() const { return state_.value; }
    void setMin(int v);
    // Lowering the maximum below the position moves the position and raises Change.
    void setMax(int v);
    void setValue(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);

    std::function<void()> Change;
    std::function<void()> Scroll;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    QScrollBar* bar() const;
    Design design_, state_;
};

// ---- ProgressBar ----
class ProgressBar : public Control {
public:
    struct Design {
        // QProgressBar counts in ints, so these floats need scaling on the way to the widget: a
        // range of 0 to 1 passed on directly would have just two positions.
        float min = 0, max = 100, value = 0;
        KESTROVA_COMMON_DESIGN
    };
    ProgressBar(Container* parent, Rect rect, Design design);
    ProgressBar(Container* parent, Rect rect) : ProgressBar(parent, rect, Design{}) {}
    float Min() const { return state_.min; }
    float Max() const { return state_.max; }
    float Value() const { return state_.value; }
    void setMin(float v);
    // A maximum below the value is accepted; the bar shows it full.
    void setMax(float v);
    void setValue(float v);

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    // Unrelated to QWidget::show(): a Control is not a widget, and Visible() is governed by
    // common_.
    void show();
    QProgressBar* bar() const;
    Design design_, state_;
    // A QElapsedTimer is invalid until started, so isValid() has to be checked before elapsed()
    // means anything. It is not part of state_, and a reload does not reset it.
    QElapsedTimer painted_;
};

// ---- Image ---- (picture stretched to the control)
class Image : public Control {
public:
    struct Design {
        QPixmap picture{};
        bool stretch = true;
        KESTROVA_COMMON_DESIGN
    };
    Image(Container* parent, Rect rect, Design design);
    Image(Container* parent, Rect rect) : Image(parent, rect, Design{}) {}
    const QPixmap& Picture() const { return state_.picture; }
    void setPicture(const QPixmap& picture);
    bool windowless() const override { return true; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    // QPixmap shares its pixels implicitly, so this assignment copies a reference and not the
    // picture.
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    Design design_, state_;
};

// ---- Shape ----
class Shape : public Control {
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    struct Design {
        Kind shape = Kind::Rectangle;
        // The default is transparent, so the black fillColor below describes a fill that is off
        // until the style becomes 0.
        int fillStyle = 1; // 0 solid, 1 transparent
        QColor fillColor = Qt::black;
        QColor borderColor = Qt::black;
        int borderWidth = 1;
        bool backOpaque = false;
        QColor backColor = Qt::white;
        KESTROVA_COMMON_DESIGN
    };
    Shape(Container* parent, Rect rect, Design design);
    Shape(Container* parent, Rect rect) : Shape(parent, rect, Design{}) {}
    int FillStyle() const { return state_.fillStyle; }
    void setFillStyle(int style);
    void setFillColor(const QColor& c);
    void setBorderColor(const QColor& c);
    // Hands out the live state by reference: later setter calls and the reset at a load show
    // through it, so a caller wanting a snapshot must copy.
    const Design& state() const { return state_; }
    bool windowless() const override { return true; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override { state_ = design_; }
    void applyProperties() override;

private:
    Design design_, state_;
};

// ---- Line ---- (end points in the container's units)
class Line : public Control {
public:
    struct Design {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QColor borderColor = Qt::black;
        int borderWidth = 1;
        KESTROVA_COMMON_DESIGN
    };
    // Takes no Rect because the end points are the master data. A rectangle cannot stand in for
    // them: lines from (0,0) to (100,50) and from (0,50) to (100,0) share left 0, top 0, width 100
    // and height 50, yet slope in opposite directions.
    explicit Line(Container* parent, Design design);
    double X1() const { return state_.x1; }
    double Y1() const { return state_.y1; }
    double X2() const { return state_.x2; }
    double Y2() const { return state_.y2; }
    void setEnds(double x1, double y1, double x2, double y2);
    void setBorderColor(const QColor& c);
    const Design& state() const { return state_; }
    bool windowless() const override { return true; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;
    void geometryApplied() override;

private:
    void placeFromEnds();
    Design design_, state_;
};

} // namespace ui
