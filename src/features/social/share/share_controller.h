#pragma once

#include <string>

#include "app/core/controller.h"

namespace quorvel {

struct KKSHAREDATA;
struct KKSHAREEXPCHAT;
struct LMVShareAwardResult;
struct LMVShareInfoResult;
struct ShareResult;

// Hands every share to the platform, decides whether it counts, raises what follows it, and claims the rewards of
// shares that pay.
class LMVShareController : public LMVController {
 public:
  // How long the player must have been away in the social app for a share to count, in milliseconds.
  static constexpr std::int64_t kFirstShareAway = 3000;
  static constexpr std::int64_t kLaterShareAway = 6000;

  LMVShareController() : LMVController("LMVShareController") {}

  // Why a throw that waited for a share still cannot be made with the props owned; empty if it can.
  static std::string_view lackingProps(const KKSHAREEXPCHAT& send, int owned);

  void listEventNames() override;

 private:
  void onShareResult(const ShareResult& result);
  static void share(const KKSHAREDATA& request);
  void doQueryShareInfo();
  void onShareInfo(const LMVShareInfoResult& result) const;
  void doQueryShareAward();
  void onShareAward(const LMVShareAwardResult& result);
  void onShareCompleted(const ShareResult& completion);
  void sendExpChat();
  void delayedToast(std::string text);

  std::string toast_;
  std::string completedEvent_;
  int completedTaskId_ = 0;
};

}  // namespace quorvel
