/*
 * Draws the undrawn cards as a stack of pictures with a number over it, and passes the count on to
 * the game model. Height and count are set by separate calls, so a caller that changes one has to
 * see to the other; refill does both, then shows the stock and places it for the deal.
 */
#include "table/mediators/stock.h"

#include "app/util/window_util.h"
#include "engine/scene/sprite.h"
#include "engine/text/digit_strip.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"

namespace quorvel {
namespace {

using namespace table;

struct Layout {
  Point centre;
  float scale;
};
constexpr Layout kLandscape{{640, 634}, 1}, kPortraitDeal{{360, 798}, 0.7f}, kPortraitPlay{{360, 1128}, 0.7f};
constexpr float kPortraitSeriesScale = 0.42f;
// At a table of four the stock makes room for the seat across.
constexpr Point kBelowTopSeat{0, -100}, kAboveTopSeat{0, 108};
constexpr int kCardsPerPicture = 10;

}  // namespace

Stock::Stock() {
  pile_.show(LAYER::kPage, sprite("bg/bg_card_heap.png"));
  counter_.show(LAYER::kPage, DigitStrip::create("", "num/num_yellow.png", {21, 31}, '0'),
                {.anchor = anchor::kCentre, .scale = 1.15f});
  refill();
}

void Stock::setCount(int count) {
  count_ = count;
  counter_->setText(std::to_string(count));
  game().setLeftCardNum(count);
}

void Stock::show() {
  pile_->setVisible(true);
  counter_->setVisible(true);
}

void Stock::refill() {
  onUpdateHeapCardByNum(kFullHeight);
  setCount(rooms().getCurrentRoomCardCount());
  show();
  place(Phase::kDeal);
}

void Stock::onUpdateHeapCard(int cards) {
  // Ten cards to a picture, plus one for the rest: 25 cards keep 3 pictures, 1 keeps 1 and 0 keeps
  // none. Pictures are only taken away here, never added.
  const std::size_t height = cards > 0 ? cards / kCardsPerPicture + 1 : 0;
  while (pile_->children().size() > height) NodePtr(pile_->children().back())->removeFromParent();
  if (cards <= 0) counter_->setVisible(false);
}

void Stock::onUpdateHeapCardByNum(int height) {
  pile_->removeAllChildren();
  for (int level = 0; level < height; ++level) {
    // The lowest picture stands at 11 and the eighth at 11 + 1.5 * 7 = 21.5.
    pile_->add(sprite("bg/bg_card_heap_card.png"),
               {.at = Point{pile_->width() / 2, 11 + 1.5f * static_cast<float>(level)}, .anchor = anchor::kBottom});
  }
}

void Stock::place(Phase phase) {
  const bool raised = isPortraitLayout() && phase == Phase::kPlay;
  const Layout layout = raised ? kPortraitPlay : oriented(kLandscape, kPortraitDeal);
  // With four seats, portrait play puts the pile at 1128 + 108 = 1236; landscape has it at 634 -
  // 100 = 534 in both phases.
  const Point offset = !isFourSeatTable() ? Point{} : raised ? kAboveTopSeat : oriented(kBelowTopSeat, Point{});
  const float scale = raised && plays(PLAYTYPE::kXiangxiang) ? kPortraitSeriesScale : layout.scale;
  pile_->setPosition(layout.centre + offset);
  pile_->setScale(scale);
  counter_->setPosition(pile_->position());
}

}  // namespace quorvel
