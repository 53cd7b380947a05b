#include "net/web/results/account.h"

#include "app/platform/platform_function.h"
#include "app/util/faces.h"
#include "app/util/settings.h"
#include "net/web/requests/request.h"

namespace quorvel {
namespace {

constexpr int kAccountIdType = 12;

KKUSERINFO readUser(Json json) {
  KKUSERINFO user;
  const Members member(json);
  member("id", user.userId);
  member("nick", user.nickname);
  member("gender", user.gender);
  member("emailboxtime", user.mailBoxTime);
  member("mobile", user.mobile);
  member("createtime", user.createTime);
  member("userinfotime", user.userInfoTime);
  member("mobiletime", user.mobileTime);
  member("user", user.accountName);
  member("email", user.email);
  member("avatar", user.avatar);
  member("avatarurl", user.avatarUrl);
  // The avatar names one of the built-in faces, as at the table.
  user.faceId = config::getValidIndex(config::getValidFace(user.avatar));
  user.coins = readAmount(json["coin"]).value_or(user.coins);
  return user;
}

KKREALNAMEINFO readRealName(Json user) {
  KKREALNAMEINFO info;
  info.level = user["realnamelevel"].toInt32(-1);
  if (!user["realnameinfo"].isObject()) return info;
  const Members member(user["realnameinfo"]);
  member("status", info.state);
  member("id", info.idNumber);
  member("name", info.name);
  member("freshtime", info.refreshTime);
  member("desc", info.description);
  member("adult", info.adult);
  return info;
}

}  // namespace

void readStatistics(Json json, KKGAMEINFO& info) {
  const Members member(json);
  member("userid", info.userId);
  member.amount("money", info.money);
  member("break", info.breaks);
  member("score", info.score);
  member("escape", info.escapes);
  member("win", info.wins);
  member("lose", info.losses);
  member("draw", info.draws);
  member("charm", info.charm);
}

void LMVLoginResult::read(Json reply) {
  const Members member(reply);
  member("session_key", sessionKey);
  member("authlevel", authLevel);
  member("accountlevel", accountLevel);
  member("openrealname", openRealName);
  member("friend_onlinenum", friendsOnline);
  member("shareurl", shareUrl);
  member("review", review);
  member("forceraradire", forceRaradire);
  isSigned = reply["issigned"].toInt32() != 0;

  const Json userInfo = reply["userinfo"];
  user = readUser(userInfo);
  realName = readRealName(userInfo);
  verifyToken = userInfo["verifytoken"].toString();
  weChatVerifyToken = userInfo["wxuserinfo"]["verifytoken"].toString();
  const Members experience(userInfo["experienceinfo"]);
  experience("status", experienceStatus, 1);
  experience("lefttime", experienceLeftTime);

  readStatistics(reply["gameinfo"], gameInfo);
  gameInfo.nickname = reply["gameinfo"]["nick"].toString();
  gameServer = {reply["connsvrd"]["host"].toString(), static_cast<uint16_t>(reply["connsvrd"]["port"].toInt32())};
  const Members reconnect(reply["reconninfo"]);
  reconnect("isplay", isPlay);
  reconnect("roomid", roomId);
  reconnect("roomtype", roomType);
  rooms = reply["roominfo"].map(readRoom);
}

void LMVRegisterVerifyResult::read(Json reply) {
  const Members member(reply);
  member("authcode", authCode);
  member("mobile", mobile);
}

void LMVRealNameResult::read(Json reply) {
  const Members member(reply);
  member("name", name);
  member("id", idNumber);
  member("freshtime", refreshTime);
  member("status", state);
  member("adult", adult);
}

void LMVModifyFaceResult::read(Json reply) {
  const Members member(reply);
  member("avatar", avatar);
  member("avatarurl", avatarUrl);
}

void LMVModifyGenderResult::read(Json reply) { gender = reply["gender"].toInt32(); }

void LMVModifyNickResult::read(Json reply) {
  const Members member(reply);
  member("nick", nick);
  member("sensitive", sensitive);
}

void LMVExperienceInfoResult::read(Json reply) {
  const Members member(reply);
  member("lefttime", leftTime);
  member("status", status, 1);
}

bool LMVWebManager::doCommonLogin(Text account, Text password, Done<LMVLoginResult> done) {
  return post("/login/v2",
              {{"user", account},
               {"passwd", password},
               {"idtype", kAccountIdType},
               {"passtype", 0},
               {"deviceid", loginDeviceId()},
               {"platform", PLATFORM_TYPE},
               {"tcptype", 0}},
              std::move(done));
}

bool LMVWebManager::doGuestLogin(Done<LMVLoginResult> done) {
  return post("/guestlogin/v2", {{"deviceid", loginDeviceId()}, {"ignorecreation", 1}, {"tcptype", 0}},
              std::move(done));
}

bool LMVWebManager::doWeChatLogin(Text refreshToken, Text openId, Done<LMVLoginResult> done) {
  return post(
      "/wechat/login/app/refreshtoken",
      {{"refreshtoken", refreshToken}, {"openid", openId}, {"appid", WECHAT_APP_ID}, {"deviceid", loginDeviceId()}},
      std::move(done));
}

bool LMVWebManager::doWeChatCodeLogin(Text code, Done<LMVLoginResult> done) {
  return post("/wechat/login/app/code",
              {{"code", code},
               {"appid", WECHAT_APP_ID},
               {"deviceid", loginDeviceId()},
               {"version", LOGIC_VERSION},
               {"channelid", CHANNEL_TYPE}},
              std::move(done));
}

bool LMVWebManager::doWeChatVerifyLogin(Text verifyToken, Done<LMVLoginResult> done) {
  return post("/wechat/login/app/verifytoken", {{"verifytoken", verifyToken}, {"deviceid", loginDeviceId()}},
              std::move(done));
}

bool LMVWebManager::doVerifyTokenLogin(Text userId, Text verifyToken, Done<LMVLoginResult> done) {
  return post("/verifytoken/login", {{"userid", userId}, {"verifytoken", verifyToken}, {"deviceid", loginDeviceId()}},
              std::move(done));
}

bool LMVWebManager::doChannelSdkLogin(Text token, Text sessionId, Done<LMVLoginResult> done) {
  return post("/tarvek/login",
              {{"deviceid", loginDeviceId()},
               {"qzuid", token},
               {"qzsession", sessionId},
               {"appid", PlatformFunction::getAppid()},
               {"tcptype", 0}},
              std::move(done));
}

bool LMVWebManager::doGetRegistCode(Text mobile, Done<LMVWebResult> done) {
  return get("/register/user/verifycode", {{"mobile", mobile}}, std::move(done));
}

bool LMVWebManager::doVerifyRegister(Text mobile, Text password, Text smsCode, Done<LMVRegisterVerifyResult> done) {
  return post("/register/user/verify", {{"mobile", mobile}, {"password", password}, {"verifycode", smsCode}},
              std::move(done));
}

bool LMVWebManager::doRegistAccount(Text mobile, Text authCode, Text idNumber, Text name, Done<LMVWebResult> done) {
  return post("/register/user/commit",
              {{"mobile", mobile},
               {"authcode", authCode},
               {"id", idNumber},
               {"name", name},
               {"deviceid", deviceId_},
               {"channelid", CHANNEL_TYPE}},
              std::move(done));
}

bool LMVWebManager::doGetUpgradeCode(Text mobile, Done<LMVWebResult> done) {
  return get("/guestupgrade/verifycode", {{"mobile", mobile}}, std::move(done));
}

bool LMVWebManager::doVerifyUpgrade(Text mobile, Text password, Text smsCode, Done<LMVGuestVerifyUpgradeResult> done) {
  return post("/guestupgrade/verify", {{"mobile", mobile}, {"password", password}, {"verifycode", smsCode}},
              std::move(done));
}

bool LMVWebManager::doGuestAccountUp(Text mobile, Text authCode, Text idNumber, Text name, Done<LMVWebResult> done) {
  return post("/guestupgrade/commit",
              {{"mobile", mobile}, {"authcode", authCode}, {"id", idNumber}, {"name", name}, {"deviceid", deviceId_}},
              std::move(done));
}

bool LMVWebManager::doRegisterRealname(Text name, Text idNumber, Done<LMVRealNameResult> done) {
  return post("/realname/auth", {{"name", name}, {"id", idNumber}}, std::move(done));
}

bool LMVWebManager::doModifyFace(Text avatar, Done<LMVModifyFaceResult> done) {
  return post("/modify/avatar/internal", {{"avatar", avatar}}, std::move(done));
}

bool LMVWebManager::doModifyGender(int gender, Done<LMVModifyGenderResult> done) {
  return post("/modify/gender", {{"gender", gender}}, std::move(done));
}

bool LMVWebManager::doModifyNick(Text nick, Done<LMVModifyNickResult> done) {
  return post("/modify/nick", {{"nick", nick}}, std::move(done));
}

bool LMVWebManager::doSendFeedblack(Text content, Text mobile, Text phoneModel, Done<LMVWebResult> done) {
  return post("/feedback", {{"content", content}, {"mobile", mobile}, {"model", phoneModel}}, std::move(done));
}

bool LMVWebManager::doGetExperienceInfo(Done<LMVExperienceInfoResult> done) {
  return get("/experience/info", {{"deviceid", deviceId_}}, std::move(done));
}

bool LMVWebManager::doReportExperienceInfo(int playTime, Done<LMVExperienceReportResult> done) {
  return post("/experience/report", {{"exptime", playTime}, {"deviceid", deviceId_}}, std::move(done));
}

}  // namespace quorvel
