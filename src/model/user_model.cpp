/*
 * Keeps what is known about each user in two maps under the user id: the profile, with name, face
 * and coins, and the game statistics, with money, scores and results. Whole records come in
 * through updateUserInfo and updateGameInfo, while the single-field updates go through setIfHeld
 * and announce a change only if it reports success. getDisplayedInfo joins both halves into one
 * record for display. The choice between the own-player event and the general one is made in
 * notifyInfoUpdate.
 */
#include "model/user_model.h"

#include <algorithm>
#include <cmath>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/table.h"
#include "app/util/faces.h"
#include "app/util/profile.h"
#include "engine/base/log.h"
#include "model/lookup.h"
#include "model/records/table.h"
#include "net/web/online_params.h"

namespace quorvel {
namespace {

// Id 0 stands for no user; it is logged and must not become a key in the maps.
bool isValid(UserId user) {
  if (user == 0) logError("UserModel::update >>> invalid userid.");
  return user != 0;
}

std::string rateOf(int count, const KKGAMEINFO& statistics) {
  // The first count is widened to 64 bits, so the sum cannot overflow an int.
  const auto games = static_cast<float>(std::int64_t{statistics.wins} + statistics.losses + statistics.draws);
  // Rounded down before formatting, which would otherwise round to the nearest: 2 of 3 games gives
  // 66%, not 67%. No games gives 0%.
  return fmt::format("{:.0f}%", games == 0 ? 0 : std::floor(static_cast<float>(count) * 100 / games));
}

// Whether the real-name level of the account, or else of the app, asks for a registration before paying.
bool paymentNeedsRealName(int accountLevel) {
  // A nonzero account level decides alone; the app's switch and level are consulted only when it
  // is 0.
  if (accountLevel != 0) return demandsRealName(accountLevel);
  if (!profile::isRealNameEnabled()) return false;
  const int appLevel = app->onlineParams().getRealNameLevel();
  return appLevel == 2 || appLevel == 3;
}

}  // namespace

KKUSERINFO LMVUserModel::getUserInfo(UserId user) const { return valueOr(account_.profiles, user); }

void LMVUserModel::setMyUserInfo(const KKUSERINFO& profile) {
  // The id comes first because notifyInfoUpdate compares against it to choose the event.
  setMyUserId(profile.userId);
  updateUserInfo(profile);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

void LMVUserModel::updateUserInfo(const KKUSERINFO& profile) {
  if (!isValid(profile.userId)) return;
  // Replaces the whole profile, or creates it, so fields the caller left at their defaults
  // overwrite the held ones.
  account_.profiles[profile.userId] = profile;
  notifyInfoUpdate(profile.userId);
}

void LMVUserModel::updateMyNickName(const std::string& nickname) {
  if (setIfHeld(account_.profiles, getMyUserId(), &KKUSERINFO::nickname, nickname)) notifyInfoUpdate(getMyUserId());
}

void LMVUserModel::updateMyAvatar(const std::string& avatar) {
  // Stored without a notice of its own; the one sent after the avatar is set covers both fields.
  setIfHeld(account_.profiles, getMyUserId(), &KKUSERINFO::faceId, config::getValidIndex(config::getValidFace(avatar)));
  if (setIfHeld(account_.profiles, getMyUserId(), &KKUSERINFO::avatar, avatar)) notifyInfoUpdate(getMyUserId());
}

void LMVUserModel::updateMyAvatarUrl(const std::string& url) {
  if (setIfHeld(account_.profiles, getMyUserId(), &KKUSERINFO::avatarUrl, url)) notifyInfoUpdate(getMyUserId());
}

void LMVUserModel::updateMyGender(GENDER gender) {
  if (setIfHeld(account_.profiles, getMyUserId(), &KKUSERINFO::gender, gender)) notifyInfoUpdate(getMyUserId());
}

// Works for any user, not just the player. Coins belong to the profile, while updateUserMoney
// changes the statistics.
void LMVUserModel::updateMyCoin(UserId user, std::int64_t coins) {
  if (setIfHeld(account_.profiles, user, &KKUSERINFO::coins, coins)) notifyInfoUpdate(user);
}

KKGAMEINFO LMVUserModel::getGameInfo(UserId user) const { return valueOr(account_.statistics, user); }

void LMVUserModel::updateGameInfo(const KKGAMEINFO& statistics) {
  if (!isValid(statistics.userId)) return;
  // emplace leaves an existing record untouched, which lets the code below tell a new user from a
  // known one. Only a new user is added to allUserIds.
  const auto [held, isNew] = account_.statistics.emplace(statistics.userId, statistics);
  if (isNew) return account_.allUserIds.push_back(statistics.userId);
  // The friend score has its own update, so the held value is carried across the replacement. With
  // 30 held and 0 in the new record, it stays 30.
  const int friendScore = held->second.friendScore;
  held->second = statistics;
  held->second.friendScore = friendScore;
}

void LMVUserModel::storeGameInfo(const std::vector<ReportedGameInfo>& reported) {
  for (const auto& [reportedStatistics, coins] : reported) {
    KKGAMEINFO statistics = reportedStatistics;
    // The reported streak is replaced by the one shown so far, which must be read before
    // updateGameInfo overwrites the record. It is a real value only if both profile and statistics
    // are held.
    statistics.winStreak = getDisplayedInfo(statistics.userId).winStreak;
    updateGameInfo(statistics);
    // The coins are optional; without them the profile keeps its amount.
    if (coins) updateMyCoin(statistics.userId, *coins);
  }
}

void LMVUserModel::updateWinLose(UserId user, int wins, int losses, int draws) {
  // The index operator creates the record if none is held, so the id has to be filled in as well.
  // No event is sent.
  KKGAMEINFO& statistics = account_.statistics[user];
  statistics.userId = user;
  statistics.wins = wins;
  statistics.losses = losses;
  statistics.draws = draws;
}

void LMVUserModel::updateScore(UserId user, int score) {
  // Score and accrual change quietly, unlike money, charm and winning streak below.
  setIfHeld(account_.statistics, user, &KKGAMEINFO::score, score);
}

void LMVUserModel::updateAccrual(UserId user, int accrual) {
  setIfHeld(account_.statistics, user, &KKGAMEINFO::accrual, accrual);
}

void LMVUserModel::updateUserMoney(UserId user, std::int64_t money) {
  if (setIfHeld(account_.statistics, user, &KKGAMEINFO::money, money)) notifyInfoUpdate(user);
}

void LMVUserModel::updateUserCharm(UserId user, int charm) {
  if (setIfHeld(account_.statistics, user, &KKGAMEINFO::charm, charm)) notifyInfoUpdate(user);
}

void LMVUserModel::updateUserContinueWin(UserId user, int streak) {
  if (setIfHeld(account_.statistics, user, &KKGAMEINFO::winStreak, streak)) notifyInfoUpdate(user);
}

void LMVUserModel::updateFriendScore(UserId user, int score) {
  if (!setIfHeld(account_.statistics, user, &KKGAMEINFO::friendScore, score)) return;
  // The friend score travels in the event's money field, and no info update goes with it.
  dispatchEvent(NTF_UPDATE_USERS_MONEY, {.userId = user, .money = score});
}

void LMVUserModel::notifyInfoUpdate(UserId user) const {
  if (user == getMyUserId()) {
    dispatchEvent(NTF_MY_INFO_UPDATE);
  } else {
    dispatchEvent(NTF_INFO_UPDATE, user);
  }
}

KKDISPLAYEDINFO LMVUserModel::getDisplayedInfo(UserId user) const {
  // Both halves are needed; with either missing, the result carries the id and defaults only. The
  // check also keeps the at() calls below from throwing.
  if (!account_.profiles.contains(user) || !account_.statistics.contains(user)) return {.userId = user};
  const KKUSERINFO& profile = account_.profiles.at(user);
  const KKGAMEINFO& statistics = account_.statistics.at(user);
  return {.userId = user,
          .nickname = profile.nickname,
          .faceId = profile.faceId,
          .gender = profile.gender,
          .coins = profile.coins,
          .money = statistics.money,
          .friendScore = statistics.friendScore,
          .breaks = statistics.breaks,
          .score = statistics.score,
          .escapes = statistics.escapes,
          .wins = statistics.wins,
          .losses = statistics.losses,
          .draws = statistics.draws,
          .winRate = rateOf(statistics.wins, statistics),
          .breakRate = rateOf(statistics.breaks, statistics),
          .accrual = statistics.accrual,
          .charm = statistics.charm,
          .runningDays = statistics.runningDays,
          .avatar = profile.avatar,
          .avatarUrl = profile.avatarUrl,
          .winStreak = statistics.winStreak};
}

bool LMVUserModel::getUpdateGameInfo(UserId user) const { return valueOr(account_.fetched, user); }

// Removes the user from all four containers, so that a later updateGameInfo treats the id as new
// and lists it again.
void LMVUserModel::removeKickUser(UserId user) {
  account_.profiles.erase(user);
  account_.statistics.erase(user);
  account_.fetched.erase(user);
  std::erase(account_.allUserIds, user);
}

void LMVUserModel::clear() {
  // The player's own profile and statistics survive; the other users' records, and the whole id
  // list, do not.
  keepOnly(account_.profiles, getMyUserId());
  keepOnly(account_.statistics, getMyUserId());
  account_.allUserIds.clear();
  removeUpdateGame();
}

std::vector<UserId> LMVUserModel::getAllSameIp() const {
  const auto others = filtered(account_.allUserIds, [this](UserId user) { return user != getMyUserId(); });
  // An address can be shared only between at least two other users.
  if (others.size() < 2) return {};

  std::map<std::string, std::vector<UserId>> byAddress;
  for (const UserId user : others) byAddress[getGameInfo(user).ip].push_back(user);
  // Users without a known address are grouped under the empty string, which must not pass for a
  // common address.
  byAddress.erase("");
  if (byAddress.empty()) return {};
  return std::ranges::max_element(byAddress, {}, [](const auto& entry) { return entry.second.size(); })->second;
}

bool LMVUserModel::getPayPopRealnameEnable() {
  const auto& users = getModel<LMVUserModel>();
  // The level is looked at only if the account still needs to register, so a registered player is
  // not asked whatever the levels say.
  return users.account_.realName.needsRegistration() && paymentNeedsRealName(users.getRealNameLevelPlantform());
}

}  // namespace quorvel
