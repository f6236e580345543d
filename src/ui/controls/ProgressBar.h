#pragma once
// A progress bar that keeps its own single-precision value.
#include "ui/runtime/Control.h"

#include <QElapsedTimer>

class QProgressBar;

namespace ui {

struct ProgressBarDesign {
    float min = 0, max = 100, value = 0;
    KESTROVA_COMMON_DESIGN
};

class ProgressBar : public DesignedControl<ProgressBarDesign> {
public:
    using DesignedControl::DesignedControl;
    float Min() const { return state_.min; }
    float Max() const { return state_.max; }
    float Value() const { return state_.value; }
    void setMin(float v);
    // A maximum below the value is accepted; the bar shows it full.
    void setMax(float v);
    void setValue(float v);

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyProperties() override;

private:
    void show();
    QProgressBar* bar() const;
    QElapsedTimer painted_;
};

} // namespace ui
