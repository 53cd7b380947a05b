#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/records/horn.h"
#include "model/records/user.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVMyIpResult : LMVWebResult {
  std::string ip;
  int ipType = 0;

  void read(Json reply);
};

struct LMVMyConfigResult : LMVWebResult {
  int offlineFreeGames = 0;
  int addOfflineFreeGames = 0;

  void read(Json reply);
};

struct LMVGameConfigResult : LMVWebResult {
  std::map<int, int> giftsLimit;  // Pop-ups a day, by kind of super gift.

  void read(Json reply);
};

struct LMVOnlineConfigResult : LMVWebResult {
  bool review = true;
  std::vector<KKHORNINFO> broadcasts;
  std::vector<KKHORNINFO> announcements;
  std::string staticConfigUrl;
  int staticConfigVersion = -1;
  int showVerticalGuide = 1;
  int showVerticalButton = 1;

  void read(Json reply);
};

// Whatever the code, whoever asked stores the users in the user model (LMVUserModel::storeGameInfo).
struct LMVGameInfoResult : LMVWebResult {
  std::vector<ReportedGameInfo> users;
  std::vector<std::uint64_t> userIds;

  void read(Json reply);
};

struct LMVRealNamePopResult : LMVWebResult {
  int resultPopNum = 0;
  int hallPopNum = 0;

  void read(Json reply);
};

}  // namespace quorvel
