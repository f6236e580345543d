#include "ui/controls/ImageList.h"

namespace ui {

const std::vector<QPixmap>& ImageList::pictures() const {
    if (!made_) {
        made_ = true;
        if (make_) pictures_ = make_();
    }
    return pictures_;
}

int ImageList::ListCount() const {
    return int(pictures().size());
}

QPixmap ImageList::ListImage(int index) const {
    const auto& all = pictures();
    if (index < 1 || index > int(all.size())) return {};
    return all[std::size_t(index - 1)];
}

QSize ImageList::imageSize() const {
    const auto& all = pictures();
    return all.empty() ? QSize() : all.front().size();
}

QIcon ImageList::icon(int index, int selected) const {
    const QPixmap normal = ListImage(index);
    if (normal.isNull()) return {};
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    // Without a picture of its own a selected item shows its normal one, not a tinted copy.
    const QPixmap chosen = selected > 0 ? ListImage(selected) : QPixmap();
    icon.addPixmap(chosen.isNull() ? normal : chosen, QIcon::Selected);
    return icon;
}

} // namespace ui
