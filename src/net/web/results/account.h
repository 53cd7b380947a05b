#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/room.h"
#include "model/records/session.h"
#include "model/records/user.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVLoginResult : LMVWebResult {
  std::string sessionKey;
  KKUSERINFO user;
  KKGAMEINFO gameInfo;
  PKCONNINFO gameServer;
  int isPlay = 0;  // 1 when a table is waiting for the player to come back.
  int roomId = 0;  // Of that table.
  int roomType = 0;
  std::vector<PKROOM> rooms;
  bool isSigned = false;
  bool openRealName = false;
  KKREALNAMEINFO realName;
  int accountLevel = 0;
  int friendsOnline = 0;
  std::string shareUrl;
  bool review = false;
  bool forceRaradire = false;  // The newcomer guide cannot be skipped.
  int authLevel = 0;
  std::string weChatVerifyToken;
  int experienceStatus = 1;
  int experienceLeftTime = 0;
  std::string verifyToken;

  void read(Json reply);
};

struct LMVRegisterVerifyResult : LMVWebResult {
  std::string authCode;  // Goes with the commit that follows.
  std::string mobile;

  void read(Json reply);
};

struct LMVGuestVerifyUpgradeResult : LMVRegisterVerifyResult {};

struct LMVRealNameResult : LMVWebResult {
  std::string name;
  std::string idNumber;
  std::string refreshTime;
  int state = 0;
  bool adult = false;

  void read(Json reply);
};

struct LMVModifyFaceResult : LMVWebResult {
  std::string avatar;
  std::string avatarUrl;

  void read(Json reply);
};

struct LMVModifyGenderResult : LMVWebResult {
  int gender = 0;

  void read(Json reply);
};

struct LMVModifyNickResult : LMVWebResult {
  std::string nick;
  std::string sensitive;  // The words that the server objects to.

  void read(Json reply);
};

// The play-time allowance of a player without real-name registration.
struct LMVExperienceInfoResult : LMVWebResult {
  int leftTime = 0;
  int status = 1;

  void read(Json reply);
};

struct LMVExperienceReportResult : LMVExperienceInfoResult {};

}  // namespace quorvel
