#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct LMVExperienceInfoResult;

// Counts down the play time that an unregistered player is allowed, reports what was played every 30 seconds, warns
// at 20 and 10 minutes, and opens the real-name form at the end.
class LMVExperienceController : public LMVController {
 public:
  static constexpr float kTickSeconds = 1;
  static constexpr int kReportSeconds = 30;

  LMVExperienceController() : LMVController("LMVExperienceController") {}

  void listEventNames() override;

 private:
  void fetch();
  void onFetched(const LMVExperienceInfoResult& result);
  void report(int seconds);
  void scheduleUpdate();
  void restartTimer();

  bool fetching_ = false;
  bool fetchAgain_ = false;  // the last fetch failed on the network
};

}  // namespace quorvel
