#include "ui/views/TreeView.h"

#include "ui/controls/ImageList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ui {
namespace {

constexpr int kIdRole = Qt::UserRole + 1;

// Every row the same height, so the tree looks the same whatever pictures a node has.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(QObject* parent, int rowPixels) : QStyledItemDelegate(parent), rowPixels_(rowPixels) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (rowPixels_ > 0) size.setHeight(rowPixels_);
        return size;
    }

private:
    int rowPixels_;
};

class EnterChoosesNode : public QObject {
public:
    EnterChoosesNode(QObject* parent, std::function<void()> choose)
        : QObject(parent), choose_(std::move(choose)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        choose_();
        return true;
    }

private:
    std::function<void()> choose_;
};

} // namespace

// ---- Node ----

void Node::setText(const QString& text) {
    text_ = text;
    tree_.showNode(*this);
    if (parent_ && parent_->sorted_) tree_.replaceByText(*this);
}

void Node::setImage(int picture) {
    image_ = picture;
    tree_.showNode(*this);
}

void Node::setSelectedImage(int picture) {
    selectedImage_ = picture;
    tree_.showNode(*this);
}

void Node::setBold(bool on) {
    bold_ = on;
    tree_.showNode(*this);
}

void Node::setSorted(bool on) {
    sorted_ = on;
    if (on) tree_.sortChildren(*this);
}

void Node::setExpanded(bool on) {
    expanded_ = on;
    if (QTreeWidgetItem* item = tree_.itemOf(*this)) {
        const QSignalBlocker quiet(item->treeWidget());
        item->setExpanded(on);
    }
}

// ---- TreeView ----

TreeView::TreeView(Container* parent, Rect rect, Design design) : DesignedControl(parent, rect, design) {}

TreeView::~TreeView() = default;

QTreeWidget* TreeView::treeWidget() const {
    return static_cast<QTreeWidget*>(widget());
}

QTreeWidgetItem* TreeView::itemOf(const Node& node) const {
    return treeWidget() ? node.item_ : nullptr;
}

Node* TreeView::nodeOf(const QTreeWidgetItem* item) const {
    return item ? nodeById(item->data(0, kIdRole).toInt()) : nullptr;
}

Node* TreeView::nodeById(int id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

Node* TreeView::Find(const QString& key) const {
    for (const auto& node : nodes_)
        if (node->key_ == key) return node.get();
    return nullptr;
}

void TreeView::nodeChosen(QTreeWidgetItem* item) {
    const int id = item->data(0, kIdRole).toInt();
    dispatch(
        [this, id] {
            if (Node* node = nodeById(id); node && NodeClick) NodeClick(*node);
        },
        "node click");
}

QWidget* TreeView::createWidget(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->header()->setStretchLastSection(true);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setExpandsOnDoubleClick(true);
    // Qt also signals for its own expansions; the program's writes block the signals, so what
    // arrives here is the student's doing.
    QObject::connect(tree, &QTreeWidget::itemClicked, tree,
                     [this](QTreeWidgetItem* item) { nodeChosen(item); });
    // Enter on the selected node does what a click on it does.
    tree->installEventFilter(new EnterChoosesNode(tree, [this, tree] {
        if (QTreeWidgetItem* item = tree->currentItem()) nodeChosen(item);
    }));
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [this](QTreeWidgetItem* item) {
        const int id = item->data(0, kIdRole).toInt();
        if (Node* node = nodeById(id)) node->expanded_ = true;
        dispatch(
            [this, id] {
                if (Node* node = nodeById(id); node && Expand) Expand(*node);
            },
            "node expand");
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [this](QTreeWidgetItem* item) {
        const int id = item->data(0, kIdRole).toInt();
        if (Node* node = nodeById(id)) node->expanded_ = false;
        dispatch(
            [this, id] {
                if (Node* node = nodeById(id); node && Collapse) Collapse(*node);
            },
            "node collapse");
    });
    return tree;
}

void TreeView::resetToDesign() {
    DesignedControl::resetToDesign();
    images_ = nullptr;
    // The nodes' items went with the old widget.
    roots_.clear();
    byId_.clear();
    nodes_.clear();
}

void TreeView::applyProperties() {
    QTreeWidget* tree = treeWidget();
    const int rowPixels =
        state_.rowHeight > 0 ? int(std::lround(parent().unitsToPixelSize(0, state_.rowHeight).height())) : 0;
    tree->setItemDelegate(new RowDelegate(tree, rowPixels));
    if (images_ && images_->ListCount() > 0) tree->setIconSize(images_->imageSize());
    for (Node* root : roots_)
        makeItems(root);
}

void TreeView::setImageList(const ImageList* list) {
    images_ = list;
    if (QTreeWidget* tree = treeWidget()) {
        if (images_ && images_->ListCount() > 0) tree->setIconSize(images_->imageSize());
        for (const auto& node : nodes_)
            showNode(*node);
    }
}

void TreeView::showNode(Node& node) {
    QTreeWidgetItem* item = itemOf(node);
    if (!item) return;
    item->setText(0, node.text_);
    item->setIcon(0, images_ ? images_->icon(node.image_, node.selectedImage_) : QIcon());
    QFont font = treeWidget()->font();
    font.setBold(node.bold_);
    item->setFont(0, font);
}

void TreeView::showExpansion(Node& node) {
    if (QTreeWidgetItem* item = itemOf(node)) {
        const QSignalBlocker quiet(treeWidget());
        item->setExpanded(node.expanded_);
    }
    for (Node* child : node.children_)
        showExpansion(*child);
}

void TreeView::makeItems(Node* node) {
    QTreeWidget* tree = treeWidget();
    if (!tree || (node->parent_ && !node->parent_->item_)) return;
    auto* item = new QTreeWidgetItem();
    item->setData(0, kIdRole, node->id_);
    node->item_ = item;
    auto& siblings = siblingsOf(node->parent_);
    const int position = int(std::find(siblings.begin(), siblings.end(), node) - siblings.begin());
    {
        const QSignalBlocker quiet(tree);
        if (node->parent_)
            node->parent_->item_->insertChild(position, item);
        else
            tree->insertTopLevelItem(position, item);
    }
    showNode(*node);
    for (Node* child : node->children_)
        makeItems(child);
    showExpansion(*node);
}

int TreeView::sortedPosition(const std::vector<Node*>& siblings, const QString& text, const Node* skip) {
    // After every sibling whose text sorts before or equal to it: equal texts keep the order of adding.
    int position = 0;
    for (Node* sibling : siblings) {
        if (sibling == skip) continue;
        if (QString::compare(sibling->text_, text, Qt::CaseInsensitive) > 0) break;
        ++position;
    }
    return position;
}

void TreeView::attach(Node* node, Node* parent, int position) {
    auto& siblings = siblingsOf(parent);
    position = std::clamp(position, 0, int(siblings.size()));
    node->parent_ = parent;
    siblings.insert(siblings.begin() + position, node);
    makeItems(node);
}

void TreeView::detach(Node* node) {
    auto& siblings = siblingsOf(node->parent_);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    if (QTreeWidgetItem* item = itemOf(*node)) {
        const QSignalBlocker quiet(treeWidget());
        delete item; // takes the items below it along
    }
    node->item_ = nullptr;
    for (Node* child : node->children_) {
        std::vector<Node*> stack{child};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            n->item_ = nullptr;
            stack.insert(stack.end(), n->children_.begin(), n->children_.end());
        }
    }
}

