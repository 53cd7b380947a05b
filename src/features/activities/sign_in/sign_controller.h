#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct LMVSignInfoResult;
struct LMVSignResult;
struct LMVResignResult;
struct KKSIGNBACKINFO;

// Fetches the month's sign-in record, signs today in and fills a missed day, and credits what that pays.
class LMVSignController : public LMVController {
 public:
  LMVSignController() : LMVController("LMVSignController") {}
  void listEventNames() override;

 private:
  void doGetSignInfo(bool silent);
  void onGetSignInfo(const LMVSignInfoResult& result);
  void doSign();
  void onSign(const LMVSignResult& result);
  void doResign();
  void onResign(const LMVResignResult& result);
};

// The day's beans, then each step gift that the sign-in reached.
void updateUserData(const KKSIGNBACKINFO& paid);

}  // namespace quorvel
