// The chart: its data grid without drawing, the scene each kind lays out (bar heights, pie angles,
// the polygon's ends, 3-D faces), and painting every kind into an image.
#include "ui/chart/Chart.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

using namespace ui;
using Kind = ChartShape::Kind;

namespace {

// One category, a series per value (as the bar and pie buttons load it).
ChartData series(const QStringList& values, int kind) {
    // Labels and values go to the chart's current row and column, so the position is set before
    // each write. Values {"4", "6", "", "2"} end up in row 1, columns 1 to 4, with an empty text
    // at column 3.
    ChartData d;
    d.setRowCount(1);
    d.setRow(1);
    d.setRowLabel(QStringLiteral("Bar Chart"));
    // The count has to grow before the loop: setColumn() ignores a column outside the chart, so
    // the current column would stay put and each value would overwrite the one before.
    d.setColumnCount(int(values.size()));
    for (int c = 1; c <= values.size(); ++c) {
        d.setColumn(c);
        d.setColumnLabel(QStringLiteral("Class %1").arg(c));
        d.setData(values[c - 1]);
    }
    d.ShowLegend = true;
    d.ChartType = kind;
    return d;
}

// One series, a category per value (the histogram and the polygon).
ChartData categories(const QStringList& values, int kind) {
    // The mirror of series(): here the row moves and the column stays at 1, so the third value is
    // read back as row 3, column 1.
    ChartData d;
    d.setColumnCount(1);
    d.setColumn(1);
    d.setColumnLabel(QStringLiteral("Histogram"));
    d.setRowCount(int(values.size()));
    for (int r = 1; r <= values.size(); ++r) {
        d.setRow(r);
        d.setRowLabel(QString::number(r));
        d.setData(values[r - 1]);
    }
    d.ShowLegend = true;
    d.ChartType = kind;
    return d;
}

// Returns copies in the scene's own order. The result outlives the scene, which lets a test pass a
// temporary scene and index the shapes by the order they were laid out in.
std::vector<ChartShape> shapes(const ChartScene& s, Kind kind) {
    std::vector<ChartShape> out;
    for (const ChartShape& shape : s.shapes)
        if (shape.kind == kind) out.push_back(shape);
    return out;
}

const QRectF kBounds(0, 0, 519, 446); // the statistics window's chart at 120 dpi

// Every coordinate finite and inside the bounds (texts may only be clipped at the bounds' edge).
void checkSane(const ChartScene& scene) {
    // Half a unit of slack on each side: with kBounds an x of 519.4 passes and 519.6 fails.
    const QRectF outer = scene.bounds.adjusted(-0.5, -0.5, 0.5, 0.5);
    // A failed check in here records the failure and leaves this helper alone; the test that
    // called it carries on with its next line.
    for (const ChartShape& s : scene.shapes) {
        for (const QPointF& p : s.polygon) {
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
            QVERIFY2(outer.contains(p),
                     qPrintable(QStringLiteral("point outside at %1,%2").arg(p.x()).arg(p.y())));
        }
        QVERIFY(std::isfinite(s.rect.x()) && std::isfinite(s.rect.width()) && std::isfinite(s.spanAngle));
        // These kinds are placed by their rect. QRectF::contains() is false for a rect with
        // neither width nor height, so one that was never given a size fails here as well.
        if (s.kind == Kind::Slice || s.kind == Kind::Swatch || s.kind == Kind::Marker)
            QVERIFY(outer.contains(s.rect));
    }
}

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, where there is one. The class has no fields: each test builds its own ChartData, so
// the tests do not depend on their order.
class TestChart : public QObject {
    Q_OBJECT
private slots:
    void countsKeepLabels();
    void dataAsText_data();
    void dataAsText();
    void positionsOutsideAreIgnored();
    void conversions_data();
    void conversions();
    void barsInProportion();
    void pieClosesTheCircle();
    void pieWithNothingToShare();
    void polygonEnds();
    void histogramStepsTouch();
    void longLegend();
    void threeDFacesEverywhere();
    void paintsInsideItsRect_data();
    void paintsInsideItsRect();
};

// Changing a count must keep the labels and values still inside the chart, because callers write
// labels both before and after they set the counts. A new chart starts as one row by one column.
void TestChart::countsKeepLabels() {
    ChartData d;
    QCOMPARE(d.RowCount(), 1);
    QCOMPARE(d.ColumnCount(), 1);
    // The bar button's order: the row label first, then the column count.
    d.setRow(1);
    d.setRowLabel(QStringLiteral("Bar Chart"));
    d.setColumnCount(3);
    d.setColumn(3);
    d.setColumnLabel(QStringLiteral("third"));
    d.setData(QStringLiteral("5"));
    QCOMPARE(d.rowLabel(1), QStringLiteral("Bar Chart"));
    // The histogram's order: a column label, then the row count.
    d.setColumn(1);
    d.setColumnLabel(QStringLiteral("Histogram"));
    // Growing from 1 to 4 rows must not disturb row 1: its label and the "5" at row 1, column 3
    // are both read back below, while the new row 4 has an empty label.
    d.setRowCount(4);
    QCOMPARE(d.columnLabel(1), QStringLiteral("Histogram"));
    QCOMPARE(d.rowLabel(1), QStringLiteral("Bar Chart"));
    QCOMPARE(d.dataText(1, 3), QStringLiteral("5"));
    QCOMPARE(d.rowLabel(4), QString());
    // Shrinking drops what falls off; growing again brings empty points.
    d.setColumnCount(2);
    QCOMPARE(d.Column(), 1);
    d.setColumnCount(3);
    QCOMPARE(d.columnLabel(3), QString());
    QCOMPARE(d.dataText(1, 3), QString());
    // The current row is put on the last row so that the shrink cuts it off: from 4 it is pulled
    // back to 2. The current column above was 1, still inside, and did not move.
    d.setRow(4);
    d.setRowCount(2);
    QCOMPARE(d.Row(), 2);
    // A count below 1 is raised to 1, so a chart keeps at least one point.
    d.setRowCount(0);
    QCOMPARE(d.RowCount(), 1);
}

// Text becomes a number, or no value at all. The difference matters to the layout, which skips a
// point without a value but counts junk as 0. In rows where hasValue is false the last column is a
// filler that is not compared.
void TestChart::dataAsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "4" << true << 4.0;
    QTest::newRow("trailing point") << "3." << true << 3.0;
    QTest::newRow("empty is no value") << "" << false << 0.0;
    QTest::newRow("blanks are no value") << "   " << false << 0.0;
    QTest::newRow("junk reads 0") << "abc" << true << 0.0;
    // 400 nines is about 1e400, beyond the largest double of about 1.8e308, so no finite number
    // could stand for it.
    QTest::newRow("too large for an axis") << QString(400, QLatin1Char('9')) << false << 0.0;
}
void TestChart::dataAsText() {
    QFETCH(QString, text);
    QFETCH(bool, hasValue);
    QFETCH(double, value);
    ChartData d;
    d.setData(text);
    // The text comes back exactly as it was written, even when no number can be read from it.
    QCOMPARE(d.Data(), text);
    QCOMPARE(d.value(1, 1).has_value(), hasValue);
    // The optional may be dereferenced only when it holds a value, hence the condition.
    if (hasValue) QCOMPARE(*d.value(1, 1), value);
}

