#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct LMVChestProgressResult;
struct LMVChestRecordResult;
struct LMVGetChestAwardResult;

// Asks the server how far the player is towards the chest, draws its prizes and fetches its records. The server
// keeps the truth; between its replies a finished hand moves the progress on by one.
class LMVChestController : public LMVController {
 public:
  LMVChestController() : LMVController("LMVChestController") {}

  void listEventNames() override;

 private:
  void doGetChestProgress();
  void onGetChestProgressComplete(const LMVChestProgressResult& result);
  void onPlayOneChestGame();
  void doGetChestRecord();
  void onGetChestRecordComplete(const LMVChestRecordResult& result);
  void doGetChestAward();
  void onGetChestAwardComplete(const LMVGetChestAwardResult& result);
};

}  // namespace quorvel
