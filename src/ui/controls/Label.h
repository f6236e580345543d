#pragma once
// A caption: sized to its text or word-wrapped, transparent or filled. Windowless: it paints under
// every windowed control. Every caption write raises Change.
#include "ui/runtime/Control.h"

class QLabel;

namespace ui {

struct LabelDesign {
    QString caption;
    bool autoSize = false;
    bool wordWrap = false;
    bool transparent = false;
    bool border = false;
    Alignment alignment = Alignment::Left;
    QColor backColor{};
    QColor foreColor{};
    bool sunken = false; // a sunken edge instead of the single border
    // A word-wrapped caption taller than the label gets a vertical scroll bar.
    bool scrollBar = false;
    KESTROVA_COMMON_DESIGN
};

class Label : public DesignedControl<LabelDesign> {
public:
    using DesignedControl::DesignedControl;
    QString Caption() const { return state_.caption; }
    void setCaption(const QString& caption);
    void setForeColor(const QColor& c);
    void setBackColor(const QColor& c);
    bool AutoSize() const { return state_.autoSize; }
    void setAutoSize(bool on);
    void setTransparent(bool on);
    void setAlignment(Alignment a);
    bool windowless() const override { return true; }

    std::function<void()> Change;
    std::function<void()> Click;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;

private:
    void fitToText();
    QLabel* label() const;
};

} // namespace ui
