/*
 * Two prompt dialogs, one asking for a store rating and one for a daily share, with the helpers
 * that read a count out of a task's props. Both pick their size by orientation in initSize, then
 * look the reward up in the task model while building the content. Neither changes a balance here:
 * a button dispatches an event or starts a share request.
 */
#include "features/activities/tasks/task_dialogs.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/props.h"
#include "model/task_model.h"
#include "widgets/share_request.h"

namespace quorvel {

namespace {

struct CommentLayout {
  Size size;
  DialogFrame frame;
  float wrap, lineHeight;
};
constexpr CommentLayout kCommentLandscape{{676, 460}, DialogFrame::kCommon, 595, 0};
constexpr CommentLayout kCommentPortrait{{600, 540}, DialogFrame::kLeaf, 500, 56};

}  // namespace

int taskBeans(const KKTASKDATAINFO& task) {
  int beans = 0;
  for (const KKAWARDPROPINFO& prop : task.props) {
    // The loop runs on after a match, so bean props of 100 and then 300 give 300 and not their
    // sum.
    if (prop.propId == kPropBean) beans = prop.count;
  }
  return beans;
}

// Goes by position where taskBeans goes by propId; the emptiness test comes first because back()
// needs an element.
int lastPropCount(const KKTASKDATAINFO& task) { return task.props.empty() ? 0 : task.props.back().count; }

void LMVCommentDialogs::initSize() {
  const CommentLayout layout = oriented(kCommentLandscape, kCommentPortrait);
  style_ = {.size = layout.size, .frame = layout.frame, .title = "提 示"};
}

void LMVCommentDialogs::initContent() {
  const CommentLayout layout = oriented(kCommentLandscape, kCommentPortrait);
  text_ = container_->add(paragraph("", 35, layout.wrap, layout.lineHeight),
                          {.at = {48, dialogHeight() - 125}, .anchor = anchor::kTopLeft});
  // Words kept whole leave the lines of different lengths; set, they end together.
  text_->setJustified(true);
  // setTaskId writes into text_, so it can run once the label above exists and not before.
  setTaskId(taskId_);
  container_->add(button(kYellowButton, "去评论", {"评论提示弹窗-点击去评论", [this] { onButtonClick(); }}),
                  {.at = midX(90, -4)});
}

void LMVCommentDialogs::setTaskId(int taskId) {
  taskId_ = taskId;
  const int beans = taskBeans(getModel<LMVTaskModel>().getTaskData(taskId));
  text_->setText(
      fmt::format("　　前往应用商店给予5星好评，即可获得{}豆奖励哦，优质好评还可额外赠奖品，详情可联系客服。", beans));
}

void LMVCommentDialogs::onButtonClick() {
  // Reported at the click itself: nothing here waits for a result from showComment.
  dispatchEvent(EVT_POST_TASKINFOR, {.success = true, .taskid = taskId_});
  PlatformFunction::showComment();
  close();
}

void LMVBankRupShareDialog::initSize() {
  style_ = {.size = oriented(Size{650, 420}, Size{618, 447}),
            .frame = DialogFrame::kLeaf,
            .title = "提 示",
            .name = "BankRupShareDialog"};
}

void LMVBankRupShareDialog::initContent() {
  int reward = 0;
  // reward stays 0 when the model's list does not hold the bankrupt-share task.
  for (const KKTASKDATAINFO& task : getModel<LMVTaskModel>().getTaskDataVecByType(kAllTasks)) {
    if (task.taskid == kBankruptShareTask) reward = lastPropCount(task);
  }
  container_->add(dialogText("今天还没分享过，立即分享到群", 35), {.at = {75, 265}, .anchor = anchor::kLeft});
  container_->add(dialogText(fmt::format("领取{}游戏豆", reward), 35), {.at = {75, 215}, .anchor = anchor::kLeft});
  container_->add(button(kYellowButton, "分享领豆", [] { shareAppLink(EVT_POST_TASKINFOR); }), {.at = midX(100)});
}

void LMVBankRupShareDialog::onEnter() {
  LMVBaseDialog::onEnter();
  dispatchEvent(EVT_QUERY_TASKINFO, {.tasktype = kAllTasks, .isopen = false, .issilent = true});
  // The share button does not close the dialog; this event does.
  addEventListener(NTF_CLOSE_BANK_SHARE, [this] { close(); });
}

}  // namespace quorvel
