/*
 * Shows the player's props as a scrolling grid of four columns with a detail pane for the selected
 * one. The constructor builds the frame, the table and the touch handling once; rebuild then
 * refills shown_ from the props model and restores the selection, whenever the owner asks or a
 * props event arrives. Drawing, hit tests and selection all index shown_: item n stands in row n /
 * 4 at column n % 4. A press is kept as such an index and checked again when the finger lifts,
 * before it becomes a selection.
 */
#include "features/shop/props/user_prop_layer.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/base/clock.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "features/shop/props/user_prop_rows.h"
#include "model/props_model.h"

namespace quorvel {
namespace {

using util::GetScale9Sprite;

constexpr int kItemTag = 100, kCountTag = 101;
constexpr int kColumns = 4;
constexpr float kHeldSeconds = 0.05f;
constexpr float kBottomMargin = 10;
constexpr Colour kItemText{140, 85, 38};

struct Grid {
  const char* itemBack;
  float itemScale;
  // Column k has its middle at firstColumn + k * pitch: 95, 285, 475 and 665 in landscape.
  float firstColumn, pitch;  // of the items' middles
  float rowGap, aboveFirst;
  float iconY, nameY;
  Point countInset;  // from the item's top right corner
  float countSize, nameSize;
};
constexpr Grid kLandscapeGrid{"bg/bg_shop_item_back.png", 0.99f, 95, 190, 6, 10, 122, 27, {20, 15}, 26, 23};
constexpr Grid kPortraitGrid{"vertical/bg/bg_prop_item_back_vertical.png", 1, 86, 153, 15, 5, 108, 29, {13, 8}, 22, 24};

constexpr Size kLandscapePage{760, 551}, kPortraitPage{628, 528};
// In portrait the whole page stands this much lower and to the left of where its numbers put it.
constexpr Point kPortraitShift{-17, -129};

// The point is brought into the node's own space, where its box starts at zero, so callers need
// not allow for scrolling or scale.
bool isOver(const Node& node, Point world) { return Rect({}, node.size()).contains(node.toLocal(world)); }

}  // namespace

std::shared_ptr<LMVUserPropLayer> LMVUserPropLayer::create() { return std::make_shared<LMVUserPropLayer>(); }

LMVUserPropLayer::LMVUserPropLayer() {
  // Comes before createNode, because the table takes its view size from the layer.
  setSize(oriented(kLandscapePage, kPortraitPage));
  createNode();
}

void LMVUserPropLayer::createNode() {
  // Both frames set view_, which listenToTouches needs, so one of them has to be built first.
  isPortraitLayout() ? createPortraitFrame() : createLandscapeFrame();
  listenToTouches();
}

void LMVUserPropLayer::createLandscapeFrame() {
  const auto left = add(GetScale9Sprite("bg/bg_proplayer_left.png", {787, 570}),
                        {.at = Point{35, 27}, .anchor = anchor::kBottomLeft});
  view_ = left->add(propsTable(), {.at = Point{left->width() / 2, 10}, .anchor = anchor::kBottom});
  const auto right = add(GetScale9Sprite("bg/bg_proplayer_right.png", {367, 568}),
                         {.at = Point{1055.5f, 28}, .anchor = anchor::kBottom});
  // The divider runs down the panels' height, as it does on the other pages that share its picture: at its own 60 it
  // stood as a stray short bar between them.
  add(GetScale9Sprite("icon/icon_line.png", {18, 540}), {.at = Point{(822 + 872) / 2.f, 307}});

  const float middle = right->width() / 2;
  pane_.name = right->add(styledLabel("fonts/fnt_lmv_19.fnt", ""), {.at = Point{middle, 520}});
  const auto glow = right->add(sprite("bg/bg_shop_light.png"), {.at = Point{middle, 379}});
  pane_.icon = glow->add(Sprite::create(), {.at = glow->centre()});
  pane_.descriptionBox =
      right->add(sprite("bg/bg_proplayer_des_bg.png"), {.at = Point{middle, 152}, .anchor = anchor::kBottom});
  pane_.description = pane_.descriptionBox->add(paragraph("", 24, 270), {.at = Point{145, 87}});
  pane_.tips = pane_.descriptionBox->add(paragraph("", 24, 270), {.at = Point{145, 40}});
  pane_.countBar = right->add(GetScale9Sprite("bg/bg_pakageback1.png", {202, 32}), {.at = Point{middle, 120}});
  pane_.count = pane_.countBar->add(label("", 22), {.at = pane_.countBar->centre()});
  pane_.buttonHolder = right->add(Node::create(), {.at = Point{middle, 58}});
}

void LMVUserPropLayer::createPortraitFrame() {
  // For places on the page itself: (177, 856) becomes (160, 727). Children of the panel or the
  // glow use their parent's coordinates and must not be shifted.
  const auto at = [](float x, float y) { return Point{x, y} + kPortraitShift; };
  const auto left =
      add(GetScale9Sprite("bg/bg_proplayer_left.png", {628, 547}), {.at = at(46, 156), .anchor = anchor::kBottomLeft});
  view_ = left->add(propsTable(), {.at = Point{left->width() / 2, 10}, .anchor = anchor::kBottom});
  add(sprite("vertical/icon/icon_prop_line_vertical.png"), {.at = at(304, 856)});

  pane_.name = add(styledLabel("fonts/fnt_lmv_19.fnt", ""), {.at = at(177, 944)});
  const auto glow = add(sprite("vertical/bg/bg_prop_light_vertical.png"), {.at = at(177, 856)});
  pane_.icon = glow->add(Sprite::create(), {.at = glow->centre()});
  pane_.countBar = add(GetScale9Sprite("vertical/bg/bg_packageback_vertical.png", {186, 21}), {.at = at(177, 754)});
  pane_.count = pane_.countBar->add(label("", 22), {.at = pane_.countBar->centre()});
  // Upright there is no description box: both paragraphs stand on the page itself, and
  // pane_.descriptionBox is not set here.
  pane_.description = add(paragraph("", 26, 340), {.at = at(490, 936)});
  pane_.tips = add(paragraph("", 26, 340, 38), {.at = at(490, 868)});
  pane_.buttonHolder = add(Node::create(), {.at = at(490, 781)});
}

void LMVUserPropLayer::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_USERINFO_UPDATADAOJU, [this] { rebuild(true); });
  // The first of these events after the one-shot timer below has run rebuilds without restoring
  // the offset. The exchange clears the flag, so later ones keep the player's place.
  addEventListener(NTF_GET_INT_EXP_INFO_FINISH, [this] { rebuild(!std::exchange(resetScroll_, false)); });
  tick(&LMVUserPropLayer::updateTimePropDetail, 1);
  tickOnce(
      "resetScroll", [this] { resetScroll_ = true; }, 0);
}

