/*
 * Shows the stock and the cards that move over the table: the card in play, the bright card and
 * the fan-xing cards. A card in play flies out, and the last step of its animation hands it over
 * through finishCardToHand, unless the next card has forced that already; cardGoesToHand_ lets
 * only one of the two do it. A bright card that lands during the deal sets sortPending_, and
 * onDealEnd then does the sort. The data of both cards is kept for placeCardsInPlay, which needs
 * the seats to lay them out again.
 */
#include <fmt/core.h>

#include "app/events/offline.h"
#include "app/util/music.h"
#include "app/util/window_util.h"
#include "engine/text/label.h"
#include "rules/hand_layout.h"
#include "table/mediators/common_game_mediator.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/cards/card.h"
#include "table/views/effects/action_layer.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

using namespace table;

constexpr float kSpeck = 0.01f;  // The scale from which a card grows, and to which it shrinks.
constexpr float kFlight = 0.2f;
constexpr float kWildCardPause = 1.5f;
constexpr float kLandscapeScale = 0.8f;

float playedScale() { return oriented(kLandscapeScale, 1.f); }

// Where a card comes off the stock, which lies lower at a table of four.
Point stockPosition(float fourSeatY = 504) { return onCentreLine(isFourSeatTable() ? fourSeatY : 648, 1140); }

Point handPosition(SEAT seat) {
  const Point head = seatPosition(seat);
  return seat == kOwnSeat ? onCentreLine(head.y, head.y + 140) : head;
}

Point originOf(const KKPLAYCARDS& card) {
  if (card.drawn) return stockPosition(540);
  if (card.seat != kOwnSeat) return seatPosition(card.seat);
  if (game().getPlayFromWei()) {
    // Reading the flag uses it up, so only one card starts from the wei's place and the next own
    // card starts from the hand again.
    game().setPlayFromWei(false);
    return game().getPosWei();
  }
  const auto places = game().getOutCardPosVec();
  // Only a single stored place tells where the card came from. With none or several the flight
  // starts from the hand.
  return places.size() == 1 ? places.front().position : handPosition(kOwnSeat);
}

std::shared_ptr<LMVCard> makePlayedCard(int cardId, bool faceUp, bool drawn) {
  const auto card = LMVCard::create(cardId, CardLook::kPlayed, false);
  if (!faceUp) card->setPlayBackVisible(true);
  card->setPlayTagTexture(drawn ? "icon/icon_mo.png" : "icon/icon_da.png");
  // Making the view also writes to the model. Bright and fan-xing cards pass `drawn` as true and
  // so set this as well.
  game().setCurIsDraw(drawn);
  card->setAnchor(anchor::kCentre);
  card->setScale(kSpeck);
  return card;
}

Action flyIntoPlay(SEAT seat) {
  return together(scaleTo(kFlight, playedScale()), moveTo(kFlight, util::LMVPostionUtil::getPlayPos(seat)));
}

Action shrinkInto(SEAT seat, float seconds) {
  return together(scaleTo(seconds, kSpeck), moveTo(seconds, handPosition(seat)));
}

Action callOut(SEAT seat) {
  // The card id is read when the step runs, not when the sequence is built, so the model must hold
  // the card by the time the flight ends.
  return call([seat] { dispatchEvent(NTF_COMMON_CARDEFFECT, {seat, game().getCurCardId()}); });
}

void showHandButtons() {
  dispatchEvent(NTF_SHOW_MENU, {MENU::kSortCard});
  if (plays(PLAYTYPE::kBloodFlow)) dispatchEvent(NTF_SHOW_MENU, {MENU::kWaterList});
}

bool waitsWithLoneWildCard() {
  // Exactly one wild card counts: a hand with two gets no tip, even if checkHaveCardPlay finds
  // nothing in it.
  return plays(PLAYTYPE::kBloodFlow) && !CardsUtil::checkHaveCardPlay(game().getMyHandCards()) &&
         CardsUtil::getCardsCount(kWildCard, game().getMyCardIds()) == 1;
}

