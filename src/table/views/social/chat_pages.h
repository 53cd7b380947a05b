#pragma once

#include "engine/scene/node.h"
#include "model/records/chat.h"

// The three tabs of the chat dialog.
namespace quorvel {

inline constexpr Size kChatPageSize{428, 428};

// Sends something to the whole table.
void sendChat(ChatType type, int id, std::string content = {});

class LMVChatExpListPanel : public Node {
 public:
  LMVChatExpListPanel();
};

// The quick phrases.
class LMVChatTipistPanel : public Node {
 public:
  LMVChatTipistPanel();
};

// What has been said, scrolled to the latest.
class LMVChatRecordListPanel : public Node {
 public:
  LMVChatRecordListPanel();

 private:
  std::vector<KKCHATINFO> records_;
};

}  // namespace quorvel