void LMVUserPropLayer::onExit() {
  clearView();
  Listening::onExit();
}

void LMVUserPropLayer::onUpdateInfo() { rebuild(false); }

void LMVUserPropLayer::rebuild(bool keepScroll) {
  // Read before clearView, which reloads the table with no rows.
  const Point offset = view_->offset();
  clearView();
  shown_ =
      userprops::shownProps(getModel<LMVPropsModel>().getPropInfos(), profile::isBetEnabled(), profile::isVIPEnabled());
  InitPropsView();
  // Only now does the content have its full length again, so the old offset can be put back.
  if (keepScroll) view_->setOffset(offset);
  // The selection is held as a prop id, not an index, so it survives a changed order. If the prop
  // is gone the first one takes its place; with no props at all the pane is left as it is.
  const bool stillThere =
      std::ranges::any_of(shown_, [this](const KKPROPINFO& prop) { return prop.propId == selectedId_; });
  if (stillThere) return updateSelectInfo(selectedId_);
  if (!shown_.empty()) updateSelectInfo(shown_.front().propId);
}

void LMVUserPropLayer::clearView() {
  // Emptied before the reload below, which counts its rows from this list.
  shown_.clear();
  // An index from the old list could point at another prop in the new one.
  pressed_.reset();
  if (selectFrame_) selectFrame_->removeFromParent();
  selectFrame_.reset();
  view_->reload();
}

void LMVUserPropLayer::InitPropsView() {
  const Grid& grid = oriented(kLandscapeGrid, kPortraitGrid);
  // One tile is made just to measure it. The height must be known before the reload, since the row
  // heights are derived from it.
  itemHeight_ = shown_.empty() ? 0 : util::GetSpriteFromFile(grid.itemBack)->height() * grid.itemScale;
  view_->reload();
}

// Four to a row, each hanging from its top middle, made when the row comes into view. An item reaches below its
// pitch, so the rows are cut that much lower, and the grid ends in a margin.
std::shared_ptr<TableView> LMVUserPropLayer::propsTable() {
  // Rounds up: 8 props make 2 rows, 9 make 3 and none make 0. The callbacks read shown_ at each
  // call, so one table serves every rebuild.
  const auto rows = [this] { return static_cast<int>((shown_.size() + kColumns - 1) / kColumns); };
  const auto rowHeight = [this, rows](int row) {
    const float pitch = itemHeight_ + oriented(kLandscapeGrid, kPortraitGrid).rowGap;
    return TableView::evenCellLength(row, rows(), pitch, reach(), static_cast<float>(rows()) * pitch + kBottomMargin);
  };
  return TableView::create(size(), {.count = rows,
                                    .cellSize =
                                        [this, rowHeight](int row) {
                                          return Size{width(), rowHeight(row)};
                                        },
                                    .fill = [this](Node& cell, int row) { fillRow(cell, row); }});
}

float LMVUserPropLayer::reach() const {
  const Grid& grid = oriented(kLandscapeGrid, kPortraitGrid);
  // Landscape gives 10 - 6 = 4; portrait gives 5 - 15, which is held at 0.
  return std::max(0.f, grid.aboveFirst - grid.rowGap);
}

