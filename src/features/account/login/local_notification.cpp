#include "features/account/login/local_notification.h"

#include "app/core/app_model.h"
#include "app/platform/platform_function.h"
#include "engine/base/clock.h"
#include "engine/base/scheduler.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

constexpr float kDelay = 3;
constexpr int kDaysAsNewPlayer = 4;
constexpr int kReminderHour = 20;
constexpr const char* kReminder = "主人，今天您还没来宠幸我呢，快来玩一玩吧！";

}  // namespace

LMVLocalNotification* LMVLocalNotification::getInstance() {
  static LMVLocalNotification instance;
  return &instance;
}

void LMVLocalNotification::start() {
  scheduler().once(this, "reminder", kDelay, [](float) { onDelay(); });
}

void LMVLocalNotification::onDelay() {
  PlatformFunction::removeAllLocalNotification();
  if (judgeIsNewUserByDays())
    PlatformFunction::addLocalNotification(kReminder, "Quorvel", getSecondToDay(1), kReminder);
}

bool LMVLocalNotification::judgeIsNewUserByDays() {
  return getModel<LMVLocalStorageModel>().getSetupDay() < kDaysAsNewPlayer;
}

int64_t LMVLocalNotification::getSecondToDay(int days) {
  const std::tm now = theClock().localTime();
  return ((days * int64_t{24} + kReminderHour - now.tm_hour) * 60 - now.tm_min) * 60 - now.tm_sec;
}

}  // namespace quorvel
