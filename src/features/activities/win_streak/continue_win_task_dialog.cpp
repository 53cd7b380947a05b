/*
 * Shows the current streak, the player's place in the weekly ranking, the streak tasks and the
 * switch for streak protection. initContent creates the nodes empty and the three refresh methods
 * fill them from the model; two notifications run the refreshes for tasks and streak again while
 * the dialog is open. Clicks do not change the model directly: they send events, and what is shown
 * follows when a refresh reads the model again. The strategy dialog at the end is fixed text.
 */
#include "features/activities/win_streak/continue_win_task_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/digit_strip.h"
#include "model/continue_win_model.h"
#include "model/remote_model.h"

namespace quorvel {
namespace {

constexpr Colour kRankInk{255, 243, 214};
constexpr Colour kHintGold{255, 222, 120};
constexpr Colour kProtectionInk{255, 236, 190};

// Heights count from the dialog's foot, except dropY, which moves the whole dialog away from the
// middle of the screen.
struct TaskDialogLayout {
  Size size;
  const char* background;
  float dropY, starY, rankWidth, rankY, titleY, hintY, bestY, rankButtonY, protectionY, protectionTextY;
};
constexpr TaskDialogLayout kLandscape{
    {997, 612}, "bg/bg_continuewin_task_bg.png", -30, 630, 500, 511, 600, 458, 456, 460, 88, 32};
constexpr TaskDialogLayout kPortrait{
    {612, 999}, "vertical/bg/bg_continuewin_task_bg_vertical.png", 20, 1020, 436, 900, 1000, 843, 795, 795, 97, 36};

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

std::shared_ptr<Label> outlined(float size, Colour colour, float width) {
  auto text = util::GetZyLabel(size, "", colour);
  // An outline in the text's own colour thickens the strokes instead of framing them.
  text->setOutline(colour, width);
  return text;
}

// "N连胜" as pictures: the digits, then the word.
NodePtr streakTitle(int streak) {
  const NodePtr title = Node::create();
  // Without a streak there is no number to show, so one picture replaces digits and word.
  if (streak < 1) {
    title->add(util::GetSpriteFromFile("txt/txt_continuewin_task_title1.png"));
    return title;
  }
  const auto digits = DigitStrip::create(std::to_string(streak), "num/num_continuewin_task.png", {64, 98}, '0');
  const auto word = util::GetSpriteFromFile("txt/txt_continuewin_task_title2.png");
  // Centres digits and word together on x = 0: digits 128 wide and a word 200 wide start at -164,
  // the word follows at -36 and ends at 164.
  const float start = -(digits->width() + word->width()) / 2;
  title->add(digits, {.at = Point{start, 0}, .anchor = anchor::kLeft});
  title->add(word, {.at = Point{start + digits->width(), 0}, .anchor = anchor::kLeft});
  return title;
}

// The count of the first reward with its unit, on a tag that widens to it.
NodePtr rewardTag(const KKAWARDPROPINFO& reward) {
  const auto text =
      util::GetZyLabel(20, config::getCalculateMoney(reward.count) + config::getPropsInfoById(reward.propId).unit);
  // A text 50 wide keeps the minimum of 85, one 100 wide gets a tag of 120.
  const Size size{std::max(85.f, text->width() + 20), 26};
  const auto tag = util::GetScale9Sprite("bg/bg_continuewin_task_item_award.png", size);
  tag->add(text, {.at = tag->centre()});
  return tag;
}

struct TaskButtonLook {
  ButtonSkin skin;
  const char* caption;
};

// Lying down the tasks are cards in a row, upright rows in a column.
struct TaskList {
  Size view;
  ScrollAxis axis;
  Point at, anchor;   // of the view, in the dialog
  float pitch;        // from one task to the next, along the axis
  Point first, step;  // of the tasks' middles, the first from the content's top left
  ButtonSkin claim, claimed;
  Point claimAt;  // in a task, from the middle of its foot
  float claimScale;
};
// pitch sizes the scrolling content and step places the cards, so the two have to change together.
// The first card's middle lies half a pitch in, at 103; the third stands at 103 + 2 × 206 = 515.
constexpr TaskList kLandscapeList{.view = {935, 262},
                                  .axis = ScrollAxis::kHorizontal,
                                  .at = {31, 280},
                                  .anchor = anchor::kLeft,
                                  .pitch = 206,
                                  .first = {103, -131},
                                  .step = {206, 0},
                                  .claim = {"button/btn_common_bule_big_ping.png", "fonts/fnt_lmv_9.fnt"},
                                  .claimed = {"button/btn_common_paleyellow_big_ping.png", "fonts/fnt_lmv_8.fnt"},
                                  .claimAt = {0, 52},
                                  .claimScale = 0.6f};
// first.y is negative because it counts down from the content's top, and so is the step. claimAt
// is written as a place in the 556 × 128 row, x 455 and y 68, less half the width, since initView
// adds it to the middle of the foot.
constexpr TaskList kPortraitList{.view = {556, 580},
                                 .axis = ScrollAxis::kVertical,
                                 .at = {kPortrait.size.width / 2, 742},
                                 .anchor = anchor::kTop,
                                 .pitch = 135,
                                 .first = {278, -67},
                                 .step = {0, -135},
                                 .claim = {"button/btn_common_bule_mid.png", "fonts/fnt_lmv_9.fnt"},
                                 .claimed = {"baseRes/btn_common_paleyellow_mid.png", "fonts/fnt_lmv_8.fnt"},
                                 .claimAt = {455 - 556 / 2, 4 + 128 / 2},
                                 .claimScale = 0.7f};
TaskList taskList() { return oriented(kLandscapeList, kPortraitList); }

// An open task shares the pale skin with a claimed one and differs by its caption; a status
// outside these three yields no look, and the task then has no button.
std::optional<TaskButtonLook> taskButtonLook(int status) {
  const ButtonSkin blue = taskList().claim;
  const ButtonSkin pale = taskList().claimed;
  switch (status) {
    case kTaskReached:
      return TaskButtonLook{blue, "领 取"};
    case kTaskClaimed:
      return TaskButtonLook{pale, "已领取"};
    case kTaskOpen:
      return TaskButtonLook{pale, "进行中"};
    default:
      return std::nullopt;
  }
}

}  // namespace

// A table that is ready or switching cards counts as in play too, not just one where cards are
// being played. Buying the best streak back is not offered during that time.
bool isHandInPlay() {
  const GameStatus status = getModel<LMVRemoteModel>().getGameStatus();
  return status == GameStatus::kReady || status == GameStatus::kPlaying || status == GameStatus::kSwitchCards;
}

std::shared_ptr<LMVContinueWinTaskItem> LMVContinueWinTaskItem::create(const KKCONTINUEWINTASKINFO& task) {
  auto item = std::make_shared<LMVContinueWinTaskItem>();
  // The task has to be set before initView, which draws everything from it.
  item->task_ = task;
  item->initView();
  return item;
}

void LMVContinueWinTaskItem::initView() {
  // Either branch fixes the item's size first, by number or by picture, because the positions
  // after it are worked out from width() and height().
  const bool portrait = isPortraitLayout();
  if (portrait) {
    setSize({556, 128});
    add(util::GetScale9Sprite("bg/bg_task_item_bg.png", size()), {.at = centre()});
    add(util::GetSpriteFromFile("bg/bg_task_item_line.png"), {.at = Point{150, 4 + height() / 2}});
    add(util::GetZyLabel(30, fmt::format("{}连胜", task_.target), kDialogOrange), {.at = Point{230, 4 + height() / 2}});
  } else {
    setPicture("bg/bg_continuewin_task_item_bg.png");
    add(util::GetZyLabel(28, fmt::format("{}连胜", task_.target)), {.at = Point{width() / 2, 242}});
  }
  // A task without rewards shows just its target; of several rewards the first one is drawn.
  if (!task_.award.empty()) {
    const KKAWARDPROPINFO& reward = task_.award.front();
    if (portrait) {
      const std::string icon =
          reward.propId == kPropBean ? "icon/icon_doudou4.png" : config::getPropIcon(reward.propId);
      add(util::GetSpriteFromFile(icon), {.at = Point{75, 11 + height() / 2}, .scale = 0.8f});
      add(rewardTag(reward), {.at = Point{75, 34}});
    } else {
      add(util::GetSpriteFromFile(config::getPropIcon(reward.propId)), {.at = Point{width() / 2, 152}});
      add(rewardTag(reward), {.at = Point{width() / 2, 102}});
    }
  }
  const std::optional<TaskButtonLook> look = taskButtonLook(task_.status);
  if (!look) return;
  const auto claim = button(look->skin, look->caption, {"连胜-连胜挑战弹窗-领取奖励-点击", [this] { onClicked(); }});
  // Reached tasks alone can be clicked. An open task's button is disabled but keeps its colour, so
  // that grey stands for claimed.
  claim->setEnabled(task_.status == kTaskReached);
  claim->setGrey(task_.status == kTaskClaimed);
  add(claim, {.at = Point{width() / 2, 0} + taskList().claimAt, .scale = taskList().claimScale});
}

// The card does not mark itself as claimed; it stays as it was built until refreshTaskView
// replaces it with one made from the model's new status.
void LMVContinueWinTaskItem::onClicked() const { dispatchEvent(EVT_GET_CONTINUEWIN_TASK_REWARD, task_.taskid); }

LMVContinueWinTaskDialog::LMVContinueWinTaskDialog() {
  reportClick("连胜-连胜挑战弹窗-展示");
  addEventListener(NTF_REFRESH_CONTINUEWIN_TASK_DIALOG, [this] { refreshTaskView(); });
  addEventListener(NTF_REFRESH_CONTINUEWIN_SHOW_INFO, [this] { refreshContinueWin(); });
}

void LMVContinueWinTaskDialog::initSize() {
  style_ = {.size = oriented(kLandscape, kPortrait).size,
            .frame = DialogFrame::kNone,
            .name = "LMVContinueWinTaskDialog",
            .showTitle = false};
}

void LMVContinueWinTaskDialog::initContainer() {
  // The base has to run first, since container_ is moved on the next line. The dialog ends up 30
  // below the middle lying down and 20 above it upright.
  LMVBaseDialog::initContainer();
  container_->setPosition(stage().centre() + Point{0, oriented(kLandscape, kPortrait).dropY});
}

void LMVContinueWinTaskDialog::initBg() {
  const TaskDialogLayout& layout = oriented(kLandscape, kPortrait);
  container_->add(util::GetSpriteFromFile(layout.background), {.at = container_->centre()});
  // starY lies above the dialog's own height, 630 against 612 lying down, so the star sticks out
  // over the top edge. Its z of 2 puts it over the background and under the streak title, which
  // has 3.
  container_->add(util::GetSpriteFromFile("bg/bg_continuewin_task_title_star.png"),
                  {.at = midX(layout.starY, -5), .z = 2});
}

void LMVContinueWinTaskDialog::initMenu() {
  closeButton_ = container_->add(
      button("button/btn_continuewin_task_close.png", {"连胜-连胜挑战弹窗-关闭-点击", [this] { close(); }}, 20),
      {.at = Point{dialogWidth() - 40, dialogHeight() - 35}, .tag = 1000, .name = "close"});
  container_->add(
      button("button/btn_continuewin_task_detail.png",
             {"连胜-连胜挑战弹窗-问号-点击", [] { dispatchEvent(NTF_OPEN_CONTINUEWIN_STRAEGY_DIALOG); }}, 20),
      {.at = Point{dialogWidth() - 104, dialogHeight() - 35}, .tag = 0});
}

void LMVContinueWinTaskDialog::initContent() {
  const TaskDialogLayout& layout = oriented(kLandscape, kPortrait);
  const auto panel = container_->add(
      util::GetScale9Sprite("bg/bg_continuewin_task_desc_bg.png", {layout.rankWidth, 61}, {30, 30, 1, 1}),
      {.at = midX(layout.rankY)});
  // Added after the panel and at the same position, so the text lies on top of it.
  rank_ = container_->add(outlined(40, kRankInk, 1), {.at = panel->position()});
  title_ = container_->add(Node::create(), {.at = midX(layout.titleY), .z = 3});
  hint_ = container_->add(util::GetZyLabel(24, "", kHintGold), {.at = midX(layout.hintY)});
  // This text and the button after it stay hidden until refreshContinueWin finds a lost streak
  // that can be bought back. The text is anchored at its left so that it grows towards the button.
  best_ = container_->add(util::GetZyLabel(20, ""),
                          {.at = Point{20, layout.bestY}, .anchor = anchor::kLeft, .visible = false});
  recover_ = container_->add(
      button("button/btn_continuewin_task_recover.png", [] { dispatchEvent(NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG); }),
      {.tag = 1, .visible = false});
  // The 1 is kRankOpenDialog, which asks for the ranking to be shown once it has arrived; onEnter
  // sends the same event without a kind.
  container_->add(button("button/btn_continuewin_task_rank.png",
                         {"连胜-连胜挑战弹窗-周榜奖励-点击",
                          [] { dispatchEvent(EVT_QUERY_CONTINUEWIN_RANK, std::optional<int>(1)); }}),
                  {.at = Point{dialogWidth() - 84, layout.rankButtonY}, .tag = 2});
  const auto protection = container_->add(
      button("button/btn_continuewin_task_open.png", [this] { switchProtection(); }), {.at = midX(layout.protectionY)});
  protectionCaption_ =
      protection->add(styledLabel("fonts/fnt_lmv_8.fnt", ""),
                      {.at = Point{protection->width() / 2, 5 + protection->height() / 2}, .scale = 0.8f});
  protectionText_ = container_->add(util::GetZyLabel(20, "", kProtectionInk), {.at = midX(layout.protectionTextY)});

  // These come last because they write into the nodes created above.
  refreshTaskView();
  refreshBtnShow();
  refreshContinueWin();
}

void LMVContinueWinTaskDialog::onEnter() {
  LMVBaseDialog::onEnter();
  // The first drawing uses what the model already holds. This asks for a fresh ranking without a
  // kind, so no second dialog opens, and newer numbers reach the texts through the listener set in
  // the constructor.
  dispatchEvent(EVT_QUERY_CONTINUEWIN_RANK, std::nullopt);
}

void LMVContinueWinTaskDialog::refreshContinueWin() {
  const auto& model = streaks();
  const int current = model.getSelfContinueWinNum();
  const int best = model.getMaxWeekContinueWin();
  const int line = model.getRecoverLine();
  const std::vector<KKCONTINUEWINRANKINFO> ranking = model.getContinueWinRankData();
  int rank = model.getSelfContinueWinRank();
  // The best streak of the week counts as listed if it at least equals the last row: with 5 in
  // that row, a best of 5 is in and 4 is not. An empty ranking takes in anyone with a streak of 1
  // or more.
  const bool inList = best >= 1 && (ranking.empty() || best >= ranking.back().conwin);
  if (inList) {
    dispatchEvent(EVT_PLACE_ME_IN_STREAK_RANKING);
    // The rank is read again because the event may have moved the player. model is a reference and
    // gives the new value, while ranking is a copy from before the event.
    rank = model.getSelfContinueWinRank();
  }

  title_->removeAllChildren();
  title_->add(streakTitle(current));

  rank_->setText(fmt::format("周连胜榜：第{}名", rank));
  // An earlier refresh may have hidden the hint, so the branches start from a visible one and hide
  // it where they have nothing to say.
  hint_->setVisible(true);
  if (rank == 1) {
    hint_->setText("恭喜您，成为周连胜榜冠军！");
  } else if (rank < 1) {
    hint_->setText("");
    // Replaces the text set above, which would name a place below 1.
    rank_->setText("周连胜榜：未上榜");
  } else if (inList) {
    // The row above the player's, as the server listed it.
    const bool known = std::ssize(ranking) >= rank - 1;
    // The place above is rank - 1, which is index rank - 2. For rank 4 that is ranking[2], so
    // three rows are needed; if that row has 9 and the player's best is 7, the hint says that 2
    // are missing for place 3. rank is at least 2 here, so the index is never negative.
    hint_->setVisible(known);
    if (known) {
      hint_->setText(fmt::format("您的最高连胜距离第{}名，还差{}连胜", rank - 1, ranking[rank - 2].conwin - best));
    }
  } else {
    // Outside the list there is no row to compare with, so the gap comes from the model, and a gap
    // of 0 or less hides the hint.
    hint_->setVisible(model.getNeedWinNum() > 0);
    hint_->setText(fmt::format("您的最高连胜距离第{}名，还差{}连胜", rank - 1, model.getNeedWinNum()));
  }

  const bool offered = line < best && current < best;
  best_->setText(fmt::format("本周最高连胜:{}", best));
  best_->setVisible(offered);
  // Placed after the text is set, since the width depends on the number: the button's left edge
  // touches the text's right end. During a hand the text stays and just the button is hidden.
  recover_->setPosition(best_->position() + Point{best_->width() + recover_->width() / 2, 0});
  recover_->setVisible(offered && !isHandInPlay());
}

void LMVContinueWinTaskDialog::refreshBtnShow() {
  const bool on = streaks().getUseContinueWinProtect();
  protectionCaption_->setText(on ? "停用连胜保护" : "启用连胜保护");
  // The format string is chosen while running, which fmt accepts only through fmt::runtime,
  // without its compile-time check. Both texts therefore have to keep exactly the one placeholder
  // that the cost fills.
  protectionText_->setText(fmt::format(fmt::runtime(on ? "连胜保护中：对局胜利不扣豆，对局失败消耗{}游戏豆保持连胜"
                                                       : "开启连胜后：对局胜利不扣豆，对局失败消耗{}游戏豆保持连胜"),
                                       streaks().getContinueCost()));
}

void LMVContinueWinTaskDialog::switchProtection() {
  const auto& model = streaks();
  // on is the state being switched to, the opposite of what the model holds now.
  const bool on = !model.getUseContinueWinProtect();
  dispatchEvent(EVT_KEEP_STREAK_BY_DEFAULT, on);
  const bool inPlay = isHandInPlay();
  if (on) {
    reportClick("连胜-连胜挑战弹窗-启用连胜保护-点击");
    toast("连胜保护已开启，下局自动生效");
    const int best = model.getMaxWeekContinueWin();
    // Turning protection on also offers to buy the week's best back, provided that no hand is in
    // play, the current streak and the recover line are both below the best, and
    // getRecoverInUseProtectPoped is still false. The event that reports the offer goes out before
    // the dialog opens.
    if (!inPlay && model.getSelfContinueWinNum() < best && model.getRecoverLine() < best &&
        !model.getRecoverInUseProtectPoped()) {
      dispatchEvent(EVT_RECOVER_MAX_OFFERED_WITH_PROTECTION);
      dispatchEvent(NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG);
    }
  } else {
    reportClick("连胜-连胜挑战弹窗-停用连胜保护-点击");
    toast(inPlay ? "下局自动关闭连胜保护" : "连胜保护已关闭");
  }
  // Reads the state from the model again instead of using on, so the caption shows what the model
  // holds after the event.
  refreshBtnShow();
}

void LMVContinueWinTaskDialog::refreshTaskView() {
  const std::vector<KKCONTINUEWINTASKINFO> tasks = streaks().getContinueWinTaskData();
  const float count = static_cast<float>(tasks.size());
  const TaskList list = taskList();
  // The scroll view is made on the first call, from initContent, and kept; later calls replace
  // just its content, so it is not added to the dialog twice.
  if (!tasks_) {
    tasks_ = ScrollView::create(list.view, list.axis);
    container_->add(tasks_, {.at = list.at, .anchor = list.anchor});
  }
  tasks_->content()->removeAllChildren();
  const Size content = list.axis == ScrollAxis::kVertical ? Size{list.view.width, count * list.pitch}
                                                          : Size{count * list.pitch, list.view.height};
  tasks_->setContentSize(content);
  // Fewer tasks than the row holds stand in its middle, not against its left end.
  const Point inset{std::max(0.f, (list.view.width - content.width) / 2), 0};
  for (std::size_t index = 0; index < tasks.size(); ++index) {
    const float i = static_cast<float>(index);
    // Places count down from the content's top. Four rows upright make a content 540 high, with
    // the first middle at 540 - 67 = 473 and the last at 473 - 3 × 135 = 68.
    tasks_->content()->add(LMVContinueWinTaskItem::create(tasks[index]),
                           {.at = Point{0, content.height} + list.first + list.step * i + inset});
  }
}

void LMVContinueWinStrategyDialog::initSize() {
  style_ = {.size = oriented(Size{788, 580}, Size{620, 555}),
            .frame = DialogFrame::kLeaf,
            .title = "连胜攻略",
            .name = "LMVContinueWinStrategyDialog"};
}

void LMVContinueWinStrategyDialog::initContent() {
  // Upright, the first line breaks earlier.
  struct Line {
    const char* landscapeText;
    const char* portraitText;
    Point landscape, portrait;
  };
  constexpr Line kLines[] = {
      {"1、每周可通过完成连胜获得相应的任务奖励，进入周连胜榜",
       "1、每周可通过完成连胜获得相应的任务奖励，",
       {47, 425},
       {54, 402}},
      {"更可额外获得丰厚大奖。", "进入周连胜榜更可额外获得丰厚大奖。", {47, 378}, {54, 355}},
      {"2、保持连胜方式：消耗游戏豆", "2、保持连胜方式：消耗游戏豆", {47, 331}, {54, 308}},
      {"对局胜利，不扣游戏豆", "对局胜利，不扣游戏豆", {87, 284}, {92, 261}},
      {"对局失败，扣除游戏豆", "对局失败，扣除游戏豆", {87, 237}, {92, 214}},
      {"3、每周日23:59:59连胜数清零重置。", "3、每周日23:59:59连胜数清零重置。", {47, 190}, {54, 167}},
  };
  for (const Line& line : kLines) {
    container_->add(dialogText(oriented(line.landscapeText, line.portraitText), 26),
                    {.at = oriented(line.landscape, line.portrait), .anchor = anchor::kTopLeft});
  }
}

}  // namespace quorvel
