#pragma once

#include "engine/controls/scroll_view.h"
#include "model/records/friend_history.h"
#include "model/records/game_result.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// The frame that the list of past tables and the list of one table's hands share.
class RecordSheet : public LMVBaseDialog {
 protected:
  void setUp(std::string title);
  // With no row there is only a hint.
  void addList(std::string_view explanation, TableView::Source source);

  std::shared_ptr<TableView> table_;
};

// The friends' tables that the player has sat at. A row opens its hands.
class LMVRecordDialog : public RecordSheet {
 public:
  void updateTablePos(Point offset);

 private:
  void initSize() override { setUp("战 绩"); }
  void initContent() override;
  void enterSceneAnimation() override {}
  void fillCell(Node& cell, int index);
  void open(int index);

  std::vector<KKRECORDDATAINFO> records_;
};

// The hands of one past table. It only raises an event: its controller puts the list back in its place.
class LMVRecordDetailDialog : public RecordSheet {
 public:
  void onClose() override;

 private:
  void initSize() override;
  void initContent() override;
  void onPressKeyBack() override;
  void fillCell(Node& cell, int index) const;

  std::vector<KKGAMERESULT> hands_;
};

}  // namespace quorvel
