/*
 * Holds the results of the goods exchange and of the red packets, filled from the reply's JSON by
 * read. The two groups have different base classes, so a type cannot move from one to the other
 * without a look at its base.
 */
#pragma once

#include <vector>

#include "model/records/exchange.h"
#include "model/records/red_packet.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVExchangeCfgResult : LMVWebResultOkByDefault {
  std::vector<KKEXCHANGEINFO> goods;

  void read(Json reply);
};

struct LMVExchangeResult : LMVWebResultOkByDefault {
  int propCount = 0;
  int propId = 0;
  int propType = 0;
  KKEXCHANGEDETAIL order;  // Without cost type, product and quantity.

  void read(Json reply);
};

struct LMVExchangeRecordResult : LMVWebResultOkByDefault {
  std::vector<KKEXCHANGERECODE> records;

  void read(Json reply);
};

// Uses the same record type as LMVExchangeResult, where three of its parts stay unset; code that
// takes either must not rely on those.
struct LMVExchangeDetailResult : LMVWebResultOkByDefault {
  KKEXCHANGEDETAIL order;

  void read(Json reply);
};

struct LMVRedPacketInfoResult : LMVWebResult {
  KKREDPACTETINFO info;

  void read(Json reply);
};

struct LMVRedPacketReceiveResult : LMVWebResult {
  KKREDPACTETAWARD award;

  void read(Json reply);
};

struct LMVRedPacketDetailInfoResult : LMVWebResult {
  KKPACKETDETAILS details;

  void read(Json reply);
};

struct LMVRedPacketExchangeResult : LMVWebResult {
  std::int64_t totalMoney = 0;
  int days = 0;
  AwardList awards;

  void read(Json reply);
};

}  // namespace quorvel
