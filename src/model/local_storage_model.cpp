/*
 * Stores the device's settings under one key each and keeps a few values in memory beside them. At
 * the start, init loads the values held in fields and works out the setup day; reset touches only
 * fields that are not stored. Keys that contain the day, the week or the user let a value lapse
 * without being cleared. Of the table picture only the kind is stored, and its path is worked out
 * again from the kind, the layout and whether the player's file exists.
 */
#include "model/local_storage_model.h"

#include <array>
#include <utility>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/random.h"
#include "app/util/time_util.h"
#include "app/util/window_util.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "model/stored_setting.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

using util::LMVReaderWriter;
using util::LMVTimeUtil;

// Values are already stored on devices under these exact strings, so changing a key, even its
// spelling, loses what the player had set. A second argument is what load gives when nothing was
// stored.
const StoredSetting<int> kCardTxtType{"KEY_CARD_TXT_TYPE"};
const StoredSetting<int> kVoice{"KEY_GAME_VOIVE_TYPE"};
const StoredSetting<bool> kNewVoiceSeen{"KEY_SEE_NEW_VOIVE"};
const StoredSetting<SCREENDIR> kDirection{"KEY_SCENE_DIRECTION", SCREENDIR::kLandscape};
const StoredSetting<bool> kDirectionTipShown{"KEY_SCENE_CHANGETIP"};
const StoredSetting<bool> kVerticalButton{"KEY_SHOW_VERTICAL_BTN"};
const StoredSetting<bool> kTenSend{"KEY_ISTENSEND"};
const StoredSetting<bool> kTenSendPreset{"KEY_ISFIRST_TENSEND"};
const StoredSetting<bool> kSuperExp{"KEY_ISSUPEREXP"};
const StoredSetting<bool> kPrivacyAgreed{"KEY_AGREE_PRIVACY", true};
const StoredSetting<int> kPrivacyVersion{"KEY_LOCAL_PRIVACY_VERSION"};
const StoredSetting<std::string> kResourceVersion{"KEY_VERSION"};
const StoredSetting<bool> kResourcesUnpacked{"KEY_UNZIP_RES"};
const StoredSetting<int> kSetupDay{"setupDay"};
const StoredSetting<int> kLocalGames{"KEY_LOCALPLAYGAMENUM"};
const StoredSetting<bool> kInviteInput{"InviteInputOpen", true};
const StoredSetting<PLAYTYPE> kLastPlayType{"KEY_LAST_PLAY_TYPE", PLAYTYPE::kBloodFlow};
const StoredSetting<PLAYTYPE> kRecentPlayType{"game_type"};
const StoredSetting<int> kEarnRoomEntries{"KEY_ENTER_EARN_COUNT"};
const StoredSetting<int> kIntroductionClosings{"KEY_XUELIU_INTRODUCE_CLOSE_COUNT"};
constexpr char kFirstStartKey[] = "timeStamp";

// The keys of these hold the date or the user, so that a new day or another user starts afresh.
std::string today() { return LMVTimeUtil::GetYYYYMMDDStr(); }
std::string me() { return std::to_string(static_cast<std::int64_t>(getModel<LMVUserModel>().getMyUserId())); }

// These build the key anew at each call. Held in constants like those above, they would keep the
// day and the user of the moment at which the program started.
StoredSetting<int> comeBackPops() { return {"KEY_COMEBACK_POP_COUNT" + today()}; }
StoredSetting<int> partnerPops() { return {"KEY_VANTOR_POP_COUNT" + today()}; }
StoredSetting<int> dailyCardPops() { return {"KEY_DAILYCARD_POP_COUNT_" + today()}; }
StoredSetting<int> weekCardPops() { return {"KEY_WEEKCARD_POP_COUNT_" + today()}; }
StoredSetting<int> superGiftPops(int gift) { return {fmt::format("KEY_SUPERGIFT_POP_COUNT_{}_{}", today(), gift)}; }
StoredSetting<bool> superGiftBought(int gift) { return {fmt::format("KEY_BUY_SUPERGIFT_{}_{}", today(), gift)}; }
StoredSetting<bool> realNameAward() { return {"get_realname_award_" + me()}; }
StoredSetting<int> streakProtection() { return {"KEY_USE_CONTINUEWIN_PROTECT" + me()}; }
StoredSetting<int> streakRecoveryOffered() {
  // The year is part of the key because week numbers come round again.
  const int year = LMVTimeUtil::GetYearBySecond(theClock().wallSeconds());
  return {fmt::format("KEY_USE_CONTINUEWIN_PROTECT{}{}{}", year, LMVTimeUtil::GetWeeksOfYear(), me())};
}

