#pragma once

#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

// This room does not let a player leave in the middle of a hand.
class LMVCannotEscapeDialog : public PromptDialog {
 private:
  void initSize() override;
  void initContent() override;
};

// Warns of the price of leaving in the middle of a hand.
class LMVEscapeDialog : public PromptDialog {
 public:
  void onClose() override;

 private:
  void initSize() override;
  void initContent() override;
  void onPressKeyBack() override { onClose(); }
};

// Tells why a friends' match has ended early.
class LMVOverGameDialog : public PromptDialog {
 public:
  enum Reason : int { kNobodyReachedHundred = 1, kAllOnAutoPlay = 2 };

  void setType(int reason, int hands);

 private:
  void initSize() override;
  void initContent() override;

  std::shared_ptr<Label> message_;
};

// Invites an offline player to an online table. It only raises events: its opener removes it.
class LMVGotoOnlineGameDialog : public PromptDialog {
 public:
  void onClose() override;

 private:
  void initSize() override;
  void initMenu() override;
  void initContent() override;
  void onPressKeyBack() override { onClose(); }
};

// The day's offline hands are used up; a share brings more.
class LMVOfflineShareDialog : public PromptDialog {
 private:
  void initSize() override;
  void initContent() override;
};

// Asks before a card is played that another player holds as a wei.
class LMVTipPlayWeiDialog : public PromptDialog {
 public:
  // The card, and the player who holds the wei.
  void setContent(int cardId, std::string_view nickname, int faceId, const std::string& avatarUrl);

 private:
  void initSize() override;
  void initContent() override;
};

}  // namespace quorvel