void LMVUserPropLayer::fillRow(Node& cell, int row) {
  const Grid& grid = oriented(kLandscapeGrid, kPortraitGrid);
  // A cell may still hold the tiles of an earlier fill. itemInView finds items by their position
  // among the children, so leftovers would shift the columns.
  cell.removeAllChildren();
  const auto first = static_cast<std::size_t>(row) * kColumns;
  // In landscape the first row hangs 10 below its cell's top and the others 10 - 4 = 6; in
  // portrait all hang 5 below.
  const float top = cell.height() - grid.aboveFirst + (row == 0 ? 0 : reach());
  // The last row may be short: of 9 props, row 2 makes item 8 alone.
  for (std::size_t k = first; k < std::min(first + kColumns, shown_.size()); ++k) {
    cell.add(createSprite(shown_[k]), {.at = Point{grid.firstColumn + grid.pitch * static_cast<float>(k - first), top},
                                       .anchor = anchor::kTop,
                                       .scale = grid.itemScale});
  }
}

// Where an item hangs from in the grid, whether or not its row is in view.
Point LMVUserPropLayer::itemTop(std::size_t index) const {
  const Grid& grid = oriented(kLandscapeGrid, kPortraitGrid);
  // Index 5 is column 1 of row 1: in landscape x is 95 + 190 = 285, and y lies one item height and
  // a gap of 6 below the first row.
  const auto column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
  return {grid.firstColumn + grid.pitch * column,
          view_->content()->height() - grid.aboveFirst - row * (itemHeight_ + grid.rowGap)};
}

NodePtr LMVUserPropLayer::createSprite(const KKPROPINFO& prop) const {
  const Grid& grid = oriented(kLandscapeGrid, kPortraitGrid);
  const auto item = util::GetSpriteFromFile(grid.itemBack);
  item->setTag(kItemTag);
  const float middle = item->width() / 2;
  item->add(sprite(config::getPropIcon(prop.propId)),
            {.at = Point{middle, grid.iconY}, .scale = config::getDaojuIconScale(prop.propId)});
  item->add(
      label(userprops::countText(prop), grid.countSize, kItemText),
      {.at = Point{item->width(), item->height()} - grid.countInset, .anchor = anchor::kTopRight, .tag = kCountTag});
  item->add(label(config::getPropName(prop.propId), grid.nameSize, kItemText), {.at = Point{middle, grid.nameY}});
  return item;
}

// A tap selects; a drag that starts before the press is held scrolls instead.
void LMVUserPropLayer::listenToTouches() {
  view_->content()->listenToTouches({
      .began =
          [this](const Touch& touch) {
            pressed_ = itemAt(touch.position);
            pressedAt_ = theClock().steadySeconds();
            held_ = false;
            return true;
          },
      .moved =
          [this](const Touch&) {
            if (!pressed_) return;
            // Once true it stays true for this touch. A drag noticed after 0.03 s drops the press;
            // after more than 0.05 s the press survives dragging and can still select.
            held_ = held_ || theClock().steadySeconds() - pressedAt_ > kHeldSeconds;
            if (!held_ && view_->isDragging()) pressed_.reset();
          },
      .ended =
          [this](const Touch& touch) {
            const auto pressed = std::exchange(pressed_, std::nullopt);
            // Looked up afresh, as the row may have left the view since the press. Without an
            // item, or with the finger lifted outside it, nothing is selected.
            const NodePtr item = pressed ? itemInView(*pressed) : nullptr;
            if (!item || !isOver(*item, touch.position)) return;
            playClickSound();
            updateSelectInfo(shown_[*pressed].propId);
          },
      .cancelled = [this](const Touch&) { pressed_.reset(); },
  });
}

std::optional<std::size_t> LMVUserPropLayer::itemAt(Point world) const {
  // A row can be partly scrolled out of the view; without this test its hidden part would still
  // take presses.
  if (!isOver(*view_, world)) return std::nullopt;
  for (const TableView::Cell& row : view_->cellsInView()) {
    const auto first = static_cast<std::size_t>(row.index) * kColumns;
    // Tries all four columns even in a short last row, where itemInView returns null for the
    // missing items.
    for (std::size_t k = first; k < first + kColumns; ++k) {
      if (const NodePtr item = itemInView(k); item && isOver(*item, world)) return k;
    }
  }
  return std::nullopt;
}

NodePtr LMVUserPropLayer::itemInView(std::size_t index) const {
  // Null both for an index past the list and for a row that has no cell at present.
  const NodePtr row = index < shown_.size() ? view_->cellAt(static_cast<int>(index / kColumns)) : nullptr;
  // Relies on fillRow adding nothing but items, in column order; any other child in a row would
  // break the match.
  return row && index % kColumns < row->children().size() ? row->children()[index % kColumns] : nullptr;
}

}  // namespace quorvel
