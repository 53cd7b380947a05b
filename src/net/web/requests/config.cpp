#include "net/web/results/config.h"

#include "app/core/app_model.h"
#include "app/util/settings.h"
#include "model/remote_model.h"
#include "net/web/requests/request.h"

namespace quorvel {
namespace {

enum SuperGiftKind { kAfterLoss = 0, kAfterDegrade = 1 };
constexpr int kDefaultGiftPopUps = 2;
constexpr int kUnknownArea = -1;

KKHORNINFO readNoticeLine(Json json) {
  return {.highlight = json["highlight"].toInt32(), .text = json["text"].toString()};
}

ReportedGameInfo readGameInfo(Json json) {
  ReportedGameInfo reported{.coins = readAmount(json["coin"])};
  readStatistics(json, reported.statistics);
  reported.statistics.runningDays = json["runingdays"].toInt32();
  return reported;
}

}  // namespace

void LMVMyIpResult::read(Json reply) {
  const Members member(reply);
  member("ip", ip);
  member("iptype", ipType);
}

void LMVMyConfigResult::read(Json reply) {
  const Members member(reply);
  member("offlineFreeGames", offlineFreeGames);
  member("addOfflineFreeGames", addOfflineFreeGames);
}

void LMVGameConfigResult::read(Json reply) {
  reason.clear();
  const Json limits = reply["giftslimit"];
  if (!limits.isObject()) return;
  giftsLimit = {{kAfterLoss, limits["lose"].toInt32(kDefaultGiftPopUps)},
                {kAfterDegrade, limits["degrade"].toInt32(kDefaultGiftPopUps)}};
}

void LMVOnlineConfigResult::read(Json reply) {
  review = reply["review"].toBool(true);
  broadcasts = reply["sysbroadcast"]["content"].map(readNoticeLine);
  announcements = reply["sysannounce"]["content"].map(readNoticeLine);
  const Members member(reply);
  member("showVerticalGuide", showVerticalGuide, 1);
  member("showVerticalButton", showVerticalButton, 1);
  if (!reply["sysconfig"].isObject()) return;
  const Members config(reply["sysconfig"]);
  config("url", staticConfigUrl);
  config("version", staticConfigVersion);
}

void LMVGameInfoResult::read(Json reply) {
  users = reply["users"].map(readGameInfo);
  for (const ReportedGameInfo& user : users) userIds.push_back(user.statistics.userId);
}

void LMVRealNamePopResult::read(Json reply) {
  const Members member(reply);
  member("resultPopNum", resultPopNum);
  member("hallPopNum", hallPopNum);
}

bool LMVWebManager::doGetMyIpInfo(Done<LMVMyIpResult> done) { return get("/getip", {}, std::move(done)); }

bool LMVWebManager::doGetMyConfig(Done<LMVMyConfigResult> done) { return get("/myconfig", {}, std::move(done)); }

bool LMVWebManager::doGetGameConfig(Done<LMVGameConfigResult> done) {
  return get("/commonconfig/query", {}, std::move(done));
}

bool LMVWebManager::doGetOnlineConfig(Done<LMVOnlineConfigResult> done) {
  return get("/onlineparams", {{"channelid", CHANNEL_TYPE}}, std::move(done));
}

bool LMVWebManager::doGetGameInfo(const std::vector<uint64_t>& userIds, Done<LMVGameInfoResult> done) {
  const std::vector<int64_t> signedIds(userIds.begin(), userIds.end());
  return get("/gameinfo", {{"u", idList(signedIds)}}, std::move(done));
}

bool LMVWebManager::doQueryRealNamePopNum(Done<LMVRealNamePopResult> done) {
  return get("/realnamepop/info", {}, std::move(done));
}

bool LMVWebManager::doReportShowBuyFunc(int type, int count, Text productId, Text giftsId, Done<LMVWebResult> done) {
  return post("/report/showbuyfunc", {{"type", type}, {"count", count}, {"productid", productId}, {"giftsId", giftsId}},
              std::move(done));
}

bool LMVWebManager::doReportPlayerOption(int eventId, Text eventText, Done<LMVWebResult> done) {
  const std::string city = getModel<LMVRemoteModel>().getCityId();
  const int area = city.empty() ? kUnknownArea : std::atoi(city.c_str());
  return post("/report/playeroption",
              {{"deviceid", deviceId_}, {"evtid", eventId}, {"areaid", area}, {"evtmsg", eventText}}, std::move(done));
}

}  // namespace quorvel
