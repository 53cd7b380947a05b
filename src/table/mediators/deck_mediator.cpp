#include "table/mediators/deck_mediator.h"

#include <algorithm>

#include "app/events/app.h"
#include "app/util/time_util.h"
#include "app/util/window_util.h"
#include "model/records/table.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/cards/deck.h"

namespace quorvel {
namespace {

using namespace table;
using Self = LMVDeckMediator;
using anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight;

struct Place {
  Point anchor, at;
};
struct SideLayout {
  Place melds, discards, openHand;
};
using Layout = std::array<SideLayout, 4>;  // Own, right, left, top.

constexpr Layout kLandscape{{
    {{kTopLeft, {30, 292}}, {kBottomRight, {1250, 30}}, {}},
    {{kTopRight, {1100, 537}}, {kTopRight, {1250, 380}}, {kTopRight, {1100, 537}}},
    {{kTopLeft, {180, 537}}, {kTopLeft, {30, 380}}, {kTopLeft, {180, 537}}},
    {{kTopLeft, {820, 690}}, {kTopRight, {480, 690}}, {kTopLeft, {990, 690}}},
}};
constexpr Layout kPortrait{{
    {{kTopLeft, {25, 568}}, {kBottomLeft, {25, 655}}, {}},
    {{kTopRight, {695, 1072}}, {kTopRight, {695, 908}}, {kTopRight, {695, 820}}},
    {{kTopLeft, {25, 1072}}, {kTopLeft, {25, 908}}, {kTopLeft, {25, 820}}},
    {{kTopLeft, {270, 1072}}, {kTopRight, {450, 908}}, {kTopLeft, {270, 820}}},
}};
constexpr Point kLandscapeHand{692, 55}, kPortraitHand{404, 157};
constexpr Point kBloodFlowPortraitOwnDiscards{18, 675};
constexpr float kBloodFlowLandscapeLeftDiscardsX = 22;
constexpr int kMeldPitch = 32;

constexpr int kDoubleTapMilliseconds = 300;
constexpr float kTapSlop = 5;

void put(const Held<LMVDeck>& deck, const Place& place) {
  if (!deck) return;
  deck->setAnchor(place.anchor);
  deck->setPosition(place.at);
}

}  // namespace

void Self::listEventNames() {
  listenToHand();
  listenToExchange();
  on(NTF_UPDATE_USER_ENTERCARDS, &Self::onUpdateUserEnterDeck);
  on(NTF_UPDATE_USER_ABANDONCARDS, &Self::onUpdateUserAbandonDeck);
  on(NTF_UPDATE_USER_HANDCARDS, &Self::onUpdateUserHandDeck);
  on(NTF_UPDATE_USER_CARDLIGHT, &Self::onUpdateUseCardLight);
  on(NTF_OFFLINE_GAME_SCREENCHANGE, &Self::onScreenChange);
  on(NTF_GAME_START, &Self::onClear);
  on(NTF_DECK_CLEAR, [this] {
    hand_->clearSelectCard();
    onClear();
  });
}

void Self::listenToHand() {
  on(NTF_DEAL_BEGIN, &Self::onDeal);
  on(NTF_SHOP_GIVE_CARD_EFFECT, [this] { hand_->stopGiveCardEffect(0); });
  on(NTF_ME_DECK_RESET, [this](const Columns& columns) {
    hand_->update(columns);
    hand_->setVisible(true);
  });
  on(EVT_CARD_SORT, [this](const Columns& columns) { hand_->sortCard(columns); });
  on(NTF_CARD_DISABLE, &Self::onCardDiable);
  on(NTF_UPDATA_SHOW_TING_ICON, &Self::onUpdateUseCardTingTag);
  on(NTF_OPTION_PLAY, &Self::onMustPlay);
  on(EVT_OPTION_PLAY, [this] { setMayPlay(false); });
  on(NTF_PLAY_TIPS_HIDE, [this] { setMayPlay(false); });
  on(NTF_CARD_BEGIN, &Self::onCardBegin);
  on(NTF_CARD_MOVE, &Self::onCardMove);
  on(NTF_CARD_FINISH, &Self::onCardFinish);
}

void Self::listenToExchange() {
  on(NTF_CLEAR_SELECT_MARK, [this] { hand_->clearSelectMark(); });
  on(NTF_UPDATE_SELECT_MARK, [this](int card) { hand_->updateSelectMarkById(card, true); });
  on(NTF_CHECK_SELECT_MARK, [this] { hand_->checkSelectMark(); });
  on(NTF_PUSH_SWITCH_HAND_CARD, [this](int tag) { switchTags_.push_back(tag); });
  on(NTF_REMOVE_SWITCH_HAND_CARD, &Self::unchooseCard);
  on(NTF_REMOVE_FIRST_SWITCH_CARD, &Self::unchooseFirstCard);
  on(NTF_CLEAR_SWITCH_HAND_CARD, [this] { switchTags_.clear(); });
  on(NTF_DELETE_HAND_CARD, [this] { hand_->deleteCards(std::exchange(switchTags_, {})); });
}

void Self::onRegister() {
  for (Rows& side : rows_) side.melds.show(LAYER::kCards, LMVDeck::create({}));
  for (Rows& side : rows_) side.discards.show(LAYER::kCards, LMVDeck::create({}));
  for (const Side side : {kRight, kLeft, kTop}) rows_[side].openHand.show(LAYER::kCards, LMVDeck::create({}));
  hand_.show(LAYER::kCards, LMVDeck::create({}), {.anchor = anchor::kBottom, .visible = false});
  placeDecks();
}

void Self::onRemove() {
  hand_.reset();
  rows_ = {};
}

Self::Rows* Self::rowsOf(SEAT seat) {
  const auto sides = isFourSeatTable() ? std::vector{kOwn, kRight, kTop, kLeft} : std::vector{kOwn, kRight, kLeft};
  return seat >= 0 && seat < std::ssize(sides) ? &rows_[sides[seat]] : nullptr;
}

void Self::placeDecks() {
  Layout layout = oriented(kLandscape, kPortrait);
  if (plays(PLAYTYPE::kBloodFlow) && isPortraitLayout()) layout[kOwn].discards.at = kBloodFlowPortraitOwnDiscards;
  if (plays(PLAYTYPE::kBloodFlow) && !isPortraitLayout())
    layout[kLeft].discards.at.x = kBloodFlowLandscapeLeftDiscardsX;

  for (std::size_t side = 0; side < rows_.size(); ++side) {
    put(rows_[side].melds, layout[side].melds);
    put(rows_[side].discards, layout[side].discards);
    put(rows_[side].openHand, layout[side].openHand);
  }
  hand_->setPosition(oriented(kLandscapeHand, kPortraitHand));
}

void Self::onScreenChange() {
  hand_->removeAnim();
  placeDecks();
  for (SEAT seat = kOwnSeat; seat < seats().getSeats(); ++seat) {
    const UserId user = seats().getUserIdBySeat(seat);
    onUpdateUserEnterDeck({.seat = seat, .melds = game().getEnterCard(user)});
    onUpdateUserAbandonDeck({.seat = seat, .cards = game().getAbandonCards(user)});
  }
  hand_->update(game().getCardIds());
  game().greyHandCards();
}

void Self::onClear() {
  hand_->clear();
  for (const Rows& side : rows_) {
    side.melds->clear();
    side.discards->clear();
    if (side.openHand) side.openHand->clear();
  }
  switchTags_.clear();
}

void Self::onDeal(const Columns& columns) {
  hand_->update(columns);
  hand_->setVisible(false);
  hand_->doAnim();
  dispatchEvent(NTF_IS_SHOW_ACCRUAL, true);
}

void Self::onMustPlay() {
  dispatchEvent(NTF_GET_ALLTING);
  dispatchEvent(NTF_CLOSE_HU_GAMETIPS);
  setMayPlay(true);
  dispatchEvent(NTF_ADD_ACTION, {kOwnSeat, ACTIONTYPE::kSlideToPlay});
}

void Self::setMayPlay(bool mayPlay) {
  mayPlay_ = mayPlay;
  hand_->setPlayCard(mayPlay);
}

void Self::onCardBegin(const CardTouch& touch) {
  dispatchEvent(NTF_MENUSHRINDHIDE);
  const std::int64_t now = util::LMVTimeUtil::MillisecondToNow();
  const std::int64_t gap = now - drag_.milliseconds;
  drag_ = {.start = touch.position, .milliseconds = now, .followsTap = gap > 0 && gap < kDoubleTapMilliseconds};
  hand_->select(touch.position);
  hand_->getFindFirAndEndCard(drag_.firstCard, drag_.lastCard);
  if (mayPlay_) dispatchEvent(NTF_MOVE_BEGIN, touch.cardId);
}

void Self::onCardMove(const CardTouch& touch) { hand_->moveCard(touch.position); }

void Self::onCardFinish(Point drop) {
  const bool doubleTap = drag_.followsTap && (drop - drag_.start).length() < kTapSlop;
  hand_->exchangCard(drag_.firstCard, drag_.lastCard, drop, doubleTap);
  dispatchEvent(NTF_MOVE_END);
}

void Self::onCardDiable(const CardIds& cards) { hand_->disable(cards); }

void Self::onUpdateUseCardTingTag(const TingIcon& icon) {
  hand_->updateTingTag(icon.isShowTing, icon.cardId, icon.tingCardNum);
}

void Self::onUpdateUserEnterDeck(const KKSEATCARDS& cards) {
  if (const Rows* rows = rowsOf(cards.seat)) rows->melds->updateEnterCards(cards.melds, cards.seat);
}

void Self::onUpdateUserAbandonDeck(const KKSEATCARDS& cards) {
  if (const Rows* rows = rowsOf(cards.seat)) rows->discards->updateAbandonCards(cards.cards, cards.seat);
}

void Self::onUpdateUserHandDeck(const KKSEATCARDS& cards) {
  const Rows* rows = rowsOf(cards.seat);
  if (!rows || !rows->openHand) return;
  // Where the hand shares a line with the melds, it begins behind them.
  if (!isPortraitLayout()) {
    const int melds = game().getEnterCardSize(seats().getUserIdBySeat(cards.seat));
    const auto offset = static_cast<float>((melds + 2) * kMeldPitch);
    rows->openHand->setX(rows->melds->x() + (rows == &rows_[kRight] ? -offset : offset));
  }
  rows->openHand->updateOtherHandCards(cards.melds, cards.seat);
}

void Self::onUpdateUseCardLight(const CardLight& light) {
  for (const Rows& side : rows_) {
    const bool showHidden = &side == &rows_[kOwn];
    side.melds->updateCardLight(light.isLight, showHidden, light.cardId);
    side.discards->updateCardLight(light.isLight, showHidden, light.cardId);
  }
}

void Self::unchooseCard(int tag) {
  if (const auto found = std::ranges::find(switchTags_, tag); found != switchTags_.end()) switchTags_.erase(found);
}

void Self::unchooseFirstCard() {
  if (switchTags_.empty()) return;
  hand_->updateSelectMarkByTag(switchTags_.front(), false);
  switchTags_.erase(switchTags_.begin());
}

}  // namespace quorvel
