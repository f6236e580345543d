/*
 * Paints the splash background in code and builds the window that shows it under the title labels,
 * two status lines and two progress bars that start hidden. The image is fitted to the window on
 * load and again on every resize. Each status label's Change handler passes it to one shared
 * routine, which recentres and repaints it.
 */
#include "shell/frmSplash.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

ui::FormHandle<frmSplashForm> frmSplash;

namespace {
const QColor kInk(24, 40, 72);
ui::FontSpec arial(double size) {
    return {QStringLiteral("Arial"), size, true};
}
} // namespace

// Later drawing covers earlier drawing, so the order matters: sky, grid, axes, curve, triangle,
// then the glow over them all. Needs the Qt GUI application to exist already, as any QPixmap does.
QPixmap splashPicture() {
    QPixmap picture(640, 480);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(236, 242, 250));
    sky.setColorAt(1, QColor(188, 206, 232));
    p.fillRect(picture.rect(), sky);
    // A faint graph sheet with a parabola and a right triangle: what the package is about.
    p.setPen(QPen(QColor(160, 182, 214), 1));
    for (int x = 0; x <= 640; x += 20)
        p.drawLine(x, 0, x, 480);
    for (int y = 0; y <= 480; y += 20)
        p.drawLine(0, y, 640, y);
    p.setPen(QPen(QColor(120, 146, 190), 2));
    p.drawLine(0, 300, 640, 300);
    p.drawLine(320, 0, 320, 480);
    QPainterPath parabola;
    for (int i = 0; i <= 200; ++i) {
        // 201 samples spread x evenly from -4 to 4: i = 0 gives -4, i = 100 gives 0, i = 200 gives
        // 4.
        const double x = -4.0 + 8.0 * i / 200;
        // The origin sits where the axes cross, at (320, 300), with 40 pixels to a unit across and
        // 18 up; the minus is there because pixel rows grow downwards. So x = 0 lands at (320,
        // 372), and the curve meets the horizontal axis at x = -2 and 2, pixels 240 and 400.
        const QPointF point(320 + x * 40, 300 - (x * x - 4) * 18);
        // Without the moveTo, the path would begin with a stray line from the picture's corner (0,
        // 0).
        i == 0 ? parabola.moveTo(point) : parabola.lineTo(point);
    }
    p.setPen(QPen(QColor(196, 84, 60, 150), 4));
    p.drawPath(parabola);
    p.setPen(QPen(QColor(60, 130, 90, 150), 4));
    // The right angle is at (600, 420). No brush is set, so only the outline is drawn, and
    // drawPolygon closes it.
    p.drawPolygon(QPolygonF({QPointF(440, 420), QPointF(600, 420), QPointF(600, 320)}));
    QRadialGradient glow(320, 240, 300);
    glow.setColorAt(0, QColor(255, 255, 255, 170));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(picture.rect(), glow);
    return picture;
}

frmSplashForm::frmSplashForm()
    : ui::Form("frmSplash", {.caption = {},
                             .clientWidth = 7272,
                             .clientHeight = 5400,
                             .border = ui::BorderStyle::FixedSingle,
                             .controlBox = false}),
      Image1(this, {0, 0, 7272, 5400}, {.picture = splashPicture()}),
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
    // Attached after the members are built, so constructing the labels does not run the handlers.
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

// The labels size themselves to their text, so the left edge must be worked out again for every
// new caption: a form width of 7272 and a label width of 1272 give 3000. A label wider than the
// form gets a negative left and is cut at both ends.
void frmSplashForm::centre(ui::Label& label) {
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
