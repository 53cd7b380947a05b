#include "net/web/results/activities.h"

#include "app/core/app_model.h"
#include "app/util/profile.h"
#include "model/guide_real_name_model.h"
#include "net/web/requests/request.h"

namespace quorvel {
namespace {

constexpr int kH5GameActivity = 4;

KKACTIVITYINFO readHallEntry(Json json) {
  KKACTIVITYINFO entry;
  const Members member(json);
  member("type", entry.type, -1);
  member("level", entry.level, -1);
  member("goto", entry.gotoTarget);
  member("gototag", entry.gotoTag);
  member("show", entry.show);
  return entry;
}

KKACTIVITYINFO readActivity(Json json) {
  KKACTIVITYINFO activity = readHallEntry(json);
  const Members member(json);
  member("id", activity.id, -1);
  member("title", activity.title);
  member("tag", activity.tag);
  return activity;
}

bool isOffered(const KKACTIVITYINFO& activity) {
  if (!profile::isActivityEnable(activity.level)) return false;
  if (activity.type == kH5GameActivity) return profile::isH5GameEnabled();
  if (activity.gotoTarget == "NTF_OPEN_KESTU_FISH") return profile::isAttachedGameEnabled();
  if (activity.gotoTarget != "EVT_OPEN_REALNAME") return true;
  return !getModel<LMVGuideRealNameModel>().getRealNameSucceed() && profile::isOpenRealNameApi();
}

std::vector<KKACTIVITYINFO> onlyOffered(std::vector<KKACTIVITYINFO> activities) {
  std::erase_if(activities, std::not_fn(isOffered));
  return activities;
}

KKSIGNAWARDINFO readSignStep(Json json) {
  return {json["step"].toInt32(), readAmount(json["money"]).value_or(0), readAwards(json["propinfo"], "propid", "num")};
}

KKSIGNDATAINFO readSignMonth(Json reply) {
  KKSIGNDATAINFO month;
  const Members member(reply["signinfo"]);
  member("time", month.time);
  member("date", month.date);
  member("signdetail", month.signdetail);
  member("signdays", month.signdays);
  member("resignleftday", month.resignleftday);
  member("maxreward", month.maxreward);
  member.amount("money", month.money);
  member("runningdays", month.runningdays);
  member.amount("tmoney", month.tmoney);
  month.moneylist = reply["moneylist"].map(readSignStep);
  return month;
}

KKQUESTIONINFO readQuestion(Json json) { return {json["content"].toString(), json["id"].toInt32()}; }

KKQUESTIONDATA readQuestionnaire(Json json) {
  return {json["question"].map(readQuestion), json["type"].toInt32(), readAmount(json["money"]).value_or(0)};
}

KKCOMEBACKDAYSINFO readComeBackDay(Json json) {
  return {json["status"].toInt32(), readAwards(json["daysaward"]), json["days"].toInt32()};
}

}  // namespace

void LMVActivityInfoCommandResult::read(Json reply) {
  if (!succeeded()) return;
  popupId = reply["popupid"].toInt32(-1);
  activities = onlyOffered(reply["activityinfo"].map(readActivity));
  hallEntries = onlyOffered(reply["hallshowinfo"].map(readHallEntry));
}

void LMVSignInfoResult::read(Json reply) { month = readSignMonth(reply); }

void LMVSignResult::read(Json reply) {
  month = readSignMonth(reply);
  const Members member(reply);
  member.amount("money", paid.money);
  member("signday", paid.signday);
  member("rewardlist", paid.rewardlist);
}

void LMVQuestionDataResult::read(Json reply) { questionnaires = reply["cfg"].map(readQuestionnaire); }

void LMVQuestionPostResult::read(Json reply) { money = readAmount(reply["money"]).value_or(0); }

void LMVComeBackGiftsResult::read(Json reply) {
  const Members member(reply);
  member("startdate", gift.startdate);
  member("enddate", gift.enddate);
  member("show", gift.show);
  member("received", gift.received);
  member("play", gift.play);
  member("award", gift.award);
}

void LMVComeBackSevenGiftResult::read(Json reply) {
  const Members member(reply);
  member("startdate", seven.startdate);
  member("enddate", seven.enddate);
  member("award", seven.award);
  member("day", seven.day);
  seven.content = reply["content"].map(readComeBackDay);
}

void LMVComeBackGiftsAwardResult::read(Json reply) { awards = readAwards(reply["award"]); }

bool LMVWebManager::doGetActivityInfo(Done<LMVActivityInfoCommandResult> done) {
  return get("/activity/config", {}, std::move(done));
}

bool LMVWebManager::doGetSignInfo(Done<LMVSignInfoResult> done) { return get("/signinfo", {}, std::move(done)); }

bool LMVWebManager::doSign(Done<LMVSignResult> done) { return post("/sign", {}, std::move(done)); }

bool LMVWebManager::doResign(Done<LMVResignResult> done) { return post("/retroactive", {}, std::move(done)); }

bool LMVWebManager::doGetQuestion(Done<LMVQuestionDataResult> done) {
  return get("/raradire/question/config", {}, std::move(done));
}

bool LMVWebManager::doPostQuestion(const KKPOSTQUESTION& answers, Done<LMVQuestionPostResult> done) {
  LMVWebVariables form{{"type", answers.type}};
  for (const std::string& answer : answers.contents) form.input("content", answer);
  return post("/raradire/question/submit", form, std::move(done));
}

bool LMVWebManager::doQueryComeBackGifts(Done<LMVComeBackGiftsResult> done) {
  return get("/comebackgifts/query", {}, std::move(done));
}

bool LMVWebManager::doReceiveComeBackGifts(Done<LMVComeBackGiftsAwardResult> done) {
  return post("/comebackgifts/receive", {}, std::move(done));
}

bool LMVWebManager::doQueryComeBackSevenGift(Done<LMVComeBackSevenGiftResult> done) {
  return get("/comebacksevengifts/query", {}, std::move(done));
}

bool LMVWebManager::doReceiveComeBackSevenGift(Done<LMVComeBackSevenGiftAwardResult> done) {
  return post("/comebacksevengifts/receive", {}, std::move(done));
}

}  // namespace quorvel
