#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// When an optional feature is on. Any other value means never.
enum class ProfileLevel { kAlways = 0, kNever = 1, kOutsideReview = 2, kAfterEnoughGames = 3 };

// The feature switches: each is bound to a level in the table in profile.cpp.
namespace profile {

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

namespace developer {

// The web server's base URL: the developer's stored override, or else SERVER_HOST.
std::string getServerHost();
// An empty address removes the override. Holds from the next request on.
void setServerHost(const std::string& address);

}  // namespace developer
}  // namespace quorvel
