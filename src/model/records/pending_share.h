#pragma once

#include <string>

#include "model/records/prop.h"
#include "model/records/user_id.h"

namespace quorvel {

// What a share is for. The numbers are the server's.
enum SHARETYPE : int {
  kShareNone = -1,
  kShareHall = 1,
  kShareRelief = 2,
  kShareResult = 3,
  kShareSignIn = 4,
  kShareEarnBeans = 5,
  kShareResultFirst = 6,  // This and the next are offered in place of the earn-bean room.
  kShareResultSecond = 7,
  kShareCutWin = 8,
  kShareExpression = 10,
  kShareResign = 17,
  kShareTask = 18,
  kShareChest = 19,
};

// The share whose reward is to be claimed next.
struct KKSHARDATA {
  int type = kShareNone;
  int addbean = 0;   // Added to the beans that the reward pop-up shows.
  int awardid = -1;  // The item that the share is for.
};

// A share for a reward, with the title of the link that it shares.
struct RewardedShare {
  KKSHARDATA reward;
  std::string title;
};

// A throw of props that waits until a share has earned them.
struct KKSHAREEXPCHAT {
  UserId toUser = ~UserId{0};
  int propId = -1;
  int count = -1;
  bool superExps = false;
  bool tenSend = false;
  KKPROPINFO owned;
};

}  // namespace quorvel
