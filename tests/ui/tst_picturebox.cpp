// The drawing surface: scales and where their corners fall, centimetres and children placed in
// them, the operation log and the current point, arcs and aspects at their limits, printed text and
// its metrics, drawings that stay while hidden, and the pointer events in scale units.
#include "ui/Controls.h"
#include "ui/runtime/Form.h"
#include "ui/views/PictureBox.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

constexpr double pi = 3.14159265358979323846;

class PictureForm : public ui::Form {
public:
    static ui::FormDesign design() {
        ui::FormDesign d;
        d.caption = QStringLiteral("Picture");
        d.clientWidth = 6000;
        d.clientHeight = 4800;
        d.border = ui::BorderStyle::FixedSingle;
        return d;
    }
    PictureForm()
        : ui::Form("frmPicture", design()), Board(this, {0, 0, 2400, 1200}), // 200 x 100 px
          Sheet(this, {0, 1320, 2835, 1701},
                {.scaleMode = ui::PictureBox::ScaleMode::Centimeters}), // 236 x 142 px
          Dot(&Sheet, {1, 1, 1, 1}, {.shape = ui::Shape::Kind::Circle}) {
        Board.MouseMove = [this](int Button, int Shift, double X, double Y) {
            moves.push_back({X, Y});
            buttons = Button;
            Board.setToolTipText(QStringLiteral("(%1,%2)").arg(std::lround(X)).arg(std::lround(Y)));
        };
        Board.Click = [this] { ++clicks; };
    }
    ui::PictureBox Board;
    ui::PictureBox Sheet;
    ui::Shape Dot;

    std::function<void()> onLoad;
    std::vector<QPointF> moves;
    int buttons = -1;
    int clicks = 0;

protected:
    void Form_Load() override {
        if (onLoad) onLoad();
    }
};

ui::FormHandle<PictureForm> frmPicture;

bool isBack(QRgb px) {
    return (px & 0xffffff) == 0xffffff;
}

// The drawn (non-white) pixels of an image.
std::vector<QPoint> inked(const QImage& image) {
    std::vector<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!isBack(image.pixel(x, y))) out.emplace_back(x, y);
    return out;
}

} // namespace

