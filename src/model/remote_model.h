#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/activities.h"
#include "model/records/session.h"

namespace quorvel {

// The login session, the state of the connection, and the notes that one screen leaves for another.
class LMVRemoteModel : public LMVModel {
 public:
  LMVRemoteModel() : LMVModel("LMVRemoteModel") {}

  // True if the player is logged in and online. If not, the way back to a login has begun when this returns.
  bool checkOnline();

  // The session
  // The game server has accepted the login.
  bool getIsOnline() const { return isOnline_; }
  void setIsOnline(bool value) { isOnline_ = value; }
  bool getIsGuest() const { return isGuest_; }
  void setIsGuest(bool value) { isGuest_ = value; }
  std::string getSession() const { return session_; }
  void setSession(std::string value) { session_ = std::move(value); }
  PKCONNINFO getConnInfo() const { return connInfo_; }
  void setConnInfo(PKCONNINFO value) { connInfo_ = std::move(value); }
  bool getRealname() const { return realname_; }
  void setRealname(bool value) { realname_ = value; }
  std::string getShareURL() const { return shareUrl_; }
  void setShareURL(std::string value) { shareUrl_ = std::move(value); }
  std::string getCityId() const { return cityId_; }
  void setCityId(std::string value) { cityId_ = std::move(value); }
  std::vector<KKACTIVITYINFO> getActivityInfo() const { return activityInfo_; }
  void setActivityInfo(std::vector<KKACTIVITYINFO> value) { activityInfo_ = std::move(value); }
  // Milliseconds since 1970.
  std::int64_t getAppStartTime() const { return appStartTime_; }
  void setAppStartTime(std::int64_t value) { appStartTime_ = value; }
  // Milliseconds spent in the background.
  std::int64_t getPauseTotalTime() const { return pauseTotalTime_; }
  void setPauseTotalTime(std::int64_t value) { pauseTotalTime_ = value; }

  // The table
  GameStatus getGameStatus() const { return gameStatus_; }
  void setGameStatus(GameStatus value) { gameStatus_ = value; }
  bool getFirstEnter() const { return firstEnter_; }
  void setFirstEnter(bool value) { firstEnter_ = value; }
  // A running table is being rejoined.
  bool getReconnectJoinTable() const { return reconnectJoinTable_; }
  void setReconnectJoinTable(bool value) { reconnectJoinTable_ = value; }
  // The table is being rebuilt, after a reconnection or a turn of the screen.
  bool getReconnectSceneChange() const { return reconnectSceneChange_; }
  void setReconnectSceneChange(bool value) { reconnectSceneChange_ = value; }
  bool getSelfGiveUp() const { return selfGiveUp_; }
  void setSelfGiveUp(bool value) { selfGiveUp_ = value; }

  // Pages and offers that are due
  bool getIsModifyInfo() const { return isModifyInfo_; }
  void setIsModifyInfo(bool value) { isModifyInfo_ = value; }
  bool getShowBankRup() const { return showBankRup_; }
  void setShowBankRup(bool value) { showBankRup_ = value; }
  bool getShowWinLess() const { return showWinLess_; }
  void setShowWinLess(bool value) { showWinLess_ = value; }
  // The player was short of beans for a room.
  bool getDouLess() const { return douLess_; }
  void setDouLess(bool value) { douLess_ = value; }
  bool getShowStoreLayer() const { return showStoreLayer_; }
  void setShowStoreLayer(bool value) { showStoreLayer_ = value; }
  bool getShowTaskLayer() const { return showTaskLayer_; }
  void setShowTaskLayer(bool value) { showTaskLayer_ = value; }
  bool getShowContinueWinRankLayer() const { return showContinueWinRankLayer_; }
  void setShowContinueWinRankLayer(bool value) { showContinueWinRankLayer_ = value; }
  bool getShowVerticalGuide() const { return showVerticalGuide_; }
  void setShowVerticalGuide(bool value) { showVerticalGuide_ = value; }
  bool getPrivacyUpdate() const { return privacyUpdate_; }
  void setPrivacyUpdate(bool value) { privacyUpdate_ = value; }
  bool getFirstOpenSwitch() const { return firstOpenSwitch_; }
  void setFirstOpenSwitch(bool value) { firstOpenSwitch_ = value; }

  // What waits for the real-name form
  KKREALNAMEDATA getRealNameData() const { return realNameData_; }
  void setRealNameData(KKREALNAMEDATA value) { realNameData_ = std::move(value); }
  KKQUICKPAYDATA getQuickBuyData() const { return quickBuyData_; }
  void setQuickBuyData(KKQUICKPAYDATA value) { quickBuyData_ = std::move(value); }
  int getRealReward() const { return realReward_; }
  void setRealReward(int value) { realReward_ = value; }

  // An upright screen turns before a web page opens.
  bool getWebChangeScreen() const { return webChangeScreen_; }
  void setWebChangeScreen(bool value) { webChangeScreen_ = value; }
  // The page to open after that turn.
  std::string getWebUrl() const { return webUrl_; }
  void setWebUrl(std::string value) { webUrl_ = std::move(value); }

 private:
  bool isOnline_ = false;
  bool isGuest_ = false;
  std::string session_;
  PKCONNINFO connInfo_;
  bool realname_ = false;
  std::string shareUrl_;
  std::string cityId_;
  std::vector<KKACTIVITYINFO> activityInfo_;
  std::int64_t appStartTime_ = 0;
  std::int64_t pauseTotalTime_ = 0;
  GameStatus gameStatus_ = GameStatus::kNone;
  bool firstEnter_ = false;
  bool reconnectJoinTable_ = false;
  bool reconnectSceneChange_ = false;
  bool selfGiveUp_ = false;
  bool isModifyInfo_ = false;
  bool showBankRup_ = true;
  bool showWinLess_ = false;
  bool douLess_ = false;
  bool showStoreLayer_ = false;
  bool showTaskLayer_ = false;
  bool showContinueWinRankLayer_ = false;
  bool showVerticalGuide_ = false;
  bool privacyUpdate_ = false;
  bool firstOpenSwitch_ = true;
  KKREALNAMEDATA realNameData_;
  KKQUICKPAYDATA quickBuyData_;
  int realReward_ = 0;
  bool webChangeScreen_ = true;
  std::string webUrl_;
};

}  // namespace quorvel
