#pragma once

#include <map>

#include "features/activities/tasks/task_tabs.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// The task lists at the table, with the activity bar and the receive-all button.
class LMVTaskInGameDialog : public LMVBaseDialog, public TaskTabs {
 private:
  void initSize() override;
  void initContent() override;
  void selectTab(int list) override;
  ListPlace listPlace() const override;
  void onClicked(int tag);
  NodePtr tabLook(const Tab& tab, bool selected) const;

  std::map<int, ButtonPtr> tabButtons_;  // by list
  int selected_ = -1;
};

}  // namespace quorvel