int fanXingTotal() {
  int total = 0;
  // Adds up the cards held, not the kinds: hits with counts 2 and 1 give 3, and no hits give 0.
  for (const KKFANXINGCARD& hit : game().getGameResult().fanxing.hits) total += hit.count;
  return total;
}

}  // namespace

void LMVCommonGameMediator::listenToCards() {
  on(NTF_DEAL_BEGIN, &LMVCommonGameMediator::onDealBegin);
  on(EVT_DEAL_END, &LMVCommonGameMediator::onDealEnd);
  on(NTF_SET_HEAPCARDS, &LMVCommonGameMediator::setHeapCards);
  on(NTF_REFRESH_HEAP, &LMVCommonGameMediator::refreshHeap);
  on(NTF_UPDATE_HEAP, [this] { stock_->onUpdateHeapCardByNum(Stock::kFullHeight); });
  on(NTF_REFRESH_HEAP_POS, [this] { stock_->place(Stock::Phase::kPlay); });
  on(NTF_DEAL_CARD, &LMVCommonGameMediator::onCardInPlay);
  on(NTF_CLEAR_DEAL_CARD, &LMVCommonGameMediator::onClearCard);
  on(NTF_CARD_TO_HAND, &LMVCommonGameMediator::onCardToHand);
  on(NTF_DEAL_BRIGHT_CARD, &LMVCommonGameMediator::onBrightCard);
  on(NTF_BRIGHT_CARD_TO_HAND, &LMVCommonGameMediator::onBrightToHand);
  on(NTF_CLEAE_BRIGHT_CARD, &LMVCommonGameMediator::onClearBrightCard);
  on(NTF_FANXING_ACTION, &LMVCommonGameMediator::fanxingAction);
  on(NTF_CLEAR_FAN_XING_CARD, [this] {
    dispatchEvent(NTF_SHOW_GAMETIPS);
    views_.fanXing.clear();
  });
}

void LMVCommonGameMediator::onDealBegin() {
  dealRunning_ = true;
  stock_->show();
  stock_->setCount(rooms().getCurrentRoomCardCount());
}

void LMVCommonGameMediator::onDealEnd() {
  // Cleared first, so a bright card that lands from here on is sorted at once and does not wait
  // for a deal end that has passed.
  dealRunning_ = false;
  showHandButtons();
  game().greyHandCards();
  // The exchange resets the flag as it reads it, so a sort that was put off runs once and does not
  // carry over to the next deal.
  if (std::exchange(sortPending_, false)) {
    dispatchEvent(EVT_CARD_SORT, game().getSortCards());
    const int stock = rooms().getCurrentRoomStockAfterDeal();
    stock_->setCount(stock);
    // Integer division: a stock of 23 passes 2, and one below ten passes 0.
    stock_->onUpdateHeapCardByNum(stock / 10);
  }
  stock_->place(Stock::Phase::kPlay);
  dispatchEvent(NTF_UPDATE_ACTIVIE_ACCRUAL);
}

void LMVCommonGameMediator::setHeapCards(int cards) {
  dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kReady, .hide = true});
  showHandButtons();
  stock_->show();
  stock_->setCount(cards);
  stock_->onUpdateHeapCard(cards);
  dispatchEvent(NTF_CLOSE_GAMETIPS);
}

void LMVCommonGameMediator::refreshHeap(int taken) {
  dispatchEvent(NTF_CLOSE_GAMETIPS);
  // `taken` is the number of cards that left, whereas setHeapCards is given the whole stock: 20
  // cards with 1 taken leave 19.
  stock_->setCount(stock_->count() - taken);
  stock_->onUpdateHeapCard(stock_->count());
}

void LMVCommonGameMediator::onCardInPlay(const KKPLAYCARDS& card) {
  onDealCard(card);
  game().setActionType(ACTIONTYPE::kNone);
  game().setTurnMe(card.seat == kOwnSeat);
  // Only an own card takes down the ting tags and the panel; a card of another seat leaves them
  // up.
  if (card.seat == kOwnSeat) {
    dispatchEvent(NTF_REMOVE_CARD_TING_TAG);
    views_.tingPanel.reset();
  }
  if (waitsWithLoneWildCard()) dispatchEvent(NTF_SHOW_GAMETIPS, "王霸单吊，只能胡手中和门子区有的牌");
}

