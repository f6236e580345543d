#pragma once
// A list of pictures numbered from 1, for the tree and toolbar. The pictures are made on first use,
// when the application (and its fonts) exist.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <functional>
#include <vector>

namespace ui {

class ImageList {
public:
    using Maker = std::function<std::vector<QPixmap>()>;
    explicit ImageList(Maker make = {}) : make_(std::move(make)) {}

    int ListCount() const;
    // Picture `index` (1-based); a null picture when there is none.
    QPixmap ListImage(int index) const;
    // The size of the first picture (all pictures of a list have one size).
    QSize imageSize() const;
    // Picture `index` for normal display, and `selected` (when not 0) while the item is selected.
    QIcon icon(int index, int selected = 0) const;

private:
    const std::vector<QPixmap>& pictures() const;
    Maker make_;
    mutable std::vector<QPixmap> pictures_;
    mutable bool made_ = false;
};

} // namespace ui
