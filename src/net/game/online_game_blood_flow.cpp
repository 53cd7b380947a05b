/*
 * Shows the wins of a blood-flow game and its final result. For each win the winning card is
 * recorded and the patterns are animated at once, while the bean changes wait in
 * pendingMoneyChanges_ until a delayed call plays them. The total result ends the game: it is
 * stored, the table's dialogs and options are cleared by a run of events, and the status becomes
 * kOver.
 */
#include <algorithm>

#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/music.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/game/online_game.h"
#include "net/game/table_updates.h"
#include "net/game/wire_records.h"

namespace quorvel {
namespace {

enum PatternId { kPlainWin = 0, kLastCardWin = 8, kSelfDraw = 9, kReadyFromTheDeal = 11 };

constexpr int kShortestHuAnimation = 2;
constexpr float kPauseBeforeMoney = 0.5f;

// Ready from the deal comes first, then the rest by falling value; a self-draw is not announced.
CardIds announcedPatterns(std::vector<KKREASONWINTYPE> patterns) {
  // next marks where the sorted part begins. For ids 8, 11 and 9 with values 2, 1 and 4, the swap
  // puts 11 first, sorting gives 11, 9, 8, and erasing the self-draw leaves 11, 8.
  auto next = patterns.begin();
  const auto fromTheDeal = std::ranges::find(patterns, kReadyFromTheDeal, &KKREASONWINTYPE::id);
  if (fromTheDeal != patterns.end()) std::iter_swap(next++, fromTheDeal);
  std::ranges::stable_sort(next, patterns.end(), std::greater(), &KKREASONWINTYPE::value);

  CardIds ids = readAll(patterns, [](const KKREASONWINTYPE& pattern) { return pattern.id; });
  std::erase(ids, kSelfDraw);
  // A win whose only pattern is the self-draw, or that has none, would leave nothing to announce,
  // so it counts as a plain win.
  return ids.empty() ? CardIds{kPlainWin} : ids;
}

void showMingTangAction(const KKGAMERESULT& result) {
  dispatchEvent(NTF_DO_ARMATURE, {.seat = result.winSeat,
                                  .type = ACTIONTYPE::kXueLiuHu,
                                  .number = result.total_mult,
                                  .cards = announcedPatterns(result.mt_list)});
}

// The line names the winner, and shows what the win did to the local player's beans.
KKWATERITTEM ownWaterOf(const KKGAMERESULT& result) {
  // waterOf is asked for the local player's share, then the user id is overwritten with the
  // winner's.
  KKWATERITTEM line = waterOf(result, getModel<LMVUserModel>().getMyUserId());
  line.userId = result.win;
  return line;
}

}  // namespace

void OnlineGame::onXueLiuGameResult(const KKGAMERESULT& result) {
  auto& game = getModel<LMVGameModel>();
  // Without a winning seat there is nothing to record or animate, but the bean changes below are
  // still collected and shown.
  if (result.winSeat != kNoSeat) {
    game.updateHuCard(result.win, result.curcard);
    if (std::ranges::count(result.mt_list, kLastCardWin, &KKREASONWINTYPE::id) > 0) game.setIsHaiDiHu(true);
    showMingTangAction(result);
  }
  // delayShowMoneyChange leaves the list filled, so without this the changes of an earlier win
  // would be shown again.
  pendingMoneyChanges_.clear();
  for (const KKPLAYINFO& row : result.player_list) {
    if (row.moneyChange == 0 || row.seat == kNoSeat) continue;
    pendingMoneyChanges_.push_back({row.userId, row.moneyChange, row.seat});
  }
  // The beans move only after the animation and a short pause. A hu action time of 0 is raised to
  // 2 and gives a delay of 2.5; a time of 4 gives 4.5.
  const int animation = std::max(game.getHuActionTime(), kShortestHuAnimation);
  tickOnce(&OnlineGame::delayShowMoneyChange, static_cast<float>(animation) + kPauseBeforeMoney);
}

void OnlineGame::delayShowMoneyChange() {
  util::LMVMusicUtil::PlayEffectMusic("music/sfx_lmv_money_change.mp3");
  for (const KKMONEYCHANGE& change : pendingMoneyChanges_) dispatchEvent(NTF_PLAY_MONEY_CHANGE, change);
}

void OnlineGame::onXueLiuWater(const std::vector<KKGAMERESULT>& wins) {
  getModel<LMVGameModel>().setWaterList(readAll(wins, ownWaterOf));
  dispatchEvent(NTF_SHOW_WATER_LIST_DIALOG);
}

void OnlineGame::onXueLiuTotalResult(const KKXLRESULT& total) {
  dispatchEvent(NTF_AUTO, false);
  getModel<LMVGameModel>().setCanScreenChange(false);
  // Stored before the events go out, so that a listener of NTF_XUELIU_RESULT can read it from the
  // model.
  getModel<LMVGameModel>().setXLTotalResult(total);
  for (const Event<> event : {NTF_CLEAR_EAT_DIALOG, NTF_ON_REMOVE_ACTION, NTF_REMOVE_NOTICE_DIALOG, NTF_OPTION_CLEAR,
                              NTF_COMMON_ADDRESULT, NTF_CLOSE_AUTO_HU, NTF_XUELIU_RESULT, EVT_CLOSE_BUY_GIFT_DIALOG}) {
    dispatchEvent(event);
  }
  getModel<LMVUserModel>().removeUpdateGame();
  // With the status no longer kPlaying, leaving from here on is sent as an ordinary leave and not
  // as an escape.
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kOver);
  getModel<LMVContinueGameModel>().setGameOver(true);
}

}  // namespace quorvel
