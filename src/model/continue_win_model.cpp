/*
 * Tracks the week's win streaks, decides when a streak may be bought back, and works out the
 * player's place and rewards in the ranking. Server figures arrive through updateContinueWinInfo
 * and the setters; the offers and the ranking are then derived from them. The protection flags
 * live in the local storage model, so they survive a reset of the week.
 */
#include "model/continue_win_model.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/util/json.h"
#include "model/local_storage_model.h"
#include "model/mail_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

constexpr int kRankRewardMail = 3;
constexpr int kWinStreakRanking = 0;

LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

// The place is left unset here; updateMyRankPosition numbers the rows afterwards.
KKCONTINUEWINRANKINFO ownRow(int streak) {
  const auto& users = getModel<LMVUserModel>();
  const KKDISPLAYEDINFO me = users.getMyDisplayedInfo();
  return {.userid = static_cast<std::int64_t>(users.getMyUserId()),
          .nick = me.nickname,
          .avatarurl = me.avatarUrl,
          .conwin = streak};
}

bool holdsUnclaimedRankReward(const KKMAIL& mail) {
  if (mail.type != kRankRewardMail || !mail.hasAttach || mail.gotAttach) return false;
  const JsonDocument extra(mail.extraJson);
  // The fallback is -1 because 0 is a real ranking: a mail without a rank type must not pass for a
  // win streak reward.
  return extra.root()["ranktype"].toInt32(-1) == kWinStreakRanking;
}

}  // namespace

bool LMVContinueWinModel::isHaveContinueWin() {
  const ROOMTYPE room = appModel->getRoomType();
  return room == ROOMTYPE::kMatched || room == ROOMTYPE::kEarnBean;
}

void LMVContinueWinModel::updateContinueWinInfo(const KKCONTINUEWININFO& info) {
  // A best of -1 means there is nothing to take over, so the whole update is ignored.
  if (info.maxcurwin == -1) return;
  week_.maxWeekContinueWin = info.maxcurwin;
  week_.selfContinueWinNum = info.curwin;
  week_.selfContinueWinRank = info.selfrank;
  week_.needWinNum = info.differ;
}

// With a recover line of 3, a best of 5 and a current streak of 2 qualify; a best of 3 does not,
// since it must exceed the line.
bool LMVContinueWinModel::needShowRecoverMaxTip() const {
  return isHaveContinueWin() && week_.showRecoverMaxWin && week_.selfContinueWinNum < week_.maxWeekContinueWin &&
         week_.maxWeekContinueWin > week_.recoverLine;
}

bool LMVContinueWinModel::showContinueWinBreakTitle() const {
  // A protected player gets no such offer. The default break number of -1 stays below the default
  // line of 3, so nothing shows before a streak is broken.
  return isHaveContinueWin() && !getUseContinueWinProtect() && week_.continueWinBreakNum > week_.recoverLine;
}

bool LMVContinueWinModel::getUseContinueWinProtect() const { return storage().getUseContinueWinProtect(); }

void LMVContinueWinModel::setUseContinueWinProtect(bool use) {
  storage().setUseContinueWinProtect(use);
  // The icon depends on the stored flag, so the event follows the write.
  dispatchEvent(NTF_UPDATE_CONTINUEWIN_ICON);
}

bool LMVContinueWinModel::getRecoverInUseProtectPoped() const { return storage().getRecoverInUseProtectPoped(); }

void LMVContinueWinModel::setRecoverInUseProtectPoped() { storage().setRecoverInUseProtectPoped(); }

// Expects the rows in descending order of streak. The old row goes first, so that the player is
// neither listed twice nor compared with an outdated entry.
void LMVContinueWinModel::updateMyRankPosition() {
  const KKCONTINUEWINRANKINFO me = ownRow(week_.maxWeekContinueWin);
  auto& rows = week_.ranking;
  const auto oldRow = std::ranges::find(rows, me.userid, &KKCONTINUEWINRANKINFO::userid);
  if (oldRow != rows.end()) rows.erase(oldRow);

  // A streak below the last row is not added, nor is one of 0. The check for an empty list also
  // guards the call to back().
  if (me.conwin > 0 && (rows.empty() || me.conwin >= rows.back().conwin)) {
    // Goes ahead of equal streaks: 7 put into 9, 7, 4 takes place 2, and the older 7 moves to 3.
    rows.insert(std::ranges::find_if(rows, [&](const auto& row) { return row.conwin <= me.conwin; }), me);
  }
  int place = 0;
  for (KKCONTINUEWINRANKINFO& row : rows) {
    row.rank_number = ++place;
    if (row.userid == me.userid) week_.selfContinueWinRank = place;
  }
}

AwardList LMVContinueWinModel::getContinueWinRankAwardByRanking(int place) const {
  for (const auto& [range, award] : week_.rankAwards) {
    // Both ends count, so a range of 4 to 10 covers place 10. An entry without exactly two bounds
    // is skipped, and the first match wins.
    if (range.size() == 2 && range[0] <= place && place <= range[1]) return award;
  }
  return {};
}

int LMVContinueWinModel::getContinueWinTaskCompleteNum() const {
  return static_cast<int>(std::ranges::count(week_.tasks, kTaskReached, &KKCONTINUEWINTASKINFO::status));
}

KKMAIL LMVContinueWinModel::getContinueWinRankMail() const {
  // Held in a local so that the iterator stays valid until the mail is copied out.
  const std::vector<KKMAIL> mails = getModel<LMVMailModel>().getMailList();
  const auto mail = std::ranges::find_if(mails, holdsUnclaimedRankReward);
  return mail == mails.end() ? KKMAIL{} : *mail;
}

}  // namespace quorvel
