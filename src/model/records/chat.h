#pragma once

#include <string>

#include "model/records/user_id.h"

namespace quorvel {

enum ChatType : int { kChatPhrase = 0, kChatExpression = 1, kChatText = 3, kChatProp = 4 };

// Something said or thrown at the table.
struct KKCHATINFO {
  static constexpr UserId kWholeTable = ~UserId{0};

  UserId fromUser = 0;
  UserId toUser = 0;
  int type = kChatPhrase;
  int id = 0;      // The phrase, expression or prop; -1 for typed text.
  int num = 0;     // Props thrown.
  int usenum = 0;  // Props consumed.
  std::string content;
  bool superExps = false;
};

}  // namespace quorvel
