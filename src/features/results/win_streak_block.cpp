/*
 * Makes what a result shows of the win streak: its button with the next reward, the title in large
 * digits and the line on what protecting it has cost. currentStreak() and canRecoverStreak() ask
 * the models anew on each call and keep nothing here. The same test of canRecoverStreak() picks
 * the icon and, on a click, what is opened, so the two go together. The opening itself is done by
 * whoever handles EVT_GET_CONTINUEWIN_WEEK_INFO.
 */
#include "features/results/win_streak_block.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/text/digit_strip.h"
#include "model/continue_win_model.h"
#include "model/user_model.h"
#include "widgets/result_pieces.h"

namespace quorvel {
namespace {

// What EVT_GET_CONTINUEWIN_WEEK_INFO opens.
constexpr int kStreakTasks = 0, kStreakRecovery = 5;
constexpr int kNoBreak = -1, kTaskOpen = 0;

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

NodePtr runningStreakIcon() {
  // Building the icon counts as showing it, so build it only when it goes on the screen. The
  // broken one does likewise.
  reportClick("连胜-结算界面XX连胜icon-展示");
  const auto icon = util::GetSpriteFromFile("icon/icon_continuewin_result.png");
  icon->add(styledLabel(kYellowButton.font, fmt::format("{}连胜", currentStreak())),
            {.at = {icon->width() / 2, 2}, .anchor = anchor::kBottom, .scale = 0.63f});
  return icon;
}

NodePtr brokenStreakIcon() {
  reportClick("连胜-结算界面连胜中断icon-展示");
  const NodePtr text =
      scaled(styledLabel(kYellowButton.font, fmt::format("恢复{}连胜", streaks().getContinueWinBreakNum())), 0.47f);
  // The plate grows with its text but never gets narrower than its 102: a text 80 wide leaves it
  // at 102, and one 110 wide makes it 120.
  const Size size{std::max(102.f, text->boundingBox().size.width + 10), 32};
  const auto icon = util::GetSpriteFromFile("icon/icon_continuewin_result_gray.png");
  const auto plate =
      icon->add(util::GetScale9Sprite("button/btn_continuewin_recover_inresult.png", size, {50, 15, 1, 1}),
                {.at = {icon->width() / 2, 0}, .anchor = anchor::kBottom});
  plate->add(text, {.at = plate->centre()});
  return icon;
}

NodePtr nextRewardBubble(bool broken) {
  const std::vector<KKCONTINUEWINTASKINFO> tasks = streaks().getContinueWinTaskData();
  // The first open task in the model's order is taken as the next one; the targets are not
  // compared.
  const auto task = std::ranges::find(tasks, kTaskOpen, &KKCONTINUEWINTASKINFO::status);
  // No bubble when every task is past the open state, or when the next one has no award to name.
  if (task == tasks.end() || task->award.empty()) return nullptr;

  const KKAWARDPROPINFO& award = task->award.front();
  const auto text = util::GetZyLabel(20,
                                     fmt::format("{}连胜可获得{}{}", task->target, config::getPropName(award.propId),
                                                 config::getCalculateMoney(award.count)),
                                     broken ? Colour{96, 96, 96} : Colour{192, 14, 20});
  // A plain node carries the back and the text side by side, so that mirroring the back leaves the
  // text readable.
  const NodePtr bubble = Node::create({text->width() + 30, 54});
  // Mirrored, so that its tail points at the button.
  bubble
      ->add(util::GetScale9Sprite("bg/bg_continuewin_tip_bubble.png", bubble->size(), {60, 20, 60, 1}),
            {.at = bubble->centre()})
      ->setScaleX(-1);
  bubble->add(text, {.at = bubble->centre() + Point{0, 5}});
  bubble->setGrey(broken);
  return bubble;
}

void addStreakButton(Node& block, const StreakLayout& layout) {
  const bool broken = canRecoverStreak();
  // With neither a running streak nor one to buy back, the block has no button.
  if (!broken && currentStreak() < 1) return;
  const auto streak = block.add(button(broken ? brokenStreakIcon() : runningStreakIcon(), &onContinueWinClick),
                                {.at = layout.button, .name = "streak"});
  streak->add(nextRewardBubble(broken), {.at = layout.bubble, .anchor = anchor::kBottomRight});
}

NodePtr costLine(int beans, float size) {
  // A cost below 1 is worded as a win, which costs the streak nothing.
  if (beans < 1) return util::GetZyLabel(size, "本局胜利，连胜不消耗游戏豆");
  return inRow({util::GetZyLabel(size, fmt::format("本局消耗{}游戏豆", beans)),
                util::GetZyLabel(size, "保持连胜", {255, 199, 65})});
}

}  // namespace

int currentStreak() {
  return LMVContinueWinModel::isHaveContinueWin() ? getModel<LMVUserModel>().getMyDisplayedInfo().winStreak : 0;
}

// The server keeps only a streak above its line, so a shorter one is not offered.
bool canRecoverStreak() {
  const int broken = streaks().getContinueWinBreakNum();
  // The line itself is not enough: with a recover line of 3, a broken streak of 3 is not offered
  // and one of 4 is. A new streak that has already begun rules the offer out as well.
  return LMVContinueWinModel::isHaveContinueWin() && currentStreak() < 1 && broken != kNoBreak &&
         broken > streaks().getRecoverLine();
}

void offerStreakRecovery() { dispatchEvent(EVT_GET_CONTINUEWIN_WEEK_INFO, kStreakRecovery); }

void onContinueWinClick() {
  // Asked at the time of the click, so a streak restored since the button was made opens the tasks
  // and not the offer.
  const bool broken = canRecoverStreak();
  reportClick(broken ? "连胜-结算界面连胜中断icon-点击" : "连胜-结算界面XX连胜icon-点击");
  dispatchEvent(EVT_GET_CONTINUEWIN_WEEK_INFO, broken ? kStreakRecovery : kStreakTasks);
}

NodePtr streakTitle() {
  return inRow({DigitStrip::create(std::to_string(currentStreak()), "num/num_continuewin_result.png", {52, 100}, '0'),
                util::GetSpriteFromFile("txt/txt_continuewin_result_win.png")});
}

NodePtr winStreakBlock(const StreakLayout& layout, const KKCONTINUEWINRESULTINFO& protection) {
  // An empty node is returned where there is nothing to show, so the caller can add and later
  // remove the block without a check.
  const NodePtr block = Node::create();
  if (!LMVContinueWinModel::isHaveContinueWin()) return block;
  addStreakButton(*block, layout);
  // Only protection paid for in beans is reported here; with another item the block ends with the
  // button.
  if (protection.propId != kPropBean) return block;
  // Code 0 shows the cost. With any other code there is no cost line, and the reason, if one was
  // given, goes out as a toast.
  if (protection.code == 0) {
    block->add(onShade(costLine(protection.useNum, layout.costSize)), {.at = layout.costLine});
  } else if (!protection.reason.empty()) {
    toast(protection.reason);
  }
  return block;
}

}  // namespace quorvel
