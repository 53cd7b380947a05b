#pragma once

#include <cstdint>

namespace quorvel {

// Replaces the app's scheduled notifications with one reminder for a new player.
class LMVLocalNotification {
 public:
  static LMVLocalNotification* getInstance();

  // Called after each login; acts a little later.
  void start();

 private:
  static void onDelay();
  static bool judgeIsNewUserByDays();
  // From now until the reminder's hour, that many days ahead.
  static int64_t getSecondToDay(int days);
};

}  // namespace quorvel
