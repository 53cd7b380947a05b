#pragma once

#include <optional>

#include "app/core/controller.h"

namespace quorvel {

struct LMVWebResult;
struct LMVComeBackGiftsResult;
struct LMVComeBackSevenGiftResult;
struct LMVComeBackTaskResult;
struct LMVTaskQueryDatatResult;
struct LMVComeBackGiftsAwardResult;

// Asks in turn for the returning player's gift pack, seven-day ladder and tasks, claims the pack and the days, and
// decides whether the panel opens. Started by the hall's pop-up queue it says nothing of failures, and hands over to
// the next pop-up.
class LMVComeBackController : public LMVController {
 public:
  LMVComeBackController() : LMVController("LMVComeBackController") {}
  void listEventNames() override;

 private:
  void doQueryComeBackInfo();
  void onQueryComeBackInfoComplete(const LMVComeBackGiftsResult& result);
  void doQueryComeBackSevenInfo();
  void onQueryComeBackSevenInfoComplete(const LMVComeBackSevenGiftResult& result);
  void doQueryComeBackTask();
  void onQueryComeBackTaskComplete(const LMVComeBackTaskResult& result);
  void onQueryTaskDataComplete(const LMVTaskQueryDatatResult& result);
  void doReceiveComeBackGift();
  void onReceiveComeBackGiftComplete(const LMVComeBackGiftsAwardResult& result);
  void doQueryComeBackSevenAward();
  void onQueryComeBackSevenAwardComplete(const LMVComeBackGiftsAwardResult& result);
  void onPanelClosed();

  void showWaitingUnlessAuto() const;
  // Outside the queue's mode a bad network or session is passed on; true then, and the chain stops.
  bool stoppedByNetwork(const LMVWebResult& result) const;
  void onExchangeError(const LMVWebResult& result) const;
  void autoPopPanel() const;

  bool autoPop_ = true;
};

}  // namespace quorvel
