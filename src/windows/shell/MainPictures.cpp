#include "windows/shell/MainPictures.h"

#include "ui/runtime/AppObjects.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace kestrova {
namespace {

using Draw = std::function<void(QPainter&)>;

// Lengths are in pixels. The step must be above zero, or the ruling loops would not end. Rulings
// count from the picture's corner, not from the origin, so the axes fall on rulings when the
// origin is a multiple of the step, as (90, 110) is with step 10. Callers fill the struct by
// position, so the order of its members matters.
struct GraphPaper {
    QColor skyTop, skyBottom, grid, axes;
    int step;
    double axisWidth;
    QPointF origin;
};

// Qt hands a fill of more than about a hundred rows to its worker threads; for the pictures drawn
// at start-up, waiting for them costs more than the filling. Tall fills go in bands.
void fillInBands(QPainter& p, const QRect& rect, const QBrush& brush) {
    // The last band is cut to what is left: a height of 161 gives bands of 64, 64 and 33.
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A gradient brush is
    // placed in painter coordinates, not per rectangle, so the bands join without a seam.
    constexpr int kBand = 64;
    for (int top = rect.top(); top <= rect.bottom(); top += kBand)
        p.fillRect(QRect(rect.left(), top, rect.width(), std::min(kBand, rect.bottom() + 1 - top)), brush);
}

// A sky gradient ruled every `step` pixels, with the two axes through the origin. A smoothed
// one-pixel ruling on a whole pixel covers half of the pixel on each side: it is filled so, as two
// half-strength strips.
void paintGraphPaper(QPainter& p, const QSize& size, const GraphPaper& paper) {
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, paper.skyTop);
    sky.setColorAt(1, paper.skyBottom);
    fillInBands(p, QRect(QPoint(0, 0), size), sky);
    QColor half = paper.grid;
    // Halves the opacity and keeps the colour, so a translucent grid colour works too.
    half.setAlphaF(half.alphaF() / 2);
    // The strip for x covers columns x - 1 and x, so the first one is half outside the picture and
    // is clipped. The end is included: at width 640 and step 20 the last ruling still shows in
    // column 639.
    for (int x = 0; x <= size.width(); x += paper.step)
        fillInBands(p, QRect(x - 1, 0, 2, size.height()), half);
    // These strips are two rows high, far below the height that needs bands.
    for (int y = 0; y <= size.height(); y += paper.step)
        p.fillRect(QRect(0, y - 1, size.width(), 2), half);
    // The axes come last so that the rulings do not cross over them.
    p.setPen(QPen(paper.axes, paper.axisWidth));
    p.drawLine(QPointF(0, paper.origin.y()), QPointF(size.width(), paper.origin.y()));
    p.drawLine(QPointF(paper.origin.x(), 0), QPointF(paper.origin.x(), size.height()));
}

// y = x^2 - 4 for x from -reach to reach, in pixels about the origin.
QPainterPath parabolaPath(QPointF origin, double xScale, double yScale, double reach, int segments) {
    QPainterPath path;
    for (int i = 0; i <= segments; ++i) {
        // The product is a double before the division, so no fraction is lost to integer
        // arithmetic; segments must be above zero. The loop makes segments + 1 points, so both
        // ends are reached.
        const double x = -reach + 2 * reach * i / segments;
        // Screen y grows downwards, so the height is subtracted. With origin (90, 110) and scales
        // 20 and 6, x = 0 lands on the vertex (90, 134), and the roots x = -2 and 2 land on the
        // axis at 50 and 130.
        const QPointF point(origin.x() + x * xScale, origin.y() - (x * x - 4) * yScale);
        // The first point has to be a moveTo, as a lineTo on an empty path would draw a line from
        // (0, 0).
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    return path;
}

// Each picture is drawn on a 20 x 20 grid and scaled to its size, so one drawing serves the tree
// (20 pixels at 120 dpi), the toolbar (24) and the window icons.
QPixmap picture(int size, const Draw& draw) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, and the drawings do not cover the whole square.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Dividing by 20.0 keeps the fraction: size 16 gives 0.8, where integer division would give 0.
    // Pen widths and font sizes scale as well, so a width of 1.0 is 1.2 pixels at size 24.
    p.scale(size / 20.0, size / 20.0);
    draw(p);
    return pixmap;
}

