/*
 * Applies the server's reports of play to the local table: whose turn it is, which options were
 * taken, which cards were discarded and who is in trusteeship. A taken option passes through
 * updateEnterDeck, which records the melds, clears the dialogs, animates and announces the action,
 * and then refreshes the ting marks. The steps share the game model, above all its block count, so
 * their order matters.
 */
#include <algorithm>

#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/game_model.h"
#include "model/user_model.h"
#include "net/game/online_game.h"
#include "net/game/table_updates.h"
#include "rules/legality.h"

namespace quorvel {
namespace {

// From the second ti or pao on, a player no longer plays a card after it.
constexpr int kBlocksThatSkipThePlay = 2;

LMVGameModel& game() { return getModel<LMVGameModel>(); }

bool isBlock(Option type) { return type == Option::kTi || type == Option::kPao; }

// The count must already include this block. doAction raises it before asking, so a player's first
// ti or pao is followed by a play, and from a count of 2 on none follows.
bool skipsPlay(const TakenOption& option) {
  return isBlock(option.type) && game().getBlockNum(option.user) >= kBlocksThatSkipThePlay;
}

bool isDealtTi(const TakenOption& option) { return option.type == Option::kTi && option.tag == TakenOption::kDealtTi; }

// Takes the list by value, so the caller's cards stay as they are.
CardIds without(int card, CardIds cards) {
  CardsUtil::yzDeletOneCardId(card, cards);
  return cards;
}

void recordChi(const TakenOption& option) {
  int group = 0;
  for (const CardIds* cards : {&option.cards, &option.compare1, &option.compare2}) {
    // Counted before the empty check, so a list keeps its number whether or not the others are
    // filled: cards is group 1, compare1 is 2 and compare2 is 3.
    ++group;
    if (cards->empty()) continue;
    // Moves the taken card to the front: card 5 with 4, 5, 6 becomes 5, 4, 6. The type check and
    // the recorded meld both get this order.
    CardIds ordered = without(option.card, *cards);
    ordered.insert(ordered.begin(), option.card);
    const CardType type = CardsUtil::checkTypeByOption(option.card, option.type, appModel->getPlayType(), ordered);
    game().updateEnterCard(option.user, CardsType(ordered, type, option.card), option.type, 0, group);
  }
}

void recordMelds(const TakenOption& option) {
  if (option.type == Option::kEat) return recordChi(option);
  // A hu lays down no meld of its own, so nothing is recorded for it.
  if (isHu(option.type)) return;
  const CardType type = CardsUtil::checkTypeByOption(option.card, option.type, appModel->getPlayType(), {});
  game().updateEnterCard(option.user, CardsType(option.cards, type, option.card), option.type, option.tag, 0);
}

// kNone means that no meld is animated. A hu in blood flow gives kNone because onXueLiuGameResult
// shows that win with its patterns.
ACTIONTYPE announcementOf(const TakenOption& option) {
  switch (option.type) {
    case Option::kEat:
      return isPlaying(PLAYTYPE::kYongzhou) && !option.compare1.empty() ? ACTIONTYPE::kXiaHuo : ACTIONTYPE::kChi;
    case Option::kStartHu:
    case Option::kHu:
      return isPlaying(PLAYTYPE::kBloodFlow) ? ACTIONTYPE::kNone : ACTIONTYPE::kHu;
    case Option::kTi:
      return ACTIONTYPE::kTi;
    case Option::kPao:
      return ACTIONTYPE::kPao;
    case Option::kPeng:
      return ACTIONTYPE::kPeng;
    case Option::kWei:
      return ACTIONTYPE::kWei;
    case Option::kChouWei:
      return ACTIONTYPE::kChouWei;
    case Option::kCrook:
      return ACTIONTYPE::kCrook;
    case Option::kSleek:
      return ACTIONTYPE::kSleek;
    default:
      return ACTIONTYPE::kNone;
  }
}

void animateHu(const TakenOption& option) {
  dispatchEvent(NTF_DO_ARMATURE, {.seat = seatOf(option.user), .type = ACTIONTYPE::kHu});
  // Only a win on a discard has a second animation, at the seat of the player who discarded. It is
  // skipped if that player is not seated.
  if (option.tag == TakenOption::kWonOnDiscard && isSeated(option.origin)) {
    dispatchEvent(NTF_DO_ARMATURE, {.seat = seatOf(option.origin), .type = ACTIONTYPE::kFangPao});
  }
}

void animateChi(const TakenOption& option) {
  CardIds compare = option.compare1;
  if (!compare.empty()) compare.insert(compare.end(), option.compare2.begin(), option.compare2.end());
  dispatchEvent(NTF_EAT_ACTION, {seatOf(option.user), option.user, without(option.card, option.cards), compare});
}

void animateMeld(const TakenOption& option, ACTIONTYPE action) {
  KKGAMEACTIONINFO meld{seatOf(option.user), option.user, option.tag, option.cards, action};
  // An ordinary meld is sent without its last card, while a dealt ti gets option.card in that
  // place. With cards 21, 22, 23, 24 and card 24, the first sends three cards and the second all
  // four. The check matters because pop_back on an empty vector is undefined.
  if (!meld.cards.empty()) meld.cards.pop_back();
  if (!isDealtTi(option)) return dispatchEvent(NTF_PLAYCARD_ACTION, meld);
  meld.cards.push_back(option.card);
  dispatchEvent(NTF_BRIGHT_TI_ACTION, meld);
  if (meld.seat == kOwnSeat) game().addLightTi();
}

void doAction(const TakenOption& option) {
  const ACTIONTYPE action = announcementOf(option);
  // A hu ends here, so it neither raises the block count nor notes a wei.
  if (action == ACTIONTYPE::kHu) return animateHu(option);
  // Has to come before skipsPlay is asked below, which reads this count.
  if (isBlock(option.type)) game().updateBlockNum(option.user);
  if (action == ACTIONTYPE::kWei || action == ACTIONTYPE::kChouWei) noteWei(option.user, option.cards);

  if (option.type == Option::kEat) {
    animateChi(option);
  } else if (action != ACTIONTYPE::kNone) {
    animateMeld(option, action);
  }
  // When no play follows, the meld is still animated but not announced.
  if (!skipsPlay(option)) announce(seatOf(option.user), action);
}

// After a meld the hand has a card too many until one is played, and waits for nothing; unless no play follows.
void updateTingMarks(const TakenOption& option) {
  // For another player's option the local hand has not changed, so the marks are only updated and
  // not worked out anew.
  if (!isMe(option.user)) return dispatchEvent(NTF_UPDATE_TING, false);
  if (option.type == Option::kPass || option.type == Option::kDraw) return;
  // In this state a chi or peng, for example, gets its ting check at once, and the light ti count
  // that animateMeld raises for an own dealt ti is lowered.
  if (game().getEnterNotPlay() && !isBlock(option.type)) {
    checkOwnTing();
    return game().delLightTiNum();
  }
  // A dealt ti normally costs no play. The first player is the exception and still has a card to
  // play, so the marks are removed for them unless another condition applies.
  const bool noPlayFollows = skipsPlay(option) || option.type == Option::kSleek ||
                             (isDealtTi(option) && game().getFirstUserId() != option.user);
  noPlayFollows || isPlaying(PLAYTYPE::kBloodFlow) ? checkOwnTing() : dispatchEvent(NTF_REMOVE_TING);
}

void press(OPTION button) {
  switch (button) {
    case OPTION::kPass:
      return dispatchEvent(EVT_OPTION_PASS);
    case OPTION::kEat:
      return dispatchEvent(EVT_OPTION_EAT);
    case OPTION::kPeng:
      return dispatchEvent(EVT_OPTION_PENG);
    case OPTION::kHu:
      return dispatchEvent(EVT_OPTION_HU);
    case OPTION::kSleek:
      return dispatchEvent(EVT_OPTION_SLEEK);
  }
}

// A button pressed during trusteeship first ends it, and is acted on now.
void takeOverFromTrustee() {
  // updateToken set this flag without offering the play while trusteeship was on, so the offer is
  // made up for here.
  if (game().getMeThrow()) dispatchEvent(NTF_OPTION_PLAY);
  const KKNOAUTOBYOPTION pressed = game().getNoAutoByOptionInfo();
  if (!pressed.pending || pressed.option == -1) return;
  press(static_cast<OPTION>(pressed.option));
  // Cleared once it has been acted on, so that the next end of trusteeship does not press the same
  // button again.
  game().setNoAutoByOptionInfo({});
}

}  // namespace

void noteWei(UserId user, const CardIds& cards) {
  // The wei is identified by its first card, so an empty list must be turned away before front is
  // called.
  if (cards.empty() || !CardsUtil::checkPlayWeiNotTouch(appModel->getPlayType())) return;
  // A rejoin reports the weis that are known already once more.
  if (std::ranges::count(game().getWeiCardIdVec(), cards.front(), &KKWEIINFO::cardId) > 0) return;
  const KKUSERINFO owner = getModel<LMVUserModel>().getUserInfo(user);
  game().addWeiCardId({cards.front(), owner.nickname, owner.faceId, owner.avatarUrl});
}

void OnlineGame::updateToken(UserId user, bool mustPlay) {
  dispatchEvent(NTF_CLOCK_START, {seatOf(user), mustPlay ? clockTimes_.option : clockTimes_.play, KKCLOCKTYPE::kTurn});
  const bool myPlay = mustPlay && isMe(user);
  // Recorded in trusteeship too, though the play is not offered then; takeOverFromTrustee relies
  // on it. A turn of another player, or one without a play, sets it to false.
  game().setMeThrow(myPlay);
  if (myPlay && !game().getAuto()) dispatchEvent(NTF_OPTION_PLAY);
}

void OnlineGame::startResultClock() {
  const SEAT seat = seatOf(getModel<LMVUserModel>().getMyUserId());
  dispatchEvent(NTF_CLOCK_START, {seat, clockTimes_.kicked, KKCLOCKTYPE::kHidden});
  game().setMeThrow(false);
}

void OnlineGame::doAllOption() {
  game().resetEatInfo();
  // The constructor leaves this event out, so options are sent to the server only once this has
  // been called.
  addEventListener(EVT_OPTION, &OnlineGame::onOption);
}

void OnlineGame::notifyAuto(UserId user, bool on) {
  logInfo("OnlineGame::notifyAuto >>> user={}, bAuto={}", user, on);
  if (!isMe(user)) return;
  // The model changes before the event and before takeOverFromTrustee, so whatever runs from here
  // already sees the new state.
  game().updateAuto(on);
  dispatchEvent(NTF_AUTO, on);
  if (on) dispatchEvent(NTF_PLAY_TIPS_HIDE);
  game().greyHandCards();
  // Turning trusteeship on discards an old noted press; turning it off carries out the one noted
  // meanwhile.
  on ? game().setNoAutoByOptionInfo({}) : takeOverFromTrustee();
}

void OnlineGame::updateEnterDeck(const TakenOption& option) {
  recordMelds(option);
  dispatchEvent(NTF_CLEAR_EAT_DIALOG);
  dispatchEvent(NTF_OPTION_CLEAR);
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  // Runs before updateTingMarks because it raises the block count by which that decides whether a
  // play follows. A pass shows no action but still clears the dialogs and options above.
  if (option.type != Option::kNone && option.type != Option::kPass) doAction(option);
  updateTingMarks(option);
}

void OnlineGame::updateDiscard(UserId user, int card) {
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  // The event below names only the user, so the card has to be in the model before it is sent.
  game().updateAbandonCard(user, card);
  dispatchEvent(NTF_ABANDON_ACTION, user);
}

void OnlineGame::accrualChange(UserId user, int accrual) {
  logInfo("OnlineGame::accrualChange");
  // The model is updated first, so a listener that reads it finds the same accrual as in the
  // event.
  getModel<LMVUserModel>().updateAccrual(user, accrual);
  dispatchEvent(NTF_UPDATE_USERS_ACCRUAL, {user, accrual});
}

}  // namespace quorvel
