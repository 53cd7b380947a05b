#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/award.h"

namespace quorvel {

// One activity of the activity centre, or one banner of the hall.
struct KKACTIVITYINFO {
  int id = 0;
  std::string title;
  int type = 0;   // what the target is: 1 in-app page, 2 browser page, 3 event name, 4 H5 game
  int level = 0;  // its group of feature switches
  std::string gotoTarget;
  int gotoTag = 0;   // goes with a named event
  std::string show;  // the picture's address
  int tag = 0;       // badge: 1 hot, 2 new
  bool seen = false;
};

// One step gift of the sign-in month.
struct KKSIGNAWARDINFO {
  int step = 0;
  int64_t money = 0;
  AwardList propinfo;
};

// The sign-in state of the month.
struct KKSIGNDATAINFO {
  uint64_t time = 0;
  std::string date;             // the server's now, "%Y-%m-%d %H:%M:%S"
  std::vector<int> signdetail;  // the days signed
  int signdays = 0;
  int resignleftday = 0;
  int maxreward = 0;  // step gifts received
  int64_t money = 0;  // beans for signing today
  int runningdays = 0;
  std::vector<KKSIGNAWARDINFO> moneylist;
  int64_t tmoney = 0;
};

// What one sign-in has just paid.
struct KKSIGNBACKINFO {
  int64_t money = 0;
  int signday = 0;
  std::vector<int> rewardlist;  // the steps reached
};

// One answer to tick in a newcomer questionnaire.
struct KKQUESTIONINFO {
  std::string content;
  int id = 0;
};

struct KKQUESTIONDATA {
  std::vector<KKQUESTIONINFO> questions;
  int type = 0;
  int64_t money = 0;  // the reward for answering
};

struct KKPOSTQUESTION {
  int type = 0;
  std::vector<std::string> contents;
};

// The gift pack for returning players.
struct KKCOMEBACKGIFT {
  std::string startdate;
  std::string enddate;
  bool show = false;
  bool received = false;
  bool play = false;  // a quick game follows the claim
  AwardList award;
};

// Where a day of the returning player's ladder stands.
enum COMEBACK_DAY_STATUS : int { kDayAhead = 0, kDayClaimed = 1, kDayClaimable = 2, kDayMissed = 3 };

struct KKCOMEBACKDAYSINFO {
  int status = kDayAhead;
  AwardList daysaward;
  int days = -1;
};

// The seven-day ladder for returning players.
struct KKCOMEBACKSEVEN {
  std::string startdate;
  std::string enddate;
  AwardList award;
  std::vector<KKCOMEBACKDAYSINFO> content;
  int day = -1;
};

// The state of the player's own invitation code.
struct KKINVITEDINFO {
  bool isAvailAward = false;
  bool isActivation = false;
  int invitedStatu = 0;  // 1 while an inviter's code may still be entered
  std::string redbagurl;
  int num = 0;  // players who entered the code
  int rewardedticket = 0;
  int64_t rewardedmoney = 0;
  int level = 0;
  bool isMaxLevel = false;
  int nowIGame = 0;
  int nowICost = 0;
  int nextLevelIGame = 0;
  int nextLevelICost = 0;
  std::string questionURL;
  int invitedneedgame = 0;
};

// What it takes to activate the invitation code, and what it then brings.
struct KKINVITEDACTIVATEINFO {
  int level = 0;
  bool issucess = false;
  int game = 0;
  int totalcost = 0;
  int costreward = 0;
  int gamereward = 0;
  int needgame = 0;
  int needtotalcost = 0;
};

}  // namespace quorvel
