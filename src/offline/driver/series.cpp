/*
 * Books a finished hand into the series and decides whether the series goes on. addToSeries works
 * out the change for each row, adds it to the stored total, and then looks for a total that has
 * reached the limit. If there is one, the settlement between the players is stored; otherwise the
 * banker of the next hand is.
 */
#include "offline/driver/series.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "model/continue_game_model.h"
#include "model/records/game_result.h"
#include "model/user_model.h"
#include "offline/referee/referee.h"
#include "rules/scoring.h"

namespace quorvel {
namespace {

constexpr int kHuXiThatEndsSeries = 100;
// The winner's bonus for a played card, which the discarder does not pay for.
constexpr int kFangPaoBonus = 10;

// With 15 hu-xi and a fan of 2 the winner gets 2 * 15 = 30, the discarder 2 * (10 - 15) = -10, and
// a row that is neither stays at 0.
int accrualChangeOf(const KKPLAYINFO& row, const KKGAMERESULT& result) {
  const int huXi = CardsUtil::getAccrualByWinType(result.mt_list) + result.accrual;
  if (row.seat == result.winSeat) return result.total_fan * huXi;
  return row.fangPao ? result.total_fan * (kFangPaoBonus - huXi) : 0;
}

bool checkHasOver(const std::vector<KKPLAYINFO>& rows) {
  return std::ranges::any_of(rows, [](const KKPLAYINFO& row) { return row.accrualTotal >= kHuXiThatEndsSeries; });
}

int getContinuousBanker(const Rules& referee) {
  return referee.getIsGameOver() ? referee.getWinSeat() : referee.getFirst();
}

// Every two players settle the difference of their rounded hu-xi, doubled by each who raised the stakes.
KKCLASSICALTOTALRESULT totalOf(const KKPLAYINFO& player, const std::vector<KKPLAYINFO>& everybody) {
  const auto& series = getModel<LMVContinueGameModel>();
  KKCLASSICALTOTALRESULT total{.userId = player.userId,
                               .playTuo = series.getHasDaTuo(player.userId),
                               .totalAccrual = player.accrualTotal,
                               .resultAccrual = CardsUtil::getHuXiByRound(player.accrualTotal)};
  for (const KKPLAYINFO& other : everybody) {
    if (other.userId == player.userId) continue;
    // Comes to 1, 2 or 4, depending on whether neither, one or both of the two players raised.
    const int stakes = (total.playTuo ? 2 : 1) * (series.getHasDaTuo(other.userId) ? 2 : 1);
    // Rounded totals of 120 and 80 with both players raising give 4 * 40 = 160 here and -160 in
    // the other player's total, so the payments cancel out.
    const int money = stakes * (total.resultAccrual - CardsUtil::getHuXiByRound(other.accrualTotal));
    total.payments.push_back({other.userId, money});
    total.moneyTotal = total.moneyChange += money;
  }
  total.bigWinner = total.moneyChange > 0;
  return total;
}

// The rows of an offline result are in the order of the screen seats already.
KKCONTINUOUSRESULT getContinuousResult(const KKGAMERESULT& result) {
  auto& series = getModel<LMVContinueGameModel>();
  KKCONTINUOUSRESULT total{.playType = result.playtype, .totalHands = series.getCurGameNum()};
  for (const KKPLAYINFO& player : result.player_list) {
    total.rows.push_back(totalOf(player, result.player_list));
    series.updateUserInfo(getModel<LMVUserModel>().getUserInfo(player.userId));
  }
  return total;
}

}  // namespace

void addToSeries(KKGAMERESULT& result, const Rules& referee) {
  auto& series = getModel<LMVContinueGameModel>();
  for (KKPLAYINFO& row : result.player_list) {
    row.accrualChange = accrualChangeOf(row, result);
    row.accrualTotal = series.getPlayAccrual(row.userId) + row.accrualChange;
    series.updatePlayAccrual(row.userId, row.accrualTotal);
  }
  // Must wait until the loop has booked every row, because the settlement compares the totals of
  // all players.
  result.over = checkHasOver(result.player_list);
  if (result.over) {
    series.setContinuousResult(getContinuousResult(result));
  } else {
    series.setLastBanker(getContinuousBanker(referee));
  }
}

}  // namespace quorvel
