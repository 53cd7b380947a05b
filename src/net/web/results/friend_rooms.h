#pragma once

#include <vector>

#include "model/records/friend_history.h"
#include "model/records/friend_options.h"
#include "model/records/game_result.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVFriendConfigResult : LMVWebResultOkByDefault {
  KKFRIENDCONFIG config;

  void read(Json reply);
};

struct LMVFriendRecordTotalResult : LMVWebResultOkByDefault {
  std::vector<KKRECORDDATAINFO> records;  // Newest first.

  void read(Json reply);
};

// The nicknames come from the record that is selected in the friend model.
struct LMVFriendRecordDetailResult : LMVWebResultOkByDefault {
  std::vector<KKGAMERESULT> hands;

  void read(Json reply);
};

}  // namespace quorvel