void LMVCommonGameMediator::onDealCard(const KKPLAYCARDS& card) {
  // The server does not wait for our animation, and the player's card must not get lost with it.
  if (cardInPlayData_.seat == kOwnSeat) finishCardToHand();

  // Has to come after the call above, which still reads the seat and id of the previous card from
  // this field.
  cardInPlayData_ = card;
  // A drawn card goes to the hand whenever `toHand` says so, but a played one only if it is the
  // wild card.
  cardGoesToHand_ = card.toHand && (card.drawn || card.cardId == kWildCard);
  dispatchEvent(NTF_CLOSE_HU_GAMETIPS);
  game().setCurCardData(card);
  cardInPlay_.show(LAYER::kEffects, makePlayedCard(card.cardId, card.shown, card.drawn), {.at = originOf(card)});
  // The steps run one after another: flight, call-out, sound, pause, handover. A face-down card
  // gets an empty action in place of the call-out, so its id is not given away, and only the wild
  // card has a pause.
  cardInPlay_->run(sequence(flyIntoPlay(card.seat), card.shown ? callOut(card.seat) : Action(),
                            call([] { util::LMVMusicUtil::PlayEffectMusic("music/sfx_lmv_card_out.mp3"); }),
                            delay(card.cardId == kWildCard ? kWildCardPause : 0),
                            call(whileAlive(&LMVCommonGameMediator::finishCardToHand))));

  // A played card can bring the tip only where checkFangPao accepts the play type; a drawn card
  // needs no such check.
  const bool couldWin = card.drawn || TingUtil::checkFangPao(appModel->getPlayType());
  if (couldWin && CardsUtil::yzCardIdInVec(card.cardId, game().getNotHuCards())) {
    dispatchEvent(NTF_SHOW_GAMETIPS, "胡息不足，不能胡牌");
  }
}

void LMVCommonGameMediator::finishCardToHand() {
  // Called both by the end of the flight and by the arrival of the next card. Whichever comes
  // second finds the flag down and returns, so the card is not inserted twice.
  if (!std::exchange(cardGoesToHand_, false)) return;
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  // The card must be in the model before NTF_CARD_TO_HAND goes out, since onCardToHand asks for a
  // ting check of the own hand.
  if (cardInPlayData_.seat == kOwnSeat) game().insertBrightCard(cardInPlayData_.cardId);
  dispatchEvent(NTF_CARD_TO_HAND, seats().getUserIdBySeat(cardInPlayData_.seat));
}

void LMVCommonGameMediator::onCardToHand(UserId user) {
  views_.actions->playCardToHandAction(user);
  if (user == users().getMyUserId()) dispatchEvent(NTF_CHECK_TINGPAI, {.nSeat = kOwnSeat});
}

void LMVCommonGameMediator::onBrightCard(const KKPLAYCARDS& card) {
  brightCardData_ = card;
  const bool own = card.seat == kOwnSeat;
  // The player sees the own bright card face up even when `shown` is false.
  brightCard_.show(LAYER::kEffects, makePlayedCard(card.cardId, card.shown || own, true), {.at = stockPosition()});
  const auto sort = whileAlive([this] {
    sortAfterBrightCard();
    dispatchEvent(NTF_CHECK_SELECT_MARK);
  });
  const Action intoHand = sequence(delay(1), shrinkInto(card.seat, kFlight), own ? call(sort) : Action(), removeSelf());
  // Without `toHand` the empty action ends the sequence, and the card stays lying at its place in
  // play.
  brightCard_->run(sequence(flyIntoPlay(card.seat), callOut(card.seat), card.toHand ? intoHand : Action()));

  if (plays(PLAYTYPE::kQuorvel)) dispatchEvent(NTF_DO_ARMATURE, {card.seat, ACTIONTYPE::kBrightCardBonus});
  // In blood flow it counts as the player's turn whoever is first. The ting check is asked for
  // only when it is not.
  const bool myTurn = game().getFirstUserId() == users().getMyUserId() || plays(PLAYTYPE::kBloodFlow);
  if (!myTurn) dispatchEvent(NTF_CHECK_TINGPAI, {.nSeat = kOwnSeat});
  game().setTurnMe(myTurn);
}