// The width is in the units of the painter's current scale, which is grid units inside picture().
// Round joins and caps keep thick strokes from ending in spikes or square stubs.
QPen pen(const QColor& c, double width = 1.0) {
    QPen result(c, width);
    result.setJoinStyle(Qt::RoundJoin);
    result.setCapStyle(Qt::RoundCap);
    return result;
}

const QColor kInk(40, 48, 64);

// The paper colour is the one thing that varies between the sheets. The folded corner is painted
// over the outline, and the brush and rule pen stay set on return, so a caller that adds shapes
// must choose its own.
void page(QPainter& p, const QColor& paper) {
    QPainterPath sheet;
    sheet.moveTo(4.5, 1.5);
    sheet.lineTo(12.5, 1.5);
    sheet.lineTo(16.5, 5.5);
    sheet.lineTo(16.5, 18.5);
    sheet.lineTo(4.5, 18.5);
    sheet.closeSubpath();
    p.setPen(pen(QColor(96, 104, 120)));
    p.setBrush(paper);
    p.drawPath(sheet);
    p.setBrush(QColor(210, 214, 224));
    p.drawPolygon(QPolygonF({QPointF(12.5, 1.5), QPointF(12.5, 5.5), QPointF(16.5, 5.5)}));
    p.setPen(pen(QColor(120, 132, 160), 0.9));
    // The test holds just for y = 8.0, so the first line of text is short and the other three run
    // to 14.5.
    for (double y : {8.0, 10.5, 13.0, 15.5})
        p.drawLine(QPointF(6.5, y), QPointF(y < 9 ? 11.5 : 14.5, y));
}

// The bottom layer of both folders, with the tab at the left. The caller passes the outline colour
// so that back and front match.
void folderBack(QPainter& p, const QColor& dark) {
    QPainterPath back;
    back.moveTo(1.5, 4.5);
    back.lineTo(7.0, 4.5);
    back.lineTo(8.5, 6.0);
    back.lineTo(18.5, 6.0);
    back.lineTo(18.5, 16.5);
    back.lineTo(1.5, 16.5);
    back.closeSubpath();
    p.setPen(pen(dark));
    p.setBrush(QColor(232, 178, 62));
    p.drawPath(back);
}

// The front starts at y = 8.0, which leaves the tab and a strip of the back showing above it.
void folderClosed(QPainter& p) {
    const QColor dark(150, 100, 20);
    folderBack(p, dark);
    QLinearGradient front(0, 8, 0, 17);
    front.setColorAt(0, QColor(255, 214, 110));
    front.setColorAt(1, QColor(240, 180, 60));
    p.setPen(pen(dark));
    p.setBrush(front);
    p.drawRoundedRect(QRectF(1.5, 8.0, 17.0, 8.5), 0.8, 0.8);
}

// Three layers in order: back, white sheet, slanted front. The front begins at y = 9.5 and the
// sheet at 7.0, so 2.5 units of paper stay visible; drawn in another order the sheet would cover
// the front or vanish behind the back.
void folderOpen(QPainter& p) {
    const QColor dark(150, 100, 20);
    folderBack(p, dark);
    p.setPen(pen(QColor(150, 150, 150), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.0, 7.0, 12.0, 7.0));
    QLinearGradient front(0, 9, 0, 17);
    front.setColorAt(0, QColor(255, 222, 130));
    front.setColorAt(1, QColor(242, 186, 70));
    p.setPen(pen(dark));
    p.setBrush(front);
    p.drawPolygon(
        QPolygonF({QPointF(4.0, 9.5), QPointF(19.5, 9.5), QPointF(17.0, 16.5), QPointF(1.5, 16.5)}));
}

// The page block goes first and the cover over it. The block reaches 17.0 across and 18.0 down,
// the cover 15.5 and 17.0, so the page edges show at the right and below.
void bookClosed(QPainter& p) {
    const QColor cover(46, 92, 170), dark(24, 50, 104);
    p.setPen(pen(dark));
    p.setBrush(QColor(246, 244, 236));
    p.drawRect(QRectF(5.5, 3.5, 11.5, 14.5));
    QLinearGradient g(3, 0, 16, 0);
    g.setColorAt(0, cover.darker(115));
    g.setColorAt(1, cover.lighter(125));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3.5, 2.0, 12.0, 15.0), 1.0, 1.0);
    p.setPen(pen(QColor(255, 255, 255, 180), 1.0));
    p.drawLine(QPointF(5.5, 2.5), QPointF(5.5, 16.5));
    p.setPen(pen(QColor(255, 226, 120), 1.0));
    p.drawLine(QPointF(8.0, 6.0), QPointF(13.0, 6.0));
    p.drawLine(QPointF(8.0, 8.0), QPointF(12.0, 8.0));
}

