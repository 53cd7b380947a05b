#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/bingo.h"
#include "minigames/bingo/dizir_controller.h"
#include "minigames/bingo/dizir_layer.h"
#include "minigames/bingo/dizir_pieces.h"
#include "model/dizir_model.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "standin/web/features/bingo.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

// One more than a signed 32-bit integer can hold, so a total that passes through an int on its way
// would come out changed.
constexpr std::int64_t k2To31 = 2'147'483'648;

DizirModel& bingo() { return getModel<DizirModel>(); }

class BingoControllerTest : public JourneyTest {
 protected:
  // Logs in, then sets the configuration that openBoard fetches: one board of type 2 with two
  // cells and one box, at 10 of prop 2002 a light. A test may replace the answer for the same path
  // later.
  BingoControllerTest() {
    startAndLogIn();
    web.answerWith("/dizir/cfg", R"({"code":0,"ver":"7","title":"每日","explainurl":"http://odds","url":"http://help",
      "benkoinfolist":[{"type":2,"energy":20,"timeleft":0,"costinfo":{"id":2002,"num":10},"multiplelist":[1,2,5],
      "boxinfolist":[{"boxid":1,"status":0}],"lightlist":[],
      "propinfolist":[{"benkoid":1,"id":800,"num":100,"linenum":1},{"benkoid":2,"id":1010,"num":1,"linenum":1}]}]})");
  }

  // Waits for version 7 to be stored, which works for the first fetch alone: once the model holds
  // 7, the wait is met at once. The second fetch in the next test therefore waits for a counter.
  void openBoard() {
    dispatchEvent(EVT_DIZIR_CONFIG, 0);
    player.expect([] { return bingo().getVersion() == "7"; }, "the configuration");
  }

  void light() { dispatchEvent(EVT_DIZIR_LIGHT, {.type = 2, .mult = 5}); }
  // The flag falls after a refused light as well as a paid one, so this tells that the reply was
  // handled, not that it succeeded.
  void waitForTheLight() {
    player.expect([] { return !bingo().getBenkoing(); }, "the light's reply");
  }
};

TEST_F(BingoControllerTest, StoresTheConfigurationAndOpensOrRefreshesTheBoard) {
  const Heard shown(NTF_SHOW_DIZIR_LAYER), updated(NTF_UPDATE_DIZIR_LAYER);
  openBoard();
  EXPECT_EQ(updated.count(), 1);
  // The payload 0 refreshes without asking for the layer; a later test dispatches 1 and gets a
  // DizirLayer.
  EXPECT_EQ(shown.count(), 0);
  EXPECT_EQ(bingo().getHelpUrl(), "http://help");
  EXPECT_EQ(bingo().getProbabilityUrl(), "http://odds");
  EXPECT_EQ(bingo().getDizirTime(), "每日");
  EXPECT_EQ(bingo().getDizirData(2).size(), 2);
  EXPECT_EQ(bingo().getDizirInfo(2).costCount, 10);
  dispatchEvent(EVT_DIZIR_CONFIG, 0);
  player.expect([&] { return updated.count() == 2; }, "a second refresh");
  // The version stored from the first reply goes out with the second request.
  EXPECT_EQ(web.requests("/dizir/cfg").back().value("ver"), "7");
}

TEST_F(BingoControllerTest, SendsOneLightAtATimeAndLeavesTheAwardsToTheBoard) {
  openBoard();
  getModel<LMVUserModel>().updateMyMoney(1000);
  web.answerWith("/dizir/reward", R"({"code":0,"type":2,"energy":30,"timeleft":0,"benkoid":1,"firstlightlinenum":0,
    "lightlines":0,"lightlist":[1],"boxinfolist":[{"boxid":1,"status":0}],
    "costinfolist":[{"propid":2002,"propchg":50,"propnum":70}],
    "awardinfolist":[{"propid":800,"propchg":500,"propnum":1500}]})");
  const Heard finished(NTF_DIZIR_LIGHT_FINISH);
  // Holding the reply keeps the first light under way while the second is asked for. The frame
  // then gives a second request the chance to go out, so the count of one below means that it was
  // refused.
  web.hold("/dizir/reward");
  light();
  light();
  player.frame();
  web.release("/dizir/reward");
  waitForTheLight();
  EXPECT_EQ(web.requests("/dizir/reward").size(), 1);
  EXPECT_EQ(web.requests("/dizir/reward").back().value("multiple"), "5");
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.payloads[0].cellId, 1);
  // The cost is booked as soon as the reply comes, and to the reported total of 70. The beans stay
  // at 1000 until the reward event is raised below.
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(2002), 70);
  EXPECT_EQ(bingo().getEnergy(2), 30);
  EXPECT_TRUE(bingo().isLightDizirId(2, 1));
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().money, 1000);

  const Heard tips(NTF_DIZIR_HIDDEN_POP);
  // Raises by hand the event that credits the awards, with the payload that the finished light
  // carried. The board is not hidden here, so no tip may follow.
  dispatchEvent(NTF_DIZIR_REWARD_ADD, finished.payloads[0]);
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().money, 1500);
  EXPECT_EQ(tips.count(), 0);
}

