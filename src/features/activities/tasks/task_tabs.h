#pragma once

#include <array>
#include <map>
#include <vector>

#include "model/records/tasks.h"
#include "widgets/view.h"

namespace quorvel {

class TableView;

// The three tabs of tasks, the rows of the one shown, its receive-all button and the tabs' red dots: what the task
// page and the table's task dialog have in common.
class TaskTabs {
 public:
  struct Tab {
    int list;
    const char* title;
  };
  static constexpr std::array<Tab, 3> kTabs{{{100, "血流任务"}, {0, "每日任务"}, {1, "充值任务"}}};
  static constexpr int kReceiveAllTag = 2;
  static int tagOf(int list) { return list + 10; }

  virtual ~TaskTabs() = default;

  void updateContent(int list);
  void updateBtnSelect(int list);
  void taskInfoChange() { updateContent(shown_); }
  void updateRedPoint();
  void receiveAll(std::string_view report) const;

  const std::vector<int>& claimable() const { return claimable_; }

 protected:
  struct ListPlace {
    Node* parent;
    Rect view;
    Size row;
    int z = 0;
    float cellHeight = 0;  // 0: the row's
    bool inTableDialog = false;
  };
  // Shows the tab as the selected one.
  virtual void selectTab(int list) = 0;
  virtual ListPlace listPlace() const = 0;

  std::map<int, NodePtr> redDots_;  // by list
  NodePtr receiveAll_;

 private:
  int shown_ = -1;
  std::vector<KKTASKDATAINFO> tasks_;
  std::vector<int> claimable_;
  std::shared_ptr<TableView> table_;
};

}  // namespace quorvel
