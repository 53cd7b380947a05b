#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct LMVGetCharmResult;
struct LMVGetPropsResult;
struct LMVResetGameInfoResult;

// Keeps the player's props in step with the server, and uses the cards whose effect the server applies: the score
// and record resets and the charm cards; and tells what a prop does where a screen asks.
class LMVPropsController : public LMVController {
 public:
  LMVPropsController() : LMVController("LMVPropsController") {}

  void listEventNames() override;

 private:
  void doGetPropsInfo(bool silent);
  void onGetPropsInfoComplete(const LMVGetPropsResult& result);
  void useScoreResetCard();
  void useRecordResetCard();
  void useResetCardBack(const LMVResetGameInfoResult& result);
  void useCharmCard();
  void useCharmCardBack(const LMVGetCharmResult& result);
  void afterCardUsed();

  bool waitingShown_ = false;
};

}  // namespace quorvel
