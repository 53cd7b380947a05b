/*
 * Holds the results for special offers, alms, gift packs and the month, free-play and week cards,
 * filled from the reply's JSON by read. The free-play card types add nothing to the month card
 * types they derive from, so a change to those reaches both cards.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/records/shop.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVPreferCfgResult : LMVWebResult {
  std::vector<KKLIMITINFO> limitOffers;
  std::vector<KKGIFTINFO> almsPacks;
  KKONEPAYINFO oneYuan;
  bool almsFirstCharge = false;
  std::vector<KKGIFTINFO> limitPurchases;

  void read(Json reply);
};

struct LMVAlmsInfoResult : LMVWebResult {
  // The -1 here, in total and in money marks a value not yet read, because 0 could be a real one.
  int current = -1;
  int total = -1;
  bool unlimited = false;
  std::int64_t money = -1;

  void read(Json reply);
};

struct LMVAlmsReceiveResult : LMVWebResult {
  std::optional<std::int64_t> money;  // none when the reply has no amount that can be shown
  // Can be read straight away and is 0 by default, whereas money has to be tested for a value
  // first.
  std::int64_t moneyChange = 0;

  void read(Json reply);
};

struct LMVGiftsInfoResult : LMVWebResult {
  std::string productId;
  int cost = 0;
  int elementCount = 0;
  std::string giftId;
  std::string description;
  AwardList awards;

  void read(Json reply);
};

struct LMVSuperGiftResult : LMVWebResult {
  std::vector<KKGIFTINFO> packs;

  void read(Json reply);
};

struct LMVMonthCardInfoResult : LMVWebResult {
  KKMONTHCARDINFO card;

  void read(Json reply);
};

struct LMVFreePlayCardInfoResult : LMVMonthCardInfoResult {};

struct LMVMonthCardReceiveResult : LMVWebResult {
  AwardList awards;

  void read(Json reply);
};

struct LMVFreePlayCardReceiveResult : LMVMonthCardReceiveResult {};

// The week card results use the base that is OK by default, unlike the month card results above.
struct LMVWeekCardInfoResult : LMVWebResultOkByDefault {
  bool open = false;
  std::vector<KKWEEKCARDINFO> tiers;

  void read(Json reply);
};

struct LMVWeekCardRewardResult : LMVWebResultOkByDefault {
  AwardList awards;

  void read(Json reply);
};

}  // namespace quorvel