class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ui::Runtime::instance().setTestMode(true);
        ui::Runtime::instance().reset();
        auto& form = ui::FormHandle<PictureForm>::object();
        form.onLoad = nullptr;
        form.moves.clear();
        form.clicks = 0;
        form.buttons = -1;
    }
    void cleanup() { ui::Runtime::instance().reset(); }

    void userScaleCornersFallOnCornerPixels() {
        auto& board = frmPicture->Board;
        QCOMPARE(board.image().size(), QSize(200, 100));
        // y grows upwards: the upper-left corner is (-1, 5), the lower-right (6, -1).
        board.Scale(-1, 5, 6, -1);
        QCOMPARE(board.ScaleLeft(), -1.0);
        QCOMPARE(board.ScaleTop(), 5.0);
        QCOMPARE(board.ScaleWidth(), 7.0);
        QCOMPARE(board.ScaleHeight(), -6.0);
        QCOMPARE(board.pixelOf(-1, 5), QPoint(0, 0));
        QCOMPARE(board.pixelOf(-1, -1), QPoint(0, 99));
        QCOMPARE(board.pixelOf(6, -1), QPoint(199, 99));
        QCOMPARE(board.pixelOf(2.5, 2), QPoint(100, 50));

        board.PSet(-1, -1, Qt::red);
        board.PSet(6, 5, Qt::blue);
        const QImage image = board.image();
        QCOMPARE(image.pixelColor(0, 99), QColor(Qt::red));
        QCOMPARE(image.pixelColor(199, 0), QColor(Qt::blue));

        // A scale without area, or with a value that is not a number, is refused.
        board.Scale(0, 0, 0, 10);
        board.Scale(0, std::numeric_limits<double>::quiet_NaN(), 1, 1);
        QCOMPARE(board.ScaleWidth(), 7.0);
        QCOMPARE(board.ScaleHeight(), -6.0);
    }

    void twipsAndCentimetres() {
        auto& form = *frmPicture;
        // Twips by default, 12 a pixel at 120 dpi.
        QCOMPARE(form.Board.ScaleWidth(), 2400.0);
        QCOMPARE(form.Board.pixelOf(1200, 600), QPoint(100, 50));
        // 567 twips a centimetre: 236 px are 236 * 12 / 567 cm.
        QCOMPARE(form.Sheet.ScaleWidth(), 236 * 12 / 567.0);
        QCOMPARE(form.Sheet.ScaleHeight(), 142 * 12 / 567.0);
        QCOMPARE(form.Sheet.pixelOf(2, 1), QPoint(94, 47));
        // A shape inside is placed in centimetres, and moves with a new scale.
        QCOMPARE(form.Dot.widget()->geometry(), QRect(47, 47, 47, 47));
        form.Sheet.Scale(0, 0, 10, 10);
        QCOMPARE(form.Dot.widget()->geometry(), QRect(24, 14, 24, 14));
        form.Sheet.setScaleMode(ui::PictureBox::ScaleMode::Centimeters);
        QCOMPARE(form.Sheet.ScaleLeft(), 0.0);
        QCOMPARE(form.Dot.widget()->geometry(), QRect(47, 47, 47, 47));
    }

    void opLogAndCurrentPoint() {
        auto& board = frmPicture->Board;
        board.Scale(0, 10, 20, 0);
        board.setCurrentX(3);
        board.Cls();
        QCOMPARE(board.CurrentX(), 0.0);
        QCOMPARE(board.CurrentY(), 10.0);
        board.Line(1, 1, 4, 2, Qt::red);
        board.LineTo(5, 6);
        board.PSet(7, 8, Qt::green);
        board.Circle(10, 5, 2);
        board.Print(QStringLiteral(" 2"));

        const auto& ops = board.ops();
        QCOMPARE(ops.size(), size_t(6));
        QCOMPARE(int(ops[0].kind), int(ui::DrawOp::Kind::Cls));
        QCOMPARE(int(ops[1].kind), int(ui::DrawOp::Kind::Line));
        QCOMPARE(QPointF(ops[1].x2, ops[1].y2), QPointF(4, 2));
        QCOMPARE(ops[1].color, QColor(Qt::red));
        // The line on starts where the last one ended, in the fore colour.
        QCOMPARE(QPointF(ops[2].x1, ops[2].y1), QPointF(4, 2));
        QCOMPARE(QPointF(ops[2].x2, ops[2].y2), QPointF(5, 6));
        QCOMPARE(ops[2].color, QColor(Qt::black));
        QCOMPARE(int(ops[3].kind), int(ui::DrawOp::Kind::Point));
        QCOMPARE(int(ops[4].kind), int(ui::DrawOp::Kind::Circle));
        QCOMPARE(ops[4].radius, 2.0);
        // The circle leaves the pen at its centre, where the text is printed.
        QCOMPARE(int(ops[5].kind), int(ui::DrawOp::Kind::Text));
        QCOMPARE(ops[5].text, QStringLiteral(" 2"));
        QCOMPARE(QPointF(ops[5].x1, ops[5].y1), QPointF(10, 5));
        // Printing moves the pen to the start of the next line.
        QCOMPARE(board.CurrentX(), 0.0);
        QCOMPARE(board.CurrentY(), 5 + board.TextHeight(QStringLiteral(" 2")));

        board.Cls();
        QCOMPARE(board.ops().size(), size_t(1));
        QVERIFY(inked(board.image()).empty());
    }

    void textMetricsFollowTheScale() {
        auto& board = frmPicture->Board;
        const double widthTwips = board.TextWidth(QStringLiteral("C"));
        const double heightTwips = board.TextHeight(QStringLiteral("C"));
        QVERIFY(widthTwips > 0);
        QVERIFY(heightTwips > 0);
        QCOMPARE(board.TextHeight(QStringLiteral("A\r\nB")), 2 * heightTwips);
        // Upwards: the height is negative; the width keeps its sign. 200 px span 20 units.
        board.Scale(0, 10, 20, 0);
        QCOMPARE(board.TextHeight(QStringLiteral("C")), -heightTwips / 12 / 10);
        QCOMPARE(board.TextWidth(QStringLiteral("C")), widthTwips / 12 / 10);
        board.setFontSize(20);
        QCOMPARE(board.FontSize(), 20.0);
        QVERIFY(board.TextHeight(QStringLiteral("C")) < -heightTwips / 12 / 10);
    }

    void printPutsTheTopLeftAtThePen() {
        auto& board = frmPicture->Board;
        board.Scale(0, 0, 200, 100); // one unit a pixel
        board.setCurrentX(50);
        board.setCurrentY(40);
        board.Print(QStringLiteral("MW"));
        const auto ink = inked(board.image());
        QVERIFY(!ink.empty());
        const double w = board.TextWidth(QStringLiteral("MW")), h = board.TextHeight(QStringLiteral("MW"));
        for (const QPoint& p : ink) {
            QVERIFY2(p.x() >= 49 && p.x() <= 51 + w && p.y() >= 40 && p.y() <= 40 + h,
                     qPrintable(QStringLiteral("ink at %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    void arcsAtTheirLimits_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QRect>("area"); // where ink may be, in pixels; the centre is (100, 50)
        // 0 to 0.5 rad: the sector up and to the right of the centre.
        QTest::newRow("end beyond a turn") << 0.0 << 2 * pi + 0.5 << 1.0 << QRect(100, 20, 31, 31);
        QTest::newRow("both beyond a turn") << 2 * pi << 4 * pi + 0.5 << 1.0 << QRect(100, 20, 31, 31);
        // A quarter from the top to the left.
        QTest::newRow("second quadrant") << pi / 2 << pi << 1.0 << QRect(69, 19, 32, 32);
        // Aspect 16777215: the radius is the vertical one and the figure a vertical hairline.
        QTest::newRow("hairline") << 0.0 << 2 * pi << 16777215.0 << QRect(99, 19, 3, 63);
        QTest::newRow("hairline arc") << 2.0 << pi << 16777215.0 << QRect(99, 19, 3, 32);
        // Flat: the radius is across, the height a tenth of it.
        QTest::newRow("flat") << 0.0 << 2 * pi << 0.1 << QRect(69, 46, 63, 8);
    }

    void arcsAtTheirLimits() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, aspect);
        QFETCH(QRect, area);
        auto& board = frmPicture->Board;
        board.Scale(0, 0, 200, 100);
        board.Circle(100, 50, 30, Qt::black, start, end, aspect);
        const auto ink = inked(board.image());
        QVERIFY(ink.size() > 5);
        for (const QPoint& p : ink)
            QVERIFY2(area.contains(p), qPrintable(QStringLiteral("ink at %1,%2").arg(p.x()).arg(p.y())));
    }

    void negativeAnglesDrawTheRadii() {
        auto& board = frmPicture->Board;
        board.Scale(0, 0, 200, 100);
        board.Circle(100, 50, 30, Qt::black, -2 * pi, -pi / 2);
        const QImage image = board.image();
        // The radius to angle 0 runs right of the centre, the one to pi / 2 above it.
        QVERIFY(!isBack(image.pixel(115, 50)));
        QVERIFY(!isBack(image.pixel(100, 35)));
    }

    void hugeFiguresStayBounded() {
        auto& board = frmPicture->Board;
        board.Scale(0, 0, 200, 100);
        // A circle of radius a thousand million pixels whose edge crosses the surface upright at x = 100.
        const double r = 1e9;
        board.Circle(100 - r, 50, r);
        const auto ink = inked(board.image());
        QVERIFY(ink.size() >= 100);
        for (const QPoint& p : ink)
            QVERIFY(std::abs(p.x() - 100) <= 1);
        // Figures and lines that cannot be seen, or have no size, draw nothing and end at once.
        board.Cls();
        board.Circle(1e300, 1e300, 1e300);
        board.Circle(50, 50, 1e300, Qt::black, 0, 2 * pi, 16777215);
        board.Circle(50, 50, std::numeric_limits<double>::infinity());
        board.Circle(50, 50, std::numeric_limits<double>::quiet_NaN());
        board.Circle(50, 50, 30, Qt::black, 1e300, -1e300, 1e-300);
        board.Line(-1e300, -1e300, -1e299, 1e300);
        board.PSet(1e300, 5);
        board.setCurrentX(1e300);
        board.Print(QStringLiteral("far"));
        board.Line(std::numeric_limits<double>::quiet_NaN(), 0, 10, 10);
        QCOMPARE(board.ops().size(), size_t(10));
        // A line from far outside to far outside through the surface is cut to it.
        board.Line(-1e12, 50, 1e12, 50);
        const QImage image = board.image();
        QVERIFY(!isBack(image.pixel(0, 50)));
        QVERIFY(!isBack(image.pixel(199, 50)));
    }

    void drawingsStayWhileHiddenAndBeforeShowing() {
        auto& form = ui::FormHandle<PictureForm>::object();
        form.onLoad = [&form] {
            form.Board.Scale(0, 0, 200, 100);
            form.Board.Line(10, 10, 60, 10, Qt::red);
        };
        frmPicture->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        form.Hide();
        form.Board.Line(10, 20, 60, 20, Qt::blue);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        // What the window shows comes from the backing image.
        const QImage shown = form.Board.widget()->grab().toImage();
        QCOMPARE(shown.pixelColor(30, 10), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(30, 20), QColor(Qt::blue));
        // A picture box that grows keeps its drawing, the new part in the back colour.
        form.Board.setWidth(3600);
        QCOMPARE(form.Board.image().size(), QSize(300, 100));
        QCOMPARE(form.Board.image().pixelColor(30, 10), QColor(Qt::red));
        QVERIFY(isBack(form.Board.image().pixel(250, 10)));
        // A new load starts blank, from the design.
        form.onLoad = nullptr;
        form.Unload();
        frmPicture->Show();
        QCOMPARE(form.Board.image().size(), QSize(200, 100));
        QVERIFY(inked(form.Board.image()).empty());
        QVERIFY(form.Board.ops().empty());
    }

    // A shape over the drawing shows above it and leaves it as it was when it moves or goes.
    void aShapeOverlaysTheDrawingWithoutErasingIt() {
        auto& form = *frmPicture;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        form.Sheet.Line(0, 2, 5, 2, Qt::red);
        const QImage drawing = form.Sheet.image();
        form.Dot.Move(1, 1, 2, 2); // a circle through (2, 1) ... (2, 3), crossing the line
        form.Dot.setVisible(true);
        const QImage shown = form.Sheet.widget()->grab().toImage();
        QCOMPARE(shown.pixelColor(form.Sheet.pixelOf(4, 2)), QColor(Qt::red));
        QVERIFY(inked(shown.convertToFormat(drawing.format())).size() > inked(drawing).size() + 100);
        form.Dot.Move(0.5, 0.5, 1, 1);
        form.Dot.setVisible(false);
        QCOMPARE(form.Sheet.image(), drawing);
        QCOMPARE(form.Sheet.widget()->grab().toImage().convertToFormat(drawing.format()), drawing);
    }

    void pointerEventsInScaleUnits() {
        auto& form = *frmPicture;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        form.Board.Scale(0, 10, 20, 0);
        QWidget* w = form.Board.widget();
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 25), w->mapToGlobal(QPointF(50, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QCOMPARE(form.moves.size(), size_t(1));
        QCOMPARE(form.moves[0], QPointF(5, 7.5));
        QCOMPARE(form.buttons, 1);
        QCOMPARE(w->toolTip(), QStringLiteral("(5,8)"));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(form.clicks, 1);
        QTest::mouseClick(w, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(form.clicks, 1);
    }
};

QTEST_MAIN(PictureBoxTest)
#include "tst_picturebox.moc"
