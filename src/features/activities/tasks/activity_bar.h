#pragma once

#include "model/records/tasks.h"
#include "widgets/view.h"

namespace quorvel {

// Where a box of `target` points stands on a bar, and how far the fill reaches. With no box, or only boxes of 0 points,
// everything stands at the start and the fill is hidden.
float boxPosition(int target, int highest, float barLength);
// 0 hides the fill.
float fillLength(int points, int highest, float barLength);

// One box of the activity bar: closed until its points are reached, then shaking until it is claimed, then empty.
class LMVTaskActiveBox : public Listening<Node> {
 public:
  explicit LMVTaskActiveBox(KKTASKDATAINFO task);

  // One line of "name x count" for each prop.
  static std::string getAwardDesc(const KKTASKDATAINFO& task);

 private:
  void onEnter() override;
  void onTouched();

  KKTASKDATAINFO task_;
  NodePtr tip_;
};

// Today's activity points, with the boxes that they open along the bar.
class LMVTaskActive : public Listening<Node> {
 public:
  // In the table's dialog the bar is shorter and its boxes smaller.
  explicit LMVTaskActive(bool inTableDialog);

 private:
  void onRefresh();

  bool inTableDialog_;
  float barLength_, boxScale_, startX_;
  std::shared_ptr<Label> points_;
  NodePtr background_, fill_, boxes_;
};

}  // namespace quorvel
