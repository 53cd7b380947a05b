/*
 * Fills the rows of the weekly streak ranking and the recycling list that shows them. The list
 * builds a cell when a holder is empty and otherwise hands the holder's cell another row, so a
 * cell outlives the row it was made for. Nodes that stay the same are made once, while cups, heads
 * and rewards hang under one node that is emptied at each refill. Places, rewards and the player's
 * best streak come from the streak model, where a place of -1 on the player's own row means
 * unlisted.
 */
#include "features/activities/win_streak/rank_item_cell.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "model/continue_win_model.h"
#include "model/user_model.h"
#include "widgets/head.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr Colour kPlaceRed{227, 67, 24};
constexpr Colour kNameBrown{201, 96, 32};
constexpr float kRowHeight = 114;
constexpr float kRewardIconScale = 0.35f;
constexpr const char* kSmallCups[] = {"icon/icon_continuewin_cup_golden_small.png",
                                      "icon/icon_continuewin_cup_silver_small.png",
                                      "icon/icon_continuewin_cup_copper_small.png"};

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

// The outline has the text's own colour, so it thickens the strokes instead of framing them.
std::shared_ptr<Label> outlined(float size, Colour colour, float width) {
  auto label = util::GetZyLabel(size, "", colour);
  label->setOutline(colour, width);
  return label;
}

}  // namespace

// The streak here is the week's best, not the current one. isSelf matters as much as the numbers:
// without it a place of -1 would be printed as a number.
KKCONTINUEWINRANKINFO ownListRow() {
  const KKDISPLAYEDINFO me = getModel<LMVUserModel>().getMyDisplayedInfo();
  return {.nick = me.nickname,
          .avatarurl = me.avatarUrl,
          .rank_number = streaks().getSelfContinueWinRank(),
          .conwin = streaks().getMaxWeekContinueWin(),
          .isSelf = true};
}

std::shared_ptr<TableView> rankTable(std::vector<KKCONTINUEWINRANKINFO> rows, Size view, int mode) {
  // Both callbacks share ownership of one constant copy of the rows, so the data lives as long as
  // the table can ask for it and the caller may drop its own.
  const auto shared = std::make_shared<const std::vector<KKCONTINUEWINRANKINFO>>(std::move(rows));
  const Size cell = LMVContinueWinRankItemCell::sizeFor(mode);
  auto table = TableView::create(
      view,
      {.count = [shared] { return static_cast<int>(shared->size()); },
       .cellSize = [cell](int) { return cell; },
       .fill =
           [shared, mode](Node& holder, int index) {
             const KKCONTINUEWINRANKINFO& row = (*shared)[static_cast<std::size_t>(index)];
             // A holder that was used before has the cell as its first child, and the cast relies
             // on that without a check. Nothing else may be put into a holder ahead of the cell.
             if (!holder.children().empty()) {
               return std::static_pointer_cast<LMVContinueWinRankItemCell>(holder.children().front())->update(row);
             }
             holder.add(LMVContinueWinRankItemCell::create(row, mode), {.anchor = anchor::kBottomLeft});
           }});
  table->reload();
  return table;
}

std::shared_ptr<LMVContinueWinRankItemCell> LMVContinueWinRankItemCell::create(const KKCONTINUEWINRANKINFO& row,
                                                                               int mode) {
  auto cell = std::make_shared<LMVContinueWinRankItemCell>();
  // The order matters: initData sets the size and columns that initView places nodes by, and
  // update writes into the labels that initView makes.
  cell->initData(mode);
  cell->initView();
  cell->update(row);
  return cell;
}

Size LMVContinueWinRankItemCell::sizeFor(int mode) {
  if (mode == kRankOnPage) return {oriented(498.f, 674.f), kRowHeight};
  return {oriented(868.f, 602.f), kRowHeight};
}

void LMVContinueWinRankItemCell::initData(int mode) {
  mode_ = mode;
  setSize(sizeFor(mode));
  constexpr Columns kPageLandscape{60, 149, 193, 189, 380}, kPagePortrait{74, 170, 221, 217, 540};
  constexpr Columns kDialogLandscape{95, 236, 305, 301, 655}, kDialogPortrait{60, 145, 193, 189, 435};
  columns_ =
      mode == kRankOnPage ? oriented(kPageLandscape, kPagePortrait) : oriented(kDialogLandscape, kDialogPortrait);
}

