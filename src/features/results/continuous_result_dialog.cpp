/*
 * Fills the columns with the outcome of a series and, in a matched room, reports how the beans
 * were settled. initData() keeps a copy of the result, and the other steps read that copy, so a
 * rebuilt view shows the same figures. The first row is taken as the local player's.
 */
#include "features/results/continuous_result_dialog.h"

#include <fmt/format.h>

#include "app/events/table.h"
#include "table/mediators/table_models.h"
#include "widgets/result_pieces.h"

namespace quorvel {

using namespace table;

void LMVContinuousResultDialog::initData() {
  result_ = series().getContinuousResult();
  protection_ = result_.winStreak;
}

void LMVContinuousResultDialog::initContent() {
  // The local player is recognised by the address of the row, so `row` has to stay a reference; a
  // copy would never match.
  for (const KKCLASSICALTOTALRESULT& row : result_.rows) addPlayer(row, &row == &result_.rows.front());
  addStake(fmt::format("底分:{}", result_.base), 0);
  addStake(fmt::format("门票:{}", result_.cost), 1);
  // Part of initContent(), so the event is raised again when a refresh rebuilds the view.
  if (isIn(ROOMTYPE::kMatched)) judgeShowWinLessBySeat();
}

void LMVContinuousResultDialog::addPlayer(const KKCLASSICALTOTALRESULT& row, bool mine) {
  const KKUSERINFO user = series().getUserInfo(row.userId);
  const Lines& at = lines();
  PlayerColumn& column =
      addColumn(user.nickname, user.faceId, user.avatarUrl, withSign(row.moneyChange), row.bigWinner);
  column.addLine(column.figure("累计胡息:", row.totalAccrual, at.figureSize), at.first);
  column.addLine(column.figure("结算胡息:", row.resultAccrual, at.figureSize), at.second);
  if (isIn(ROOMTYPE::kMatched) && row.moneyTotal == 0) {
    column.add(sprite("icon/icon_bankup.png"), {.at = {oriented(77, 0), at.foot}});
  }
  // Returning here skips the streak banner as well as the picture below.
  if (!result_.supportPlayTuo) return;
  // `mine` is tested first because addStreakBanner() draws into the column when it succeeds. The
  // other picture then makes way at {-78, -26}; without a banner it takes the banner's place,
  // slightly enlarged.
  const bool banner = mine && addStreakBanner(column, row.bigWinner);
  column.add(sprite(row.playTuo ? "txt/txt_datuo.png" : "txt/txt_no_datuo.png.png"),
             {.at = banner ? Point{-78, -26} : Point{0, at.banner}, .scale = banner ? 1 : 1.2f});
}

void LMVContinuousResultDialog::judgeShowWinLessBySeat() const {
  if (result_.rows.empty()) return dispatchEvent(EVT_SETTLE_WIN_LESS, std::nullopt);
  const KKCLASSICALTOTALRESULT& me = result_.rows.front();
  std::vector<Settlement> losers;
  for (const KKCLASSICALTOTALRESULT& row : result_.rows) {
    // A loser's due may come with either sign.
    const std::int64_t due = row.moneyShould > 0 ? -row.moneyShould : row.moneyShould;
    // Losers are chosen by what they really lost, not by what was due, and a change of 0 does not
    // count. With a due of 300 and a change of -200 the entry starts {-300, -200}. The local
    // player's row is listed too if it lost.
    if (row.moneyChange < 0) losers.push_back({due, row.moneyChange, row.moneyTotal});
  }
  dispatchEvent(EVT_SETTLE_WIN_LESS, winLessOf({me.moneyShould, me.moneyChange, me.moneyTotal}, losers));
}

void LMVContinuousResultDialog::onShareClick() {
  reportClick("告胡子总结算界面-点击分享");
  sharePicture();
}

void LMVContinuousResultDialog::onExit() {
  dispatchEvent(EVT_SERIES_TOTALS_CLOSED);
  ColumnResult::onExit();
}

}  // namespace quorvel
