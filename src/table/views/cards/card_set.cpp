/*
 * Turns columns of ids into touchable card nodes and lays them out. update() makes the cards and
 * refresh() places them; both walk columns_ in the same order, so cards_ is the flat list of the
 * columns and an index into it also gives the tag. takeOut() removes a card from both together to
 * keep them in step.
 */
#include "table/views/cards/card_set.h"

#include "app/core/app_model.h"
#include "model/game_model.h"

namespace quorvel {
namespace {

using TingByDiscard = LMVGameModel::TingByDiscard;

constexpr int kTallestColumn = 4;

std::shared_ptr<LMVTouchCard> createCard(int cardId, const TingByDiscard& waits) {
  auto card = LMVTouchCard::create(cardId, CardLook::kHand);
  const auto found = waits.find(cardId);
  if (!card || found == waits.end() || cardId == kWildCard) return card;
  int cardsLeft = 0;
  for (const KKTINGINFO& wait : found->second) cardsLeft += wait.remaining;
  card->setTingVisible(true, cardsLeft);
  return card;
}

}  // namespace

bool LMVCardSet::update(Columns columns) {
  removeAllChildren();
  cards_.clear();
  columns_ = std::move(columns);
  const LMVGameModel& game = getModel<LMVGameModel>();
  const TingByDiscard waits = game.getCanShowTingTag() ? game.getAllTing() : TingByDiscard{};
  for (const CardIds& column : columns_) {
    for (const int cardId : column) cards_.push_back(createCard(cardId, waits));
  }
  // createCard() gives null for a card that could not be made. One such gap empties the whole
  // hand, so refresh() meets no null.
  const bool complete = std::ranges::count(cards_, nullptr) == 0;
  if (!complete) {
    cards_.clear();
    columns_.clear();
  }
  refresh();
  return complete;
}

void LMVCardSet::refresh() {
  const bool portrait = isPortraitLayout();
  distance_ = portrait ? 79 : 94;
  if (columns_.size() > 1 && !cards_.empty()) {
    // Ten columns are wider than an upright screen, so they close up.
    const float room = stage().size().width - cards_.front()->width();
    // With a stage 720 wide, a card 90 wide and ten columns, 630 / 9 = 70 replaces 79.
    distance_ = std::min(distance_, static_cast<int>(room / static_cast<float>(columns_.size() - 1)));
  }
  distanceY_ = portrait ? 72 : 86;
  int index = 0;
  for (int column = 0; column < std::ssize(columns_); ++column) {
    const int height = static_cast<int>(columns_[column].size());
    for (int row = 0; row < height; ++row, ++index) {
      const Point at{column * distance_, row * distanceY_};
      const auto card =
          add(cards_[index], {.at = at, .anchor = anchor::kCentre, .z = height - 1 - row, .tag = getTag(index)});
      Rect uncovered = card->boundingBox();
      // The next column may lie over this card's right side, so touches there are left to it; the
      // last column keeps its full width.
      if (column + 1 < std::ssize(columns_)) uncovered.size.width = static_cast<float>(distance_);
      card->setTouchRect(uncovered);
    }
  }
  setSize(cards_.empty() ? Size{} : Size{cards_.back()->x() + cards_.back()->width(), kTallestColumn * distanceY_});
}

void LMVCardSet::takeOut(const LMVTouchCard& card) {
  auto shown = cards_.begin();
  for (auto column = columns_.begin(); column != columns_.end(); ++column) {
    for (auto id = column->begin(); id != column->end(); ++id, ++shown) {
      if (shown->get() != &card) continue;
      (*shown)->removeFromParent();
      cards_.erase(shown);
      column->erase(id);
      if (column->empty()) columns_.erase(column);
      // Both loops must end here, as the erasures have invalidated their iterators.
      return;
    }
  }
}

}  // namespace quorvel
