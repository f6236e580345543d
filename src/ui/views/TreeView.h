#pragma once
// The menu tree. A node's key is a name the window's code uses (for paths and the like) and need
// not be unique: every node also has an id of its own, so two books that both have a chapter
// "ch01" are both listed. Children of a sorted node stay in the order of their texts. NodeClick,
// Expand and Collapse come from the student's own actions only, never from program writes.
#include "ui/runtime/Control.h"

#include <memory>
#include <unordered_map>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

class ImageList;
class TreeView;

enum TreeRelationship { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    int Id() const { return id_; }
    const QString& Key() const { return key_; }
    const QString& Text() const { return text_; }
    void setText(const QString& text);
    // Picture numbers in the tree's picture list; 0 = none.
    int Image() const { return image_; }
    void setImage(int picture);
    // Shown while the node is selected; 0 = the normal picture.
    int SelectedImage() const { return selectedImage_; }
    void setSelectedImage(int picture);
    bool Bold() const { return bold_; }
    void setBold(bool on);
    // Children stay in the alphabetical order of their texts; turning it on sorts those already there.
    bool Sorted() const { return sorted_; }
    void setSorted(bool on);
    bool Expanded() const { return expanded_; }
    // A program write: raises no Expand or Collapse.
    void setExpanded(bool on);
    Node* Parent() const { return parent_; }
    int Children() const { return int(children_.size()); }
    const std::vector<Node*>& children() const { return children_; }
    Node* Child() const { return children_.empty() ? nullptr : children_.front(); }

private:
    friend class TreeView;
    Node(TreeView& tree, int id, QString key, QString text, int image, int selectedImage)
        : tree_(tree), id_(id), key_(std::move(key)), text_(std::move(text)), image_(image),
          selectedImage_(selectedImage) {}

    TreeView& tree_;
    int id_;
    QString key_, text_;
    int image_, selectedImage_;
    bool bold_ = false, sorted_ = false, expanded_ = false;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    QTreeWidgetItem* item_ = nullptr;
};

struct TreeViewDesign {
    double rowHeight = 0; // twips; 0 = what the font and pictures need
    KESTROVA_COMMON_DESIGN
};

class TreeView : public DesignedControl<TreeViewDesign> {
public:
    TreeView(Container* parent, Rect rect, Design design);
    TreeView(Container* parent, Rect rect) : TreeView(parent, rect, Design{}) {}
    ~TreeView() override;

    void setImageList(const ImageList* list);
    const ImageList* imageList() const { return images_; }

    // Adds a node relative to `relative` (nullptr: at the top level). Under a sorted parent the node
    // takes its place by text, whatever the relationship says.
    Node& Add(Node* relative, TreeRelationship relationship, const QString& key, const QString& text,
              int image = 0, int selectedImage = 0);
    // Removes the node and everything under it.
    void Remove(Node& node);
    void Clear();
    int Count() const { return int(nodes_.size()); }
    // The first node added with that key, or nullptr.
    Node* Find(const QString& key) const;
    Node* nodeById(int id) const;
    // The top-level nodes in display order.
    const std::vector<Node*>& Roots() const { return roots_; }

    std::function<void(Node&)> NodeClick;
    std::function<void(Node&)> Expand;
    std::function<void(Node&)> Collapse;

    // For drivers: the Qt item of a node (nullptr while the window is not loaded) and back.
    QTreeWidget* treeWidget() const;
    QTreeWidgetItem* itemOf(const Node& node) const;
    Node* nodeOf(const QTreeWidgetItem* item) const;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;

private:
    friend class Node;
    std::vector<Node*>& siblingsOf(Node* parent) { return parent ? parent->children_ : roots_; }
    static int sortedPosition(const std::vector<Node*>& siblings, const QString& text, const Node* skip);
    void attach(Node* node, Node* parent, int position);
    void detach(Node* node);
    void makeItems(Node* node);
    void showNode(Node& node);
    void showExpansion(Node& node);
    void sortChildren(Node& node);
    void replaceByText(Node& node);
    void forget(Node* node);
    // The student chose the item's node (a click, or Enter on the selected one).
    void nodeChosen(QTreeWidgetItem* item);

    const ImageList* images_ = nullptr;
    std::vector<std::unique_ptr<Node>> nodes_; // in order of adding
    std::vector<Node*> roots_;
    std::unordered_map<int, Node*> byId_;
    int nextId_ = 1;
};

} // namespace ui
