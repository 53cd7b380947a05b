#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel {

// When an optional feature is on. Any other value means never.
enum class ProfileLevel { kAlways = 0, kNever = 1, kOutsideReview = 2, kAfterEnoughGames = 3 };

// The feature switches: each is bound to a level in the table in profile.cpp.
namespace profile {

// What the switches weigh that the layers above know: the server's parameters and the player's record. Start-up
// gives them before any switch is asked.
class Facts {
 public:
  virtual ~Facts() = default;

  virtual bool inReview() const = 0;
  // The class that the server gives the player's address.
  virtual int ipType() const = 0;
  // The level, as a ProfileLevel, at which friends' rooms are open.
  virtual int friendRoomsLevel() const = 0;
  virtual bool displaysBets() const = 0;
  // Won, lost and drawn.
  virtual int64_t onlineGames() const = 0;
  virtual int offlineGames() const = 0;
  virtual bool hasAttachedGames() const = 0;
  virtual bool hasH5Games() const = 0;
  virtual bool loggedInByWeChat() const = 0;
};

// Null takes them away again.
void useFacts(const Facts* facts);

bool isFunctionEnabled(ProfileLevel level);

// Binds the switch of that name ("isShareEnabled") to another level. False when there is no such switch.
bool overrideLevel(std::string_view name, ProfileLevel level);
void clearOverrides();

bool isInviteEnabled();
bool isShareEnabled();
bool isShareMiniGameEnabled();
bool isCommentsEnabled();
bool isAutoUpdateEnabled();
// Kind 0 is always on, 1 outside review, 2 after enough games, any other never.
bool isActivityEnable(int kind);
bool isMorePayTypeEnabled();
bool isMoreConnectEnabled();
bool isSDKExitEnabled();
bool isSDKSwitchEnabled();
bool isSDKAccountEnabled();
bool isSwitchEnabled();
bool isRealNameEnabled();
bool isMoreGameEanbled();
bool isPayEnabeld();
bool isExchangeEanbled();
bool isBetEnabled();
bool isLimitPayEnabled();
bool isFriendFieldEnabled();
bool isAttachedGameEnabled();
bool isH5GameEnabled();
bool isFriendEnabled();
bool isRedPacketEnable();
bool isChatAndBroadCastEnable();
bool isPrivacyEnable();
bool isOpenRealNameApi();
bool isVIPEnabled();
bool isMustLoginEnterHall();
bool isShowPrivyStatement();
bool isCustomizedVersion();
bool isShowAppleLogin();
bool isShowVisitor();

}  // namespace profile
}  // namespace quorvel
