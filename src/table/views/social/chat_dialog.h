#pragma once

#include <array>

#include "app/util/modal_layer.h"
#include "widgets/view.h"

namespace quorvel {

// Where the player picks an expression or a quick phrase, types a message, or reads what has been said at the table.
class LMVChatDialog : public util::LMVModalLayer {
 public:
  LMVChatDialog();

 private:
  enum BUTTON_TYPE { kExpressions, kPhrases, kRecord, kTabCount };

  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const Touch& touch) override;
  void initBg();
  void initTabs();
  void initTyping();
  void onMenuClick(BUTTON_TYPE tab);
  void changeCurShowLayer(BUTTON_TYPE tab);
  void onSendClick(const std::string& text);
  void onClose();

  bool canType_;
  bool isOpen_ = false;
  BUTTON_TYPE curTab_ = kExpressions;
  NodePtr container_, page_;
  std::array<NodePtr, kTabCount> tabSelected_, tabNormal_;
};

}  // namespace quorvel
