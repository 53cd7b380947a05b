/*
 * Puts the players' seats on the table and passes notices about money, scores, chat, banker and
 * giving up to the right ones. onRegister builds the seats into roles_, which nearly every handler
 * then walks or searches with rolesOf, by user id. The player's own seat is the first entry, and
 * code that uses roles_.front() relies on that. An offline table holds two sets, one per
 * orientation, and swapSets exchanges which is visible. Giving up is checked after a short delay,
 * in onDelayCheckGiveUp.
 */
#include "table/mediators/role_mediator.h"

#include <algorithm>

#include "app/core/app_main.h"
#include "app/core/app_view.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/window_util.h"
#include "model/chat_model.h"
#include "model/continue_win_model.h"
#include "model/experience_model.h"
#include "model/records/chat.h"
#include "model/records/table.h"
#include "net/game/game_service.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/table/role.h"

namespace quorvel {
namespace {

using namespace table;

// A friends' room is played for its own score, the others for beans.
KKMONEYCHANGE wealthOf(UserId user) {
  const KKDISPLAYEDINFO player = users().getDisplayedInfo(user);
  return {user, isIn(ROOMTYPE::kFriend) ? player.friendScore : player.money};
}

// The order is bottom, right, top, left, and a three-seat table leaves out the top. The bottom
// seat must stay first, since roles_.front() is taken for the player's own.
std::vector<std::shared_ptr<LMVRole>> makeSet(bool portrait) {
  std::vector set{LMVRoleBottom::create(true, portrait), LMVRoleRight::create(true, portrait)};
  if (isFourSeatTable()) set.push_back(LMVRoleTop::create(true, portrait));
  set.push_back(LMVRoleLeft::create(true, portrait));
  return set;
}

bool showsWinStreaks() { return LMVContinueWinModel::isHaveContinueWin(); }

}  // namespace

void LMVRoleMediator::listEventNames() {
  listenToScores();
  on(NTF_SEAT_UPDATE, &LMVRoleMediator::onSeatUpdate);
  on(NTF_SEAT_CLEAR, &LMVRoleMediator::onSeatClear);
  on(NTF_CLEAR_HEAD_SCORE, &LMVRoleMediator::resetHeadAndScores);
  on(NTF_OFFLINE, &LMVRoleMediator::onOffline);
  on(NTF_GIVEUP, &LMVRoleMediator::onGiveUp);
  on(NTF_SHOW_BANK_FLAG, &LMVRoleMediator::showBank);
  on(NTF_SHOW_PLAYTUO_FLAG, &LMVRoleMediator::showPlayTuo);
  on(NTF_OFFLINE_GAME_SCREENCHANGE, &LMVRoleMediator::swapSets);
  on(NTF_JIEHU_ANIMATION, [this](bool waiting) { roles_.front()->setOptWaitAnimat(waiting); });
  on(NTF_SHOW_CHAT, [this](const KKCHATINFO& chat) {
    onShowChat(chat);
    // The chat panel is told to close for any chat type, also for those that onShowChat does not
    // display.
    dispatchEvent(NTF_CLOSE_CHAT, chat.fromUser);
  });
  on(NTF_SET_XUELIU_ALMS_STATUS_SHOW, [this](bool shown) {
    for (const auto& role : roles_) role->setAlmsStatusShow(shown);
  });
}

void LMVRoleMediator::listenToScores() {
  on(NTF_UPDATE_USERS_MONEY, &LMVRoleMediator::onUpdateMoney);
  on(NTF_MY_INFO_UPDATE, &LMVRoleMediator::onMyInfoUpdate);
  on(NTF_INFO_UPDATE, &LMVRoleMediator::onInfoUpdate);
  on(NTF_UPDATE_USERS_ACCRUAL, &LMVRoleMediator::onUpdateAccrual);
  on(NTF_IS_SHOW_ACCRUAL, &LMVRoleMediator::showAccrual);
  on(NTF_IS_UPDATA_TOTALACCRUAL, &LMVRoleMediator::onSeriesProgress);
  on(NTF_UPDATA_TOTALACCRUAL, &LMVRoleMediator::showTotals);
  on(NTF_CLEAR_TOTALACCRUAL, &LMVRoleMediator::clearTotals);
}

void LMVRoleMediator::onRegister() {
  // Seats from an earlier registration go first, or a second call would leave them in roles_
  // beside the new ones.
  onRemove();
  portrait_ = isPortraitLayout();
  addSet(makeSet(portrait_), true);
  // With four seats, an offline table ends up with eight roles: 0 to 3 visible and 4 to 7 hidden.
  // It returns before the bean display is switched on.
  if (isIn(ROOMTYPE::kOffline)) return addSet(makeSet(!portrait_), false);
  roles_.front()->setBeanVisible(true);
  roles_.front()->updateMoney(wealthOf(users().getMyUserId()));
}

void LMVRoleMediator::onRemove() {
  // The list is emptied before the nodes are taken down, so roles_ never holds a seat that is half
  // removed.
  for (const auto& role : std::exchange(roles_, {})) {
    role->removeLayerNodes();
    role->removeFromParent();
  }
}

void LMVRoleMediator::addSet(const Roles& set, bool visible) {
  for (const auto& role : set) {
    role->setPosition(seatPosition(role->getUserSeat()));
    role->setVisible(visible);
    openView(LAYER::kCards, role);
    roles_.push_back(role);
  }
  // The first role of each set is the bottom seat, so both sets of an offline table get the
  // player's own data.
  set.front()->updateView(users().getMyUserInfo());
}

// An offline table can yield one role from each set, and a user without a seat yields none, so
// callers loop over the result and need no check of their own.
LMVRoleMediator::Roles LMVRoleMediator::rolesOf(UserId user) const {
  Roles found;
  std::ranges::copy_if(roles_, std::back_inserter(found),
                       [user](const auto& role) { return role->getIsTokenUser(user); });
  return found;
}

void LMVRoleMediator::swapSets() {
  // The exchange stores the new layout and hands back the old one; if they are equal the screen
  // has not turned, and a second flip would show the wrong set. Other rooms stop at the first test
  // and leave portrait_ alone.
  if (!isIn(ROOMTYPE::kOffline) || std::exchange(portrait_, isPortraitLayout()) == isPortraitLayout()) return;
  for (const auto& role : roles_) {
    role->setPosition(seatPosition(role->getUserSeat()));
    role->updateBankerPos();
    // Flipping every role hides one set and shows the other. It must come before the next call,
    // which reads the new visibility.
    role->setVisible(!role->isVisible());
    role->setBankVisibleNoAction(role->isVisible());
  }
}

void LMVRoleMediator::onSeatUpdate(const KKSEAT& seat) {
  // All roles hear of the seat first, and each update clears the give-up marks of the whole table.
  // The lookup by user comes afterwards, so it works on seats that are already up to date.
  for (const auto& role : roles_) {
    role->updateSeat(seat);
    role->setGiveup(kGiveUpNone, 0);
  }
  for (const auto& role : rolesOf(seat.userId)) {
    // The change animation and the ready mark are for the other players; the player's own seat
    // gets neither here.
    if (role->getUserSeat() != kOwnSeat && seat.userId != users().getMyUserId()) {
      if (seat.isNew) role->playChangeRoleAction();
      role->setReadyVisible(seat.ready);
    }
    if (!isIn(ROOMTYPE::kOffline)) role->setBeanVisible(true);
    // In a matched room the server sends the amounts by themselves.
    if (isIn(ROOMTYPE::kFriend) || isIn(ROOMTYPE::kEarnBean)) role->updateMoney(wealthOf(seat.userId));
  }
}

void LMVRoleMediator::onSeatClear(const KKSEAT& seat) {
  for (const auto& role : rolesOf(seat.userId)) role->resetHeadAndScore();
}

void LMVRoleMediator::resetHeadAndScores() {
  for (const auto& role : roles_) {
    // The own seat keeps its head and loses only the accrual display, while the others are reset
    // altogether.
    if (role->getUserSeat() == kOwnSeat) {
      role->setAccrualVisible(false);
    } else {
      role->resetHeadAndScore();
    }
    role->setGiveup(kGiveUpNone, 0);
  }
}

void LMVRoleMediator::onOffline(const KKGAMEINFO& player) {
  if (!isIn(ROOMTYPE::kFriend)) return;
  for (const auto& role : rolesOf(player.userId)) role->setOffline(player.offline);
}

void LMVRoleMediator::onShowChat(const KKCHATINFO& chat) {
  if (chat.type != kChatPhrase && chat.type != kChatText) return;
  // popChatInfo both shows the message and returns the record to store, so a chat from a user
  // without a seat is neither shown nor recorded.
  const auto speaker = std::ranges::find(roles_, seatOf(chat.fromUser), &LMVRole::getUserSeat);
  if (speaker != roles_.end()) getModel<LMVChatModel>().addChatRecord((*speaker)->popChatInfo(chat));
}

void LMVRoleMediator::showBank(SEAT banker) {
  for (const auto& role : roles_) role->setBankVisible(role->getUserSeat() == banker);
}

void LMVRoleMediator::showPlayTuo(const PlayTuoFlag& flag) {
  for (const auto& role : roles_) {
    const bool meant = role->getUserSeat() == flag.seat;
    // A flag for one seat touches that seat alone and shows the mark there. With kNoSeat every
    // role passes and meant is false, which hides the marks of the whole table.
    if (meant || flag.seat == kNoSeat) role->setPlayTuoVisible(meant, flag.playtuo);
  }
}

void LMVRoleMediator::onUpdateMoney(const KKMONEYCHANGE& change) {
  for (const auto& role : rolesOf(change.userId)) role->updateMoney(change);
}

void LMVRoleMediator::onMyInfoUpdate() {
  if (!isIn(ROOMTYPE::kFriend)) roles_.front()->updateMoney(wealthOf(users().getMyUserId()));
  if (showsWinStreaks()) roles_.front()->updateContinueWinNum(users().getMyDisplayedInfo().winStreak);
}

void LMVRoleMediator::onInfoUpdate(UserId user) {
  const SEAT seat = seats().getTopoSeat(user);
  // The seat serves as an index into roles_, so a user without a place on the table must be turned
  // away: with four roles, -1 and 4 both return here.
  if (!showsWinStreaks() || seat < 0 || seat >= std::ssize(roles_)) return;
  roles_[seat]->updateContinueWinNum(users().getDisplayedInfo(user).winStreak);
}

void LMVRoleMediator::onUpdateAccrual(const KKACCRUALCHANGE& change) {
  for (const auto& role : rolesOf(change.userId)) role->updateAccrual(change);
}

// The amounts are cleared when the display is hidden and also when it is shown, so it starts empty
// each time.
void LMVRoleMediator::showAccrual(bool shown) {
  for (const auto& role : roles_) {
    role->setAccrualVisible(shown);
    role->clearAccrual();
  }
}

void LMVRoleMediator::onSeriesProgress(bool goesOn) {
  if (!plays(PLAYTYPE::kXiangxiang)) return;
  if (goesOn) {
    // showAccrual wipes the roles, so the totals are written after it.
    showAccrual(true);
    showTotals();
  } else {
    clearTotals();
    dispatchEvent(NTF_CUR_GAME_SCHEDULE, false);
  }
}

void LMVRoleMediator::showTotals() {
  if (!plays(PLAYTYPE::kXiangxiang)) return;
  // A total whose user has no role at the table is passed over.
  for (const auto& [user, total] : series().getAccrualMap()) {
    for (const auto& role : rolesOf(user)) role->updateTotalAccrual({user, total});
  }
}

void LMVRoleMediator::clearTotals() {
  if (!plays(PLAYTYPE::kXiangxiang)) return;
  for (const auto& role : roles_) role->clearTotalAccrual();
}

void LMVRoleMediator::onGiveUp(const KKGAMEINFO& player) {
  for (const auto& role : rolesOf(player.userId)) role->setGiveup(player.giveUpState, player.giveUpSeconds);
  if (player.userId != users().getMyUserId()) return;
  // A pending check is dropped before a new one is set, so several notices in quick succession
  // lead to one check, counted from the last.
  unTick(&LMVRoleMediator::onDelayCheckGiveUp);
  tickOnce(&LMVRoleMediator::onDelayCheckGiveUp, 1);
}

// A player who has given up a blood-flow hand that the others play on gets relief and may change the table.
void LMVRoleMediator::onDelayCheckGiveUp() {
  const auto isOut = [](const auto& role) { return role->getGiveupState() == kGivenUp; };
  if (!isOut(roles_.front())) return;
  // The flag is set before the count below, so it also holds when the hand does not go on.
  remote().setSelfGiveUp(true);
  // At least two players must still be in. Of four roles, two given up leave 2 and the code goes
  // on; three leave 1 and it returns.
  if (std::ssize(roles_) - std::ranges::count_if(roles_, isOut) < 2) return;

  app->gameService().SendGetBean(1);
  dispatchEvent(EVT_GET_ALMS, -1);
  dispatchEvent(NTF_SHOW_MENU_CHANGE);
  // The gifts are not requested during the experience mode, nor when relief is unlimited.
  if (!getModel<LMVExperienceModel>().isInExperience() && !users().getFreeCharge().unlimited) {
    dispatchEvent(EVT_GET_BUY_GIFTS_INFO);
  }
}

}  // namespace quorvel
