#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct LMVWeekCardInfoResult;
struct LMVWeekCardRewardResult;

// Asks for the week card's tiers and claims a held tier's daily beans. Its dialog opens when the player asks, and by
// itself in its turn among the hall's pop-ups.
class LMVWeekCardController : public LMVController {
 public:
  LMVWeekCardController() : LMVController("LMVWeekCardController") {}
  void listEventNames() override;

 private:
  void doGetWeekCardInfo(bool silent);
  void onGetWeekCardInfoComplete(const LMVWeekCardInfoResult& result, bool silent);
  void doGetWeekCardAward(int tierId);
  void onGetWeekCardRewardComplete(const LMVWeekCardRewardResult& result, int tierId);
  static void autoShowWeekCard();
};

}  // namespace quorvel