// The kind is what the setting stores, so the existing numbers must keep their meaning.
enum class Background { kGradient = 0, kOwnPicture = 1, kCloth = 2 };
const StoredSetting<Background> kBackground{"KEY_GAME_BACK_TYPE", Background::kGradient};

struct BuiltInBackground {
  std::string_view landscape, portrait;

  // Either form counts, so a name chosen in one orientation is still recognised after a turn to
  // the other.
  bool goesBy(std::string_view name) const { return name == landscape || name == portrait; }
};
constexpr BuiltInBackground kGradient{"bg/bg_blue_gradient.jpg", "vertical/bg/bg_blue_gradient_vertical.jpg"};
constexpr BuiltInBackground kCloth{"bg/bg_bule_gameback.jpg", "vertical/bg/bg_bule_gameback_vertical.jpg"};

Background backgroundOf(std::string_view name) {
  if (kGradient.goesBy(name)) return Background::kGradient;
  return kCloth.goesBy(name) ? Background::kCloth : Background::kOwnPicture;
}

std::string builtInPicture(Background kind) {
  // kOwnPicture has no built-in picture and falls back to the gradient.
  const BuiltInBackground& pictures = kind == Background::kCloth ? kCloth : kGradient;
  return std::string(isPortraitLayout() ? pictures.portrait : pictures.landscape);
}

void recordSetupDay() {
  constexpr double kSecondsPerDay = 24 * 60 * 60;
  const auto now = static_cast<double>(theClock().wallSeconds());
  // A setup day that was never stored marks the first start, so this test must come before the
  // save at the end.
  if (LMVReaderWriter::LoadIntegerFromXML(kSetupDay.key, -1) == -1) {
    LMVReaderWriter::SaveFloatFromXML(kFirstStartKey, static_cast<float>(now));
  }
  // Never negative: -1 would pass for a first start.
  const double firstStart = std::clamp<double>(LMVReaderWriter::LoadFloatFromXML(kFirstStartKey, 0), 0, now);
  // The cast drops the part of a day: 200000 seconds are about 2.3 days and give 2. If the clock
  // now stands before the first start, the clamp makes the difference 0. The same holds when the
  // stored float, too coarse for single seconds, was rounded up past the present.
  kSetupDay.save(static_cast<int>((now - firstStart) / kSecondsPerDay));
}

}  // namespace

void LMVLocalStorageModel::init() {
  loadCredentials();
  cardTxtType_ = kCardTxtType.load();
  resetGameBackSpriteName();
  loadFriendConfigs();
  loadRecommendedTypes();
  recordSetupDay();
}

void LMVLocalStorageModel::reset() {
  isLoggedIn = false;
  attachPopCount_ = 1;
  vantorPopTime_ = 0;
  xueLiuIntroduced_ = false;
}

void LMVLocalStorageModel::setCardTxtType(int type) {
  // exchange sets the new value and gives back the old one, so an unchanged type is neither saved
  // nor announced. The save comes before the events, so that listeners find the new value.
  if (std::exchange(cardTxtType_, type) == type) return;
  kCardTxtType.save(type);
  dispatchEvent(NTF_UPDATE_CARDTXT);
  dispatchEvent(NTF_UPDATE_GAMEBACK_CARDTXT);
}

int LMVLocalStorageModel::getGameVoiceName() const { return kVoice.load(); }
void LMVLocalStorageModel::setGameVoiceName(int voice) { kVoice.save(voice); }
bool LMVLocalStorageModel::getSeeNewVoice() const { return kNewVoiceSeen.load(); }
void LMVLocalStorageModel::setSeeNewVoice(bool seen) { kNewVoiceSeen.save(seen); }

// A built-in picture is one of the app's own and is not looked for: the setting holds its kind. Only the player's own
// picture can go.
std::string LMVLocalStorageModel::getGameBackSpriteName() {
  // The path is worked out again on each call because the layout may have turned since: a gradient
  // held in landscape form comes back in portrait form. If the player's own file is gone, the
  // stored kind decides, and when that is kOwnPicture too, the gradient is used. The field takes
  // the result, but the stored kind stays as it was.
  if (const Background kind = backgroundOf(tableBackground_); kind != Background::kOwnPicture) {
    tableBackground_ = builtInPicture(kind);
  } else if (tableBackground_.empty() || !files::exists(tableBackground_)) {
    tableBackground_ = builtInPicture(kBackground.load());
  }
  return tableBackground_;
}

