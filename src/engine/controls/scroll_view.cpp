#include "engine/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kWheelNotch = 80;
constexpr float kOverscrollGive = 0.4f;
// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kOverscrollFriction = 40;
constexpr float kSpringBack = 14;
constexpr float kRestingSpeed = 10;

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create(Size size, ScrollAxis axis) {
  return std::make_shared<ScrollView>(size, axis);
}

ScrollView::ScrollView(Size size, ScrollAxis axis) : content_(add(Node::create(size))), axis_(axis) {
  setSize(size);
  setCascading(true);
  setUpdating(true);
  listenToTouches({
      .began = [this](const Touch& touch) { return began(touch); },
      .moved = [this](const Touch& touch) { moved(touch); },
      .ended = [this](const Touch& touch) { ended(touch); },
      .cancelled = [this](const Touch&) { held_ = false; },
  });
}

void ScrollView::setContentSize(Size size) {
  content_->setSize(size);
  scrollToStart();
}

Point ScrollView::minOffset() const {
  return {std::min(0.f, width() - content_->width()), height() - content_->height()};
}

Point ScrollView::maxOffset() const { return {0, std::max(0.f, minOffset().y)}; }

Point ScrollView::clamped(Point offset) const {
  const Point low = minOffset(), high = maxOffset();
  return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::setOffset(Point offset, float seconds) {
  content_->stopAllActions();
  velocity_ = {};
  settling_ = false;
  if (seconds <= 0) return moveContent(offset);
  const auto slide = [this, from = this->offset(), offset](float t) { moveContent(from * (1 - t) + offset * t); };
  content_->run(easeOut(tween(seconds, slide), 1.5f));
}

void ScrollView::scrollToStart(float seconds) { setOffset({maxOffset().x, minOffset().y}, seconds); }

void ScrollView::scrollToEnd(float seconds) { setOffset({minOffset().x, maxOffset().y}, seconds); }

void ScrollView::moveContent(Point offset) {
  const NodePtr keepAlive = weak_from_this().lock();
  content_->setPosition(offset);
  onScrolled();
  if (const auto handler = onScroll_) handler();
}

Point ScrollView::alongAxis(Point vector) const {
  return axis_ == ScrollAxis::kVertical ? Point{0, vector.y} : Point{vector.x, 0};
}

bool ScrollView::scrollByWheel(Point position, float notches) {
  if (!touchEnabled_ || !contains(position)) return false;
  setOffset(clamped(offset() + alongAxis(Point{notches, -notches} * kWheelNotch)));
  return true;
}

bool ScrollView::began(const Touch& touch) {
  if (!touchEnabled_ || !isShown() || !contains(touch.position)) return false;
  held_ = true;
  dragged_ = false;
  pressedOnControl_ = std::ranges::any_of(stage().input().claimants(),
                                          [](const NodePtr& node) { return dynamic_cast<Pressable*>(node.get()); });
  velocity_ = dragSinceFrame_ = {};
  return true;
}

void ScrollView::moved(const Touch& touch) {
  if (!dragged_) {
    if (alongAxis(toLocal(touch.position) - toLocal(touch.start)).length() < kDragThreshold) return;
    dragged_ = settling_ = true;
    content_->stopAllActions();
    stage().input().cancelPresses();
  }
  const Point step = alongAxis(toLocal(touch.position) - toLocal(touch.previous));
  const Point target = offset() + step;
  dragSinceFrame_ += step;
  moveContent(!bounces_ ? clamped(target) : clamped(target) == target ? target : offset() + step * kOverscrollGive);
}

void ScrollView::ended(const Touch& touch) {
  held_ = false;
  if (!dragged_ && !pressedOnControl_) onTapped(content_->toLocal(touch.position));
}

void ScrollView::update(float seconds) {
  if (held_ && seconds > 0) {
    velocity_ = (velocity_ + std::exchange(dragSinceFrame_, {}) / seconds) / 2;
  } else if (settling_) {
    glide(seconds);
  }
}

void ScrollView::glide(float seconds) {
  const Point next = offset() + velocity_ * seconds;
  const Point excess = bounces_ ? next - clamped(next) : Point{};
  velocity_ = velocity_ * std::exp(-seconds * (next == clamped(next) ? kFriction : kOverscrollFriction));
  settling_ = velocity_.length() > kRestingSpeed || excess.length() > 0.5f;
  moveContent(clamped(next) + excess * (settling_ ? std::exp(-seconds * kSpringBack) : 0));
}

void ScrollView::drawTree(Canvas& canvas, const Paint& paint) {
  if (!clipping_) return Node::drawTree(canvas, paint);
  canvas.clipToRect(paint, {{}, size()}, [&] { Node::drawTree(canvas, paint); });
}

std::shared_ptr<TableView> TableView::create(Size size, Source source, ScrollAxis axis) {
  return std::make_shared<TableView>(size, std::move(source), axis);
}

TableView::TableView(Size size, Source source, ScrollAxis axis) : ScrollView(size, axis), source_(std::move(source)) {
  reload();
}

float TableView::evenCellLength(int index, int count, float pitch, float lead, float total) {
  if (index == count - 1) return total - pitch * static_cast<float>(count - 1) - (count > 1 ? lead : 0);
  return pitch + (index == 0 ? lead : 0);
}

void TableView::reload(bool keepPlace) {
  const bool vertical = axis() == ScrollAxis::kVertical;
  const Point fromStart = keepPlace ? offset() - Point{0, minOffset().y} : Point{};
  recycleCellsOutside(0, 0);
  edges_ = {0};
  for (int index = 0, count = source_.count(); index < count; ++index) {
    const Size cell = source_.cellSize(index);
    edges_.push_back(edges_.back() + (vertical ? cell.height : cell.width));
  }
  content()->setSize(vertical ? Size{width(), edges_.back()} : Size{edges_.back(), height()});
  setOffset(clamped(fromStart + Point{0, minOffset().y}));
}

Rect TableView::cellRect(int index) const {
  const float start = edges_[index], end = edges_[index + 1];
  if (axis() == ScrollAxis::kHorizontal) return {start, 0, end - start, height()};
  return {0, edges_.back() - end, width(), end - start};
}

NodePtr TableView::cellAt(int index) const {
  const auto found = std::ranges::find(cells_, index, &Cell::index);
  return found == cells_.end() ? nullptr : found->node;
}

void TableView::onScrolled() {
  if (edges_.empty()) return;
  const bool vertical = axis() == ScrollAxis::kVertical;
  const float start = vertical ? offset().y - minOffset().y : -offset().x;
  const float end = start + (vertical ? height() : width());
  const int first = static_cast<int>(std::upper_bound(edges_.begin() + 1, edges_.end(), start) - edges_.begin()) - 1;
  // The data may have shrunk since the last reload.
  const int last = std::min(static_cast<int>(std::lower_bound(edges_.begin(), edges_.end() - 1, end) - edges_.begin()),
                            source_.count());
  recycleCellsOutside(first, last);
  for (int index = first; index < last; ++index) {
    if (!cellAt(index)) showCell(index);
  }
}

void TableView::recycleCellsOutside(int first, int last) {
  for (Cell& cell : std::exchange(cells_, {})) {
    if (cell.index >= first && cell.index < last) {
      cells_.push_back(std::move(cell));
    } else {
      cell.node->removeFromParent();
      spare_.push_back(std::move(cell.node));
    }
  }
}

void TableView::showCell(int index) {
  const NodePtr cell = spare_.empty() ? Node::create() : spare_.back();
  if (!spare_.empty()) spare_.pop_back();
  cell->setSize(cellRect(index).size);
  cell->setCascadeOpacity(true);
  cells_.push_back({index, content()->add(cell, {.at = cellRect(index).origin})});
  source_.fill(*cell, index);
}

void TableView::onTapped(Point inContent) {
  const auto hit =
      std::ranges::find_if(cells_, [&](const Cell& cell) { return cellRect(cell.index).contains(inContent); });
  if (hit == cells_.end() || !source_.tapped || hit->index >= source_.count()) return;
  const Cell cell = *hit;
  source_.tapped(*cell.node, cell.index);
}

}  // namespace quorvel
