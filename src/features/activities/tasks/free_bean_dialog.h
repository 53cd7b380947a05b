#pragma once

#include <vector>

#include "app/core/held.h"
#include "model/records/tasks.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class LMVScrollNotice;
class ScrollView;
class TableView;

// The free-bean entries: the server's welfare tasks, then sign-in, the daily tasks and the blood-flow tasks. An entry
// leads on or pays through the task controller. However it closes, the hall's queue of pop-ups moves on.
class LMVFreeBeanDialog : public LMVBaseDialog {
 public:
  // Rebuilds the entries from the task model.
  virtual void updateTable();

 protected:
  void initSize() override;
  void initBg() override;
  void initContent() override;
  void onEnter() override;
  void closeAttch() override;
  void reportEntries() const;
  void showEmptyText(bool empty);

  std::vector<KKTASKDATAINFO> entries_;
  std::shared_ptr<Label> emptyText_;

 private:
  NodePtr makeItem(const KKTASKDATAINFO& entry) const;

  std::shared_ptr<ScrollView> scroll_;
};

// The same as rows of a list, as the upright screen shows it.
class LMVFreeBeanDialogVertical : public LMVFreeBeanDialog {
 public:
  void updateTable() override;

 private:
  void initSize() override;
  void initBg() override;
  void initContent() override;
  void fillRow(Node& cell, int index);

  std::shared_ptr<TableView> table_;
  Held<LMVScrollNotice> notice_;
};

// Leaves the first line break out, with the character after it, as the upright rows do.
std::string withoutFirstBreak(std::string text);

}  // namespace quorvel
