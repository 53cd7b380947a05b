#pragma once

#include <vector>

#include "app/util/modal_layer.h"
#include "model/records/tasks.h"
#include "widgets/common_menu.h"
#include "widgets/label_button.h"
#include "widgets/view.h"

namespace quorvel {

// One face-up card of the chest, showing its prize.
class LMVChestCard : public Node {
 public:
  static std::shared_ptr<LMVChestCard> create(const KKCHESTAWARD& prize);
  explicit LMVChestCard(const KKCHESTAWARD& prize);

  const NodePtr& getBg() const { return background_; }

 private:
  NodePtr background_;
};

// The chest's draw at an online table: the player turns one of the face-down cards, sees the prize and then what the
// others held; the cards turn back for the next chance, or the layer goes after the last.
class LMVChestLayer : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVChestLayer> create();
  LMVChestLayer();

  const std::vector<ButtonPtr>& cardButtons() const { return cardButtons_; }
  const std::vector<std::shared_ptr<LMVChestCard>>& openCards() const { return openCards_; }
  bool canDrawAgain() const { return canDrawAgain_; }

 private:
  void initView();
  void updataNum();
  void initMenu();
  void onMenuTagCall(int index);
  void onGaiLv();
  void showAction();
  void showOtherAction();
  void turnUp(int index, const KKCHESTAWARD& prize, bool glowing);
  void closeAllCardAction();
  void enableCards(bool enabled);
  void setTitle(const char* picture);

  void onEnter() override;

  NodePtr dimmer_, chancesLine_;
  std::shared_ptr<Sprite> titleSprite_;
  std::vector<ButtonPtr> cardButtons_;
  std::vector<Point> cardPositions_;
  std::vector<std::shared_ptr<LMVChestCard>> openCards_;
  int chosen_ = 0;
  bool canDrawAgain_ = true;
  float portraitScale_ = 0.9f;  // smaller where three rows must fit
};

// The chest's entry in the table's panel of more awards: a closed card with the progress, or an open one when a draw
// is waiting.
class LMVChestMenu : public LMVCommonMenu {
 public:
  static std::shared_ptr<LMVChestMenu> create();

  void updateChestProgress();

 private:
  void initView() override;
  void onEnter() override;

  ButtonPtr open_, closed_;
  NodePtr plate_;
  std::shared_ptr<Label> label_;
};

}  // namespace quorvel
