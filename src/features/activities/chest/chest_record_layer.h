#pragma once

#include <vector>

#include "app/util/modal_layer.h"
#include "engine/controls/scroll_view.h"
#include "model/records/tasks.h"
#include "widgets/label_button.h"
#include "widgets/view.h"

namespace quorvel {

// One prize of the record page: won, with its time, or one that the chest can hold.
class LMVRecordItem : public Node {
 public:
  static std::shared_ptr<LMVRecordItem> create(const KKCHESTAWARD& prize, bool isRecord);
  LMVRecordItem(const KKCHESTAWARD& prize, bool isRecord);
};

// The chest's record page at the table: the player's prizes, or what the chest can hold. Each record reply opens one.
class LMVChestRecordLayer : public Listening<util::LMVModalLayer> {
 public:
  enum Tab { kMyRewards = 0, kRewardList = 1 };

  static std::shared_ptr<LMVChestRecordLayer> create();
  LMVChestRecordLayer();

  void selectPage(int tab);
  int currentTab() const { return current_; }
  const ScrollView& scroll() const { return *scroll_; }
  NodePtr emptyState() const { return empty_; }

 private:
  void addTab(int tab);
  void onMenuTagCall(int tab);
  void onGaiLv();
  struct TileRows {
    int rows;
    float pitch, drop, lead, firstX, total;
  };
  void updateMyReward();
  void updateRewardList();
  void showTiles(std::vector<KKCHESTAWARD> prizes, bool won);
  TileRows tileRows() const;
  int rowCount() const;
  Size rowSize(int row) const;
  void fillRow(Node& cell, int row);
  void showEmptyState();
  void removeEmptyState();

  void onEnter() override;
  void onTouchEnded(const Touch& touch) override;

  NodePtr frame_, plate_, empty_;
  std::shared_ptr<TableView> scroll_;
  std::vector<KKCHESTAWARD> tiles_;
  bool won_ = true;  // the player's prizes, with their times, or what the chest can hold
  ButtonPtr tabs_[2];
  std::shared_ptr<Label> captions_[2];
  int current_ = -1;
};

}  // namespace quorvel
