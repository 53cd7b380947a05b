/*
 * Decides which optional features are on. A switch function passes its own name, through __func__,
 * to isOn, which takes the level from an override or else from the table and lets
 * isFunctionEnabled resolve it against the facts. Some switches then add a condition of their own.
 * The overrides and the facts pointer are shared by the whole program and kept without a lock.
 */
#include "app/util/profile.h"

#include <algorithm>
#include <cassert>
#include <map>

#include "app/platform/platform_function.h"
#include "app/util/settings.h"
#include "app/util/window_util.h"

namespace quorvel {
namespace profile {
namespace {

using enum ProfileLevel;

// These two take their level from their argument and from the server.
constexpr ProfileLevel kVaries = kNever;

// The names must match the functions letter for letter, because __func__ is the key, and a new
// switch function needs a row here. The kVaries rows exist so that overrideLevel finds those
// names; their level is not read.
constexpr std::pair<std::string_view, ProfileLevel> kSwitches[] = {
    {"isActivityEnable", kVaries},
    {"isFriendEnabled", kVaries},

    {"isAttachedGameEnabled", kAfterEnoughGames},
    {"isAutoUpdateEnabled", kOutsideReview},
    {"isBetEnabled", kNever},
    {"isChatAndBroadCastEnable", kNever},
    {"isCommentsEnabled", kAfterEnoughGames},
    {"isExchangeEanbled", kNever},
    {"isFriendFieldEnabled", kNever},
    {"isH5GameEnabled", kNever},
    {"isInviteEnabled", kOutsideReview},
    {"isLimitPayEnabled", kAlways},
    {"isMoreConnectEnabled", kNever},
    {"isMoreGameEanbled", kNever},
    {"isMorePayTypeEnabled", kNever},
    {"isMustLoginEnterHall", kNever},
    {"isOpenRealNameApi", kNever},
    {"isPayEnabeld", kAlways},
    {"isPrivacyEnable", kAlways},
    {"isRealNameEnabled", kNever},
    {"isRedPacketEnable", kOutsideReview},
    {"isSDKAccountEnabled", kAlways},
    {"isSDKExitEnabled", kAlways},
    {"isSDKSwitchEnabled", kNever},
    {"isShareEnabled", kOutsideReview},
    {"isShareMiniGameEnabled", kNever},
    {"isShowPrivyStatement", kAlways},
    {"isSwitchEnabled", kNever},
    {"isVIPEnabled", kAlways},

    // Not switches of the app but of its build, which a developer may want to try the other way.
    {"isCustomizedVersion", kAlways},
    {"isShowAppleLogin", kNever},
    {"isShowVisitor", kAlways},
};

// The keys view the names in kSwitches, not the caller's text, so they stay valid when an override
// was set from a temporary string.
std::map<std::string_view, ProfileLevel> overrides;
// Borrowed, not owned: the object must stay alive until useFacts replaces it or takes it away.
const Facts* given = nullptr;

const Facts& facts() {
  assert(given && "the switches are asked before start-up gave their facts");
  return *given;
}

const auto* findSwitch(std::string_view name) {
  const auto* row = std::ranges::find(kSwitches, name, [](const auto& each) { return each.first; });
  return row == std::end(kSwitches) ? nullptr : row;
}

// An override replaces the level, not the answer: a switch bound to kOutsideReview still goes off
// during review.
bool isOn(std::string_view name, ProfileLevel level) {
  const auto overridden = overrides.find(name);
  return isFunctionEnabled(overridden == overrides.end() ? level : overridden->second);
}

bool isOn(std::string_view name) { return isOn(name, findSwitch(name)->second); }

// By the class that the server gives the player's address.
int gamesNeeded(int ipType) {
  // Class 1 needs 5000 games and class 2 needs 500; class 0 and a number outside the table, such
  // as 7, need 10.
  constexpr int kByIpType[] = {10, 5000, 500};
  return kByIpType[ipType >= 0 && ipType < std::ssize(kByIpType) ? ipType : 0];
}

bool hasPlayedEnough() {
  const int threshold = gamesNeeded(facts().ipType());
  // The two counts are not added up: with a threshold of 500, 300 online and 300 offline games are
  // not enough.
  return facts().onlineGames() >= threshold || facts().offlineGames() >= threshold;
}

}  // namespace

void useFacts(const Facts* facts) { given = facts; }

bool isFunctionEnabled(ProfileLevel level) {
  // Fixed levels and unknown numbers are answered here without touching the facts.
  if (level != kOutsideReview && level != kAfterEnoughGames) return level == kAlways;
  return !facts().inReview() && (level == kOutsideReview || hasPlayedEnough());
}

bool overrideLevel(std::string_view name, ProfileLevel level) {
  const auto* row = findSwitch(name);
  if (row) overrides[row->first] = level;
  return row != nullptr;
}

void clearOverrides() { overrides.clear(); }

bool isActivityEnable(int kind) {
  constexpr ProfileLevel kByKind[] = {kAlways, kOutsideReview, kAfterEnoughGames, kNever};
  // The range test comes first, so an override has no effect on a kind such as 4, whereas it can
  // turn on kind 3.
  return kind >= 0 && kind < std::ssize(kByKind) && isOn(__func__, kByKind[kind]);
}

// The server's number is cast as it is; one outside the enum, such as 9, counts as off.
bool isFriendEnabled() { return isOn(__func__, static_cast<ProfileLevel>(facts().friendRoomsLevel())); }

// An override to kAlways does not lift the second condition, here or in the switches below that
// have one.
bool isInviteEnabled() { return isOn(__func__) && !isPortraitLayout(); }
bool isCommentsEnabled() { return isOn(__func__) && PlatformFunction::canOpenApplication(ANDROID_CHANNEL_PACKAGE); }
bool isBetEnabled() { return isOn(__func__) && facts().displaysBets(); }
bool isAttachedGameEnabled() { return isOn(__func__) && facts().hasAttachedGames(); }
bool isH5GameEnabled() { return isOn(__func__) && facts().hasH5Games(); }

bool isRealNameEnabled() { return isOn(__func__) && !facts().loggedInByWeChat(); }

bool isAutoUpdateEnabled() { return isOn(__func__); }
bool isChatAndBroadCastEnable() { return isOn(__func__); }
bool isExchangeEanbled() { return isOn(__func__); }
bool isFriendFieldEnabled() { return isOn(__func__); }
bool isLimitPayEnabled() { return isOn(__func__); }
bool isMoreConnectEnabled() { return isOn(__func__); }
bool isMoreGameEanbled() { return isOn(__func__); }
bool isMorePayTypeEnabled() { return isOn(__func__); }
bool isMustLoginEnterHall() { return isOn(__func__); }
bool isOpenRealNameApi() { return isOn(__func__); }
bool isPayEnabeld() { return isOn(__func__); }
bool isPrivacyEnable() { return isOn(__func__); }
bool isRedPacketEnable() { return isOn(__func__); }
bool isSDKAccountEnabled() { return isOn(__func__); }
bool isSDKExitEnabled() { return isOn(__func__); }
bool isSDKSwitchEnabled() { return isOn(__func__); }
bool isShareEnabled() { return isOn(__func__); }
bool isShareMiniGameEnabled() { return isOn(__func__); }
bool isShowPrivyStatement() { return isOn(__func__); }
bool isSwitchEnabled() { return isOn(__func__); }
bool isVIPEnabled() { return isOn(__func__); }

bool isCustomizedVersion() { return isOn(__func__); }
bool isShowAppleLogin() { return isOn(__func__); }
bool isShowVisitor() { return isOn(__func__); }

}  // namespace profile
}  // namespace quorvel
