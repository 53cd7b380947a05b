/*
 * Asks the server about rooms, recommended plays and attached games, and turns the replies into
 * results. A do method picks the path, the verb and the form; get and post then wrap its callback
 * in responderFor, which hands on the result parsed from the reply. The read methods fill those
 * results, passing lists through a reader that handles one element at a time.
 */
#include "net/web/results/hall.h"

#include "net/web/requests/request.h"

namespace quorvel {
namespace {

KKRECOMMEND readRecommendation(Json json) {
  return {json["type"].toInt32(), static_cast<PLAYTYPE>(json["playtype"].toInt32())};
}

KKATTACHEDGAMEINFO readScriptGame(Json json) {
  KKATTACHEDGAMEINFO game;
  const Members member(json);
  member("id", game.id);
  member("name", game.name);
  member("package_url", game.packageUrl);
  member("icon_url", game.iconUrl);
  member("update_url", game.updateUrl);
  member("main", game.mainScript);
  member("package_name", game.packageName);
  member("bannerimg", game.bannerimg);
  member("popimg", game.popimg);
  member("popverticalimg", game.popverticalimg);
  member("active", game.active);
  // A version that is not a number leaves the field as it was constructed; the number 12 becomes
  // the text "12".
  if (json["version"].isNumber()) game.version = std::to_string(json["version"].toInt32());
  return game;
}

KKH5GAMEINFO readH5Game(Json json) {
  KKH5GAMEINFO game;
  const Members member(json);
  member("id", game.id);
  member("name", game.name);
  member("icon_url", game.iconUrl);
  member("domain_url", game.domainUrl);
  member("bannerimg", game.bannerimg);
  member("popimg", game.popimg);
  member("popverticalimg", game.popverticalimg);
  member("hallimg", game.hallimg);
  member("showhall", game.showHall);
  return game;
}

}  // namespace

// Stands outside the unnamed namespace because request.h declares it. The type of a PKROOM field
// picks the Members overload, so changing that type also changes how the member is parsed.
PKROOM readRoom(Json json) {
  PKROOM room;
  const Members member(json);
  member("roomid", room.roomid);
  member("roomtype", room.roomtype);
  member("playtype", room.playtype);
  member("roomname", room.roomname);
  member("playname", room.playname);
  member("cost", room.cost);
  member("base", room.base);
  member("playernum", room.playernum);
  member("money_min", room.money_min);
  member("money_max", room.money_max);
  member("quick", room.quick);
  member("onlinenum", room.onlinenum);
  member("level", room.level);
  member("changebase", room.changebase);
  member("escape", room.escape);
  member("open", room.open);
  member("wangbanum", room.wangbanum);
  member("max_mult", room.max_mult);
  return room;
}

void LMVRoomResult::read(Json reply) { rooms = reply["roominfo"].map(readRoom); }

void LMVRecommendTypeResult::read(Json reply) { plays = reply["plays"].map(readRecommendation); }

void LMVAttachedGameResult::read(Json reply) {
  firstGame = reply["first"].toInt32();
  scriptGames = reply["smallgame"].map(readScriptGame);
  h5Games = reply["h5"].map(readH5Game);
}

void LMVAttachedGameAccessResult::read(Json reply) { accessToken = reply["accesstoken"].toString(); }

// An empty done becomes a null responder, and the reply is then not parsed into a result.
bool LMVWebManager::doGetRoomInfo(Done<LMVRoomResult> done) { return post("/roominfo", {}, std::move(done)); }

bool LMVWebManager::doRecommendType(Done<LMVRecommendTypeResult> done) {
  return get("/hall/playshowinfo", {}, std::move(done));
}

bool LMVWebManager::doAttachedGameConfig(Done<LMVAttachedGameResult> done) {
  return get("/smallgame/gameinfo", {}, std::move(done));
}

// The result carries the token but not the game's id, so a caller with several requests under way
// must remember which game each one was for.
bool LMVWebManager::doAttachedGameAccess(int gameId, Done<LMVAttachedGameAccessResult> done) {
  return get("/smallgame/accesstoken", {{"smallgameid", gameId}}, std::move(done));
}

}  // namespace quorvel
