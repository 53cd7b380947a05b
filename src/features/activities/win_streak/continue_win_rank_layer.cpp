/*
 * Shows the weekly ranking in two forms: a page with a podium beside or above a list, and a dialog
 * with one list. Both send the event that places the player before they read the ranking from the
 * model, then put the player's own row first. The page leaves the first three places to the podium
 * and lists the rest; the dialog lists the whole ranking. The podium takes its players from the
 * ranking and its rewards from the model's award table, so a step without a player still shows
 * what it pays.
 */
#include "features/activities/win_streak/continue_win_rank_layer.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/animation/particles.h"
#include "features/activities/win_streak/rank_item_cell.h"
#include "model/continue_win_model.h"
#include "widgets/head.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr float kRewardIconScale = 0.35f;

// One step of the podium, in the podium's own units.
struct Step {
  Point cup, bubble, head, number, nickname;
  float rewardX;
  const char *cupPicture, *embers, *headFrame, *numberPicture;
};
// The order is the ranking's: initCupNode pairs entry 0 with the first row and asks for the reward
// of place 1, and so on. On the podium the second place stands to the left and the third to the
// right.
constexpr Step kSteps[] = {
    {{262, 258},
     {262, 428},
     {262, 199},
     {218, 244},
     {262, 137},
     262,
     "icon/icon_continuewin_cup_golden.png",
     "action/continueWin/rankCup/particle_up_fly.plist",
     "bg/bg_continuewin_head_golden.png",
     "icon/icon_continuewin_num_golden.png"},
    {{97, 223},
     {97, 373},
     {96, 172},
     {53, 218},
     {96, 110},
     96,
     "icon/icon_continuewin_cup_silver.png",
     "action/continueWin/rankCup/particle_up_fly2.plist",
     "bg/bg_continuewin_head_silver.png",
     "icon/icon_continuewin_num_silver.png"},
    {{425, 218},
     {422, 360},
     {428, 167},
     {383, 212},
     {428, 105},
     428,
     "icon/icon_continuewin_cup_copper.png",
     "action/continueWin/rankCup/particle_up_fly3.plist",
     "bg/bg_continuewin_head_copper.png",
     "icon/icon_continuewin_num_copper.png"},
};
constexpr float kRewardY = 45;

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

constexpr Colour kPodiumInk{84, 40, 14};

// "N连胜" on a bubble that widens to the text.
NodePtr streakBubble(int streak) {
  const auto text = util::GetZyLabel(22, fmt::format("{}连胜", streak));
  // A text 90 wide keeps the minimum of 121, one 130 wide stretches the bubble to 150.
  const float width = std::max(121.f, text->width() + 20);
  const auto bubble = util::GetScale9Sprite("bg/bg_continuewin_award_bubble.png", {width, 31}, {60, 15, 1, 1});
  bubble->add(text, {.at = Point{width / 2, 4 + bubble->height() / 2}});
  return bubble;
}

// A null row means that nobody holds the place: the bubble and the face are left out and the
// nickname says so, while cup, number and reward stay.
void addStep(Node& podium, const Step& step, const KKCONTINUEWINRANKINFO* row, int place) {
  const auto cup = podium.add(util::GetSpriteFromFile(step.cupPicture), {.at = step.cup, .anchor = anchor::kBottom});
  // The embers are optional: if the effect cannot be created, the cup stands without them.
  if (const auto embers = Particles::create(step.embers)) cup->add(embers, {.at = cup->centre()});
  if (row) podium.add(streakBubble(row->conwin), {.at = step.bubble});
  const auto frame = podium.add(util::GetScale9Sprite(step.headFrame, {98, 98}, {13, 13, 60, 60}), {.at = step.head});
  // A place without a player keeps its frame empty: a face there would read as someone standing on it.
  if (row) {
    frame->add(LMVHead::create(0, row->avatarurl, {78, 78}, {.circle = true, .noFrame = true}),
               {.at = frame->centre(), .anchor = anchor::kCentre});
  }
  podium.add(util::GetSpriteFromFile(step.numberPicture), {.at = step.number});
  // Brown on the pale steps of the podium, where white could not be read.
  const auto nickname = LMVNickname::create("", 22, kPodiumInk);
  nickname->update(row ? row->nick : "暂无玩家", 5);
  podium.add(nickname, {.at = step.nickname, .anchor = anchor::kCentre});
  podium.add(podiumReward(place), {.at = Point{step.rewardX, kRewardY}, .anchor = anchor::kCentre});
}

}  // namespace

NodePtr podiumReward(int place) {
  const NodePtr node = Node::create();
  // An empty list gives back an empty node rather than null, so that addStep can add the result
  // without a test.
  const AwardList rewards = streaks().getContinueWinRankAwardByRanking(place);
  if (rewards.empty()) return node;
  const KKAWARDPROPINFO& reward = rewards.front();
  const auto icon = util::GetSpriteFromFile(config::getPropIcon(reward.propId));
  const auto text = util::GetZyLabel(26, "x" + config::getCalculateMoney(reward.count), kPodiumInk);
  const float iconWidth = icon->width() * kRewardIconScale;
  // The size is set before the children are placed, since their y comes from the node's height. It
  // also lets addStep centre icon and count as one: with an icon 35 wide after scaling and a text
  // 60 wide the node is 100 wide, and the text's middle lies at 70.
  node->setSize({iconWidth + text->width() + 5, std::max(icon->height() * kRewardIconScale, text->height())});
  node->add(icon, {.at = Point{iconWidth / 2, node->height() / 2}, .scale = kRewardIconScale});
  node->add(text, {.at = Point{iconWidth + 5 + text->width() / 2, node->height() / 2}});
  return node;
}

