#pragma once

#include "engine/scene/input_router.h"
#include "engine/scene/node.h"

namespace quorvel {

enum class ScrollAxis { kVertical, kHorizontal };

// A window, placed by its corner, onto a larger content(). Dragging it cancels the press of a button in it.
class ScrollView : public Node, public Scrollable {
 public:
  static std::shared_ptr<ScrollView> create(Size size, ScrollAxis axis = ScrollAxis::kVertical);
  explicit ScrollView(Size size, ScrollAxis axis = ScrollAxis::kVertical);

  const NodePtr& content() const { return content_; }
  void setContentSize(Size size);  // and shows the start: the top, or the left

  // Where the content's bottom left corner lies in the view. The smallest y shows the top, the largest x the left.
  // Content that is smaller than the view rests at the top left.
  Point offset() const { return content_->position(); }
  void setOffset(Point offset, float seconds = 0);
  Point minOffset() const;
  Point maxOffset() const;
  void scrollToStart(float seconds = 0);
  void scrollToEnd(float seconds = 0);

  void setBounces(bool bounces) { bounces_ = bounces; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  void setClipping(bool clipping) { change(clipping_, clipping); }
  void setOnScroll(std::function<void()> handler) { onScroll_ = std::move(handler); }
  // Whether the touch under way, or else the last one, became a drag.
  bool isDragging() const { return held_ && dragged_; }

  bool scrollByWheel(Point position, float notches) override;

 protected:
  virtual void onScrolled() {}
  virtual void onTapped(Point /*inContent*/) {}
  ScrollAxis axis() const { return axis_; }
  Point clamped(Point offset) const;

  void update(float seconds) override;
  void drawTree(Canvas& canvas, const Paint& paint) override;
  bool clipsAway(Point local) const override { return clipping_ && !Rect({}, size()).contains(local); }

 private:
  bool began(const Touch& touch);
  void moved(const Touch& touch);
  void ended(const Touch& touch);
  void glide(float seconds);
  void moveContent(Point offset);
  Point alongAxis(Point vector) const;

  NodePtr content_;
  ScrollAxis axis_;
  std::function<void()> onScroll_;
  Point velocity_, dragSinceFrame_;
  bool bounces_ = true, touchEnabled_ = true, clipping_ = true;
  bool held_ = false, pressedOnControl_ = false, dragged_ = false, settling_ = false;
};

// A list of cells from the top down, or from the left, of which only those in view exist.
class TableView : public ScrollView {
 public:
  struct Source {
    std::function<int()> count;
    std::function<Size(int index)> cellSize;
    // `cell` is either new and empty or one that has left the view, with the children that it had.
    std::function<void(Node& cell, int index)> fill;
    std::function<void(Node& cell, int index)> tapped;
  };
  static std::shared_ptr<TableView> create(Size size, Source source, ScrollAxis axis = ScrollAxis::kVertical);
  TableView(Size size, Source source, ScrollAxis axis = ScrollAxis::kVertical);

  struct Cell {
    int index;
    NodePtr node;
  };

  // For cells at an even pitch in content `total` long, where what each shows starts `lead` after its pitch (or before,
  // if less than 0): the length of cell `index` of `count`, so that each holds what it shows whole. The first is
  // longer by the lead, and the last takes what is left.
  static float evenCellLength(int index, int count, float pitch, float lead, float total);

  // Asks the source anew and shows the start, or stays as far from the start as it was.
  void reload(bool keepPlace = false);
  NodePtr cellAt(int index) const;                                 // null while out of view
  const std::vector<Cell>& cellsInView() const { return cells_; }  // in no particular order
  // What the cells in view hold of that kind.
  template <class T>
  std::vector<std::shared_ptr<T>> childrenInView() const {
    std::vector<std::shared_ptr<T>> found;
    for (const Cell& cell : cells_) {
      for (const NodePtr& child : cell.node->children()) {
        if (auto match = std::dynamic_pointer_cast<T>(child)) found.push_back(std::move(match));
      }
    }
    return found;
  }

 protected:
  void onScrolled() override;
  void onTapped(Point inContent) override;

 private:
  Rect cellRect(int index) const;
  void recycleCellsOutside(int first, int last);
  void showCell(int index);

  Source source_;
  std::vector<float> edges_;  // where each cell starts, and where the last one ends
  std::vector<Cell> cells_;
  std::vector<NodePtr> spare_;
};

}  // namespace quorvel
