#pragma once
// A display of any size and resolution, for the start-up and display-change cases.
#include "ui/runtime/Runtime.h"

namespace testing {

class FakeScreen : public ui::ScreenInfo {
public:
    FakeScreen(int width, int height, double dpi);
    ~FakeScreen() override;
    QSize pixels() const override { return size_; }
    double logicalDpiX() const override { return dpi_; }
    double logicalDpiY() const override { return dpi_; }
    void set(int width, int height, double dpi) {
        size_ = QSize(width, height);
        dpi_ = dpi;
    }

private:
    QSize size_;
    double dpi_;
};

} // namespace testing