void LMVCommonGameMediator::onBrightToHand(const KKPLAYCARDS& card) {
  // Starts at the place of play and in full size, since only the way into the hand is left to
  // show.
  brightCard_.show(LAYER::kEffects, makePlayedCard(card.cardId, card.shown, true),
                   {.at = util::LMVPostionUtil::getPlayPos(card.seat), .scale = kLandscapeScale});
  const Action sort = card.seat == kOwnSeat ? call(whileAlive(&LMVCommonGameMediator::sortAfterBrightCard)) : Action();
  brightCard_->run(sequence(shrinkInto(card.seat, 2 * kFlight), sort, removeSelf()));
}

void LMVCommonGameMediator::onBrightToOtherHand() {
  if (brightCard_) brightCard_->run(sequence(shrinkInto(brightCardData_.seat, kFlight), removeSelf()));
}

void LMVCommonGameMediator::sortAfterBrightCard() {
  if (dealRunning_) {
    // Returning here skips the greying as well, which onDealEnd does whether or not a sort is
    // pending.
    sortPending_ = true;
    return;
  }
  dispatchEvent(EVT_CARD_SORT, game().getSortCards());
  game().greyHandCards();
}

void LMVCommonGameMediator::placeCardsInPlay() {
  const auto place = [](const Held<LMVCard>& node, const KKPLAYCARDS& card) {
    // A card on its way to the hand keeps its animation, because the last steps do the handover or
    // the sort, and stopping it would lose them.
    if (!node || card.toHand) return;
    // Stopped before the card is placed, or a running flight would carry it on to the target of
    // the old layout.
    node->stopAllActions();
    node->setPosition(util::LMVPostionUtil::getPlayPos(card.seat));
    node->setScale(playedScale());
  };
  place(cardInPlay_, cardInPlayData_);
  place(brightCard_, brightCardData_);
}

void LMVCommonGameMediator::fanxingAction(const CardIds& cards) {
  turnUpFanXing(cards);
  tickOnce(
      "result after fan-xing", [] { dispatchEvent(NTF_GAME_RESULT); }, 3);
}

void LMVCommonGameMediator::turnUpFanXing(const CardIds& cards) {
  // Old cards go first, so the row can be built again while one is on show, as after a change of
  // orientation.
  views_.fanXing.clear();
  const float scale = kLandscapeScale;
  const Point middle = onCentreLine(468, 872);
  Point place = middle;
  for (float index = 0; const int cardId : cards) {
    const auto card = makePlayedCard(cardId, true, true);
    card->setPlayEdgeTexture("card/card_play_green_edge.png");
    // Centres the row: three cards lie at -1, 0 and 1 scaled widths from the middle, two at -0.5
    // and 0.5. Inside the loop there is at least one card, so the unsigned `size() - 1` cannot
    // wrap.
    place.x = middle.x + card->width() * scale * (index - static_cast<float>(cards.size() - 1) / 2);
    // Cards start half a second apart, at 1.5, 2 and 2.5 seconds. The index moves on here, after
    // the place was worked out from it.
    card->run(sequence(delay(1.5f + 0.5f * index++), together(scaleTo(kFlight, scale), moveTo(kFlight, place))));
    views_.fanXing.emplace_back().show(LAYER::kPage, card, {.at = stockPosition()});
  }

  const auto total = styledLabel("fonts/fnt_lmv_31.fnt", fmt::format("+{} 醒", fanXingTotal()));
  total->run(sequence(delay(2.5f), show()));
  // `place` still holds the spot of the last card, so the total stands to the right of the row, or
  // of the middle if there were no cards.
  views_.fanXing.emplace_back().show(LAYER::kAboveCards, total, {.at = place + Point{95, 70}, .visible = false});
}

}  // namespace quorvel
