/*
 * Keeps the discards, hu cards and melds of the hand by user id and passes them to the views in
 * events that name the user and the seat. Updates change the data first and leave the drawing to a
 * delayed pass over the seated users, so a view gets the state as it is by then. A new meld either
 * replaces one on the table or is added, and the player's own also leaves the hand. The rest
 * tracks the ti count, the cards to switch and the input of the waiting-card analysis.
 */
#include "model/game_model.h"

#include <algorithm>
#include <utility>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/lookup.h"
#include "model/seat_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

// The time that cards take to fly to their place. A burst of changes gives one redraw.
constexpr float kRedrawDelay = 0.33f;
constexpr int kFaceDown = 0;

// One meld is the start of the other, as a wei is of the ti that grows out of it.
bool startAlike(CardIds a, CardIds b) {
  // Both lists are copies, so sorting them leaves the melds on the table in their order.
  CardsUtil::sortColumnCards(a);
  CardsUtil::sortColumnCards(b);
  // Compares only as far as the shorter list goes: three cards match a meld of four that begins
  // with the same three once sorted.
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    // A face-down card matches nothing, not even another one, since its identity is unknown.
    if (a[i] != b[i] || a[i] == kFaceDown) return false;
  }
  return true;
}

bool isFaceDown(const CardsType& meld) { return std::ranges::count(meld.cards, kFaceDown) == std::ssize(meld.cards); }

template <class Predicate>
int lastIndexOf(const Melds& melds, Predicate matches) {
  // With three melds, a match on the last gives 3 - 1 = 2, and no match gives 0 - 1 = -1.
  return static_cast<int>(melds.rend() - std::find_if(melds.rbegin(), melds.rend(), matches)) - 1;
}

void layDown(Melds& laid, const CardsType& meld, int enterOrHand, int comTag) {
  const int alike = lastIndexOf(laid, [&](const CardsType& old) { return startAlike(old.cards, meld.cards); });
  const int faceDown = lastIndexOf(laid, isFaceDown);
  logInfo("flag={},nComTag={},nEnterOrHand={},flagZero={}", alike, comTag, enterOrHand, faceDown);

  const bool grows = enterOrHand == kSourceLaid;
  // Replaces the older meld in place, so it keeps its position in the row. Parts of an eat never
  // take this path.
  if (grows && alike >= 0 && comTag == LMVGameModel::kNoEat) {
    laid[alike].cards = meld.cards;
    laid[alike].type = meld.type;
    return;
  }
  // No visible meld fits, so the last face-down one is taken as the one that grew. It goes, and
  // the new meld joins at the end.
  if (grows && faceDown >= 0) laid.erase(laid.begin() + faceDown);
  laid.push_back(meld);
}

SEAT seatOf(UserId user) { return getModel<LMVSeatModel>().getTopoSeat(user); }

}  // namespace

void LMVGameModel::reset() {
  // Drops pending redraws first, so that none fires for the cleared table.
  unTickAll();
  table_ = {};
  resetEatInfo();
  resultUserIds_.clear();
}

CardIds LMVGameModel::getAbandonCards(UserId user) const { return valueOr(table_.discards, user); }

void LMVGameModel::setAbandonCards(UserId user, CardIds cards) {
  table_.discards[user] = std::move(cards);
  announceDiscards(user);
}

void LMVGameModel::updateAbandonCard(UserId user, int cardId) {
  table_.discards[user].push_back(cardId);
  // Discards and hu cards share this callback, because one redraw of the discards covers both.
  tickOnce(&LMVGameModel::delayUpdateAbandon, kRedrawDelay);
}

CardIds LMVGameModel::getHuCards(UserId user) const { return valueOr(table_.huCards, user); }

// Hu cards lie among the discards, whose view fetches them when it is redrawn.
void LMVGameModel::setHuCards(UserId user, CardIds cards) {
  table_.huCards[user] = std::move(cards);
  announceDiscards(user);
}

void LMVGameModel::updateHuCard(UserId user, int cardId) {
  table_.huCards[user].push_back(cardId);
  tickOnce(&LMVGameModel::delayUpdateAbandon, kRedrawDelay);
}

Melds LMVGameModel::getEnterCard(UserId user) const { return valueOr(table_.melds, user); }