// A position outside the chart leaves the current one where it was, reads outside give an empty
// text or no value, and angles that are not finite are refused.
void TestChart::positionsOutsideAreIgnored() {
    ChartData d;
    d.setRowCount(2);
    d.setRow(2);
    // With two rows, 3 is just past the end and 0 just before the start, as rows count from 1;
    // both leave the current row at 2.
    d.setRow(3);
    d.setRow(0);
    QCOMPARE(d.Row(), 2);
    d.setColumn(-1);
    QCOMPARE(d.Column(), 1);
    QCOMPARE(d.dataText(9, 9), QString());
    QVERIFY(!d.value(9, 9));
    d.setRotation(std::nanf(""));
    d.setElevation(INFINITY);
    // Nothing had set the angles before, so the refused values leave the defaults of 60 and 30.
    QCOMPARE(d.Rotation(), 60.0f);
    QCOMPARE(d.Elevation(), 30.0f);
}

// For bar, line and step the 3-D number is the 2-D number less one; the pie has no partner and
// maps to itself both ways.
void TestChart::conversions_data() {
    QTest::addColumn<int>("twoD");
    QTest::addColumn<int>("threeD");
    QTest::newRow("bar") << 1 << 0;
    QTest::newRow("line") << 3 << 2;
    QTest::newRow("step") << 7 << 6;
    QTest::newRow("pie stays") << 14 << 14;
}
void TestChart::conversions() {
    QFETCH(int, twoD);
    QFETCH(int, threeD);
    QCOMPARE(ChartData::toThreeD(twoD), threeD);
    QCOMPARE(ChartData::toTwoD(threeD), twoD);
    // Converting a kind that is already of the wanted sort changes nothing, so a caller need not
    // check first: toThreeD(2) stays 2.
    QCOMPARE(ChartData::toThreeD(threeD), threeD);
    QCOMPARE(ChartData::toTwoD(twoD), twoD);
}

