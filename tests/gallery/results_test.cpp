/*
 * Fills the shared models with made-up results and opens the result dialogs on them, one gallery
 * case for each situation. The dialogs get no result as an argument, so the seat setup, the streak
 * and the result have to be in the models before a dialog opens. openHand, openMatch and
 * openTotals store their result and then call open, which picks the class for the layout. In the
 * portrait layout several cases take a picture of the first page and then turn to the next one.
 */
#include "app/events/activities.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "features/results/continuous_result_dialog.h"
#include "features/results/total_result_dialog.h"
#include "features/results/vertical_result_dialog.h"
#include "features/results/vertical_xue_liu_result_dialog.h"
#include "features/results/xue_liu_result_dialog.h"
#include "gallery/gallery.h"
#include "model/continue_win_model.h"
#include "model/friend_model.h"
#include "model/share_model.h"
#include "support/sample_results.h"
#include "table/mediators/table_models.h"

namespace quorvel {
namespace {

using namespace samples;
using namespace table;

// A dialog with one class for both layouts is named once, because Portrait falls back to
// Landscape; result_of_series relies on that.
template <class Landscape, class Portrait = Landscape>
void open() {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
  // Four seats get the Landscape class even when the layout is portrait, so Portrait is opened for
  // at most three.
  if (isPortraitLayout() && seats().getSeats() < 4) {
    openView<Portrait>(LAYER::kDialog);
  } else {
    openView<Landscape>(LAYER::kDialog);
  }
}

void openHand(const KKGAMERESULT& result) {
  game().setGameResult(result);
  open<LMVResultDialog, LMVVerticalResultDialog>();
}

void openMatch(const KKXLRESULT& match) {
  sitAt(ROOMTYPE::kMatched, PLAYTYPE::kBloodFlow);
  rooms().setListRoomInfo({{.base = 1000}});
  game().setXLTotalResult(match);
  open<LMVXueLiuResultDialog, LMVVerticalXueLiuResultDialog>();
}

// Each seat gets figures derived from its number: seat * 5 gives 0, 5, 10, 15 and 3 - seat gives
// 3, 2, 1, 0. Seat 1 alone has a positive last figure; with four players 126 - 3 * 42 comes to 0.
// kNames must have an entry for each seat below players.
void openTotals(int players) {
  KKTOTALRESULT totals{.owner = userAt(0), .playType = PLAYTYPE::kQuorvel};
  for (SEAT seat = 0; seat < players; ++seat) {
    totals.users.push_back({userAt(seat), seat * 5, "", kNames[seat], 3 - seat, 1, 48, seat, 2, seat == 1 ? 126 : -42});
  }
  getModel<LMVFriendModel>().setTotalResult(totals);
  open<LMVTotalResultDialog, LMVVerticalTotalResultDialog>();
}

// A negative streak is one that has just been broken.
void setStreak(int streak) {
  // The sign is split over two models. A streak of -5 stores a running count of 0 and a break
  // number of 5, while 5 stores 5 and a break number of -1. Zero counts as unbroken and gives 0
  // and -1.
  users().updateUserContinueWin(userAt(kOwnSeat), std::max(streak, 0));
  auto& streaks = getModel<LMVContinueWinModel>();
  streaks.setContinueWinBreakNum(streak < 0 ? -streak : -1);
  streaks.setContinueWinTaskData({{.target = 8, .award = {{kPropBean, 5000}}}});
}

}  // namespace

GALLERY(result_win) {
  sitAt(ROOMTYPE::kOffline, PLAYTYPE::kQuorvel);
  openHand(handWonBy(kOwnSeat));
  // The landscape dialog has no page to turn here, so the case ends with what is already on
  // screen.
  if (!isPortraitLayout()) return;
  snapshot("score");
  player.tap("turn page");
}

GALLERY(result_loss) {
  sitAt(ROOMTYPE::kMatched, PLAYTYPE::kChangde);
  setStreak(-5);
  game().setClickHu(true);
  KKGAMERESULT result = handWonBy(1);
  // The chained assignment sets two different flags on two different players: fangPao on the first
  // and limit on the third.
  result.player_list[0].fangPao = result.player_list[2].limit = true;
  result.player_list[2].moneyTotal = 0;
  openHand(result);
  dismissNetworkErrors();  // the matched room's requests find no server here
  snapshot("streak_broken");
  if (isPortraitLayout()) {
    player.tap("turn page");
    snapshot("streak_broken_cards");
    // The second tap leaves the page with the cards again before the streak changes, so that the
    // later picture "score" has its own page.
    player.tap("turn page");
  }
  // The dialog is already open, so the model is changed first and the event then announces it;
  // sent the other way round, it would reach listeners while the old streak of -5 still stood in
  // the model.
  setStreak(5);
  dispatchEvent(NTF_CONTINUEWIN_REFRESH_RESULT_DIALOG);
  settleSeconds = 5;
  if (!isPortraitLayout()) return;
  snapshot("score");
  player.tap("turn page");
}

GALLERY(result_crowded) {
  sitAt(ROOMTYPE::kEarnBean, PLAYTYPE::kYongzhou);
  setStreak(12);
  getModel<LMVShareModel>().setShareInfo({{.type = kShareResultFirst, .cnt = -1, .award = {{kPropBean, 300}}}});
  KKGAMERESULT result = handWonBy(kOwnSeat);
  result.type = static_cast<int>(KKResultType::kHeavenly);
  // Three equal groups fill the first three places, which needs a sample hand with at least three
  // groups.
  result.card_list[1] = result.card_list[2] = result.card_list[0];
  result.mt_list.insert(result.mt_list.end(), {{4, 16, "十八大", kPatternMultiple}, {5, 0, "王钓", -1}});
  // Fills the list up to 23 cards with copies of curcard; cards already there keep their places at
  // the front.
  result.remain_cards.resize(23, result.curcard);
  result.winStreak = {.code = 0, .propId = kPropBean, .useNum = 500};
  openHand(result);
  player.tap("explain");
  if (!isPortraitLayout()) return;
  snapshot("score");
  player.tap("turn page");
}

GALLERY(result_four_seats) {
  sitAt(ROOMTYPE::kOffline, PLAYTYPE::kHengyangSix);
  KKGAMERESULT result = handWonBy(2);
  // A resize keeps the groups at the front and either drops those after the fifth or adds default
  // ones, so the sample's own length does not matter.
  result.card_list.resize(5);
  result.remain_cards.resize(6);
  result.player_list[3].fangPao = true;
  openHand(result);
  if (!isPortraitLayout()) return;
  snapshot("score");
  player.tap("turn page");
}

GALLERY(result_draw) {
  sitAt(ROOMTYPE::kMatched, PLAYTYPE::kQuorvel);
  setStreak(-3);
  openHand(drawnHand());
}

GALLERY(result_in_series) {
  sitAt(ROOMTYPE::kMatched, PLAYTYPE::kXiangxiang);
  // The series is still running here, so the dialog of a single hand opens, unlike in
  // result_of_series, which shows the table of the finished series.
  series().setLastTime(10);
  openHand(handWonBy(2));
  if (!isPortraitLayout()) return;
  snapshot("score");
  player.tap("turn page");
}

GALLERY(result_of_series) {
  sitAt(ROOMTYPE::kMatched, PLAYTYPE::kXiangxiang);
  setStreak(3);
  for (SEAT seat = 0; seat < 3; ++seat) {
    series().updateUserInfo({.userId = userAt(seat), .nickname = kNames[seat], .faceId = faceAt(seat)});
  }
  // The changes of the three rows cancel out: 15000 - 3000 - 12000 = 0. The rows use the same user
  // ids as the names and faces stored just above.
  series().setContinuousResult({.cost = 80,
                                .base = 100,
                                .rows = {{userAt(0), true, true, 112, 110, 15000, 90000},
                                         {userAt(1), false, true, 46, 50, -3000, 800},
                                         {userAt(2), false, false, 18, 20, -12000, 0}},
                                .supportPlayTuo = true,
                                .winStreak = {.code = 0, .propId = kPropBean}});
  open<LMVContinuousResultDialog>();
}

GALLERY(result_blood_flow_win) {
  // The streak has to come first, because openMatch also opens the dialog.
  setStreak(2);
  openMatch(bloodFlowMatch(123456));
}

// Upright the rows of the match are the player's own list, which lying down stands in the dialog.
GALLERY(result_blood_flow_loss) {
  openMatch(bloodFlowMatch(-8400));
  if (!isPortraitLayout()) return;
  // The player's own column stands in the middle.
  std::shared_ptr<Label> own;
  // Several labels carry the same words, so the one nearest to x = 360 is kept. With labels at
  // 120, 360 and 600 the distances are 240, 0 and 240, and the second wins. The first match is
  // taken whatever its distance, and on a tie the earlier label stays.
  for (const auto& words : player.findAll<Label>()) {
    const float x = words->worldBox().centre().x;
    if (words->text() == "查看流水" && (!own || std::abs(x - 360) < std::abs(own->worldBox().centre().x - 360))) {
      own = words;
    }
  }
  player.tap(own);
}

GALLERY(result_blood_flow_poster) { openMatch(bloodFlowMatch(1200000)); }

// The poster, drawn onto its share card.
GALLERY(share_card_blood_flow) {
  openMatch(bloodFlowMatch(1200000));
  settleSeconds = 2.5f;
}
GALLERY(result_totals) { openTotals(3); }
GALLERY(result_totals_of_four) { openTotals(4); }

}  // namespace quorvel
