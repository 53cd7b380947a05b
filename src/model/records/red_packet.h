#pragma once

#include <string>
#include <vector>

#include "model/records/award.h"

namespace quorvel {

// Red-packet money is counted in hundredths of a yuan; -1 means "not known yet".

struct KKREDPACTETINFO {
  bool show = false;
  bool receive = false;  // today's packet has been opened
  int totalMoney = -1;
  int days = -1;
};

// What opening a day's packet gave.
struct KKREDPACTETAWARD {
  int money = -1;
  int totalMoney = -1;
  int exchangeChips = 0;  // the beans that the balance is worth
  int days = -1;
  AwardList award;
};

// One day of the offer.
// Where a day of the red packet stands; any other number can be opened now.
enum PACKET_DAY_STATUS : int { kPacketOpened = 0, kPacketMissed = 1, kPacketToCome = 2 };

struct KKPACKETSTATE {
  int status = kPacketOpened;
  int money = 0;
  int day = 0;
};

struct KKPACKETDETAILS {
  std::string startDate;
  std::string endDate;
  std::vector<KKPACKETSTATE> details;
  bool judgeExchange = false;  // the balance can now only be exchanged for beans
  int exchangeChips = 0;
  int totalMoney = 0;
  int minExchangeMoney = 0;
  int days = -1;
};

}  // namespace quorvel