void bookOpen(QPainter& p) {
    const QColor dark(24, 50, 104);
    p.setPen(pen(dark));
    p.setBrush(QColor(46, 92, 170));
    p.drawPolygon(QPolygonF({QPointF(1.0, 6.0), QPointF(10.0, 8.0), QPointF(19.0, 6.0), QPointF(19.0, 17.0),
                             QPointF(10.0, 18.5), QPointF(1.0, 17.0)}));
    p.setBrush(QColor(250, 249, 242));
    p.setPen(pen(QColor(110, 110, 120), 0.8));
    // The two pages mirror each other about x = 10: a point at 10 - d on the left has its partner
    // at 10 + d on the right. Change both together.
    QPainterPath left;
    left.moveTo(10.0, 7.0);
    left.cubicTo(7.0, 4.5, 4.0, 4.5, 2.0, 5.0);
    left.lineTo(2.0, 16.0);
    left.cubicTo(4.0, 15.5, 7.0, 15.5, 10.0, 17.5);
    left.closeSubpath();
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(10.0, 7.0);
    right.cubicTo(13.0, 4.5, 16.0, 4.5, 18.0, 5.0);
    right.lineTo(18.0, 16.0);
    right.cubicTo(16.0, 15.5, 13.0, 15.5, 10.0, 17.5);
    right.closeSubpath();
    p.drawPath(right);
    p.setPen(pen(QColor(130, 150, 190), 0.8));
    for (double y : {8.5, 11.0, 13.5}) {
        p.drawLine(QPointF(3.5, y - 1.0), QPointF(8.5, y));
        p.drawLine(QPointF(11.5, y), QPointF(16.5, y - 1.0));
    }
}

// The same sheet as the first tree picture, so a change to page() shows in both, and in the
// selected chapter.
void chapter(QPainter& p) {
    page(p, Qt::white);
}

void chapterSelected(QPainter& p) {
    page(p, QColor(255, 250, 214));
    // A ribbon marks the page being read.
    p.setPen(Qt::NoPen);
    // The tips at 19.5 hang one unit below the sheet's edge at 18.5, and the middle point at 18.0
    // cuts the notch.
    p.setBrush(QColor(206, 52, 52));
    p.drawPolygon(QPolygonF({QPointF(13.0, 9.0), QPointF(16.0, 9.0), QPointF(16.0, 19.5), QPointF(14.5, 18.0),
                             QPointF(13.0, 19.5)}));
}

// The gradient's centre (8, 7) lies up and left of the disc's centre, which lights the badge from
// that side. Beyond its radius of 10 the plain colour continues, so the lower right rim is flat.
void roundBadge(QPainter& p, const QColor& colour) {
    QRadialGradient g(8.0, 7.0, 10.0);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour);
    p.setPen(pen(colour.darker(140)));
    p.setBrush(g);
    p.drawEllipse(QPointF(10.0, 10.0), 8.5, 8.5);
}

void about(QPainter& p) {
    roundBadge(p, QColor(36, 110, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10.0, 5.8), 1.5, 1.5);
    p.drawRoundedRect(QRectF(8.6, 8.5, 2.8, 7.5), 0.8, 0.8);
}

void end(QPainter& p) {
    roundBadge(p, QColor(200, 44, 40));
    QPen white = pen(Qt::white, 2.0);
    p.setPen(white);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5.0, 5.5, 10.0, 10.0), 120 * 16, -240 * 16);
    p.drawLine(QPointF(10.0, 4.0), QPointF(10.0, 10.0));
}

