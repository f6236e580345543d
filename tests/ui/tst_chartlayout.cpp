// The chart's layout as geometry, without painting: where the category names go under the axis in
// 2-D and along the front edge in 3-D, in the statistics window's chart size and font.
#include "ui/chart/ChartLayout.h"
#include "ui/runtime/Control.h"

#include <QFontMetricsF>
#include <QtTest>
#include <algorithm>
#include <set>

using namespace ui;
using Kind = ChartShape::Kind;

namespace {

const QRectF kBounds(0, 0, 519, 446); // the statistics window's chart at 120 dpi

QFont chartFont() {
    return toQFont({QStringLiteral("MS Sans Serif"), 7.8});
}

// A frequency polygon as the window loads it: an empty, zero point at each end.
ChartData polygon(const QStringList& labels, int kind) {
    ChartData d;
    d.setRowCount(int(labels.size()) + 2);
    d.setColumnCount(1);
    d.setColumn(1);
    d.setColumnLabel(QStringLiteral("Frequency Polygon"));
    for (int r = 1; r <= d.RowCount(); ++r) {
        d.setRow(r);
        const bool end = r == 1 || r == d.RowCount();
        d.setRowLabel(end ? QString() : labels[r - 2]);
        d.setData(end ? QStringLiteral("0") : QString::number((r * 7) % 11));
    }
    d.ShowLegend = true;
    d.ChartType = kind;
    return d;
}

QStringList classes(int n, int width, int from = 0) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("Class  %1 -  %2").arg(from + i * width).arg(from + (i + 1) * width);
    return out;
}

QStringList numbers(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral(" %1").arg(i);
    return out;
}

std::vector<ChartShape> names(const ChartScene& scene) {
    std::vector<ChartShape> out;
    for (const ChartShape& s : scene.shapes)
        if (s.kind == Kind::Text && s.row > 0) out.push_back(s);
    return out;
}

// The names shown lie inside the chart, clear of the legend, below a 2-D plot, and apart.
QString namesApart(const ChartScene& scene, bool threeD) {
    const auto shown = names(scene);
    for (size_t i = 0; i < shown.size(); ++i) {
        const QRectF& r = shown[i].rect;
        if (!scene.bounds.contains(r)) return QStringLiteral("%1 outside the chart").arg(shown[i].text);
        if (r.intersects(scene.legend)) return QStringLiteral("%1 over the legend").arg(shown[i].text);
        if (!threeD && r.top() < scene.plot.bottom())
            return QStringLiteral("%1 in the plot").arg(shown[i].text);
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (r.intersects(shown[j].rect))
                return QStringLiteral("%1 meets %2").arg(shown[i].text, shown[j].text);
    }
    return QString();
}

// Every row's label is written whole, once.
QString everyNameWritten(const ChartScene& scene, const ChartData& d) {
    const auto shown = names(scene);
    int expected = 0;
    for (int r = 1; r <= d.RowCount(); ++r) {
        if (d.rowLabel(r).isEmpty()) continue;
        ++expected;
        const auto n = std::count_if(shown.begin(), shown.end(), [&](const ChartShape& s) {
            return s.row == r && s.text == d.rowLabel(r);
        });
        if (n != 1) return QStringLiteral("%1 written %2 times").arg(d.rowLabel(r)).arg(n);
    }
    return int(shown.size()) == expected ? QString() : QStringLiteral("%1 names").arg(shown.size());
}

} // namespace

class TestChartLayout : public QObject {
    Q_OBJECT
private slots:
    void namesOfThePolygon_data();
    void namesOfThePolygon();
    void namesAtEveryView();
    void tooManyNamesToWrite();
};

