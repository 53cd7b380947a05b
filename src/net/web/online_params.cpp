#include "net/web/online_params.h"

#include <netdb.h>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/random.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "engine/http/http_client.h"
#include "model/horn_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/web/results/config.h"
#include "net/web/web_manager.h"
#include "net/web/web_variables.h"

namespace quorvel {

namespace {

using util::LMVReaderWriter;

constexpr float kSecondsBeforeLogin = 3;
constexpr int kReviewerAuthLevel = 2;

// The remote variables. The first two also name stored settings.
constexpr char kVersionsInReview[] = "support_versions";
constexpr char kLobbyNotice[] = "lobby_global_notice_quorvel";
constexpr char kHostResolution[] = "server_host_resolve";
constexpr char kDisplayBet[] = "display_bet";
constexpr char kProblemNotice[] = "lobby_problem_notice";
constexpr char kRedirectTemplates[] = "template_redirect_link";
constexpr char kProbabilityUrl[] = "random_probability_url";
constexpr char kRealNameLevel[] = "force_realname_level";
constexpr char kDisplayMorePay[] = "display_morepay";
constexpr char kForceRealnameSdk[] = "force_realname_sdk";
constexpr char kFriendRoomLevels[] = "in_privy_game_channel";
constexpr char kPrivacyVersion[] = "__privacy_version";
constexpr char kShareEntries[] = "minigame_share";

int readParamInt(std::string_view name, int whenEmpty) {
  const std::string value = LMVOnlineParams::readParamString(name);
  return value.empty() ? whenEmpty : std::atoi(value.c_str());
}

template <class T>
const T& anyOf(const std::vector<T>& choices) {
  return choices[util::LMVRandomUtil::RandomNumber(0, static_cast<int>(choices.size()) - 1)];
}

void keepToLandscape() {
  getModel<LMVLocalStorageModel>().setShowVerticalButton(false);
  getModel<LMVRemoteModel>().setShowVerticalGuide(false);
  getModel<LMVLocalStorageModel>().setSceneDirection(SCREENDIR::kLandscape);
}

}  // namespace

LMVOnlineParams::~LMVOnlineParams() { LMVAppOnlineVars::getInstance()->forget(this); }

void LMVOnlineParams::initialize() {
  review_ = LMVReaderWriter::LoadBooleanFromXML(kVersionsInReview, true);
  lobbyNotice_.clear();
  problemDetails_.clear();
}

// The application owns the web manager too, and its requests die with it; so the callback can hold `this`.
void LMVOnlineParams::doGetOnlineConfig() {
  app->webManager().doGetOnlineConfig([this](const auto& result) { onGetOnlineConfigComplete(result); });
  tickOnce(&LMVOnlineParams::onLogin, kSecondsBeforeLogin);
}

void LMVOnlineParams::onGetOnlineConfigComplete(const LMVOnlineConfigResult& result) {
  if (result.succeeded()) {
    keepToLandscape();
    for (const KKHORNINFO& line : result.announcements) getModel<LMVHornModel>().addSystemHorns(line);
    if (!result.staticConfigUrl.empty()) {
      dispatchEvent(EVT_DOWNLOAD_STATIC_CONFIG, {result.staticConfigUrl, result.staticConfigVersion});
    }
  } else {
    dispatchEvent(NTF_WEB_INIT_ERROR);
  }
  onLogin();
}

void LMVOnlineParams::onLogin() {
  if (std::exchange(loginStarted_, true)) return;
  if (!profile::isMustLoginEnterHall()) dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
  if (privacyVersion_ != kNone) PlatformFunction::setPrivacyVersion(std::to_string(privacyVersion_));
  dispatchEvent(EVT_AUTO_LOGIN);
  PlatformFunction::doReportPageEvent("开始登陆");
}

bool LMVOnlineParams::inReview() const {
  return review_ || getModel<LMVUserModel>().getAuthLevel() == kReviewerAuthLevel;
}

void LMVOnlineParams::setReview(bool review) {
  review_ = review;
  if (!review) LMVReaderWriter::SaveBooleanToXML(kVersionsInReview, false);
}

std::string LMVOnlineParams::getLobbyGlobalNotice() const {
  return lobbyNotice_.empty() ? LMVReaderWriter::LoadStringFromXML(kLobbyNotice) : lobbyNotice_;
}

bool LMVOnlineParams::hasNewNoticePanel() const {
  return !lobbyNotice_.empty() && lobbyNotice_ != LMVReaderWriter::LoadStringFromXML(kLobbyNotice);
}

void LMVOnlineParams::saveNoticePanel() {
  if (!lobbyNotice_.empty()) LMVReaderWriter::SaveStringToXML(kLobbyNotice, lobbyNotice_);
}

KKMINISHAREDATA LMVOnlineParams::getMiniGameShareData() const {
  if (!shareEntries_.empty()) return anyOf(shareEntries_);
  return {"", "[有人@我]您的好友邀请您来玩Lumvar！", DEFAULT_SHARE_PICTURE_URL};
}

std::string LMVOnlineParams::getDynamicRedirectLink() const {
  std::string link = redirectTemplates_.empty() ? "" : anyOf(redirectTemplates_);
  if (link.empty()) link = TEMPLATE_DEFAULT_REDIRECT_LINK;
  const std::size_t slot = link.find("%s");
  if (slot != std::string::npos) link.replace(slot, 2, LMVWebVariables{{"channel", CHANNEL_TYPE}}.toURLEncodedString());
  return link;
}

std::string LMVOnlineParams::readParamString(std::string_view name) {
  return LMVAppOnlineVars::getInstance()->doReadVar(name);
}

bool LMVOnlineParams::readParamBool(std::string_view name) { return readParamInt(name, 0) > 0; }

// Only the token's first two occurrences count, and only their beginnings are looked at.
bool LMVOnlineParams::readParamBool(std::string_view name, std::string_view token) {
  const std::string list = ' ' + readParamString(name);
  std::size_t from = 1;
  for (int occurrence = 0; occurrence < 2; ++occurrence) {
    const std::size_t at = list.find(token, from);
    if (at == std::string::npos) return false;
    if (list[at - 1] == ' ' || list[at - 1] == '\n' || list[at - 1] == '\r') return true;
    from = at + token.size();
  }
  return false;
}

std::vector<std::string> LMVOnlineParams::readParamListString(std::string_view name) {
  const JsonDocument list(readParamString(name));
  return list.root().map([](Json text) { return text.toString(); });
}

// On a network that has only IPv6, the resolver translates even a numeric IPv4 address.
bool LMVOnlineParams::isIPv6Enabled() {
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* addresses = nullptr;
  if (getaddrinfo("127.0.0.1", nullptr, &hints, &addresses) != 0) return false;
  bool found = false;
  for (const addrinfo* address = addresses; address; address = address->ai_next)
    found |= address->ai_family == AF_INET6;
  freeaddrinfo(addresses);
  return found;
}

std::vector<std::string> LMVOnlineParams::getVars() const {
  return {kHostResolution,    kVersionsInReview, kDisplayBet,    kLobbyNotice,    kProblemNotice,
          kRedirectTemplates, kProbabilityUrl,   kRealNameLevel, kDisplayMorePay, kForceRealnameSdk,
          kFriendRoomLevels,  kPrivacyVersion,   kShareEntries};
}

void LMVOnlineParams::onCheckVarsFinish(bool, const OnlineVars&) {
  const std::string resolution = readParamString(kHostResolution);
  if (!resolution.empty() && !isIPv6Enabled()) HttpClient::getInstance().settings().hostResolutions = {resolution};
  if (review_) setReview(readParamBool(kVersionsInReview, CHANNEL_TYPE + '_' + CLIENT_VERSION));
  readSwitches();
  if (!review_) readTextsForPlayers();
}

void LMVOnlineParams::readSwitches() {
  realNameLevel_ = readParamInt(kRealNameLevel, 0);
  displayBet_ = readParamBool(kDisplayBet);
  probabilityUrl_ = readParamString(kProbabilityUrl);
  displayMorePay_ = readParamBool(kDisplayMorePay);
  forceRealnameSdk_ = readParamInt(kForceRealnameSdk, 1);
  privacyVersion_ = readParamInt(kPrivacyVersion, kNone);
  const JsonDocument levels(readParamString(kFriendRoomLevels));
  privyGameLevel_ = levels.root()[CHANNEL_TYPE].toInt32(privyGameLevel_);
}

void LMVOnlineParams::readTextsForPlayers() {
  lobbyNotice_ = readParamString(kLobbyNotice);
  problemDetails_ = readParamString(kProblemNotice);
  redirectTemplates_ = readParamListString(kRedirectTemplates);
  parseJsonString(readParamString(kShareEntries));
}

void LMVOnlineParams::parseJsonString(std::string_view shareEntries) {
  const JsonDocument document(shareEntries);
  for (Json entry : document.root()["hallShare"].elements()) {
    shareEntries_.push_back({entry["title"].toString(), entry["text"].toString(), entry["url"].toString()});
  }
}

}  // namespace quorvel