void LMVContinueWinRankItemCell::initView() {
  add(util::GetScale9Sprite("bg/bg_continuewin_item.png", size(), {30, 20, 1, 1}),
      {.at = Point{width() / 2, 0}, .anchor = anchor::kBottom});
  rowNode_ = add(Node::create(), {.anchor = anchor::kBottomLeft});
  place_ = add(outlined(36, kPlaceRed, 1), {.at = Point{columns_.place, 58}});
  nickname_ = add(outlined(23, kNameBrown, 0), {.at = Point{columns_.nickname, 78}, .anchor = anchor::kLeft});
  const auto tag = add(util::GetScale9Sprite("bg/bg_continuewin_item_num_bg.png", {140, 23}, {11, 11, 1, 1}),
                       {.at = Point{columns_.streak, 40}, .anchor = anchor::kLeft});
  streak_ =
      tag->add(util::GetZyLabel(22, "", kNameBrown), {.at = Point{7, tag->height() / 2}, .anchor = anchor::kLeft});
}

void LMVContinueWinRankItemCell::update(const KKCONTINUEWINRANKINFO& row) {
  // Stored first because addReward reads the place from row_, not from the argument.
  row_ = row;
  rowNode_->removeAllChildren();
  // An own row at -1 reads "未入榜" in size 24. The other branch sets 36 again, since a reused cell
  // may still have the small size.
  const bool listed = !(row.isSelf && row.rank_number == -1);
  place_->setFontSize(listed ? 36 : 24);
  place_->setText(listed ? std::to_string(row.rank_number) : "未入榜");
  // Place 2 takes kSmallCups[1], the silver cup, and its number is blanked so that the two don't
  // overlap. The range check also keeps the index inside the array.
  if (row.rank_number >= 1 && row.rank_number <= 3) {
    place_->setText("");
    rowNode_->add(util::GetSpriteFromFile(kSmallCups[row.rank_number - 1]), {.at = place_->position()});
  }
  const auto frame =
      rowNode_->add(util::GetScale9Sprite("bg/bg_continuewin_head_golden.png", {80, 80}, {13, 13, 60, 60}),
                    {.at = Point{columns_.head, 60}});
  frame->add(LMVHead::create(0, row.avatarurl, {66, 66}, {.circle = true, .noFrame = true}),
             {.at = frame->centre(), .anchor = anchor::kCentre});
  nickname_->setText(row.nick);
  streak_->setText(fmt::format("{}连胜", row.conwin));
  addReward(58);
}

// Shows the first reward of the place. If the place pays nothing, an unlisted player in the dialog
// gets the distance to the list instead, and other rows stay blank there.
void LMVContinueWinRankItemCell::addReward(float y) {
  const AwardList rewards = streaks().getContinueWinRankAwardByRanking(row_.rank_number);
  if (!rewards.empty()) {
    const KKAWARDPROPINFO& reward = rewards.front();
    const auto icon = rowNode_->add(util::GetSpriteFromFile(config::getPropIcon(reward.propId)),
                                    {.at = Point{columns_.reward, y}, .scale = kRewardIconScale});
    // The icon's width is scaled by hand here: an icon 100 wide takes up 35, so the count starts
    // 17.5 + 5 = 22.5 right of the column.
    rowNode_->add(
        util::GetZyLabel(24, "x" + config::getCalculateMoney(reward.count), kDialogBrown),
        {.at = Point{columns_.reward + icon->width() * kRewardIconScale / 2 + 5, y}, .anchor = anchor::kLeft});
    return;
  }
  const bool listed = !(row_.isSelf && row_.rank_number == -1);
  const std::vector<KKCONTINUEWINRANKINFO> ranking = streaks().getContinueWinRankData();
  if (mode_ != kRankInDialog || listed || ranking.empty()) return;
  // The last row is taken as the entry mark, which holds only while the model keeps the ranking in
  // order. With 12 there and a best of 9 the text says 3; at 12 or more nothing is shown. The
  // check for an empty ranking must stay ahead of back().
  const int gap = ranking.back().conwin - streaks().getMaxWeekContinueWin();
  if (gap > 0) {
    rowNode_->add(util::GetZyLabel(24, fmt::format("距离进榜还差{}连胜", gap), kDialogBrown),
                  {.at = Point{columns_.reward + 40, y}});
  }
}

}  // namespace quorvel
