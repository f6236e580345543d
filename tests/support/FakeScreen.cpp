/*
 * Stands in as the runtime's display while it lives; its destructor sets none, not the earlier
 * one.
 */
#include "support/FakeScreen.h"

namespace testing {
FakeScreen::FakeScreen(int width, int height, double dpi) : size_(width, height), dpi_(dpi) {
    ui::Runtime::instance().setScreenInfo(this);
}
FakeScreen::~FakeScreen() {
    ui::Runtime::instance().setScreenInfo(nullptr);
}
} // namespace testing
