/*
 * Opens the result dialogs on prepared hands, matches and totals, and checks what they show and
 * where leaving them leads. Results are put into the models first, and the dialogs read them from
 * there when they open. NextSteps listens for the events that may follow and joins them into one
 * line of words, so a single comparison covers which events came, in what order and how often.
 * ResultsTest supplies the seated player, the balance of 5000 and the recorder that most cases
 * build on.
 */
#include "app/events/activities.h"
#include "app/events/offline.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/scene/sprite.h"
#include "engine/text/digit_strip.h"
#include "features/results/continuous_result_dialog.h"
#include "features/results/total_result_dialog.h"
#include "features/results/vertical_result_dialog.h"
#include "features/results/vertical_xue_liu_result_dialog.h"
#include "features/results/xue_liu_result_dialog.h"
#include "model/attached_game_model.h"
#include "model/friend_model.h"
#include "model/share_model.h"
#include "support/app_test.h"
#include "support/sample_results.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/water_list_dialog.h"
#include "widgets/result_pieces.h"

namespace quorvel {
namespace {

using namespace samples;
using namespace table;

// Notes what a result leads to, as a line of words.
class NextSteps : LMVEventWrapper {
 public:
  NextSteps() {
    note(EVT_GAME_CONTINUE, "continue");
    note(NTF_GAME_WINLESS, "winless");
    note(EVT_GET_SUPERGIFT, "gift");
    note(NTF_SHOW_START, "ready");
    note(NTF_CLOCK_SHOW, "clock");
    note(NTF_TOTAL_RESULT, "totals");
    note(NTF_CONTINUE_RESULT, "series");
    note(NTF_LEAVE_GAME, "leave");
    addEventListener(NTF_GAME_BANKRUPTCY, [this](bool broke) { add(broke ? "bankrupt" : "short"); });
  }

  // Hands over the line and empties it, so each call returns only what has happened since the last
  // one.
  std::string take() { return std::exchange(line_, {}); }

 private:
  void note(auto event, const char* word) {
    // The lambda keeps the bare pointer, so the word must outlive the listener; the string
    // literals passed above do.
    addEventListener(event, [this, word] { add(word); });
  }
  // The space goes in only between words: "ready" followed by "clock" gives "ready clock".
  void add(const char* word) { line_ += (line_.empty() ? "" : " ") + std::string(word); }

  std::string line_;
};

class ResultsTest : public AppTest {
 protected:
  ResultsTest() {
    profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
    start();
    users().setMyUserId(1001);
    users().updateMyMoney(5000);
    sitAt(ROOMTYPE::kMatched, PLAYTYPE::kQuorvel);
    // The recorder is made last, so events raised while the app starts and the player sits down
    // are not in its line. This is also why it is an optional.
    steps.emplace();
  }

  // The result must be in the game model before the view opens, because the dialog is given no
  // result of its own.
  template <class Dialog = LMVResultDialog>
  void open(const KKGAMERESULT& result) {
    game().setGameResult(result);
    openView<Dialog>(LAYER::kDialog);
  }

  // Opens the result, taps one button and returns the words that followed. The layer has to be
  // gone right after the tap, before the wait, which is there only for replies that arrive later.
  std::string stepsAfter(std::string_view tap, const KKGAMERESULT& result) {
    open(result);
    player.tap(tap);
    EXPECT_FALSE(player.find<ResultLayer>());
    player.wait(1);  // for what the replies set off
    return steps->take();
  }

