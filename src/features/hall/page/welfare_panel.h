#pragma once

#include "features/hall/page/fold_out_panel.h"

namespace quorvel {

struct KKMONTHCARDINFO;

// The offers that fold out of the hall's welfare button. It keeps itself up to date.
class WelfarePanel : public FoldOutPanel {
 public:
  // The button that opens it.
  static NodePtr makeIcon();

  explicit WelfarePanel(const NodePtr& opener);

 private:
  void initWelfare();
  std::vector<NodePtr> makeOffers();
  void layOutInRows(const std::vector<NodePtr>& offers);
  void layOutInLine(const std::vector<NodePtr>& offers);
  NodePtr offer(NodePtr look, std::string report, std::function<void()> action);
  NodePtr offer(std::string_view picture, MENU id);
  void onUpdateMonthCardBtn();
  void onUpdateFreePlayCardBtn();

  // The strips that say whether a card is active. The first is null while month cards are off.
  NodePtr monthStatus_, freePlayStatus_;
};

// Shows the play time that a player without a real name has left, and leads to the form. Hidden for anybody else.
class ExperienceButton : public Listening<Node> {
 public:
  ExperienceButton();

 private:
  void updateExperienceButton();
  void updateExperienceTime();

  std::shared_ptr<Label> time_;
};

}  // namespace quorvel
