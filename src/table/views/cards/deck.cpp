/*
 * Keeps the cards of the hand and the marks on them in step with the game. Redrawing the hand goes
 * through update(), which drops what refers to the old card nodes before the base class builds new
 * ones; redraw() wraps it for changes made by the deck itself. New cards carry no select marks, so
 * checkSelectMark() sends the chosen ids out as events to have them put back.
 */
#include "table/views/cards/deck.h"

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/util/music.h"
#include "model/game_model.h"
#include "model/remote_model.h"

namespace quorvel {
namespace {

constexpr int kEveryCard = -1;

}  // namespace

std::shared_ptr<LMVDeck> LMVDeck::create(Columns columns) {
  auto deck = std::make_shared<LMVDeck>();
  // A deck whose cards could not all be made is not handed out.
  return deck->update(std::move(columns)) ? deck : nullptr;
}

// The cards swallow their own touches, so this hears only those beside them.
LMVDeck::LMVDeck() {
  listenToTouches({.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { unselect(); }});
}

void LMVDeck::onExit() {
  removeDealEffects();
  mayPlay_ = false;
  if (!getModel<LMVRemoteModel>().getReconnectSceneChange()) util::LMVMusicUtil::StopAllEffect();
}

bool LMVDeck::update(Columns columns) {
  LMVTouchCard::clearTouchedCard();
  selected_ = nullptr;
  disabled_.clear();
  rowCards_.clear();
  return LMVCardSet::update(std::move(columns));
}

// A redraw of the deck's own making frees no card that was disabled.
void LMVDeck::redraw(Columns columns) {
  // Copied first, since update() empties disabled_.
  const CardIds disabled = disabled_;
  update(std::move(columns));
  disable(disabled);
}

void LMVDeck::clear() { update(Columns{}); }

void LMVDeck::deleteCards(const std::vector<int>& tags) {
  // getCards() returns a copy, so takeOut() can shrink cards_ during the loop.
  for (const auto& card : getCards()) {
    if (std::ranges::count(tags, card->tag()) > 0) takeOut(*card);
  }
  redraw(columns_);
}

void LMVDeck::disable(const CardIds& cardIds) {
  disabled_ = cardIds;
  // While the deal runs the ids are only remembered; onAnimDone() applies them once the cards can
  // be touched.
  if (dealing_) return;
  for (const auto& card : cards_) card->setTouch(std::ranges::count(cardIds, card->getCardId()) == 0);
}

LMVDeck::Cards LMVDeck::playableCopiesOf(int cardId) const {
  Cards copies = cards_;
  // For the wild card the list comes out empty, so it gets no mark.
  std::erase_if(copies, [&](const auto& card) {
    return card->getCardId() != cardId || !card->getCanPlay() || cardId == kWildCard;
  });
  return copies;
}

void LMVDeck::updateTingTag(bool show, int cardId, int cardsLeft) {
  // Hiding reaches the cards that cannot be played as well, so no mark outlives a change of what
  // is playable.
  const bool hideAll = !show && cardId == kEveryCard;
  for (const auto& card : hideAll ? cards_ : playableCopiesOf(cardId)) card->setTingVisible(!hideAll, cardsLeft);
}

void LMVDeck::updatePaoTag(bool show, int cardId) {
  const bool hideAll = !show && cardId == kEveryCard;
  for (const auto& card : hideAll ? cards_ : playableCopiesOf(cardId)) card->setPaoVisible(!hideAll);
}

void LMVDeck::clearSelectMark() {
  for (const auto& card : cards_) card->setSelectVisible(false);
}

int LMVDeck::getSelectMarkCount() const {
  return static_cast<int>(std::ranges::count_if(cards_, &LMVCard::getSelectVisible));
}

void LMVDeck::updateSelectMarkByTag(int tag, bool shown) {
  if (const auto card = childByTag<LMVCard>(tag)) card->setSelectVisible(shown);
}

void LMVDeck::updateSelectMarkById(int cardId, bool) {
  if (getSelectMarkCount() >= kCardsToChange) return;
  // Searched from the right, skipping marked copies, so asking twice for the same id marks two
  // different cards.
  const auto card = std::find_if(cards_.rbegin(), cards_.rend(), [&](const auto& one) {
    return one->getCardId() == cardId && !one->getSelectVisible();
  });
  if (card == cards_.rend()) return;
  (*card)->setSelectVisible(true);
  dispatchEvent(NTF_PUSH_SWITCH_HAND_CARD, (*card)->tag());
}

void LMVDeck::checkSelectMark() {
  const bool changingThree = appModel->getPlayType() == PLAYTYPE::kBloodFlow &&
                             getModel<LMVRemoteModel>().getGameStatus() == GameStatus::kSwitchCards;
  if (!changingThree || getSelectMarkCount() > 0) return;
  for (const int cardId : getModel<LMVGameModel>().getSwitchCards()) dispatchEvent(NTF_UPDATE_SELECT_MARK, cardId);
}

}  // namespace quorvel
