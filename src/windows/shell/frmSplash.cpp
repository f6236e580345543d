/*
 * Shows the splash picture with the product texts and two status rows, a label above a progress
 * bar in each. Loading and resizing fit the picture to the form, and a change of either status
 * label runs a handler that centres and repaints it. The main window's loading drives the second
 * row while it scans the book folders.
 */
#include "windows/shell/frmSplash.h"

#include "windows/shell/MainPictures.h"

ui::FormHandle<frmSplashForm> frmSplash;

namespace {
const QColor kInk(24, 40, 72);
ui::FontSpec arial(double size) {
    return {QStringLiteral("Arial"), size, true};
}
} // namespace

// The labels start with no width or height and take their size from their text through autoSize.
// Both bars start hidden, and the code that does the work shows the bar it needs.
frmSplashForm::frmSplashForm()
    : ui::Form("frmSplash", {.caption = {},
                             .clientWidth = 7272,
                             .clientHeight = 5400,
                             .border = ui::BorderStyle::FixedSingle,
                             .controlBox = false}),
      Image1(this, {0, 0, 7272, 5400}, {.picture = kestrova::splashPicture()}),
      lblCompanyProduct(this, {1140, -24, 0, 0},
                        {.caption = QStringLiteral("The Kestrova Package"),
                         .autoSize = true,
                         .transparent = true,
                         .foreColor = kInk,
                         .font = arial(18)}),
      lblProductName(this, {2760, 2124, 0, 0},
                     {.caption = QStringLiteral("QEL"),
                      .autoSize = true,
                      .transparent = true,
                      .foreColor = kInk,
                      .font = arial(48)}),
      lblPlatform(this, {4416, 3600, 0, 0},
                  {.caption = QStringLiteral("Windows 98/NT/2000/ME"),
                   .autoSize = true,
                   .transparent = true,
                   .alignment = ui::Alignment::Right,
                   .foreColor = kInk,
                   .font = arial(12)}),
      lblVersion(this, {5124, 3840, 0, 0},
                 {.caption = QStringLiteral("Version 2.5"),
                  .autoSize = true,
                  .transparent = true,
                  .alignment = ui::Alignment::Right,
                  .foreColor = kInk,
                  .font = arial(12)}),
      Label1(this, {0, 4452, 0, 0}, {.autoSize = true}),
      ProgressBar1(this, {0, 4800, 7212, 132}, {.visible = false}),
      Label2(this, {0, 4920, 0, 0}, {.autoSize = true}),
      ProgressBar2(this, {0, 5160, 7212, 132}, {.visible = false}) {
    // Connected before any status text is written, so that the first line is centred too.
    Label1.Change = [this] { Label1_Change(); };
    Label2.Change = [this] { Label2_Change(); };
}

void frmSplashForm::Form_Load() {
    Image1.Move(0, 0, Width(), Height());
    Label1.setTransparent(true);
    Label1.setAutoSize(true);
    Label2.setTransparent(true);
    Label2.setAutoSize(true);
    Image1.Move(0, 0, Width(), Height());
}

void frmSplashForm::Form_Resize() {
    Image1.Move(0, 0, Width(), Height());
}

void frmSplashForm::centre(ui::Label& label) {
    // Half of the spare width goes on the left: a form 7272 wide and a label 1272 wide give 3000.
    // The label must already have taken the width of its new text, or it would be centred by the
    // old one.
    label.setLeft(float((Width() - label.Width()) / 2));
    // The status lines are written while nothing else repaints; show each at once.
    label.Refresh();
}

void frmSplashForm::Label1_Change() {
    centre(Label1);
}
void frmSplashForm::Label2_Change() {
    centre(Label2);
}