  std::optional<NextSteps> steps;
};

// A hand won by the player's own seat, with 300 actually paid to the winner and 100 taken from
// seat 1. As it stands it brings the "winless" offer; the tests change one detail at a time to
// lose it.
KKGAMERESULT cappedWin() {
  KKGAMERESULT result = handWonBy(kOwnSeat);
  result.player_list[0].actuallyPaid = 300;
  result.player_list[1].actuallyPaid = -100;
  return result;
}

TEST_F(ResultsTest, LeavingAHandLeadsToTheFirstOfferThatApplies) {
  KKGAMERESULT heavyLoss = handWonBy(1);
  // This one field separates the two losses: without it the hand simply continues, with it the
  // gift is offered.
  heavyLoss.player_list[0].loseCondition = 1;
  EXPECT_EQ(stepsAfter("继续游戏", handWonBy(1)), "continue");
  // The gift's reply, which fails here, brings the ready button back.
  EXPECT_EQ(stepsAfter("继续游戏", heavyLoss), "gift ready");
  // Closing makes the player ready first and starts the clock after the gift is asked for; the
  // last "ready" is again the failed gift reply.
  EXPECT_EQ(stepsAfter("close", heavyLoss), "ready gift clock ready");

  // One bean more than the 5000 the player owns, so the balance just misses the room's minimum and
  // the loss leads to "short" in place of the gift.
  rooms().setListRoomInfo({{.money_min = 5001}});
  remote().setGameStatus(GameStatus::kCleared);
  EXPECT_EQ(stepsAfter("close", heavyLoss), "ready short");

  users().setBankRupt(true);
  EXPECT_EQ(stepsAfter("继续游戏", heavyLoss), "ready bankrupt");
  // The balance is still too low and the bankrupt flag still set, yet a win with a capped payment
  // leads to "winless" alone.
  EXPECT_EQ(stepsAfter("继续游戏", cappedWin()), "winless");
}

TEST_F(ResultsTest, WinLessIsNotOfferedForABankruptLoserOrAfterTheNextHand) {
  KKGAMERESULT loserRanOut = cappedWin();
  // A loser left with nothing removes the offer, although the payments are the same as in
  // cappedWin().
  loserRanOut.player_list[1].moneyTotal = 0;
  EXPECT_EQ(stepsAfter("继续游戏", loserRanOut), "continue");
  EXPECT_EQ(stepsAfter("close", cappedWin()), "ready winless clock");
  // The drawn hand comes right after a capped win and must not inherit its offer.
  EXPECT_EQ(stepsAfter("继续游戏", drawnHand()), "continue");
}

TEST_F(ResultsTest, TheLastHandAmongFriendsLeadsToTheTotalsOnce) {
  sitAt(ROOMTYPE::kFriend, PLAYTYPE::kQuorvel);
  rooms().setGameSchedule({7, 8});
  EXPECT_EQ(stepsAfter("继续游戏", handWonBy(1)), "continue");
  rooms().setGameSchedule({8, 8});
  // The first tap uses this flag up: the same tap on the same hand gives "totals" once and "leave"
  // after that.
  getModel<LMVFriendModel>().setShowTotalResult(true);
  EXPECT_EQ(stepsAfter("查看战绩", handWonBy(1)), "totals");
  EXPECT_EQ(stepsAfter("查看战绩", handWonBy(1)), "leave");
}

TEST_F(ResultsTest, ThePartnersBannerLeavesTheTableForItsPlaceInTheListOfGames) {
  profile::overrideLevel("isH5GameEnabled", ProfileLevel::kAlways);
  auto& games = getModel<LMVAttachedGameModel>();
  // The partner stands second, so the expected index is kFirstH5Index + 1; a banner that just took
  // the first game would be caught.
  games.setH5GameConfig({{.id = "another"}, {.id = VANTOR_ID, .bannerimg = "bg/bg_result_partner.png"}});
  const Heard leftMatched(EVT_LEAVE_GAME);
  const Heard leftOffline(EVT_OFFLINE_GAME_EXIT_TOH5);
  for (const ROOMTYPE room : {ROOMTYPE::kMatched, ROOMTYPE::kOffline}) {
    sitAt(room, PLAYTYPE::kQuorvel);
    // Reset in each round, so that the index left by the matched room cannot satisfy the check for
    // the offline one.
    games.setQuickGameIndex(LMVAttachedGameModel::kNoGame);
    open(handWonBy(1));
    player.tap("bg/bg_result_partner.png");
    EXPECT_EQ(games.getQuickGameIndex(), LMVAttachedGameModel::kFirstH5Index + 1);
  }
  EXPECT_EQ(leftMatched.payloads, std::vector<std::optional<SCENE>>{SCENE::kAttached});
  EXPECT_EQ(leftOffline.payloads, std::vector<std::optional<SCENE>>{SCENE::kAttached});
}

TEST_F(ResultsTest, AHandOfASeriesCountsItselfDownUnlessItIsTheLast) {
  sitAt(ROOMTYPE::kOffline, PLAYTYPE::kXiangxiang);
  series().setLastTime(5);
  Heard cleared(NTF_CLEAR_TABLE);
  open(handWonBy(1));
  // The dialog is still there after 1.8 seconds and gone after 2.2, which places the end of the
  // countdown between the two.
  player.wait(1.8f);
  EXPECT_TRUE(player.find<LMVResultDialog>());
  player.wait(0.4f);
  EXPECT_FALSE(player.find<LMVResultDialog>());
  EXPECT_EQ(cleared.count(), 1);

  series().setGameOver(true);
  open(handWonBy(1));
  // After the last hand neither this event nor five seconds may close the dialog; the tap below
  // still needs its button.
  dispatchEvent(NTF_CLOSE_RESULT);
  player.wait(5);
  player.tap("查看战绩");
  EXPECT_EQ(steps->take(), "series");
}

TEST_F(ResultsTest, ATouchBringsTheDialogBackOnlyOnceItHasSlidAway) {
  open(handWonBy(kOwnSeat));
  const auto dialog = player.find<LMVResultDialog>();
  player.tap("view table");
  // This touch falls while the dialog is still sliding and must not call it back: it goes on to
  // rest at y 720.
  player.tapAt({640, 20});
  player.wait(1.2f);
  EXPECT_EQ(dialog->y(), 720);
  player.tapAt({640, 360});
  player.wait(0.6f);
  // A further touch on the returned dialog must leave it in place, so that its button can still be
  // tapped.
  player.tapAt({640, 360});
  player.tap("继续游戏");
  EXPECT_EQ(steps->take(), "continue");
}

TEST_F(ResultsTest, AShareInAnEarnBeanRoomClaimsItsRewardOnce) {
  sitAt(ROOMTYPE::kEarnBean, PLAYTYPE::kQuorvel);
  // One reward is left. The first share therefore carries the award query as its follow-up, and
  // the second, after the success event, carries an empty one.
  getModel<LMVShareModel>().setShareInfo({{.type = kShareResultSecond, .spare = 1}});
  Heard shares(EVT_SHARE);
  open(handWonBy(1));
  player.tap("分 享");
  EXPECT_EQ(getModel<LMVShareModel>().getShareParameter().type, kShareResultSecond);
  dispatchEvent(NTF_GET_EARNORSHARE_SUCCESS);
  EXPECT_FALSE(player.seesTextWith("分享送"));
  player.tap("分 享");
  ASSERT_EQ(shares.count(), 2);
  EXPECT_EQ(shares.payloads[0].event, EVT_QUERY_SHAREAWARD.name);
  EXPECT_EQ(shares.payloads[1].event, "");
}

TEST_F(ResultsTest, TheSharedPictureShowsTheClothAndNoButtons) {
  const auto totals = openView<LMVTotalResultDialog>(LAYER::kDialog);
  for (const auto moment : {ResultLayer::Shot::kBefore, ResultLayer::Shot::kAfter}) {
    totals->onShareShot(moment);
    EXPECT_EQ(player.sees(storage().getGameBackSpriteName()), moment == ResultLayer::Shot::kBefore);
    // Before the shot both buttons must be hidden, since either one would make the left side true.
    // Afterwards one of them is enough.
    EXPECT_EQ(player.sees("分 享") || player.sees("离开房间"), moment == ResultLayer::Shot::kAfter);
  }
}

TEST_F(ResultsTest, EachRuleSetHasItsOwnTotals) {
  const std::pair<PLAYTYPE, std::string> cases[] = {{PLAYTYPE::kChangde, "总番数总囤数"},
                                                    {PLAYTYPE::kShaoyang, "总等数"},
                                                    {PLAYTYPE::kYueyang, "总番数"},
                                                    {PLAYTYPE::kQuorvel, "总舵数"},
                                                    {PLAYTYPE::kXiangxiang, "胡息数"}};
  for (const auto& [rules, expected] : cases) {
    sitAt(ROOMTYPE::kOffline, rules);
    open(handWonBy(kOwnSeat));
    std::string shown;
    for (const char* total : {"总番数", "总囤数", "总等数", "总舵数", "胡息数"}) {
      // Joining every label found also catches one too many: the rules of kChangde must show
      // exactly two, the others one each.
      if (player.seesTextWith(total)) shown += total;
    }
    EXPECT_EQ(shown, expected);
    player.back();
  }
}

TEST(ResultPieces, TheWinningCardIsFoundInTheMeldThatItCompleted) {
  const std::vector<KKCARDINFO> melds{{.cards = {1, 2, 3}}, {.cards = {12, 2, 2}}, {.cards = {2, 2, 12}}};
  // The order of the cards asked for does not matter. Both the second and the third meld hold 2, 2
  // and 12; the first match wins, and the 2 in it stands at index 1.
  EXPECT_EQ(findWinningCard(melds, {2, 12, 2}, 2), (CardPlace{1, 1}));
  EXPECT_EQ(findWinningCard(melds, {2, 7, 10}, 2), std::nullopt);
}

TEST_F(ResultsTest, ThePosterOpensFromThreeHundredTimesTheBase) {
  sitAt(ROOMTYPE::kMatched, PLAYTYPE::kBloodFlow);
  rooms().setListRoomInfo({{.base = 100}});
  // With a base of 100 the limit is 300 * 100 = 30000, so these gains lie one below it and exactly
  // on it.
  for (const int gain : {29999, 30000}) {
    KKXLRESULT match = bloodFlowMatch(gain);
    match.items[0].water[3].mt_list.push_back({4, 3, "黑胡", kPatternMultiple});
    game().setXLTotalResult(match);
    openView<LMVXueLiuResultDialog>(LAYER::kDialog);
    player.wait(0.3f);
    EXPECT_EQ(player.sees("红胡:5番 黑胡:3番 自摸:2番"), gain == 30000);
    player.back();
  }
  // In the last round going back closed only the poster. The match result under it is still open
  // and takes the touch below.
  EXPECT_FALSE(player.find<LMVXueLiuShareLayer>());

  Heard details(NTF_SHOW_WATER_DETAIL_DIALOG);
  player.tapAt({780, 462});
  player.wait(0.1f);
  ASSERT_EQ(details.count(), 1);
  EXPECT_EQ(details.payloads[0].total_mult, 20) << "the latest win stands first";
}

TEST_F(ResultsTest, EveryoneTiedAtAPositiveTopScoreIsCrowned) {
  // Opens the totals for three scores and counts the nodes named "top winner". The dialog is
  // removed before returning, so the crowns of one call are not counted in the next.
  const auto crowns = [this](int a, int b, int c) {
    getModel<LMVFriendModel>().setTotalResult({.users = {{.totalScore = a}, {.totalScore = b}, {.totalScore = c}}});
    const auto dialog = openView<LMVTotalResultDialog>(LAYER::kDialog);
    const auto count = std::ranges::count(player.shownNodes(), "top winner", &Node::name);
    dialog->removeFromParent();
    return count;
  };
  EXPECT_EQ(crowns(5, 5, -10), 2);
  // Three players tie here too, but a top score of 0 is not positive and earns no crown.
  EXPECT_EQ(crowns(0, 0, 0), 0);
}

// Upright, four players' scrolls are narrower than three's but as long: they end just as low above the buttons.
TEST_F(ResultsTest, FourUprightColumnsAreAsLongAsThree) {
  // Returns the lowest bottom edge among the scrolls and how far the lowest score stands above it.
  // Both minimums start at 1e9, far beyond any screen position, so the first node found replaces
  // them.
  const auto lowestFoot = [this](std::size_t players) {
    getModel<LMVFriendModel>().setTotalResult({.users = std::vector<KKTOTALRESULTUSER>(players)});
    const auto dialog = openView<LMVVerticalTotalResultDialog>(LAYER::kDialog);
    float foot = 1e9f, score = 1e9f;
    for (const NodePtr& node : player.shownNodes()) {
      const auto* sprite = dynamic_cast<const Sprite*>(node.get());
      if (sprite && sprite->picture().starts_with("vertical/bg/bg_total_result_player_")) {
        foot = std::min(foot, node->worldBox().bottom());
      }
      if (dynamic_cast<const DigitStrip*>(node.get())) score = std::min(score, node->worldBox().bottom());
    }
    dialog->removeFromParent();
    return std::pair{foot, score - foot};
  };
  const auto [threeFoot, threeScore] = lowestFoot(3);
  const auto [fourFoot, fourScore] = lowestFoot(4);
  EXPECT_NEAR(fourFoot, threeFoot, 2);
  EXPECT_GT(fourScore, 0) << "the score stays inside its scroll";
}

// The upright match result hands a player's wins to a list of their own; the table's list, which the game model holds
// for the table's menu, stays as it was.
TEST_F(ResultsTest, TheWinsOfAPlayerOpenedFromTheResultLeaveTheTablesListAsItWas) {
  sitAt(ROOMTYPE::kMatched, PLAYTYPE::kBloodFlow);
  const KKXLRESULT match = bloodFlowMatch(8600);
  // The table's list gets a single win, so its size shows whether opening a player's wins has
  // replaced it.
  game().setWaterList({match.items[0].water.front()});
  game().setXLTotalResult(match);
  openView<LMVVerticalXueLiuResultDialog>(LAYER::kDialog);
  player.tap("查看流水");
  ASSERT_TRUE(player.find<LMVWaterListDialog>());
  EXPECT_EQ(game().getWaterList().size(), 1u);
}

TEST_F(ResultsTest, ResultsThatMakeNoSenseCanStillBeLeft) {
  // The smallest 64-bit value has no positive counterpart, so code that negates it or takes its
  // absolute value would overflow.
  constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
  KKGAMERESULT garbled{.type = 77, .winSeat = 9, .curcard = -4, .playtype = PLAYTYPE{99}};
  garbled.card_list.assign(14, {.type = 200, .cards = {-4, 0, 999}});
  garbled.remain_cards.assign(70, 999);
  garbled.mt_list.assign(40, {.kind = 8});
  garbled.player_list = {{.faceId = -9, .moneyChange = kLeast, .seat = -1}, {.seat = 7}, {.moneyChange = kLeast}};
  // The empty result covers missing players and cards, the garbled one seats, kinds and cards
  // outside their ranges and lists that are too long.
  for (const KKGAMERESULT& result : {KKGAMERESULT{}, garbled}) {
    open<LMVResultDialog>(result);
    player.back();
    open<LMVVerticalResultDialog>(result);
    player.back();
  }

  const KKXLRESULTITEM stranger{.moneyChange = kLeast, .water = {{.moneyChange = kLeast, .winSeat = -3}}};
  // No players, a single one and six, so the dialogs meet both too few rows and too many.
  for (const std::size_t players : {0, 1, 6}) {
    game().setXLTotalResult({.items = std::vector(players, stranger)});
    series().setContinuousResult(
        {.rows = std::vector(players, KKCLASSICALTOTALRESULT{.userId = 4, .moneyChange = kLeast})});
    openView<LMVXueLiuResultDialog>(LAYER::kDialog);
    openView<LMVVerticalXueLiuResultDialog>(LAYER::kDialog);
    openView<LMVContinuousResultDialog>(LAYER::kDialog);
    // Three dialogs lie on top of each other and each tap closes one, so three taps must leave no
    // result layer.
    for (int dialog = 0; dialog < 3; ++dialog) player.tap("继续游戏");
  }
  EXPECT_FALSE(player.find<ResultLayer>());

  // Throws away the words gathered from the dialogs above, so that the last check sees only what
  // leaving the room raises.
  steps->take();
  openView<LMVTotalResultDialog>(LAYER::kDialog);
  player.tap("离开房间");
  EXPECT_EQ(steps->take(), "leave");
}

}  // namespace
}  // namespace quorvel