void toolWindow(QPainter& p) {
    p.setPen(pen(QColor(60, 70, 90)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 2.5, 17.0, 15.0), 1.0, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 190));
    p.drawRect(QRectF(2.0, 3.0, 16.0, 3.0));
    // A parabola on axes: the solvers at work.
    p.setPen(pen(QColor(160, 170, 190), 0.8));
    p.drawLine(QPointF(4.0, 15.0), QPointF(16.5, 15.0));
    p.drawLine(QPointF(10.0, 7.5), QPointF(10.0, 16.5));
    QPainterPath curve;
    for (int i = 0; i <= 20; ++i) {
        // x runs from -1 to 1 in steps of 0.1. The curve starts at (4.5, 8.5), dips to (10, 14.5),
        // half a unit above the horizontal axis, and rises again to (15.5, 8.5).
        const double x = -1.0 + i / 10.0;
        const QPointF point(10.0 + x * 5.5, 8.5 + (1.0 - x * x) * 6.0);
        i == 0 ? curve.moveTo(point) : curve.lineTo(point);
    }
    p.setPen(pen(QColor(210, 70, 50), 1.3));
    // The title bar's blue brush is still set, and drawPath would fill the curve with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

void diary(QPainter& p) {
    p.setPen(pen(QColor(90, 40, 30)));
    p.setBrush(QColor(170, 62, 46));
    p.drawRoundedRect(QRectF(3.5, 1.5, 12.0, 17.0), 1.0, 1.0);
    p.setBrush(QColor(252, 248, 236));
    p.setPen(pen(QColor(150, 130, 110), 0.7));
    p.drawRect(QRectF(6.0, 3.5, 8.0, 13.0));
    p.setPen(pen(QColor(120, 140, 180), 0.7));
    for (double y : {6.5, 9.0, 11.5, 14.0})
        p.drawLine(QPointF(7.0, y), QPointF(13.0, y));
    p.setPen(pen(QColor(200, 200, 205), 1.2));
    // The rings run from 2.5 to 5.0 and so straddle the cover's left edge at 3.5.
    for (double y : {3.5, 7.0, 10.5, 14.0})
        p.drawLine(QPointF(2.5, y), QPointF(5.0, y));
    // The pen.
    p.setPen(pen(QColor(30, 30, 40), 0.6));
    p.setBrush(QColor(240, 190, 40));
    p.drawPolygon(QPolygonF({QPointF(17.5, 5.0), QPointF(19.0, 6.5), QPointF(12.0, 15.5), QPointF(10.5, 16.5),
                             QPointF(11.0, 14.5)}));
}

void mainMenu(QPainter& p) {
    // A mortarboard over an open book.
    bookOpen(p);
    p.setPen(pen(QColor(20, 20, 30), 0.8));
    p.setBrush(QColor(40, 40, 52));
    p.drawPolygon(QPolygonF({QPointF(10.0, 0.8), QPointF(19.0, 4.0), QPointF(10.0, 7.2), QPointF(1.0, 4.0)}));
    // The cap below the board shares its brush and pen, so the two read as one dark shape; the
    // tassel follows in yellow on top.
    p.drawRect(QRectF(6.5, 5.0, 7.0, 3.0));
    p.setPen(pen(QColor(240, 190, 40), 0.9));
    p.drawLine(QPointF(10.0, 4.0), QPointF(16.5, 5.5));
    p.drawLine(QPointF(16.5, 5.5), QPointF(16.5, 9.5));
}

void trig(QPainter& p) {
    p.setPen(pen(QColor(30, 90, 60), 1.3));
    p.setBrush(QColor(200, 236, 210));
    p.drawPolygon(QPolygonF({QPointF(2.0, 17.0), QPointF(18.0, 17.0), QPointF(18.0, 4.0)}));
    p.setPen(pen(QColor(30, 90, 60), 0.9));
    p.setBrush(Qt::NoBrush);
    // The right-angle mark ends at (18, 17), the triangle's own corner, and has to move with it.
    p.drawRect(QRectF(15.5, 14.5, 2.5, 2.5));
    p.setPen(pen(QColor(200, 60, 40), 1.1));
    // The rectangle is centred on the left corner (2, 17) with radius 5. Qt counts angles in
    // sixteenths of a degree, and 39 is the slope of the long side: the arctangent of 13/16 is
    // about 39.1 degrees.
    p.drawArc(QRectF(-3.0, 12.0, 10.0, 10.0), 0, 39 * 16);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(6);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(7.0, 11.0, 6.0, 6.0), Qt::AlignCenter, QString(QChar(0x03B8)));
}