void LMVContinueWinRankLayer::initView() {
  PlatformFunction::doReportPageEvent("进入连胜排行榜界面");
  onBackKey(*this, [] { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall); });
  // Added first, so that podium and list are drawn over the background.
  add(util::GetSpriteFromFile(oriented("bg/bg_subpage.jpg", "vertical/bg/bg_subpage_vertical.jpg")),
      {.anchor = anchor::kBottomLeft});
  // Has to run before the two calls below it: initTableView shows rows_, and initCupNode should
  // read the ranking after the player has been placed in it.
  initData();
  initCupNode();
  initTableView();
}

void LMVContinueWinRankLayer::initData() {
  // Sent before ownListRow and the ranking are read, so that the list is built from what the
  // event's handler leaves in the model.
  dispatchEvent(EVT_PLACE_ME_IN_STREAK_RANKING);
  rows_ = {ownListRow()};
  const std::vector<KKCONTINUEWINRANKINFO> ranking = streaks().getContinueWinRankData();
  // The first three are on the podium. A ranking of ten gives 1 + 7 = 8 rows; with three or fewer
  // the list holds just the player's own row, and the test keeps begin() + 3 from running past the
  // end.
  if (ranking.size() > 3) rows_.insert(rows_.end(), ranking.begin() + 3, ranking.end());
}

void LMVContinueWinRankLayer::initCupNode() {
  const Size device = stage().size();
  // In both orientations the podium hangs on the picture behind it, so its position counts from
  // that picture and moving the picture moves the steps along.
  NodePtr podium;
  if (isPortraitLayout()) {
    const auto base = add(util::GetSpriteFromFile("vertical/bg/bg_continuewin_podium_bg_vertical.png"),
                          {.at = Point{device.width / 2, 820}, .anchor = anchor::kBottom});
    podium = base->add(util::GetSpriteFromFile("bg/bg_continuewin_podium.png"),
                       {.at = Point{base->width() / 2, -125}, .anchor = anchor::kBottom});
  } else {
    const auto bed = add(util::GetSpriteFromFile("bg/bg_continuewin_bed.png"),
                         {.at = Point{388, device.height / 2 - 342}, .anchor = anchor::kBottom});
    podium = bed->add(util::GetSpriteFromFile("bg/bg_continuewin_podium.png"),
                      {.at = Point{bed->width() / 2, 108}, .anchor = anchor::kBottom});
  }
  // addStep receives pointers into this copy, so it has to live until the loop ends.
  const std::vector<KKCONTINUEWINRANKINFO> ranking = streaks().getContinueWinRankData();
  for (std::size_t index = 0; index < std::size(kSteps); ++index) {
    // With two players ranked, index 2 is past the end and the third step gets null. The place is
    // the index plus one.
    addStep(*podium, kSteps[index], index < ranking.size() ? &ranking[index] : nullptr, static_cast<int>(index) + 1);
  }
}

void LMVContinueWinRankLayer::initTableView() {
  const Size device = stage().size();
  if (isPortraitLayout()) {
    // Passes a copy, as rows() still hands out rows_ afterwards; the dialog below can move its
    // local list instead.
    add(rankTable(rows_, {674, 528}, kRankOnPage), {.at = Point{23, 136}, .anchor = anchor::kBottomLeft});
    return;
  }
  // Anchored to the screen's right edge, so the list keeps to it on wider screens, while the
  // podium stays at a fixed distance from the left.
  const auto panel = add(util::GetScale9Sprite("bg/bg_continuewin_right_bg.png", {525, 594}, {30, 20, 1, 1}),
                         {.at = Point{device.width, 327}, .anchor = anchor::kRight});
  panel->add(rankTable(rows_, {498, 574}, kRankOnPage), {.at = Point{18, 10}, .anchor = anchor::kBottomLeft});
}

void LMVContinueWinRankDialog::initSize() {
  style_ = {.size = oriented(Size{934, 580}, Size{668, 932}),
            .frame = DialogFrame::kLeaf,
            .title = "周连胜榜",
            .name = "LMVContinueWinRankDialog"};
}

void LMVContinueWinRankDialog::initContent() {
  struct Layout {
    Size well;
    float wellY;
    Size view;
    Point viewAt;
  };
  constexpr Layout kLandscape{{882, 460}, 37, {868, 430}, {29, 55}}, kPortrait{{618, 818}, 33, {602, 788}, {29, 46}};
  const Layout& layout = oriented(kLandscape, kPortrait);
  // Comes before both reads for the same reason as in the page's initData.
  dispatchEvent(EVT_PLACE_ME_IN_STREAK_RANKING);
  std::vector<KKCONTINUEWINRANKINFO> rows = {ownListRow()};
  const std::vector<KKCONTINUEWINRANKINFO> ranking = streaks().getContinueWinRankData();
  // There is no podium here, so the first three are listed as well: a ranking of ten gives eleven
  // rows.
  rows.insert(rows.end(), ranking.begin(), ranking.end());
  container_->add(util::GetScale9Sprite("bg/bg_record_bottom2.png", layout.well),
                  {.at = midX(layout.wellY, -4), .anchor = anchor::kBottom});
  container_->add(rankTable(std::move(rows), layout.view, kRankInDialog),
                  {.at = layout.viewAt, .anchor = anchor::kBottomLeft});
}

}  // namespace quorvel
