#include "ui/chart/Chart.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace ui {

using Kind = ChartShape::Kind;

void paintChart(QPainter& p, const ChartScene& scene, const QFont& font) {
    p.save();
    p.setClipRect(scene.bounds);
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing, true);
    auto penOf = [](const QColor& c, double width = 1) {
        return c.isValid() ? QPen(c, width) : QPen(Qt::NoPen);
    };
    for (const ChartShape& s : scene.shapes) {
        switch (s.kind) {
        case Kind::Background:
        case Kind::Face:
            p.setPen(penOf(s.pen));
            p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
            p.drawPolygon(s.polygon);
            break;
        case Kind::Bar:
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(penOf(s.pen));
            p.setBrush(s.fill);
            p.drawRect(s.polygon.boundingRect());
            p.setRenderHint(QPainter::Antialiasing, true);
            break;
        case Kind::GridLine:
            p.setPen(penOf(s.pen));
            p.drawPolyline(s.polygon);
            break;
        case Kind::Line:
            // Piece by piece: a wide polyline that turns back on itself is slow to stroke whole.
            p.setPen(QPen(s.pen, 2.2, Qt::SolidLine, Qt::RoundCap));
            for (qsizetype i = 1; i < s.polygon.size(); ++i)
                p.drawLine(s.polygon[i - 1], s.polygon[i]);
            break;
        case Kind::Marker:
            p.setPen(QPen(Qt::white, 1.2));
            p.setBrush(s.fill);
            p.drawEllipse(s.rect);
            break;
        case Kind::Slice:
            p.setPen(QPen(s.pen, 1.2));
            p.setBrush(s.fill);
            p.drawPie(s.rect, int(std::round(s.startAngle * 16)), int(std::round(s.spanAngle * 16)));
            break;
        case Kind::Outline:
            p.setPen(QPen(s.pen, 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(s.rect);
            break;
        case Kind::Swatch:
            p.setPen(QPen(s.fill.darker(130), 1));
            p.setBrush(s.fill);
            p.drawRect(s.rect);
            break;
        case Kind::Text:
            p.setPen(s.pen);
            if (s.turned) {
                // Turned a quarter to the left about its centre, so it reads upwards.
                p.save();
                p.translate(s.rect.center());
                p.rotate(-90);
                p.drawText(QRectF(-s.rect.height() / 2, -s.rect.width() / 2, s.rect.height(), s.rect.width()),
                           s.flags, s.text);
                p.restore();
            } else {
                p.drawText(s.rect, s.flags, s.text);
            }
            break;
        }
    }
    p.restore();
}

// ---- the control ----

namespace {
class ChartWidget : public QWidget {
public:
    ChartWidget(QWidget* parent, Chart& chart) : QWidget(parent), chart_(chart) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintChart(p, chart_.scene(), font());
    }

private:
    Chart& chart_;
};
} // namespace

Chart::Chart(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)) {}

QWidget* Chart::createWidget(QWidget* parent) {
    return new ChartWidget(parent, *this);
}

void Chart::resetToDesign() {
    data_ = ChartData{};
    repaint_ = true;
}

ChartScene Chart::scene() const {
    const QWidget* w = widget();
    const QRectF bounds = w ? QRectF(w->rect()) : QRectF(0, 0, Width() / 12, Height() / 12);
    return layoutChart(data_, bounds, w ? w->font() : QFont());
}

void Chart::changed() {
    if (!repaint_) return;
    ++drawRequests_;
    if (widget()) widget()->update();
}

void Chart::setRowCount(int n) {
    data_.setRowCount(n);
    changed();
}
void Chart::setColumnCount(int n) {
    data_.setColumnCount(n);
    changed();
}
void Chart::setRow(int row) {
    data_.setRow(row);
}
void Chart::setColumn(int column) {
    data_.setColumn(column);
}
void Chart::setRowLabel(const QString& text) {
    data_.setRowLabel(text);
    changed();
}
void Chart::setColumnLabel(const QString& text) {
    data_.setColumnLabel(text);
    changed();
}
void Chart::setData(const QString& text) {
    data_.setData(text);
    changed();
}
void Chart::setChartType(int kind) {
    data_.ChartType = kind;
    changed();
}
void Chart::setShowLegend(bool on) {
    data_.ShowLegend = on;
    changed();
}
void Chart::setRotation(float degrees) {
    data_.setRotation(degrees);
    if (ChartData::isThreeD(data_.ChartType)) changed();
}
void Chart::setElevation(float degrees) {
    data_.setElevation(degrees);
    if (ChartData::isThreeD(data_.ChartType)) changed();
}
void Chart::setRepaint(bool on) {
    repaint_ = on;
    changed();
}
void Chart::Refresh() {
    ++drawRequests_;
    if (widget()) widget()->repaint();
}

} // namespace ui