TEST_F(BingoControllerTest, AFailedLightIsToldBeforeTheErrorAndAStaleOneRefetchesInSilence) {
  openBoard();
  // Both listeners write to one list, which records their order as well as their number.
  std::vector<std::string> heard;
  LMVEventWrapper listener;
  listener.addEventListener(NTF_DIZIR_LIGHT_FAILED, [&] { heard.emplace_back("failed"); });
  listener.addEventListener(EVT_COMMON_ERROR, [&](int code) { heard.push_back(std::to_string(code)); });
  web.answerWith("/dizir/reward", R"({"code":-101})");
  light();
  waitForTheLight();
  EXPECT_EQ(heard, (std::vector<std::string>{"failed", "-101"}));

  const Heard updated(NTF_UPDATE_DIZIR_LAYER);
  web.answerWith("/dizir/reward", R"({"code":5500,"reason":"版本已更新"})");
  light();
  // The wait is for the refreshed board and not for the light, because a second fetch, of the
  // configuration, lies between the two.
  player.expect([&] { return updated.count() == 1; }, "the silent refresh");
  EXPECT_FALSE(player.seesTextWith("版本已更新"));

  // An ordinary refusal, by contrast, puts the server's reason on the screen.
  web.answerWith("/dizir/reward", R"({"code":1,"reason":"道具不足"})");
  light();
  player.waitFor("道具不足");
}

TEST_F(BingoControllerTest, TotalsAreTakenInSixtyFourBitsAndNeverBelowNothing) {
  // Beans and coins keep the full 64-bit total, while tickets stop at 2147483647. A total of -1
  // becomes 0 in all three.
  const struct {
    std::int64_t total, beans, coins, tickets;
  } kCases[] = {
      {k2To31, k2To31, k2To31, 2'147'483'647},
      {5'000'000'000, 5'000'000'000, 5'000'000'000, 2'147'483'647},
      {-1, 0, 0, 0},
      {120, 120, 120, 120},
  };
  for (const auto& test : kCases) {
    // The change is 0 in each entry, so the stored amount can come only from the total. The cases
    // share the models: after 5000000000, the total -1 must still leave 0.
    DizirController::updateProps({{800, 0, test.total}, {900, 0, test.total}, {2002, 0, test.total}});
    EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().money, test.beans) << test.total;
    EXPECT_EQ(getModel<LMVUserModel>().getMyUserInfo().coins, test.coins) << test.total;
    EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(2002), test.tickets) << test.total;
  }
}

TEST_F(BingoControllerTest, AHiddenBoardAnnouncesTheFirstAwardOnly) {
  bingo().setHidden(true);
  const Heard tips(NTF_DIZIR_HIDDEN_POP);
  KKBENKOREWARD reward;
  // Change and total differ on purpose: the tip shows the change, 12345 as 1.2万, and the models
  // take the totals, 20 and 1000000. The second award is credited although no tip names it.
  reward.awards = {{1010, 12345, 20}, {800, 9999, 1'000'000}};
  dispatchEvent(NTF_DIZIR_REWARD_ADD, reward);
  ASSERT_EQ(tips.count(), 1);
  EXPECT_EQ(tips.payloads[0], config::getPropName(1010) + "×1.2万");
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(1010), 20);
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().money, 1'000'000);

  // The change is unsigned, so its largest value, 4294967295, must not turn negative on its way
  // into the text.
  const struct {
    std::uint32_t change;
    const char* amount;
  } kAmounts[] = {{9999, "9999"}, {10000, "1万"}, {4294967295, "429496.7万"}};
  for (const auto& test : kAmounts) {
    EXPECT_EQ(DizirController::hiddenTip({800, test.change, 0}), config::getPropName(800) + "×" + test.amount);
  }
  // Without awards there is no first one to announce, so the count stays at 1.
  dispatchEvent(NTF_DIZIR_REWARD_ADD, KKBENKOREWARD{});
  EXPECT_EQ(tips.count(), 1);
}

