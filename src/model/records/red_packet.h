#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/award.h"

namespace quorvel {

// Red-packet money is counted in hundredths of a yuan; -1 means "not known yet".

struct KKREDPACTETINFO {
  bool show = false;
  bool receive = false;  // today's packet has been opened
  std::int64_t totalMoney = -1;
  int days = -1;
};

// What opening a day's packet gave.
struct KKREDPACTETAWARD {
  std::int64_t money = -1;
  std::int64_t totalMoney = -1;
  std::int64_t exchangeChips = 0;  // the beans that the balance is worth
  int days = -1;
  AwardList award;
};

// One day of the offer.
// Where a day of the red packet stands; any other number can be opened now.
enum PACKET_DAY_STATUS : int { kPacketOpened = 0, kPacketMissed = 1, kPacketToCome = 2 };

struct KKPACKETSTATE {
  int status = kPacketOpened;
  std::int64_t money = 0;
  int day = 0;
};

struct KKPACKETDETAILS {
  std::string startDate;
  std::string endDate;
  std::vector<KKPACKETSTATE> details;
  bool judgeExchange = false;  // the balance can now only be exchanged for beans
  std::int64_t exchangeChips = 0;
  std::int64_t totalMoney = 0;
  std::int64_t minExchangeMoney = 0;
  int days = -1;
};

}  // namespace quorvel
