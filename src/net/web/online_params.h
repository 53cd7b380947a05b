#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/time_tick.h"
#include "net/web/online_vars.h"

namespace quorvel {

struct LMVOnlineConfigResult;

// The card of a WeChat mini-program share.
struct KKMINISHAREDATA {
  std::string title;
  std::string text;
  std::string pictureUrl;
};

// The settings that the operators change without a new build. Fetching them is also the last step of the start-up,
// which then goes on to the login.
class LMVOnlineParams final : public LMVTimeTick, public LMVAppOnlineVarsDelegate {
 public:
  static constexpr int kNone = -1;

  ~LMVOnlineParams() override;

  void initialize();
  // The login starts with the reply, or after three seconds without one.
  void doGetOnlineConfig();

  // While an app store reviews this version, the optional features are off.
  bool inReview() const;
  // The end of the review is stored and lasts.
  void setReview(bool review);

  // What the address lookup said of the player's whereabouts; it decides how soon some features open.
  int getIpType() const { return ipType_; }
  void setIpType(int ipType) { ipType_ = ipType; }

  bool displayBet() const { return displayBet_; }
  bool displayMorePay() const { return displayMorePay_; }
  int getRealNameLevel() const { return realNameLevel_; }
  bool getForceRealnameSdk() const { return forceRealnameSdk_ == 1; }
  int getPrivacyVersion() const { return privacyVersion_; }
  // The switch level of friends' rooms in this channel, or kNone.
  int getPrivyGameLevel() const { return privyGameLevel_; }
  const std::string& probabilityUrl() const { return probabilityUrl_; }
  const std::string& getProblemDetails() const { return problemDetails_; }

  // The current notice, or else the last one seen.
  std::string getLobbyGlobalNotice() const;
  bool hasNewNoticePanel() const;
  // Marks the notice as seen.
  void saveNoticePanel();

  // Each of these two picks one of the operators' entries at random.
  KKMINISHAREDATA getMiniGameShareData() const;
  std::string getDynamicRedirectLink() const;

  static std::string readParamString(std::string_view name);
  static bool readParamBool(std::string_view name);
  // Whether the variable lists the token.
  static bool readParamBool(std::string_view name, std::string_view token);
  static std::vector<std::string> readParamListString(std::string_view name);
  static bool isIPv6Enabled();

  std::vector<std::string> getVars() const override;
  void onCheckVarsFinish(bool changed, const OnlineVars& variables) override;

 private:
  void onGetOnlineConfigComplete(const LMVOnlineConfigResult& result);
  void onLogin();
  void readSwitches();
  void readTextsForPlayers();
  void parseJsonString(std::string_view shareEntries);

  bool review_ = true;
  bool loginStarted_ = false;
  int ipType_ = 0;
  int realNameLevel_ = 0;
  bool displayBet_ = false;
  bool displayMorePay_ = false;
  int forceRealnameSdk_ = 1;
  int privyGameLevel_ = kNone;
  int privacyVersion_ = kNone;
  std::string probabilityUrl_;
  std::string problemDetails_;
  std::string lobbyNotice_;
  std::vector<std::string> redirectTemplates_;
  std::vector<KKMINISHAREDATA> shareEntries_;
};

}  // namespace quorvel