bool LMVLocalStorageModel::isClothTable() const {
  if (const Background kind = backgroundOf(tableBackground_); kind != Background::kOwnPicture) {
    return kind == Background::kCloth;
  }
  // Follows the same fallback as getGameBackSpriteName without changing the field: a missing
  // picture of the player's own counts as cloth only if cloth is the stored kind.
  return (tableBackground_.empty() || !files::exists(tableBackground_)) && kBackground.load() == Background::kCloth;
}

void LMVLocalStorageModel::setGameBackSpriteName(const std::string& name) {
  // An empty or unchanged name changes nothing, yet the event still goes out. Only the kind is
  // saved, not the path, so after a restart the player's own picture is looked for under the one
  // name that resetGameBackSpriteName builds.
  if (!name.empty() && name != tableBackground_) {
    tableBackground_ = name;
    kBackground.save(backgroundOf(name));
  }
  dispatchEvent(NTF_UPDATE_GAMEBACK_CARDTXT);
}

void LMVLocalStorageModel::resetGameBackSpriteName() {
  const Background kind = kBackground.load();
  // Only picks the path; whether the player's own file still exists is checked when the picture is
  // asked for.
  tableBackground_ =
      kind == Background::kOwnPicture ? PlatformFunction::getSaveSpritePath() + "avatartmp.jpg" : builtInPicture(kind);
}

SCREENDIR LMVLocalStorageModel::getSceneDirection() const { return kDirection.load(); }
void LMVLocalStorageModel::setSceneDirection(SCREENDIR direction) { kDirection.save(direction); }
bool LMVLocalStorageModel::getChangeDirection() const {
  // load would give landscape for a missing value, so the key is read directly with -1, which must
  // not become a value of SCREENDIR.
  return LMVReaderWriter::LoadIntegerFromXML(kDirection.key, -1) != -1;
}
bool LMVLocalStorageModel::getHasSceenChangeTip() const { return kDirectionTipShown.load(); }
void LMVLocalStorageModel::setHasSceenChangeTip(bool shown) { kDirectionTipShown.save(shown); }
bool LMVLocalStorageModel::getShowVerticalButton() const { return kVerticalButton.load(); }
void LMVLocalStorageModel::setShowVerticalButton(bool show) { kVerticalButton.save(show); }

bool LMVLocalStorageModel::getIsTenSend() {
  // The first call on a device stores true and marks the preset as done. From then on the stored
  // choice is read, so a later false is kept.
  if (!kTenSendPreset.load()) {
    kTenSend.save(true);
    kTenSendPreset.save(true);
  }
  return kTenSend.load();
}

void LMVLocalStorageModel::setIsTenSend(bool ten) { kTenSend.save(ten); }
bool LMVLocalStorageModel::getIsSuperExp() const { return kSuperExp.load(); }
void LMVLocalStorageModel::setIsSuperExp(bool super) { kSuperExp.save(super); }

bool LMVLocalStorageModel::getAgreePrivacy() const { return kPrivacyAgreed.load(); }
void LMVLocalStorageModel::setAgreePrivacy(bool agreed) { kPrivacyAgreed.save(agreed); }
void LMVLocalStorageModel::setPrivacyVersion(int version) { kPrivacyVersion.save(version); }
std::string LMVLocalStorageModel::getVersion() const { return kResourceVersion.load(); }
void LMVLocalStorageModel::setVersion(const std::string& version) { kResourceVersion.save(version); }
bool LMVLocalStorageModel::getUnZipRes() const { return kResourcesUnpacked.load(); }
void LMVLocalStorageModel::setUnZipRes(bool unpacked) { kResourcesUnpacked.save(unpacked); }
int LMVLocalStorageModel::getSetupDay() const { return kSetupDay.load(); }
bool LMVLocalStorageModel::getInviteInput() const { return kInviteInput.load(); }
void LMVLocalStorageModel::setInviteInput(bool offered) { kInviteInput.save(offered); }
int LMVLocalStorageModel::getLocalGameNum() const { return kLocalGames.load(); }

void LMVLocalStorageModel::setLocalPlayGameNum() {
  constexpr int kMostCounted = 101;
  // At 100 one more game is counted; at 101 nothing is written any more.
  if (kLocalGames.load() < kMostCounted) kLocalGames.add(1);
}

