#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/user.h"

namespace quorvel {

// What is known of the local player and of the others at the table. A user without a record reads as an empty one,
// and changes to such a user are dropped.
class LMVUserModel : public LMVModel {
 public:
  LMVUserModel() : LMVModel("LMVUserModel") {}

  void reset() override { account_ = {}; }

  UserId getMyUserId() const { return account_.myUserId; }
  void setMyUserId(UserId value) { account_.myUserId = value; }

  // Profiles. Every change is announced.
  KKUSERINFO getUserInfo(UserId user) const;
  KKUSERINFO getMyUserInfo() const { return getUserInfo(getMyUserId()); }
  // Also says who the local player is.
  void setMyUserInfo(const KKUSERINFO& profile);
  void updateUserInfo(const KKUSERINFO& profile);
  void updateMyNickName(const std::string& nickname);
  void updateMyAvatar(const std::string& avatar);
  void updateMyAvatarUrl(const std::string& url);
  void updateMyGender(GENDER gender);
  void updateMyCoin(std::int64_t coins) { updateMyCoin(getMyUserId(), coins); }
  void updateMyCoin(UserId user, std::int64_t coins);

  // Statistics that change in silence
  KKGAMEINFO getGameInfo(UserId user) const;
  KKGAMEINFO getMygameInfo() const { return getGameInfo(getMyUserId()); }
  // Keeps the user's score at the friends' table.
  void updateGameInfo(const KKGAMEINFO& statistics);
  void setMygameInfo(const KKGAMEINFO& statistics) { updateGameInfo(statistics); }
  // The win streak shown stays: the server's statistics do not hold it.
  void storeGameInfo(const std::vector<ReportedGameInfo>& reported);
  // Starts a record if the user has none.
  void updateWinLose(UserId user, int wins, int losses, int draws);
  void updateScore(UserId user, int score);
  void updateAccrual(UserId user, int accrual);

  // Statistics whose change is announced
  void updateUserMoney(UserId user, std::int64_t money);
  void updateMyMoney(std::int64_t money) { updateUserMoney(getMyUserId(), money); }
  void updateUserCharm(UserId user, int charm);
  void updateCharm(int charm) { updateUserCharm(getMyUserId(), charm); }
  void updateUserContinueWin(UserId user, int streak);
  void updateFriendScore(UserId user, int score);
  void notifyInfoUpdate(UserId user) const;

  KKDISPLAYEDINFO getDisplayedInfo(UserId user) const;
  KKDISPLAYEDINFO getMyDisplayedInfo() const { return getDisplayedInfo(getMyUserId()); }

  // The table
  // In order of arrival.
  std::vector<UserId> getAllUserIds() const { return account_.allUserIds; }
  void setAllUserIds(std::vector<UserId> value) { account_.allUserIds = std::move(value); }
  // Whether the user's statistics have been fetched at this table.
  bool getUpdateGameInfo(UserId user) const;
  void updateChickGameInfo(UserId user, bool fetched) { account_.fetched[user] = fetched; }
  void removeUpdateGame() { account_.fetched.clear(); }
  void removeKickUser(UserId user);
  // Forgets everybody but the local player.
  void clear();
  // The other players behind the address that most of them have.
  std::vector<UserId> getAllSameIp() const;

  // The local player
  KKFREECHARGE getFreeCharge() const { return account_.freeCharge; }
  void setFreeCharge(KKFREECHARGE value) { account_.freeCharge = value; }
  bool getBankRupt() const { return account_.bankrupt; }
  void setBankRupt(bool value) { account_.bankrupt = value; }
  KKREALNAMEINFO getUserRealnameInfo() const { return account_.realName; }
  void setUserRealnameInfo(KKREALNAMEINFO value) { account_.realName = std::move(value); }
  int getRealNameLevelPlantform() const { return account_.realName.level == -1 ? 0 : account_.realName.level; }
  // Whether a purchase has to offer the real-name registration first.
  static bool getPayPopRealnameEnable();
  int getAuthLevel() const { return authLevel_; }
  void setAuthLevel(int value) { authLevel_ = value; }
  // The phone and the code of a registration in progress.
  std::string getUpgradeOrRegisterPhone() const { return registrationPhone_; }
  void setUpgradeOrRegisterPhone(std::string value) { registrationPhone_ = std::move(value); }
  std::string getAuthCode() const { return authCode_; }
  void setAuthCode(std::string value) { authCode_ = std::move(value); }

 private:
  // All that goes with a new login.
  struct Account {
    UserId myUserId = 0;
    std::vector<UserId> allUserIds;
    KKFREECHARGE freeCharge;
    bool bankrupt = false;
    KKREALNAMEINFO realName;
    std::map<UserId, KKUSERINFO> profiles;
    std::map<UserId, KKGAMEINFO> statistics;
    std::map<UserId, bool> fetched;
  };

  Account account_;
  int authLevel_ = 0;
  std::string registrationPhone_;
  std::string authCode_;
};

}  // namespace quorvel
