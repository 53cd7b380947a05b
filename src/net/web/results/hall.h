/*
 * Holds the results that supply the hall with rooms, recommended plays and attached games, filled
 * from the reply's JSON by read.
 */
#pragma once

#include <string>
#include <vector>

#include "model/records/attached_games.h"
#include "model/records/room.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVRoomResult : LMVWebResultOkByDefault {
  std::vector<PKROOM> rooms;

  void read(Json reply);
};

struct LMVRecommendTypeResult : LMVWebResultOkByDefault {
  std::vector<KKRECOMMEND> plays;

  void read(Json reply);
};

struct LMVAttachedGameResult : LMVWebResultOkByDefault {
  int firstGame = 0;
  // Script games and H5 games have different record types, so they need a list each.
  std::vector<KKATTACHEDGAMEINFO> scriptGames;
  std::vector<KKH5GAMEINFO> h5Games;

  void read(Json reply);
};

struct LMVAttachedGameAccessResult : LMVWebResultOkByDefault {
  std::string accessToken;

  void read(Json reply);
};

}  // namespace quorvel