void logs(QPainter& p) {
    p.setPen(pen(QColor(90, 90, 110), 0.9));
    p.drawLine(QPointF(2.5, 17.5), QPointF(18.5, 17.5));
    p.drawLine(QPointF(2.5, 17.5), QPointF(2.5, 1.5));
    QPainterPath curve;
    for (int i = 0; i <= 30; ++i) {
        const double x = 1.0 + i * 0.3; // 1 .. 10
        // x = 1 gives (3, 16) and x = 10 gives (18.3, 3), so the curve spans the space between the
        // axes.
        const QPointF point(3.0 + (x - 1.0) * 1.7, 16.0 - std::log10(x) * 13.0);
        i == 0 ? curve.moveTo(point) : curve.lineTo(point);
    }
    p.setPen(pen(QColor(36, 90, 190), 1.6));
    // Relies on the painter having no brush, as a new one does; with a brush set the area under
    // the curve would be filled.
    p.drawPath(curve);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(5);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(160, 50, 40));
    p.drawText(QRectF(8.0, 10.5, 11.0, 6.0), Qt::AlignCenter, QStringLiteral("log"));
}

void dictionary(QPainter& p) {
    bookClosed(p);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The letter's box starts at y = 8, where the lower title line of bookClosed lies, and at x =
    // 5.5, on its spine line, which keeps the letter on the front cover.
    p.drawText(QRectF(5.5, 8.0, 9.0, 9.0), Qt::AlignCenter, QStringLiteral("A"));
}

void exitDoor(QPainter& p) {
    p.setPen(pen(QColor(90, 60, 30)));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(3.0, 2.0, 9.0, 16.0));
    p.setBrush(QColor(196, 140, 80));
    // The door leaf is hinged at x = 3, and its free edge ends at 19.0, below the frame's 18.0, so
    // it seems to swing towards the viewer.
    p.drawPolygon(QPolygonF({QPointF(3.0, 2.0), QPointF(8.5, 3.5), QPointF(8.5, 19.0), QPointF(3.0, 18.0)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(QPointF(7.3, 10.5), 0.8, 0.8);
    p.setPen(pen(QColor(200, 44, 40), 2.0));
    p.drawLine(QPointF(11.0, 10.0), QPointF(18.5, 10.0));
    p.drawLine(QPointF(15.5, 7.0), QPointF(18.5, 10.0));
    p.drawLine(QPointF(15.5, 13.0), QPointF(18.5, 10.0));
}

} // namespace

// The order is the numbering given in the header, which counts from 1: folderOpen is picture 3 and
// sits at index 2. Inserting a drawing shifts the numbers of those after it.
std::vector<QPixmap> treePictures() {
    const std::vector<Draw> drawings{[](QPainter& p) { page(p, Qt::white); },
                                     folderClosed,
                                     folderOpen,
                                     bookClosed,
                                     bookOpen,
                                     chapter,
                                     chapterSelected,
                                     about,
                                     end,
                                     toolWindow,
                                     diary,
                                     mainMenu};
    std::vector<QPixmap> pictures;
    for (const Draw& draw : drawings)
        pictures.push_back(picture(20, draw));
    return pictures;
}

std::vector<QPixmap> toolbarPictures() {
    std::vector<QPixmap> pictures;
    // Here too the order is the header's numbering. The temporary list lives until the loop ends.
    for (const Draw& draw : std::vector<Draw>{trig, logs, dictionary, exitDoor})
        pictures.push_back(picture(24, draw));
    return pictures;
}

// Drawn once: Qt caches the window system's copies of an icon by picture, so a new drawing at each
// load of the window would add a set of copies each time. Kept for the program's life.
QIcon mainWindowIcon() {
    static const QIcon* icon = [] {
        auto* made = new QIcon;
        for (int size : {16, 20, 24, 32, 48})
            made->addPixmap(picture(size, mainMenu));
        return made;
    }();
    return *icon;
}

QIcon aboutIcon() {
    static const QIcon* icon = [] {
        auto* made = new QIcon;
        for (int size : {16, 20, 24, 32, 48})
            made->addPixmap(picture(size, about));
        return made;
    }();
    return *icon;
}

QPixmap aboutPicture() {
    // 2172 x 1932 twips at 12 twips a pixel.
    QPixmap pixmap(181, 161);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Graph paper with axes, a parabola through its roots and a line crossing it.
    const QPointF origin(90, 110);
    paintGraphPaper(p, pixmap.size(),
                    {QColor(240, 245, 252), QColor(200, 216, 238), QColor(186, 204, 228),
                     QColor(110, 130, 170), 10, 1.5, origin});
    p.setPen(QPen(QColor(200, 70, 50), 2.5));
    // Must come before a brush is set, or the curve would be filled. A reach of 4.2 at 20 pixels a
    // unit spans x = 6 to 174, just inside the width of 181.
    p.drawPath(parabolaPath(origin, 20, 6, 4.2, 80));
    p.setPen(QPen(QColor(40, 120, 80), 2.0));
    p.drawLine(QPointF(10, 150), QPointF(175, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 110));
    // The dots mark the roots: 90 - 2 * 20 and 90 + 2 * 20, on the axis at y = 110. They are fixed
    // numbers and must follow any change to the origin or the horizontal scale.
    for (double x : {50.0, 130.0})
        p.drawEllipse(QPointF(x, 110), 3.5, 3.5);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    // The pale copy goes first, two pixels right and down, so that the dark letters lie on top of
    // it.
    p.setPen(QColor(255, 255, 255, 210));
    p.drawText(QRectF(2, 4, 181, 44), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("QEL"));
    p.setPen(QColor(24, 40, 72));
    p.drawText(QRectF(0, 2, 181, 44), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("QEL"));
    p.setPen(QPen(QColor(120, 136, 170), 1));
    p.setBrush(Qt::NoBrush);
    // Half-pixel coordinates put the one-pixel pen exactly on the outermost columns 0 and 180 and
    // rows 0 and 160, so the border is not blurred.
    p.drawRect(QRectF(0.5, 0.5, 180, 160));
    return pixmap;
}

QPixmap aboutBadge() {
    // 1440 x 720 twips.
    QPixmap pixmap(120, 60);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 60);
    g.setColorAt(0, QColor(52, 98, 176));
    g.setColorAt(1, QColor(28, 58, 118));
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 117, 57), 8, 8);
    // The toolbar's triangle is reused at 2.2 times the grid, taking up x = 6 to 50, left of the
    // captions at 54. Without the restore the captions would be shifted and enlarged too.
    p.save();
    p.translate(6, 8);
    p.scale(2.2, 2.2);
    trig(p);
    p.restore();
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(54, 8, 62, 22), Qt::AlignCenter, QStringLiteral("Class X"));
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(255, 226, 120));
    p.drawText(QRectF(54, 30, 62, 20), Qt::AlignCenter, QStringLiteral("Study aid"));
    return pixmap;
}

