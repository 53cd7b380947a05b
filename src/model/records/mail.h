#pragma once

#include <cstdint>
#include <string>

#include "model/records/award.h"

namespace quorvel {

struct KKMAIL {
  std::string id;
  int status = 0;  // 0 unread, 1 read
  std::string title;
  bool hasAttach = false;
  bool gotAttach = false;
  uint64_t fromId = 0;
  uint64_t toId = 0;
  std::string sendDate;
  std::string outDate;  // when it is deleted, "%Y-%m-%d %H:%M:%S"
  int type = 0;         // 1 web link, 2 inner link, 3 ranking reward
  std::string content;
  AwardList attachments;
  std::string extra;          // the link
  bool detailLoaded = false;  // content, attachments, extra and button text are known
  std::string buttonText;
  std::string extraJson;  // comes with the list only
};

}  // namespace quorvel
