#include "net/web/results/bingo.h"

#include "net/web/requests/request.h"

namespace quorvel {
namespace {

KKPROPITEMNUM readPropChange(Json json) {
  KKPROPITEMNUM item;
  const Members member(json);
  member("propid", item.propId);
  member("propchg", item.change);
  member("propnum", item.total);
  return item;
}

KKBENKOBOXITEM readBox(Json json) { return {json["boxid"].toInt32(), json["status"].toInt32()}; }

KKBENKOITEM readCell(Json json) {
  KKBENKOITEM cell;
  const Members member(json);
  member("benkoid", cell.cellId);
  member("id", cell.propId);
  member.amount("num", cell.count);
  member("linenum", cell.line);
  return cell;
}

KKBENKOCONFIG readBoard(Json json) {
  KKBENKOINFO info;
  const Members member(json);
  member("energy", info.energy);
  member("timeleft", info.timeLeft);
  member("multiplelist", info.multiples);
  member("lightlist", info.litCells);
  const Members cost(json["costinfo"]);
  cost("id", info.costPropId);
  cost("num", info.costCount);
  cost("desc", info.costText);
  info.boxes = json["boxinfolist"].map(readBox);
  return {json["type"].toInt32(), std::move(info), json["propinfolist"].map(readCell)};
}

KKBENKOBOXENERGY readBoxMultiple(Json json) {
  return {json["multiple"].toInt32(), json["energy"].toInt32(), json["desc"].toString()};
}

KKBENKORECORD readHistoryLine(Json json) {
  return {json["createtime"].toString(), json["cost"].toString(), "获得" + json["award"].toString()};
}

}  // namespace

void DizirCfgResult::read(Json reply) {
  parseFromJson(reply);
  const Members member(reply);
  member("ver", version);
  member("title", title);
  member("explainurl", explainUrl);
  member("url", helpUrl);
  types = reply["benkoinfolist"].map(readBoard);
}

void DizirRewardResult::read(Json reply) {
  parseFromJson(reply);
  const Members member(reply);
  member("type", type);
  member("energy", energy);
  member("timeleft", timeLeft);
  member("lightlist", litCells);
  member("type", reward.type);
  member("benkoid", reward.cellId);
  member("firstlightlinenum", reward.firstLine);
  member("lightlines", reward.lines);
  boxes = reply["boxinfolist"].map(readBox);
  costs = reply["costinfolist"].mapObjects(readPropChange);
  reward.awards = reply["awardinfolist"].mapObjects(readPropChange);
}

void DizirBoxCfgResult::read(Json reply) {
  parseFromJson(reply);
  const Members member(reply);
  member("title", config.title);
  member("type", config.type);
  member("status", config.status);
  member("multiple", config.multiple);
  config.rewards = readAwards(reply["rewardlist"], "id", "num");
  config.multiples = reply["multiplelist"].map(readBoxMultiple);
}

void DizirBoxRewardResult::read(Json reply) {
  parseFromJson(reply);
  const Members member(reply);
  member("type", type);
  member("energy", energy);
  member("costenergy", costEnergy);
  rewards = reply["rewardlist"].mapObjects(readPropChange);
  boxes = reply["boxinfolist"].map(readBox);
}

void DizirRecordResult::read(Json reply) {
  parseFromJson(reply);
  records = reply["record"].map(readHistoryLine);
}

bool LMVWebManager::doGetDizirConfig(Text version, Done<DizirCfgResult> done) {
  return get("/dizir/cfg", {{"ver", version}}, std::move(done));
}

bool LMVWebManager::doGetDizirLight(int type, int multiple, Text version, Done<DizirRewardResult> done) {
  return post("/dizir/reward", {{"type", type}, {"multiple", multiple}, {"ver", version}}, std::move(done));
}

bool LMVWebManager::doGetDizirBoxConfig(int type, int boxId, Done<DizirBoxCfgResult> done) {
  return get("/dizir/box/cfg", {{"type", type}, {"boxid", boxId}}, std::move(done));
}

bool LMVWebManager::doGetDizirBoxReward(int type, int boxId, int multiple, Done<DizirBoxRewardResult> done) {
  return post("/dizir/box/reward", {{"type", type}, {"boxid", boxId}, {"multiple", multiple}}, std::move(done));
}

bool LMVWebManager::doGetDizirRecord(Done<DizirRecordResult> done) { return get("/dizir/record", {}, std::move(done)); }

}  // namespace quorvel