Node& TreeView::Add(Node* relative, TreeRelationship relationship, const QString& key, const QString& text,
                    int image, int selectedImage) {
    if (relative && nodeById(relative->id_) != relative)
        throw std::invalid_argument("node is not in this tree");
    Node* parent = nullptr;
    int position = 0;
    if (!relative) {
        position = relationship == tvwFirst ? 0 : int(roots_.size());
    } else if (relationship == tvwChild) {
        parent = relative;
        position = int(relative->children_.size());
    } else {
        parent = relative->parent_;
        const auto& siblings = siblingsOf(parent);
        const int at = int(std::find(siblings.begin(), siblings.end(), relative) - siblings.begin());
        switch (relationship) {
        case tvwFirst:
            position = 0;
            break;
        case tvwNext:
            position = at + 1;
            break;
        case tvwPrevious:
            position = at;
            break;
        default:
            position = int(siblings.size());
            break;
        }
    }
    const int id = nextId_++;
    nodes_.push_back(std::unique_ptr<Node>(new Node(*this, id, key, text, image, selectedImage)));
    Node* node = nodes_.back().get();
    byId_[id] = node;
    if (parent && parent->sorted_) position = sortedPosition(parent->children_, text, nullptr);
    attach(node, parent, position);
    return *node;
}

void TreeView::forget(Node* node) {
    for (Node* child : node->children_)
        forget(child);
    byId_.erase(node->id_);
    nodes_.erase(
        std::remove_if(nodes_.begin(), nodes_.end(), [node](const auto& n) { return n.get() == node; }),
        nodes_.end());
}

void TreeView::Remove(Node& node) {
    if (nodeById(node.id_) != &node) return;
    detach(&node);
    forget(&node);
}

void TreeView::Clear() {
    if (QTreeWidget* tree = treeWidget()) {
        const QSignalBlocker quiet(tree);
        tree->clear();
    }
    roots_.clear();
    byId_.clear();
    nodes_.clear();
}

void TreeView::sortChildren(Node& node) {
    std::stable_sort(node.children_.begin(), node.children_.end(), [](const Node* a, const Node* b) {
        return QString::compare(a->text_, b->text_, Qt::CaseInsensitive) < 0;
    });
    QTreeWidgetItem* item = itemOf(node);
    if (!item) return;
    const QSignalBlocker quiet(treeWidget());
    const QList<QTreeWidgetItem*> taken = item->takeChildren();
    (void)taken;
    for (Node* child : node.children_)
        item->addChild(child->item_);
    for (Node* child : node.children_)
        showExpansion(*child);
}

void TreeView::replaceByText(Node& node) {
    Node* parent = node.parent_;
    auto& siblings = parent->children_;
    const int position = sortedPosition(siblings, node.text_, &node);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &node), siblings.end());
    siblings.insert(siblings.begin() + position, &node);
    if (QTreeWidgetItem* parentItem = itemOf(*parent); parentItem && node.item_) {
        const QSignalBlocker quiet(treeWidget());
        parentItem->removeChild(node.item_);
        parentItem->insertChild(position, node.item_);
        showExpansion(node);
    }
}

} // namespace ui
