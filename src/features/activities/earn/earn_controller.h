#pragma once

#include <memory>
#include "app/core/controller.h"

#include "app/events/activities.h"
#include "app/events/payloads.h"

namespace quorvel {

struct LMVEarnResult;
struct LMVEarnReportResult;
class LMVEarnShareDialog;

// Loads the day's allowance of the earn-bean room, and reports the shares that add games to it. When the allowance is
// used up it offers a share, or says that the day is over.
class LMVEarnController : public LMVController {
 public:
  LMVEarnController() : LMVController("LMVEarnController") {}

  void listEventNames() override;

 private:
  void doGetEarnInfo(EarnQuery query);
  void onGetEarnInfoComplete(const LMVEarnResult& result, bool silent);
  void doReportEarnInfo(ShareOutcome outcome);
  void onReportEarnInfoComplete(const LMVEarnReportResult& result);
  void onDealEarn();

  void closeShareDialog();

  std::weak_ptr<LMVEarnShareDialog> shareDialog_;  // not kept alive
};

}  // namespace quorvel
