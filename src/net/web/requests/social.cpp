/*
 * Covers invitations, sharing rewards and mail. Replies name the members of a reward differently,
 * so each reader passes readAwards the names that its own reply uses. Mail comes in two steps: the
 * list gives envelopes with an extra text, and the detail request gives the envelope again with
 * content and attachments. Claiming an attachment returns just the awards, so the request adds the
 * mail's id to the result itself.
 */
#include "net/web/results/social.h"

#include "net/web/requests/request.h"

namespace quorvel {
namespace {

KKSHAREAWARD readShareChoice(Json json) { return {json["awardid"].toInt32(), readAwards(json["award"])}; }

KKSHAREINFO readShareKind(Json json) {
  KKSHAREINFO share;
  const Members member(json);
  member("type", share.type);
  member("cnt", share.cnt);
  member("spare", share.spare);
  member("award", share.award);
  // A kind of share can carry a fixed award and also a list to choose from; the awardid of a
  // choice has the same name as the member that doQueryShareAward sends.
  share.awardlist = json["awardlist"].map(readShareChoice);
  return share;
}

KKMAIL readEnvelope(Json json) {
  KKMAIL mail;
  const Members member(json);
  member("id", mail.id);
  member("type", mail.type);
  member("status", mail.status);
  member("title", mail.title);
  member("fromid", mail.fromId);
  member("toid", mail.toId);
  member("senddate", mail.sendDate);
  member("outdate", mail.outDate);
  // The flags are sent as numbers, and anything but 0 counts as true.
  mail.hasAttach = json["hasattach"].toInt32() != 0;
  mail.gotAttach = json["gotattach"].toInt32() != 0;
  return mail;
}

// The extra text is kept unparsed. A listed mail has no content or attachments yet, and
// detailLoaded is not set for it.
KKMAIL readListedMail(Json json) {
  KKMAIL mail = readEnvelope(json);
  mail.extraJson = json["jsonstr"].toString();
  return mail;
}

// Shared by the mail detail and the claim, so both read the same list with the same names,
// "propid" and "num".
AwardList readAttachments(Json reply) { return readAwards(reply["attach"], "propid", "num"); }

}  // namespace

void LMVInvitedInfoResult::read(Json reply) {
  const Members member(reply);
  member("isAvailAward", info.isAvailAward);
  member("isActivation", info.isActivation);
  member("invitedStatu", info.invitedStatu);
  member("redbagurl", info.redbagurl);
  member("invitedneedgame", info.invitedneedgame);
  // The reply nests its numbers three deep: the top level, haveRewarded, and myLevel within that.
  // All of them go into one flat info record, so a field name must be unique across the levels.
  const Members rewarded(reply["haveRewarded"]);
  rewarded("num", info.num);
  rewarded("rewardedticket", info.rewardedticket);
  rewarded("rewardedmoney", info.rewardedmoney);
  rewarded("questionURL", info.questionURL);
  const Members level(reply["haveRewarded"]["myLevel"]);
  level("level", info.level);
  level("isMaxLevel", info.isMaxLevel);
  level("nowIGame", info.nowIGame);
  level("nowICost", info.nowICost);
  level("nextLevelIGame", info.nextLevelIGame);
  level("nextLevelICost", info.nextLevelICost);
}

void LMVInvitedActivateResult::read(Json reply) {
  const Members member(reply);
  member("level", info.level);
  member("issucess", info.issucess);
  member("game", info.game);
  member("totalcost", info.totalcost);
  member("costreward", info.costreward);
  member("gamereward", info.gamereward);
  member("needgame", info.needgame);
  member("needtotalcost", info.needtotalcost);
}

// An item here looks like {"propid": 3, "propnum": 50}, which gives 50 of prop 3; with the default
// names both values would be missed.
void LMVInvitedGetRewardResult::read(Json reply) { awards = readAwards(reply["rewards"], "propid", "propnum"); }

// A refused amount becomes 0, so this result cannot tell it from a reward of nothing.
void LMVInvitedVerifyResult::read(Json reply) { money = readAmount(reply["money"]).value_or(0); }

void LMVShareInfoResult::read(Json reply) { shares = reply["list"].map(readShareKind); }

void LMVShareAwardResult::read(Json reply) {
  const Members member(reply);
  member("award", awards);
  member("cnt", cnt);
  member("spare", spare);
}

void LMVGetMailListResult::read(Json reply) {
  const Members member(reply);
  member("total", total);
  member("unread", unread);
  member("ver", version);
  member("curdate", currentDate);
  mails = reply["list"].map(readListedMail);
}

void LMVGetMailDetailResult::read(Json reply) {
  // Replaces the whole mail, so it must come before the content, the attachments and the loaded
  // mark are set.
  mail = readEnvelope(reply);
  const Members member(reply);
  member("content", mail.content);
  member("extra", mail.extra);
  member("btntxt", mail.buttonText);
  mail.attachments = readAttachments(reply);
  mail.detailLoaded = true;
}

void LMVGetMailAttachResult::read(Json reply) { awards = readAttachments(reply); }

bool LMVWebManager::doGetInvitedInfo(Done<LMVInvitedInfoResult> done) {
  return get("/invite/info", {}, std::move(done));
}

bool LMVWebManager::doGetInvitedActivate(Done<LMVInvitedActivateResult> done) {
  return get("/invite/activation", {}, std::move(done));
}

bool LMVWebManager::doGetInvitedReward(Done<LMVInvitedGetRewardResult> done) {
  return get("/invite/reward", {}, std::move(done));
}

bool LMVWebManager::doGetInvitedVerify(uint64_t inviteCode, Done<LMVInvitedVerifyResult> done) {
  return post("/invite/verifycode", {{"invitecode", inviteCode}}, std::move(done));
}

bool LMVWebManager::doQueryShareInfo(Done<LMVShareInfoResult> done) {
  return get("/appgame/shareinfo", {}, std::move(done));
}

bool LMVWebManager::doQueryShareAward(int type, int awardId, Done<LMVShareAwardResult> done) {
  return post("/appgame/share/receive", {{"type", type}, {"awardid", awardId}}, std::move(done));
}

bool LMVWebManager::doGetMailList(int version, Done<LMVGetMailListResult> done) {
  return get("/mail/list", {{"ver", version}}, std::move(done));
}

bool LMVWebManager::doGetMailDetail(Text mailId, Done<LMVGetMailDetailResult> done) {
  return get("/mail/detail", {{"mailid", mailId}}, std::move(done));
}

bool LMVWebManager::doGetMailAttach(Text mailId, Done<LMVGetMailAttachResult> done) {
  // The result is taken by value so that the id can be written into it before it is handed on.
  auto withMailId = [mailId, done = std::move(done)](LMVGetMailAttachResult result) {
    result.mailId = mailId;
    // The wrapper is never empty, so the test for an empty callback in responderFor does not cover
    // done, and it has to be tested here.
    if (done) done(result);
  };
  // The result type is spelled out because it cannot be deduced from a lambda, which is not itself
  // a Done.
  return post<LMVGetMailAttachResult>("/mail/attach", {{"mailid", mailId}}, std::move(withMailId));
}

}  // namespace quorvel