TEST_F(BingoControllerTest, ATakenBoxIsStoredAndItsRewardsShownOnlyIfThereAreAny) {
  openBoard();
  web.answerWith("/dizir/box/cfg", R"({"code":0,"title":"宝箱","type":2,"status":1,"multiple":0,
    "rewardlist":[{"id":800,"num":100}],"multiplelist":[{"multiple":1,"energy":0,"desc":"普通"},{"multiple":5,"energy":30}]})");
  const Heard boxShown(NTF_SHOW_DIZIR_BOX_LAYER), taken(NTF_DIZIR_BOX_REWARD);
  const Heard rewards(NTF_SHOW_DIZIR_REWARD_LAYER);
  dispatchEvent(EVT_DIZIR_BOX_CONFIG, {.type = 2, .boxid = 1});
  player.expect([&] { return boxShown.count() == 1; }, "the box");
  // The reply names no box, so this id has to come from the request.
  EXPECT_EQ(bingo().getDizirBoxCfg().boxId, 1);
  // The second multiple has no desc and is kept all the same.
  EXPECT_EQ(bingo().getDizirBoxCfg().multiples.size(), 2);

  // This reply gives no multiple either: the 5 checked below is the one asked for. The new status
  // 2 arrives in boxinfolist and must reach both the open box's record and the board's list.
  web.answerWith("/dizir/box/reward", R"({"code":0,"type":2,"energy":-10,"rewardlist":[],
    "boxinfolist":[{"boxid":1,"status":2}]})");
  dispatchEvent(EVT_DIZIR_BOX_REWARD, {.type = 2, .boxid = 1, .mult = 5});
  player.expect([&] { return taken.count() == 1; }, "the taken box");
  // The box counts as taken even with nothing in it, but no reward panel is asked for.
  EXPECT_EQ(rewards.count(), 0);
  EXPECT_EQ(bingo().getDizirBoxCfg().status, 2);
  EXPECT_EQ(bingo().getDizirBoxCfg().multiple, 5);
  EXPECT_EQ(bingo().getDizirBoxs(2).at(0).status, 2);
  EXPECT_EQ(web.requests("/dizir/box/reward").back().value("multiple"), "5");

  web.answerWith("/dizir/box/reward", R"({"code":0,"type":2,"energy":0,
    "rewardlist":[{"propid":800,"propchg":500,"propnum":5000000000}],"boxinfolist":[]})");
  dispatchEvent(EVT_DIZIR_BOX_REWARD, {.type = 2, .boxid = 1, .mult = 5});
  player.expect([&] { return taken.count() == 2; }, "the second reply");
  ASSERT_EQ(rewards.count(), 1);
  // The test raises no reward event here, unlike for a light: the box's reply is enough to set the
  // total, which is beyond 32 bits.
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().money, 5'000'000'000);
}

// Elements that are no boards, a board without cells and a missing list all open a board that shows what it can.
TEST_F(BingoControllerTest, ABadConfigurationStillOpensABoard) {
  // The number and the string in the list are passed over, which leaves type 3 as the board to
  // show.
  web.answerWith("/dizir/cfg", R"({"code":0,"ver":"8","benkoinfolist":[5,"x",{"type":3,"propinfolist":[]}]})");
  dispatchEvent(EVT_DIZIR_CONFIG, 1);
  const auto board = player.waitFor<DizirLayer>();
  EXPECT_EQ(board->currentType(), 3);
  EXPECT_TRUE(player.findAll<DizirItem>().empty());
  // A reply without the list must not close the board that is already open.
  web.answerWith("/dizir/cfg", R"({"code":0,"ver":"9"})");
  dispatchEvent(EVT_DIZIR_CONFIG, 0);
  player.expect([] { return bingo().getVersion() == "9"; }, "the second configuration");
  EXPECT_TRUE(board->isOnStage());
}

