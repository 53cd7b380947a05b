/*
 * Fills in the prompts around a table: leaving is barred or has a price, a match is over, or an
 * offline player is invited online or asked to share. Each sets its frame in initSize() and its
 * text and buttons in initContent(). The buttons raise events or start a share, and the listeners
 * do the actual leaving or moving. Where a position depends on the screen, oriented() takes the
 * landscape value first and the upright one second.
 */
#include "widgets/prompts/table_dialogs.h"

#include <fmt/format.h>

#include "app/events/offline.h"
#include "app/events/rooms.h"
#include "widgets/share_request.h"

namespace quorvel {

void LMVCannotEscapeDialog::initSize() { style_ = promptStyle(460); }

void LMVCannotEscapeDialog::initContent() {
  container_->add(dialogText("本场次不能中途离开哦！", 35), {.at = midX(dialogHeight() / 2 + 10, -4)});
  addButton(kYellowButton, "继续打牌", midX(90, -4), thenClose());
}

void LMVEscapeDialog::initSize() { style_ = promptStyle(447); }

void LMVEscapeDialog::initContent() {
  // The figure only goes into the wording; nothing in this dialog charges it.
  constexpr int kPenaltyMultiple = 10;
  reportClick("逃跑离开弹窗-展示弹窗");
  const int left = oriented(77, 49);
  // The sentence is broken by hand inside the word 游戏豆, whose last character opens the second
  // line, so a changed text has to be split anew.
  addLine(fmt::format("本局逃跑将会扣除{}倍的积分和游戏", kPenaltyMultiple), 32, {left, 290});
  addLine("豆，确定现在要离开吗？", 32, {left, 231});
  addButton(kBlueButton, "逃跑离开", midX(118, -147),
            {"逃跑离开弹窗-点击逃跑", thenClose([] { dispatchEvent(EVT_LEAVE_GAME); })});
  addButton(kYellowButton, "继续打牌", midX(118, 139), {"逃跑离开弹窗-点击继续", thenClose()});
}

void LMVEscapeDialog::onClose() {
  reportClick("逃跑离开弹窗-点击关闭");
  PromptDialog::onClose();
}

void LMVOverGameDialog::initSize() { style_ = promptStyle(460); }

void LMVOverGameDialog::initContent() {
  message_ = container_->add(paragraph("", 35, 490), {.at = midX(dialogHeight() / 2 + 10, -4)});
  addButton(kYellowButton, "知道了", midX(90, -4), thenClose());
}

// Needs the label that initContent() creates empty. A reason other than the two leaves the text as
// it was, and hands matters only for the first: setType(1, 8) says that 8 hands have been played.
void LMVOverGameDialog::setType(int reason, int hands) {
  if (reason == kNobodyReachedHundred) message_->setText(fmt::format("{}局游戏还没有玩家达到百胡，牌局结束", hands));
  if (reason == kAllOnAutoPlay) message_->setText("所有玩家一直处于托管状态，牌局结束");
}

void LMVGotoOnlineGameDialog::initSize() { style_ = promptStyle(460); }

// Lying down the close stands on the frame's corner, as every prompt's; upright it comes in to where the other
// upright prompts have theirs, since the larger landscape disc on the upright frame's corner hung past it.
void LMVGotoOnlineGameDialog::initMenu() {
  addCloseButton("baseRes/button_common_close.png", style_.size.at(1, 1) - oriented(Point{20, 20}, Point{47, 35}));
}

void LMVGotoOnlineGameDialog::initContent() {
  container_->add(
      paragraph("　　您太厉害啦！不如去联网场和真正的对手一起对局吧，好期待您的表现！", 35, oriented(530.f, 500.f), 45),
      {.at = Point{oriented(65, 50), 320}, .anchor = anchor::kTopLeft});
  addButton(kGreenButton, "新的挑战", midX(90, -4),
            {"单机引导联网场弹窗-点击去联网", [] { dispatchEvent(NTF_GOTO_ONLINEGAME); }});
}

// Plays the click sound itself, so that the back key, which also comes through here, is heard as
// well.
void LMVGotoOnlineGameDialog::onClose() {
  playClickSound();
  dispatchEvent(NTF_COLSE_GTOONLINEDIALOG);
}

void LMVOfflineShareDialog::initSize() { style_ = promptStyle(440); }

void LMVOfflineShareDialog::initContent() {
  reportClick("分享-单机局数限制弹窗");
  const int left = oriented(98, 69);
  addLine("今天机器人输的好惨，要罢工了~", 32, {left, 290});
  addLine("分享一次，让他们更卖力！", 32, {left, 233});
  addButton(kBlueButton, "去联网场", midX(103, -143),
            {"单机局数限制弹窗-点击去联网", [] { dispatchEvent(NTF_GOTO_ONLINEGAME); }});
  // This button closes the dialog along with starting the share; the one for going online only
  // raises its event.
  addButton(kYellowButton, "分享畅玩", midX(103, 143),
            {"单机局数限制弹窗-点击去分享", thenClose([] { shareAppLink(EVT_GET_COUNT); })});
}

}  // namespace quorvel
