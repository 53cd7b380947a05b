#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/model.h"
#include "app/core/scene_id.h"
#include "model/records/friend_room.h"
#include "model/records/room.h"
#include "model/records/session.h"
#include "model/records/user.h"

namespace quorvel {

// Everything that the device remembers between runs. A setter has saved its value when it returns, and credentials
// are stored sealed.
class LMVLocalStorageModel : public LMVModel {
 public:
  LMVLocalStorageModel() : LMVModel("LMVLocalStorageModel") {}

  void init() override;
  // Forgets what this run noted and did not store, as a new run starts without it.
  void reset() override;

  // A login has run to its end. Not stored.
  bool isLoggedIn = false;

  // Logging in
  bool isGuestEnabled() const;
  void setGuest(bool guest);
  LOGIN_TYPE getLoginType() const;
  void setLoginType(int type);
  // The same, but guest or account when none was ever stored.
  LOGIN_TYPE getLastLoginType() const;
  std::string getLocalUserId() const;
  void setLocalUserId(const std::string& userId);

  std::string getRecordUserName() const;
  std::string getRecordPassword() const { return password_; }
  bool hasRecordLogin() const { return !getRecordUserName().empty() && !password_.empty(); }
  // Does nothing unless both are given. The device then stops playing as a guest.
  void setRecordLogin(const std::string& userName, const std::string& password);
  std::string getWeChatVerifyToken() const { return weChatToken_; }
  void setWeChatVerifyToken(const std::string& token);
  std::string getVerifyToken() const { return verifyToken_; }
  std::string getVerifyTokenUserId() const;
  void setVerifyToken(const std::string& token, const std::string& userId);

  // The last three accounts of this run, oldest first.
  std::vector<KKACCOUNTINFO> getRecordAccountInfo() const { return accounts_; }
  KKACCOUNTINFO getAccountInfo(UserId user) const;
  bool hasAccountInfo(UserId user) const { return getAccountInfo(user).userId != 0; }
  void saveRecordAccountInfo(const KKACCOUNTINFO& account);

  // Look and sound
  int getCardTxtType() const { return cardTxtType_; }
  void setCardTxtType(int type);
  int getGameVoiceName() const;
  void setGameVoiceName(int voice);
  bool getSeeNewVoice() const;
  void setSeeNewVoice(bool seen);
  // The picture on the table, in the form that fits the layout.
  std::string getGameBackSpriteName();
  // Whether that picture is the blue cloth, in either form.
  bool isClothTable() const;
  void setGameBackSpriteName(const std::string& name);
  // Goes back to the stored choice.
  void resetGameBackSpriteName();

  // Orientation
  SCREENDIR getSceneDirection() const;
  void setSceneDirection(SCREENDIR direction);
  // Whether an orientation was ever stored.
  bool getChangeDirection() const;
  bool getHasSceenChangeTip() const;
  void setHasSceenChangeTip(bool shown);
  bool getShowVerticalButton() const;
  void setShowVerticalButton(bool show);

  // Thrown props
  // Ten at a time; on until the player says otherwise.
  bool getIsTenSend();
  void setIsTenSend(bool ten);
  bool getIsSuperExp() const;
  void setIsSuperExp(bool super);

  // This installation
  bool getAgreePrivacy() const;
  void setAgreePrivacy(bool agreed);
  void setPrivacyVersion(int version);
  // Of the unpacked resources.
  std::string getVersion() const;
  void setVersion(const std::string& version);
  bool getUnZipRes() const;
  void setUnZipRes(bool unpacked);
  // Whole days from the first start to this one.
  int getSetupDay() const;
  int getLocalGameNum() const;
  // Counts one more game, up to 101.
  void setLocalPlayGameNum();
  bool getInviteInput() const;
  void setInviteInput(bool offered);
  // Notes that the server has taken a report of this kind.
  void savePlayerOption(int eventId);

  // Rule sets and rooms
  // One of the two rule sets that quick start knows.
  PLAYTYPE getLastPlayType() const;
  void setLastPlayType(PLAYTYPE playType);
  // Stores the current rule set.
  void setRecentlyGameType();
  int getEnterEarnGameCount() const;
  void setEnterEarnGameCount(int count);
  bool checkShowXueLiuIntroduce() const;
  void addXueLiuIntroduceCloseCount(int closings);
  void setXueLiuIntroduceShowed() { xueLiuIntroduced_ = true; }
  std::vector<KKRECOMMEND> getUseRecommendType() const { return recommended_; }
  void saveRecommendTypeConfig(std::vector<KKRECOMMEND> recommended);

  // Presets of friends' rooms, one for each rule set
  // A fresh record if there is none.
  __FRIENDSELECTCONFIG__ getFriendConfig(PLAYTYPE playType) const;
  bool hasFriendConfig(PLAYTYPE playType) const;
  void saveFriendConfig(const __FRIENDSELECTCONFIG__& preset);
  // The rule set on which the dialog for a new room opens.
  PLAYTYPE getPreFriendConfig() const;

  // Today's pop-ups
  int getComeBackPopCount() const;
  void addComeBackPopCount();
  int getVantorPopCount() const;
  void addVantorPopCount();
  int getTodayDailyCardPop() const;
  void addTodayDailyCardPop();
  int getTodayWeekCardPop() const;
  void addTodayWeekCardPop();
  int getTodaySuperGiftPop(int giftId) const;
  void addTodaySuperGiftPop(int giftId);
  bool getTodayBuySuperGift(int giftId) const;
  void setTodayBuySuperGift(int giftId);

  // For each user
  bool getCanGetRealNameAward() const;
  void setCanGetRealNameAward(bool can);
  bool getUseContinueWinProtect() const;
  void setUseContinueWinProtect(bool use);
  // Holds for the current week.
  bool getRecoverInUseProtectPoped() const;
  void setRecoverInUseProtectPoped();

  // The partner games' pop-up; not stored
  int getAttachPopCount() const { return attachPopCount_; }
  void setAttachPopCount(int value) { attachPopCount_ = value; }
  std::int64_t getVantorPopTime() const { return vantorPopTime_; }
  void setVantorPopTime(std::int64_t value) { vantorPopTime_ = value; }

  static std::string randOneGetShareTxt();

 private:
  void loadCredentials();
  void loadFriendConfigs();
  void loadRecommendedTypes();

  std::string password_;
  std::string weChatToken_;
  std::string verifyToken_;
  std::vector<KKACCOUNTINFO> accounts_;
  int cardTxtType_ = 0;
  std::vector<KKRECOMMEND> recommended_;
  int attachPopCount_ = 1;
  std::int64_t vantorPopTime_ = 0;
  std::vector<__FRIENDSELECTCONFIG__> presets_;
  std::string tableBackground_;
  bool xueLiuIntroduced_ = false;
};

}  // namespace quorvel