// Heights are measured from a shared base line at zero, so they must stand in the ratio of the
// values: 4 to 6 gives 0.667 and 2 to 6 gives 0.333.
void TestChart::barsInProportion() {
    const ChartScene scene = layoutChart(series({"4", "6", "", "2"}, chart2dBar), kBounds, QFont());
    checkSane(scene);
    const auto bars = shapes(scene, Kind::Bar);
    QCOMPARE(bars.size(), size_t(3)); // the empty point draws nothing
    const QRectF four = bars[0].polygon.boundingRect(), six = bars[1].polygon.boundingRect(),
                 two = bars[2].polygon.boundingRect();
    // The third bar comes from the fourth column because the empty third one was skipped. A
    // shape's column is its place in the data, not its index among the shapes.
    QCOMPARE(bars[2].column, 4);
    QCOMPARE(four.bottom(), six.bottom());
    QVERIFY(std::abs(four.height() / six.height() - 4.0 / 6) < 1e-9);
    QVERIFY(std::abs(two.height() / six.height() - 2.0 / 6) < 1e-9);
    // Neighbours may touch but not overlap; the tiny tolerance takes up rounding.
    QVERIFY(four.right() <= six.left() + 1e-9);
    QVERIFY(bars[0].fill != bars[1].fill);
    // The legend counts all four series, the one without a bar included.
    QCOMPARE(scene.legendShown, 4);
}

// Slices run clockwise from twelve o'clock: Qt counts angles anticlockwise from three o'clock, so
// the first starts at 90 and spans are negative. The values sum to 8.5, giving turns of about
// 127.06, 42.35 and 190.59 degrees.
void TestChart::pieClosesTheCircle() {
    const ChartScene scene = layoutChart(series({"3", "", "1", "0", "4.5"}, chart2dPie), kBounds, QFont());
    checkSane(scene);
    const auto slices = shapes(scene, Kind::Slice);
    QCOMPARE(slices.size(), size_t(3)); // empty and zero give no slice
    double turned = 0;
    for (const ChartShape& s : slices) {
        // Each slice starts where the last one ended: 90, then about -37.06, then about -79.41. A
        // gap or an overlap would show here.
        QCOMPARE(s.startAngle, 90 - turned);
        turned -= s.spanAngle;
    }
    QCOMPARE(turned, 360.0);
    QVERIFY(std::abs(-slices[0].spanAngle - 360 * 3 / 8.5) < 1e-9);
    // Columns 2 and 4 gave no slice, so the third slice belongs to column 5.
    QCOMPARE(slices[2].column, 5);
}