void TestChartLayout::namesOfThePolygon_data() {
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("arrangement"); // "one line", "staggered", or "" for any
    QTest::addColumn<bool>("all");            // every name written
    const QStringList longLabels{QStringLiteral("Class  1000000.25 -  2000000.5"),
                                 QStringLiteral("Class  2000000.5 -  3000000.75"),
                                 QStringLiteral("Class  3000000.75 -  4000000")};
    for (int kind : {chart2dLine, chart3dLine}) {
        const QByteArray form = kind == chart2dLine ? " 2-D" : " 3-D";
        QTest::newRow("three short" + form) << numbers(3) << kind << "one line" << true;
        QTest::newRow("three classes" + form) << classes(3, 10, 10) << kind << "staggered" << true;
        QTest::newRow("fourteen classes" + form) << classes(14, 5) << kind << "" << true;
        QTest::newRow("long labels" + form) << longLabels << kind << "staggered" << true;
        QTest::newRow("one class" + form) << classes(1, 10) << kind << "one line" << true;
    }
    // Generated data gives up to 99 values: their names all find room under a flat axis, not along the
    // sloping front edge of the 3-D box.
    QTest::newRow("ninety-nine values 2-D") << numbers(99) << int(chart2dLine) << "" << true;
    QTest::newRow("ninety-nine values 3-D") << numbers(99) << int(chart3dLine) << "" << false;
}
void TestChartLayout::namesOfThePolygon() {
    QFETCH(QStringList, labels);
    QFETCH(int, kind);
    QFETCH(QString, arrangement);
    QFETCH(bool, all);
    const ChartData d = polygon(labels, kind);
    const ChartScene scene = layoutChart(d, kBounds, QFontMetricsF(chartFont()));
    QCOMPARE(everyNameWritten(scene, d).isEmpty(), all);
    QCOMPARE(namesApart(scene, kind == chart3dLine), QString());
    const auto shown = names(scene);
    std::set<double> tops; // in 2-D, one per line of names
    bool turned = false;
    for (const ChartShape& s : shown) {
        tops.insert(std::round(s.rect.top()));
        turned |= s.turned;
        if (s.turned) QVERIFY(s.rect.height() > s.rect.width());
    }
    if (!arrangement.isEmpty()) QVERIFY(!turned);
    if (kind == chart2dLine && arrangement == QStringLiteral("one line")) QCOMPARE(tops.size(), size_t(1));
    if (kind == chart2dLine && arrangement == QStringLiteral("staggered")) QVERIFY(tops.size() > 1);
    // The plot leaves room for the names and no more than it needs.
    if (kind == chart2dLine) {
        double lowest = 0;
        for (const ChartShape& s : shown)
            lowest = std::max(lowest, s.rect.bottom());
        QVERIFY(lowest <= kBounds.bottom() - 8);
        QVERIFY(lowest >= kBounds.bottom() - 20);
        QVERIFY(scene.plot.height() > kBounds.height() / 2);
    }
}

// Turned and tilted, the names along the front edge never meet nor leave the chart; three classes
// are all written unless the front edge is seen nearly end on.
void TestChartLayout::namesAtEveryView() {
    for (const QStringList& labels : {classes(3, 10, 10), classes(14, 5), numbers(40)}) {
        ChartData d = polygon(labels, chart3dLine);
        const bool few = labels.size() == 3;
        for (int rotation = 0; rotation < 360; rotation += 15)
            for (float elevation : {0.f, 30.f, 60.f, 90.f}) {
                d.setRotation(float(rotation));
                d.setElevation(elevation);
                const ChartScene scene = layoutChart(d, kBounds, QFontMetricsF(chartFont()));
                const QString where = QStringLiteral(" at %1/%2").arg(rotation).arg(elevation);
                QVERIFY2(namesApart(scene, true).isEmpty(), qPrintable(namesApart(scene, true) + where));
                QVERIFY(!names(scene).empty());
                const bool usual =
                    (rotation >= 30 && rotation <= 150) || (rotation >= 210 && rotation <= 330);
                if (few && usual && elevation < 90)
                    QVERIFY2(everyNameWritten(scene, d).isEmpty(),
                             qPrintable(everyNameWritten(scene, d) + where));
            }
    }
}

// Where not even staggered or turned names fit, some are left out, evenly, and the rest keep apart.
void TestChartLayout::tooManyNamesToWrite() {
    for (int kind : {chart2dLine, chart3dLine, chart2dStep}) {
        ChartData d = polygon(classes(2000, 1), kind);
        const ChartScene scene = layoutChart(d, kBounds, QFontMetricsF(chartFont()));
        QCOMPARE(namesApart(scene, kind == chart3dLine), QString());
        const auto shown = names(scene);
        QVERIFY(shown.size() >= 3 && shown.size() < 2000);
        const int step = shown[1].row - shown[0].row;
        for (size_t i = 1; i < shown.size(); ++i) {
            QCOMPARE(shown[i].row - shown[i - 1].row, step);
            QCOMPARE(shown[i].text, d.rowLabel(shown[i].row));
        }
    }
}

QTEST_MAIN(TestChartLayout)
#include "tst_chartlayout.moc"
