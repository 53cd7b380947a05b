#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct LMVGameInfoResult;
struct LMVRecommendTypeResult;

// Fetches what the hall shows, and opens the pages and dialogs that any screen may ask for.
class LMVHallController : public LMVController {
 public:
  LMVHallController() : LMVController("LMVHallController") {}
  void listEventNames() override;

 private:
  void doGetRecommendType();
  void onRecommendType(const LMVRecommendTypeResult& result);
  void doGetGameInfo();
  void onGameInfo(const LMVGameInfoResult& result);
};

}  // namespace quorvel