// With a total of 0 no share can be worked out, since it would mean dividing by zero. Zeros and
// empty points alike must give a single outline in place of slices.
void TestChart::pieWithNothingToShare() {
    for (const QStringList& values : {QStringList{"0", "0"}, QStringList{"", ""}}) {
        const ChartScene scene = layoutChart(series(values, chart2dPie), kBounds, QFont());
        checkSane(scene);
        QVERIFY(shapes(scene, Kind::Slice).empty());
        QCOMPARE(shapes(scene, Kind::Outline).size(), size_t(1));
    }
}

void TestChart::polygonEnds() {
    const ChartScene scene =
        layoutChart(categories({"0", "3", "5", "2", "0"}, chart2dLine), kBounds, QFont());
    checkSane(scene);
    const auto lines = shapes(scene, Kind::Line);
    QCOMPARE(lines.size(), size_t(1));
    const QPolygonF& p = lines[0].polygon;
    QCOMPARE(p.size(), 5);
    QCOMPARE(p.first().y(), scene.plot.bottom());
    QCOMPARE(p.last().y(), scene.plot.bottom());
    // y grows downwards, so a larger value has a smaller y: the point for 5 lies above the one for
    // 3, which lies above the one for 2.
    QVERIFY(p[2].y() < p[1].y() && p[1].y() < p[3].y());
    // An empty point breaks the line in two.
    const auto broken =
        shapes(layoutChart(categories({"1", "2", "", "2", "1"}, chart2dLine), kBounds, QFont()), Kind::Line);
    // Points 1 and 2 make one line and points 4 and 5 the other; nothing bridges the gap at 3.
    QCOMPARE(broken.size(), size_t(2));
}

// Steps are laid out as bars without gaps: the right edge of each must meet the left edge of the
// next, where plain bars are only required not to overlap.
void TestChart::histogramStepsTouch() {
    const auto steps =
        shapes(layoutChart(categories({"2", "5", "1"}, chart2dStep), kBounds, QFont()), Kind::Bar);
    QCOMPARE(steps.size(), size_t(3));
    for (size_t i = 1; i < steps.size(); ++i)
        QVERIFY(std::abs(steps[i - 1].polygon.boundingRect().right() -
                         steps[i].polygon.boundingRect().left()) < 1e-9);
}

void TestChart::longLegend() {
    QStringList values;
    for (int i = 0; i < 99; ++i)
        values << QString::number(i % 7);
    ChartData d = series(values, chart2dBar);
    // The overlong label goes to column 5, and the check that more than 5 entries are shown makes
    // sure that this very entry is among them.
    d.setColumn(5);
    d.setColumnLabel(QString(300, QLatin1Char('W')));
    for (int kind : {chart2dBar, chart3dBar, chart2dPie}) {
        d.ChartType = kind;
        const ChartScene scene = layoutChart(d, kBounds, QFont());
        checkSane(scene);
        QVERIFY(scene.legendShown > 5 && scene.legendShown < 99);
        bool more = false;
        for (const ChartShape& t : shapes(scene, Kind::Text)) {
            QVERIFY(t.text.size() < 300); // the long label is cut short with an ellipsis
            // The closing line counts the entries left out: with 20 of the 99 shown it must read
            // "and 79 more".
            more |= t.text == QStringLiteral("and %1 more").arg(99 - scene.legendShown);
        }
        QVERIFY(more);
        QVERIFY(scene.plot.width() > kBounds.width() / 2); // the legend leaves the chart its room
    }
}