void LMVLocalStorageModel::savePlayerOption(int eventId) {
  LMVReaderWriter::SaveBooleanToXML(fmt::format("KEY_PLAYER_OPTION_{}", eventId), true);
}

PLAYTYPE LMVLocalStorageModel::getLastPlayType() const {
  // Any other stored rule set reads as kBloodFlow, but the stored value itself is not altered.
  return kLastPlayType.load() == PLAYTYPE::kQuorvel ? PLAYTYPE::kQuorvel : PLAYTYPE::kBloodFlow;
}

void LMVLocalStorageModel::setLastPlayType(PLAYTYPE playType) { kLastPlayType.save(playType); }
void LMVLocalStorageModel::setRecentlyGameType() { kRecentPlayType.save(appModel->getPlayType()); }
int LMVLocalStorageModel::getEnterEarnGameCount() const { return kEarnRoomEntries.load(); }
void LMVLocalStorageModel::setEnterEarnGameCount(int count) { kEarnRoomEntries.save(count); }

bool LMVLocalStorageModel::checkShowXueLiuIntroduce() const {
  constexpr int kClosingsThatEndIt = 3;
  // The introduction ends for good after three closings, and for this run once
  // setXueLiuIntroduceShowed was called; reset lifts only the latter.
  return appModel->getPlayType() == PLAYTYPE::kBloodFlow && kIntroductionClosings.load() < kClosingsThatEndIt &&
         !xueLiuIntroduced_ && !isPortraitLayout();
}

void LMVLocalStorageModel::addXueLiuIntroduceCloseCount(int closings) { kIntroductionClosings.add(closings); }

// No code has to set these daily counters back: on a new day the key is new and nothing is stored
// under it yet.
int LMVLocalStorageModel::getComeBackPopCount() const { return comeBackPops().load(); }
void LMVLocalStorageModel::addComeBackPopCount() { comeBackPops().add(1); }
int LMVLocalStorageModel::getVantorPopCount() const { return partnerPops().load(); }
void LMVLocalStorageModel::addVantorPopCount() { partnerPops().add(1); }
int LMVLocalStorageModel::getTodayDailyCardPop() const { return dailyCardPops().load(); }
void LMVLocalStorageModel::addTodayDailyCardPop() { dailyCardPops().add(1); }
int LMVLocalStorageModel::getTodayWeekCardPop() const { return weekCardPops().load(); }
void LMVLocalStorageModel::addTodayWeekCardPop() { weekCardPops().add(1); }
int LMVLocalStorageModel::getTodaySuperGiftPop(int giftId) const { return superGiftPops(giftId).load(); }
void LMVLocalStorageModel::addTodaySuperGiftPop(int giftId) { superGiftPops(giftId).add(1); }
bool LMVLocalStorageModel::getTodayBuySuperGift(int giftId) const { return superGiftBought(giftId).load(); }
void LMVLocalStorageModel::setTodayBuySuperGift(int giftId) { superGiftBought(giftId).save(true); }

bool LMVLocalStorageModel::getCanGetRealNameAward() const { return realNameAward().load(); }
void LMVLocalStorageModel::setCanGetRealNameAward(bool can) { realNameAward().save(can); }
bool LMVLocalStorageModel::getUseContinueWinProtect() const { return streakProtection().load() != 0; }
void LMVLocalStorageModel::setUseContinueWinProtect(bool use) { streakProtection().save(use ? 1 : 0); }
bool LMVLocalStorageModel::getRecoverInUseProtectPoped() const { return streakRecoveryOffered().load() != 0; }
void LMVLocalStorageModel::setRecoverInUseProtectPoped() { streakRecoveryOffered().save(1); }

std::string LMVLocalStorageModel::randOneGetShareTxt() {
  static constexpr std::array kTexts{
      "玩了这么多Quorvel，就这个Quorvel我要强烈的推荐，求扩散！",
      "休闲时刻玩一玩，凑够奖券换话费，尽在这款Quorvel里！",
      "这款游戏不仅有Quorvel，还有更多玩法、最全的纸麻将就在这啦！",
      "这把牌还可以这么胡？这么多年还没见过，快来帮我看看！",
      "吃碰胡过听，打牌靠实力，来这里与我一较高下吧！",
  };
  // The upper bound is 4 for five texts. As it follows the array's size, a text can be added
  // without touching this line.
  return kTexts[util::LMVRandomUtil::RandomNumber(0, kTexts.size() - 1)];
}

}  // namespace quorvel
