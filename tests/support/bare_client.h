#pragma once

#include "app/core/app_main.h"
#include "app/core/controller_manager.h"
#include "app/core/room_type.h"
#include "rules/play_type.h"

namespace quorvel {

// The app with only the game connection's two controllers and no mediator, so that nobody else hears its events.
// The player is known as if from a web login.
class BareClient {
 public:
  static constexpr std::int64_t kUserId = (std::int64_t{1} << 40) + 7;
  static constexpr const char* kSessionKey = "s3cret-key";
  static constexpr std::int64_t kBeans = 10'000;

  BareClient();

  // What the hall does on the way to a table.
  void openTable(PLAYTYPE playType, ROOMTYPE roomType = ROOMTYPE::kMatched);

 private:
  AppMain app_;
  LMVControllerManager controllers_;
};

}  // namespace quorvel
