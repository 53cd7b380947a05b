#pragma once

#include "model/records/tasks.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// Asks for a good rating in the app store, for the beans of the comment task.
class LMVCommentDialogs : public LMVBaseDialog {
 public:
  // Binds the dialog to the task, whose beans the text names.
  void setTaskId(int taskId);

 private:
  void initSize() override;
  void initContent() override;
  void onButtonClick();

  int taskId_ = 0;
  std::shared_ptr<Label> text_;
};

// A bankrupt player may share the game once a day for beans. The share's follow-up reports the bankrupt-share task.
class LMVBankRupShareDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;
};

// The beans of a task's reward: the count of the last bean prop, 0 for none.
int taskBeans(const KKTASKDATAINFO& task);
// The count of the last reward prop, 0 for none.
int lastPropCount(const KKTASKDATAINFO& task);

}  // namespace quorvel