// Tries each 3-D kind from many directions, among them the edge-on views at 0, 90 and 180 degrees,
// where faces shrink to lines, and angles beyond a full turn or past the vertical (-30, 725, 120).
// Each view must stay finite, inside the bounds and not empty.
void TestChart::threeDFacesEverywhere() {
    const ChartData bars = series({"4", "6", "", "2"}, chart3dBar);
    const ChartData steps = categories({"2", "5", "0", "1"}, chart3dStep);
    const ChartData ribbon = categories({"0", "3", "5", "2", "0"}, chart3dLine);
    for (const ChartData* d : {&bars, &steps, &ribbon})
        for (float rotation : {0.f, 45.f, 60.f, 90.f, 179.f, 180.f, 270.f, 359.f, 360.f, -30.f, 725.f})
            for (float elevation : {0.f, 1.f, 30.f, 89.f, 90.f, 120.f}) {
                // Works on a copy, so the turned angles do not reach the shared data of the next
                // round.
                ChartData v = *d;
                v.setRotation(rotation);
                v.setElevation(elevation);
                const ChartScene scene = layoutChart(v, kBounds, QFont());
                checkSane(scene);
                const auto faces = shapes(scene, Kind::Face);
                QVERIFY(!faces.empty());
                // Every point with a value shows, and none without.
                for (const ChartShape& f : faces)
                    QVERIFY(d->value(f.row, f.column).has_value());
            }
    // A box shows at most three faces to the eye.
    ChartData one = series({"5"}, chart3dBar);
    QVERIFY(shapes(layoutChart(one, kBounds, QFont()), Kind::Face).size() <= 3);
}

void TestChart::paintsInsideItsRect_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    for (int kind : {chart2dBar, chart3dBar, chart2dLine, chart3dLine, chart2dStep, chart3dStep, chart2dPie})
        for (int count : {1, 12, 99}) {
            const QByteArray name = QByteArray::number(kind) + " x" + QByteArray::number(count);
            QTest::newRow(name.constData()) << kind << count;
        }
    // A number that is no known kind must still lay out and paint without leaving its rectangle.
    QTest::newRow("unknown kind") << 42 << 3;
}
void TestChart::paintsInsideItsRect() {
    QFETCH(int, kind);
    QFETCH(int, count);
    QStringList values;
    // Every fifth value from the fourth on is empty: the list starts 0, 7, 3, empty, 6, 2, 9, 5,
    // empty. With a count of 1 it is a lone "0", so the pie has nothing to share.
    for (int i = 0; i < count; ++i)
        values << (i % 5 == 3 ? QString() : QString::number((i * 7) % 11));
    const bool byCategory =
        kind == chart2dLine || kind == chart3dLine || kind == chart2dStep || kind == chart3dStep;
    ChartData d = byCategory ? categories(values, kind) : series(values, kind);
    // The image is larger than the chart's rectangle on all four sides, with 40 pixels left, 41
    // right, 30 above and 44 below. A layout that forgot the rectangle's offset would paint into
    // that margin.
    QImage image(600, 520, QImage::Format_RGB32);
    const QRgb outside = qRgb(255, 0, 255);
    image.fill(outside);
    const QRect rect(40, 30, 519, 446);
    for (float rotation : {0.f, 200.f, 60.f}) {
        d.setRotation(rotation);
        // The painter lives for one pass of the loop, so painting has ended before the pixels are
        // read below. The last pass uses the default rotation of 60, which is the view a saved
        // image shows.
        QPainter p(&image);
        const ChartScene scene = layoutChart(d, rect, QFont());
        checkSane(scene);
        paintChart(p, scene, QFont());
    }
    int inkInside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (!rect.contains(x, y))
                QVERIFY2(px == outside, qPrintable(QStringLiteral("paint outside at %1,%2").arg(x).arg(y)));
            else
                inkInside += qGray(px) < 200;
        }
    QVERIFY(inkInside > 500);
    // Kept for a person to look at when asked for.
    if (const QByteArray dir = qgetenv("KESTROVA_CHART_IMAGES"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/chart-%1.png")
                                                     .arg(QString::fromLatin1(QTest::currentDataTag())
                                                              .replace(QLatin1Char(' '), QLatin1Char('-'))));
}

// Makes a GUI application first, which fonts need. The moc include has to follow the class because
// Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
