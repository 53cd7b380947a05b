#include "net/web/results/friend_rooms.h"

#include "app/core/app_model.h"
#include "app/util/codecs.h"
#include "model/friend_model.h"
#include "model/user_model.h"
#include "net/game/wire_records.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "net/web/requests/request.h"

namespace quorvel {
namespace {

KKFRIENDGAME readGameCount(Json json) {
  KKFRIENDGAME choice;
  const Members member(json);
  member("cost", choice.cost);
  member("games", choice.games);
  member("default", choice.isDefault);
  member("desc", choice.desc);
  return choice;
}

KKREASONTYPE readBonusRule(Json json) {
  KKREASONTYPE rule;
  const Members member(json);
  member("addtype", rule.addtype);
  member("id", rule.id);
  member("value", rule.value);
  member("desc", rule.desc);
  return rule;
}

// The bonus rules of each win type, which the reply keeps in a list of their own.
std::map<int, Json> bonusRulesByType(Json list) {
  std::map<int, Json> rules;
  for (Json entry : list.elements()) {
    if (entry["type"].exists()) rules.emplace(entry["type"].toInt32(), entry);
  }
  return rules;
}

KKFRIENDWINTYPE readWinType(Json json, Json bonusRules) {
  KKFRIENDWINTYPE winType;
  const Members member(json);
  member("type", winType.type);
  member("desc", winType.desc);
  member("default", winType.isDefault);
  const Members limit(json["limit"]);
  limit("default", winType.limit_default);
  limit("type", winType.limit_type);
  limit("desc", winType.limit_desc);
  limit("list", winType.limit_list);
  const Members bonus(bonusRules);
  bonus("unit", winType.unit, winType.unit);
  bonus("default", winType.default_options);
  bonus("must", winType.must_options);
  winType.options = bonusRules["list"].map(readBonusRule);
  return winType;
}

// A game server's message that the web server has stored as Base64. One that does not parse stays empty.
template <class Message>
Message decode(Json text) {
  Message message;
  if (!message.ParsePartialFromString(util::getBase64Decode(text.toString()))) message.Clear();
  return message;
}

KKRECORDDATAINFO::Outcome outcomeOf(int score) {
  if (score == 0) return KKRECORDDATAINFO::kEven;
  return score > 0 ? KKRECORDDATAINFO::kWon : KKRECORDDATAINFO::kLost;
}

KKRECORDDATAINFO readPastTable(Json json) {
  KKRECORDDATAINFO record;
  const Members member(json);
  member("playtype", record.playType);
  member("dissolve", record.dissolved);
  member("tableid", record.tableId);
  member("begintime", record.beginTime);

  const auto table = decode<NTFFriendTableInfo>(json["tablecfg"]);
  record.tableNumber = table.table_no();
  record.playName = table.playinfo().playname();

  const auto totals = decode<NTFTotalResult>(json["totalresult"]);
  for (const auto& total : totals.results()) {
    const KKRECORDUSERINFO& user = record.users.emplace_back(total.userid(), total.nick(), total.total_score());
    if (user.userId == getModel<LMVUserModel>().getMyUserId()) record.outcome = outcomeOf(user.totalScore);
  }
  return record;
}

// The friends'-room score stands where a live result has the beans.
KKPLAYINFO pastRowOf(const ResultPlayerInfo& player) {
  const auto& friends = getModel<LMVFriendModel>();
  KKPLAYINFO row;
  row.userId = player.userid();
  row.moneyChange = player.friend_score_chg();
  row.moneyTotal = player.friend_score_total();
  row.scoreChange = player.score_chg();
  row.scoreTotal = player.score_total();
  row.remainCards = cardsOf(player.remain_cards());
  row.nickname = friends.getRecordNick(friends.getSelectRecordId(), row.userId);
  row.fangPao = player.fangpao();
  row.limit = player.limit();
  return row;
}

KKGAMERESULT readPastHand(Json json) {
  KKGAMERESULT hand;
  if (json["result"].isString()) {
    const auto message = decode<NTFGameResult>(json["result"]);
    hand = onDealResult(message);
    hand.winSeat = kOwnSeat;
    hand.over = false;
    hand.player_list = readAll(message.player_list(), pastRowOf);
    if (!message.has_fanxinginfo())
      hand.fanxing = {.turnedCards = {isCardOrBack(message.fanxin_cardid()) ? message.fanxin_cardid() : 0}};
  }
  const Members member(json);
  member("index", hand.number);
  member("tablestatus", hand.tableStatus);
  return hand;
}

}  // namespace

void LMVFriendConfigResult::read(Json reply) {
  Members{reply}("playtype", config.playtype);
  const Json options = reply["cfg"];
  const Members member(options);
  member("win_desc", config.win_desc);
  member("players", config.players);
  config.games = options["games"].map(readGameCount);
  std::map<int, Json> bonusRules = bonusRulesByType(options["wintypes"]);
  // Each set of rules is given out once, so that a reply cannot multiply it by repeating a type.
  config.win_types = options["win_type"].map(
      [&](Json json) { return readWinType(json, std::exchange(bonusRules[json["type"].toInt32()], {})); });
}

void LMVFriendRecordTotalResult::read(Json reply) {
  records = reply["result"].map(readPastTable);
  std::ranges::reverse(records);
  for (int index = 1; KKRECORDDATAINFO & record : records) record.index = index++;
}

void LMVFriendRecordDetailResult::read(Json reply) { hands = reply["result"].map(readPastHand); }

bool LMVWebManager::doFriendConfig(int playType, Text version, Done<LMVFriendConfigResult> done) {
  return get("/friendtable_cfg", {{"playtype", playType}, {"version", version}}, std::move(done));
}

bool LMVWebManager::doFriendRecordTotal(Text version, Done<LMVFriendRecordTotalResult> done) {
  return get("/game/record/summary", {{"version", version}}, std::move(done));
}

bool LMVWebManager::doFriendRecordDetail(Text tableId, Text version, Done<LMVFriendRecordDetailResult> done) {
  return get("/game/record/detail", {{"tableid", tableId}, {"version", version}}, std::move(done));
}

}  // namespace quorvel