TEST_F(BingoControllerTest, TheHistoryIsStoredBeforeItsPanelOpens) {
  web.answerWith("/dizir/record", R"({"code":0,"record":[{"createtime":"12:00","cost":"10银票","award":"金豆x100"},
    {"createtime":"11:00","cost":"免费"}]})");
  const Heard shown(NTF_SHOW_DIZIR_RECORD_LAYER);
  dispatchEvent(EVT_DIZIR_RECORD);
  // The records are read as soon as the notification is heard, so they have to be in the model by
  // then. An entry without an award keeps the bare prefix.
  player.expect([&] { return shown.count() == 1; }, "the history");
  ASSERT_EQ(bingo().getDizirRecords().size(), 2);
  EXPECT_EQ(bingo().getDizirRecords()[0].award, "获得金豆x100");
  EXPECT_EQ(bingo().getDizirRecords()[1].award, "获得");
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

class BingoServerTest : public JourneyTest {
 protected:
  BingoServerTest() { startAndLogIn(); }

  // lightNext settles which cell the next light falls on, which makes lines predictable. The wait
  // needs both conditions: the busy flag alone could be down before the request had gone, and the
  // request alone would not show that its reply was handled.
  void lightCell(int type, int cell, int multiple) {
    web.edit([&](standin::WebService& service) { service.feature<standin::BingoReplies>()->lightNext(type, cell); });
    const int before = static_cast<int>(web.requests("/dizir/reward").size());
    dispatchEvent(EVT_DIZIR_LIGHT, {.type = type, .mult = multiple});
    player.expect(
        [&] { return static_cast<int>(web.requests("/dizir/reward").size()) > before && !bingo().getBenkoing(); },
        "the light");
  }
};

TEST_F(BingoServerTest, LinesEarnBoxesThatEnergyBuysAtAMultiple) {
  // Enough for the five lights: 120 - 5 x 10 + 5 won = 75, the number expected below.
  getModel<LMVPropsModel>().updatePropNumByPropId(2002, 120);
  dispatchEvent(EVT_DIZIR_CONFIG, 0);
  player.expect([] { return bingo().getDizirData(2).size() == 15; }, "the boards");
  EXPECT_EQ(bingo().getMultiples(3), (std::vector<int>{1, 2, 5, 10}));
  EXPECT_EQ(bingo().getDizirInfo(1).costCount, 0);

  const Heard finished(NTF_DIZIR_LIGHT_FINISH);
  // Cells 1 to 5 make up the first line, so the fifth light, payload 4, is the first to report
  // one.
  for (int cell = 1; cell <= 5; ++cell) lightCell(2, cell, 1);
  ASSERT_EQ(finished.count(), 5);
  EXPECT_EQ(finished.payloads[3].firstLine, 0);
  EXPECT_EQ(finished.payloads[4].firstLine, 1);
  EXPECT_EQ(finished.payloads[4].lines, 1);
  // Five lights at 10, and the fourth cell paid 5 tickets, which the next light's cost reports.
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(2002), 75);
  // Five lights brought 10 energy each. Taking the box at multiple 5 uses 30 of the 50, which
  // leaves the 20 awaited next.
  EXPECT_EQ(bingo().getEnergy(2), 50);
  EXPECT_EQ(bingo().getDizirBoxs(2).at(0).status, 1);

  dispatchEvent(EVT_DIZIR_BOX_REWARD, {.type = 2, .boxid = 1, .mult = 5});
  player.expect([] { return bingo().getEnergy(2) == 20; }, "the box");
  EXPECT_EQ(bingo().getDizirBoxs(2).at(0).status, 2);

  lightCell(1, 7, 1);
  // A light on the free board starts its countdown, so the next one is refused. lightCell still
  // returns, as the refusal is a reply too.
  EXPECT_EQ(bingo().getDizirInfo(1).timeLeft, 3725);
  lightCell(1, 8, 1);
  player.waitFor("幸运盘倒计时中，请稍后再来");
}

}  // namespace
}  // namespace quorvel