// Adds an empty entry for a user who has none, so it cannot be const.
int LMVGameModel::getEnterCardSize(UserId user) { return static_cast<int>(table_.melds[user].size()); }

void LMVGameModel::setEnterCards(UserId user, Melds melds) {
  table_.melds[user] = std::move(melds);
  announceMelds(user);
}

void LMVGameModel::updateEnterCard(UserId user, const CardsType& meld, Option option, int enterOrHand, int comTag) {
  // A pass lays nothing down, so neither the table nor the hand changes.
  if (option == Option::kPass) return;
  layDown(table_.melds[user], meld, enterOrHand, comTag);
  if (user == getModel<LMVUserModel>().getMyUserId()) takeMeldFromHand(meld, comTag);
  tickOnce(&LMVGameModel::delayUpdateEnter, kRedrawDelay);
}

// The first update turns -1 into 1, not 0, because it counts up from a new entry's 0.
int LMVGameModel::getBlockNum(UserId user) const { return valueOr(table_.blocks, user, -1); }

int LMVGameModel::getDrawWangBaTimes(SEAT seat) const { return valueOr(table_.wildCardDraws, seat); }

void LMVGameModel::announceDiscards(UserId user) const {
  dispatchEvent(NTF_UPDATE_USER_ABANDONCARDS, {.userId = user, .seat = seatOf(user), .cards = getAbandonCards(user)});
}

void LMVGameModel::announceMelds(UserId user) const {
  dispatchEvent(NTF_UPDATE_USER_ENTERCARDS, {.userId = user, .seat = seatOf(user), .melds = getEnterCard(user)});
}

void LMVGameModel::delayUpdateAbandon() {
  // The callback does not know whose cards changed, so it announces the discards of all seated
  // users.
  for (const UserId user : getModel<LMVSeatModel>().getSeatUserIds()) announceDiscards(user);
}

void LMVGameModel::delayUpdateEnter() {
  for (const UserId user : getModel<LMVSeatModel>().getSeatUserIds()) {
    // Users without an entry are skipped, so no empty melds are announced for them.
    if (table_.melds.contains(user)) announceMelds(user);
  }
}

void LMVGameModel::addLightTi() {
  // The first ti makes the count 1 and leaves the flag alone; the second makes it 2 and sets it.
  if (++table_.lightTiNum > 1) table_.enterNotPlay = true;
  table_.brightTi = true;
}

void LMVGameModel::delLightTiNum() {
  // Only the step from 2 to 1 clears the flag; going from 3 to 2 leaves it set.
  if (--table_.lightTiNum == 1) table_.enterNotPlay = false;
}

void LMVGameModel::deleteSwitchCard(int cardId) { CardsUtil::yzDeletOneCardId(cardId, table_.switchCards); }

void LMVGameModel::removeFirstSwtichCard() {
  if (!table_.switchCards.empty()) table_.switchCards.erase(table_.switchCards.begin());
  // Sent even if the list was already empty.
  dispatchEvent(NTF_REMOVE_FIRST_SWITCH_CARD);
}

void LMVGameModel::clearSwitchCard() {
  // Emptied before the events go out, so a listener that reads the list finds nothing in it.
  table_.switchCards.clear();
  dispatchEvent(NTF_CLEAR_SELECT_MARK);
  dispatchEvent(NTF_CLEAR_SWITCH_HAND_CARD);
}

KKTINGSNAPSHOT LMVGameModel::makeTingSnapshot() const {
  return {.handCards = table_.handGroups,
          .enterCards = getEnterCard(getModel<LMVSeatModel>().getUserIdBySeat(kOwnSeat)),
          .curCardId = table_.curCardId,
          .curCardTing = table_.curCardTing};
}

bool LMVGameModel::canAutoHu() const {
  // An empty waiting list gives false.
  return std::ranges::any_of(table_.tingCards, [](const KKTINGINFO& ting) { return ting.remaining > 0; });
}

void LMVGameModel::setTingHandCards(Melds melds) {
  // The old value moves to the previous slot: after setting A and then B, the current one is B and
  // the previous one A. Call it once per analysis, or the earlier input is lost.
  table_.tingPreHandCards = std::exchange(table_.tingHandCards, std::move(melds));
}

void LMVGameModel::setTingEnterCards(Melds melds) {
  table_.tingPreEnterCards = std::exchange(table_.tingEnterCards, std::move(melds));
}

}  // namespace quorvel