QPixmap splashPicture() {
    QPixmap prepared(ui::App::Path() + QStringLiteral("/splash.bmp"), "BMP");
    // A file that is absent or cannot be read gives a null pixmap of size 0 x 0, so this one test
    // also covers failure; a bitmap of any other size is passed over as well.
    if (prepared.size() == QSize(640, 480)) return prepared;
    return drawSplashPicture();
}

QPixmap drawSplashPicture() {
    QPixmap picture(640, 480);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint graph sheet with a parabola and a right triangle: what the package is about.
    const QPointF origin(320, 300);
    paintGraphPaper(p, picture.size(),
                    {QColor(236, 242, 250), QColor(188, 206, 232), QColor(160, 182, 214),
                     QColor(120, 146, 190), 20, 2, origin});
    p.setPen(QPen(QColor(196, 84, 60, 150), 4));
    // The curve runs from (160, 84) through its vertex (320, 372) to (480, 84).
    p.drawPath(parabolaPath(origin, 40, 18, 4.0, 200));
    p.setPen(QPen(QColor(60, 130, 90, 150), 4));
    p.drawPolygon(QPolygonF({QPointF(440, 420), QPointF(600, 420), QPointF(600, 320)}));
    QRadialGradient glow(320, 240, 300);
    glow.setColorAt(0, QColor(255, 255, 255, 170));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    // Painted last to soften the drawing under the middle of the splash. The white fades to
    // nothing 300 pixels from the centre, and the corners, 400 away, stay as they were.
    fillInBands(p, picture.rect(), glow);
    return picture;
}

} // namespace kestrova
