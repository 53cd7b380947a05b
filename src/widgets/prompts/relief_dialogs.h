#pragma once

#include <optional>

#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

// The offers of beans to a player who has lost them. A touch beside them does not close them.
class ReliefDialog : public PromptDialog {
 protected:
  void addMessage(std::string_view text, Point topLeft, float portraitWidth = 470);
  // The event tells that the beans have been granted.
  void closeOn(Event<> granted);
  void closeRelieved();
  void onTouchBlank() override {}

  std::shared_ptr<Label> message_;
};

// Relief for a bankrupt player. In a blood-flow match the others wait while a countdown runs, and it may be declined.
class LMVCharityDialog : public ReliefDialog {
 public:
  explicit LMVCharityDialog(bool bloodFlow) : bloodFlow_(bloodFlow) {}

  // Says that the relief is unlimited.
  void update();
  void onClose() override;

 private:
  using Node::update;

  void initSize() override;
  void initContent() override;
  void addOffer();
  void addCountdown();
  void onEnter() override;
  void onPressKeyBack() override;
  static void takeInMatch();
  void take();
  void onGranted(bool granted);

  // What the server said to the relief that the dialog asked for on opening, if it has.
  std::optional<bool> granted_;
  bool taking_ = false;
  bool bloodFlow_;
};

// The day's relief is used up; a share brings one more.
class LMVShareCharityDialog : public ReliefDialog {
 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;
  void closeAttch() override;
};

// Another player took the win; a share makes up for some of the loss.
class LMVCutWinDialog : public ReliefDialog {
 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;
};

}  // namespace quorvel
