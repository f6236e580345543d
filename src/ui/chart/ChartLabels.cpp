#include "ui/chart/ChartLabels.h"

#include <QFontMetricsF>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace ui {
namespace {

constexpr double kGap = 8;       // between names side by side
constexpr double kTurnedGap = 2; // between turned names: their line height has room of its own

struct Arrangement {
    int lines = 1;
    bool turned = false;
};

// The labels that have text, each measured when first asked for: an axis of thousands of categories
// is refused on its first pair of neighbours, long before every width is known.
class Names {
public:
    Names(const std::vector<AxisLabel>& labels, const QFontMetricsF& fm, double room) : fm_(fm), room_(room) {
        for (const AxisLabel& l : labels)
            if (!l.text.isEmpty()) items_.push_back({&l, QString(), -1});
    }
    int size() const { return int(items_.size()); }
    const AxisLabel& label(int i) const { return *items_[size_t(i)].label; }
    double width(int i) { return measured(i).width; }
    const QString& text(int i) { return measured(i).text; }

private:
    struct Item {
        const AxisLabel* label;
        QString text;
        double width;
    };
    Item& measured(int i) {
        Item& item = items_[size_t(i)];
        if (item.width < 0) {
            item.text = item.label->text;
            item.width = fm_.horizontalAdvance(item.text);
            if (item.width > room_) {
                item.text = fm_.elidedText(item.text, Qt::ElideRight, room_);
                item.width = fm_.horizontalAdvance(item.text);
            }
        }
        return item;
    }
    const QFontMetricsF& fm_;
    double room_;
    std::vector<Item> items_;
};

// The chosen names in one arrangement, or nothing when two of them would meet or one reaches too deep.
std::optional<std::vector<PlacedLabel>> arranged(Names& names, const std::vector<int>& chosen, Arrangement a,
                                                 double lineHeight, double left, double right,
                                                 double maxDepth) {
    const int n = int(chosen.size()), k = a.lines;
    // Lines lie further apart on an axis that slopes, so that a name never reaches the next line's
    // neighbours, which hang higher or lower than it.
    double drift = 0;
    for (int i = 1; i < n && k > 1; ++i)
        drift = std::max(drift, std::abs(names.label(chosen[size_t(i)]).anchor.y() -
                                         names.label(chosen[size_t(i - 1)]).anchor.y()));
    const double step = lineHeight + (k - 1) * drift;
    if (!a.turned && (k - 1) * step + lineHeight > maxDepth + 1e-9) return std::nullopt;
    // Neighbours on one line first: cheap, and it refuses most arrangements that fail. Names side by
    // side may also stand clear of each other one above the other, on an axis that slopes steeply.
    for (int i = k; i < n; ++i) {
        const int p = chosen[size_t(i - k)], q = chosen[size_t(i)];
        const QPointF apart = names.label(q).anchor - names.label(p).anchor;
        const double need = a.turned ? lineHeight + kTurnedGap : (names.width(p) + names.width(q)) / 2 + kGap;
        if (std::abs(apart.x()) < need && (a.turned || std::abs(apart.y()) < lineHeight)) return std::nullopt;
    }
    std::vector<PlacedLabel> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const int j = chosen[size_t(i)];
        const double width = names.width(j);
        if (a.turned && width > maxDepth + 1e-9) return std::nullopt;
        const QSizeF size = a.turned ? QSizeF(lineHeight, width) : QSizeF(width, lineHeight);
        const QPointF at = names.label(j).anchor;
        const double x = std::clamp(at.x() - size.width() / 2, left, std::max(left, right - size.width()));
        const double y = at.y() + (a.turned ? 0 : (i % k) * step);
        out.push_back({names.label(j).row, names.text(j), QRectF(QPointF(x, y), size), a.turned});
    }
    // Then every pair that could meet: names held inside the room at its ends, and an axis that
    // slopes, can bring names of different lines together.
    std::vector<int> order(out.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int p, int q) { return out[size_t(p)].rect.left() < out[size_t(q)].rect.left(); });
    for (size_t i = 0; i < order.size(); ++i) {
        const QRectF& r = out[size_t(order[i])].rect;
        for (size_t j = i + 1; j < order.size() && out[size_t(order[j])].rect.left() < r.right(); ++j)
            if (r.intersects(out[size_t(order[j])].rect)) return std::nullopt;
    }
    return out;
}

} // namespace

std::vector<PlacedLabel> placeAxisLabels(const std::vector<AxisLabel>& labels, const QFontMetricsF& fm,
                                         double left, double right, double maxDepth) {
    const double lineHeight = fm.height();
    maxDepth = std::max(maxDepth, lineHeight);
    Names names(labels, fm, std::max(1.0, right - left));
    const int n = names.size();
    if (n == 0) return {};
    std::vector<int> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), 0);
    std::vector<Arrangement> tries{{1, false}, {2, false}, {1, true}};
    for (int k = 3; k * lineHeight <= maxDepth + 1e-9; ++k)
        tries.push_back({k, false});
    for (const Arrangement& a : tries)
        if (auto placed = arranged(names, all, a, lineHeight, left, right, maxDepth))
            return std::move(*placed);
    // No room for every name: every so many on one line. A single name always has room.
    for (int every = 2;; ++every) {
        std::vector<int> some;
        for (int i = 0; i < n; i += every)
            some.push_back(i);
        if (auto placed = arranged(names, some, {1, false}, lineHeight, left, right, maxDepth))
            return std::move(*placed);
    }
}

} // namespace ui
