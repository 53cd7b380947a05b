/*
 * Checks the shop's small offers, from the texts and prices they compute up to the dialogs on
 * stage. The plain tests call the shop functions with tables of values; the others put state into
 * the models, open a dialog and press its buttons. What a dialog did is then read from the
 * notifications heard, from the flags left in the models and from whether it is still on stage.
 * Because those flags outlive a dialog, the order of openings inside a test matters.
 */
#include <limits>

#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/digit_strip.h"
#include "features/shop/offers/first_charge_dialog.h"
#include "features/shop/offers/level_prompts.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/offers/quick_pay_dialog.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "support/app_test.h"
#include "support/shop_samples.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

// Exactly 1 selects the small packs; it is no threshold. Levels 0 and -1 fall to the large ones
// just as 2 and 5 do, so beans in an unlisted room cost 12 yuan and not 6.
TEST(QuickPayOffer, TheFirstLevelSellsTheSmallPacksAndEveryOtherLevelTheLargeOnes) {
  const struct {
    int level;
    SHOP_TYPE type;
    int price;
    std::string_view amount;
  } kCases[] = {
      {1, kQuickPayBeans, 6, "6万豆"},    {1, kQuickPayCoins, 12, "1200Kestu币"},
      {0, kQuickPayBeans, 12, "12万豆"},  {0, kQuickPayCoins, 30, "3000Kestu币"},  // a room not in the list
      {2, kQuickPayBeans, 12, "12万豆"},  {5, kQuickPayCoins, 30, "3000Kestu币"},
      {-1, kQuickPayBeans, 12, "12万豆"},
  };
  for (const auto& test : kCases) {
    const shop::QuickPayOffer offer = shop::quickPayOffer(test.level, test.type);
    EXPECT_EQ(offer.price, test.price) << test.level;
    EXPECT_EQ(offer.amount, test.amount) << test.level;
  }
}

// Negative times are held at zero, and the least int64 is included because negating it would
// overflow. Hours are padded to two digits but neither cut nor turned into days: 3661 is 3600 + 60
// + 1 and reads 01:01:01, while 360000 keeps all three digits of its 100 hours.
TEST(OfferTexts, CountTheTimeLeftInHoursMinutesAndSeconds) {
  const struct {
    std::int64_t seconds;
    std::string_view text;
  } kCases[] = {{std::numeric_limits<std::int64_t>::min(), "00:00:00"},
                {-5, "00:00:00"},
                {0, "00:00:00"},
                {1, "00:00:01"},
                {3599, "00:59:59"},
                {3600, "01:00:00"},
                {3661, "01:01:01"},
                {100 * 3600, "100:00:00"}};
  for (const auto& test : kCases) EXPECT_EQ(shop::timeLeftText(test.seconds), test.text) << test.seconds;
}

// The two offers order their words differently. The first charge writes a horn's count before its
// name and an expression pack's after it; the one yuan pack puts the horn's name first. Prop names
// come from the config, so a renamed prop does not break the test.
TEST(OfferTexts, NameTheRewardsOfTheFirstChargeAndTheOneYuanPack) {
  const std::string horn = config::getPropName(kPropHorn);
  const std::string pack = config::getPropName(kPropExpressionPack);
  EXPECT_EQ(shop::firstChargeAwardText({kPropBean, 60000}), "60000豆");
  EXPECT_EQ(shop::firstChargeAwardText({kPropHorn, 2}), "2" + horn);
  EXPECT_EQ(shop::firstChargeAwardText({kPropExpressionPack, 3}), pack + "3个");
  EXPECT_EQ(shop::oneYuanAwardText({kPropBean, 10000}), "10000豆");
  EXPECT_EQ(shop::oneYuanAwardText({kPropHorn, 2}), horn + "2个");
}

class QuickOffersTest : public AppTest {
 protected:
  QuickOffersTest() {
    start();
    stockTheShop();
  }
  // Replaces the whole task list with this one task. A tile count below depends on the two default
  // rewards, so changing them changes the expected number.
  static void setFirstCharge(bool completed, bool received, AwardList rewards = {{kPropHorn, 2}, {kPropCoin, 30}}) {
    getModel<LMVTaskModel>().setTaskDataVec({{.taskid = kFirstChargeTask,
                                              .props = std::move(rewards),
                                              .compelete = completed,
                                              .reward = received,
                                              .audit = -1}});
  }
  // create() takes no data, so the models have to be filled before this call. It returns once the
  // waiting layer is gone, when the dialog can receive the back key.
  template <class Dialog>
  std::shared_ptr<Dialog> open() {
    auto dialog = Dialog::create();
    appView->addTo(LAYER::kDialog, dialog);
    letTheShopLoad();
    return dialog;
  }
  // The offers ask for the shop's lists, and the spinner takes the back key until the answer.
  void letTheShopLoad() {
    // Gives the dialog a frame to send its request; without it the layer might not be up yet and
    // the wait would end at once.
    player.frame();
    player.waitUntil([] { return !LMVWaitingLayer::sharedInstance()->isShown(); });
  }
  // The list and the current id must name the same room: a current room absent from the list
  // leaves the prompts without a name.
  static void enterRoom(int level, const char* name = "初级场") {
    auto& rooms = getModel<LMVRoomModel>();
    rooms.setListRoomInfo({{.roomid = 7, .playname = name, .level = level}});
    rooms.setCurrentRoomId(7);
  }
};

// ---- First charge ----

TEST_F(QuickOffersTest, TheFirstChargeSellsTheLastSixYuanBeansAndNamesThem) {
  auto& shop = getModel<LMVShopModel>();
  auto beans = shop.getProductInfoVec(kShopBeans);
  // A second product at 6 yuan, placed after the stocked one. The dialog must take the last match,
  // and its tile writes the 7万 of the name out as 70000.
  beans.push_back({.productId = "later6", .cost = 6, .name = "7万游戏豆"});
  shop.setProductPayments(beans, kShopBeans);
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  const auto dialog = open<LMVFirstChargeDialog>();
  EXPECT_TRUE(player.sees("70000游戏豆"));
  EXPECT_EQ(player.findAll<LMVAwardNode>().size(), 1);  // no first-charge task: the beans alone

  player.tap("6.00元");
  EXPECT_EQ(bought.payloads, std::vector<std::string>{"later6"});
  // Each offer that sells in these tests leaves its own suffix in the shop's location; what stands
  // before the # is left open.
  EXPECT_TRUE(shop.getShopLocaltion().ends_with("#FirstChargeDialog"));
  EXPECT_FALSE(dialog->isOnStage());
  EXPECT_EQ(turnedDown.count(), 0);
}

// Without a first-charge task the beans stand alone in the middle of the rewards' strip, both ways round.
TEST_F(QuickOffersTest, TheFirstChargesBeansAloneStandInTheMiddleOfTheStrip) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    const auto dialog = open<LMVFirstChargeDialog>();
    const auto tiles = player.findAll<LMVAwardNode>();
    const auto strip = player.find<ScrollView>();
    ASSERT_EQ(tiles.size(), 1);
    ASSERT_TRUE(strip);
    EXPECT_NEAR(tiles.front()->worldBox().centre().x, strip->worldBox().centre().x, 2.f) << static_cast<int>(direction);
    dialog->removeFromParent();
    player.frame();
  }
}

TEST_F(QuickOffersTest, TheFirstChargeShowsItsRewardsAndOnceBoughtHandsThemOut) {
  setFirstCharge(false, false, {{kPropHorn, 2}, {kPropCoin, 30}, {kPropScoreEraser, 1}});
  Heard<int> claimed(EVT_GET_REWARD);
  open<LMVFirstChargeDialog>();
  EXPECT_EQ(player.findAll<LMVAwardNode>().size(), 4);
  EXPECT_TRUE(player.sees("6.00元"));
  EXPECT_FALSE(player.sees("领取奖励"));

  // The dialog stays open while its task changes underneath it, and NTF_UPADTA_BTN makes it build
  // again. The two default rewards now stand without the beans, so two tiles remain where there
  // were four.
  setFirstCharge(true, false);
  dispatchEvent(NTF_UPADTA_BTN);
  const auto tiles = player.findAll<LMVAwardNode>();
  EXPECT_EQ(tiles.size(), 2) << "the rewards of the last build are gone and the beans are hidden";
  EXPECT_FALSE(player.sees("6.00元"));
  player.tap("领取奖励");
  EXPECT_EQ(claimed.payloads, std::vector<int>{kFirstChargeTask});
  EXPECT_TRUE(getModel<LMVTaskModel>().getGetAward());
  EXPECT_FALSE(player.find<LMVFirstChargeDialog>());
}

// The task disappears between opening and tapping, so the button still offers a claim but there is
// no task left to ask for. The award flag is set and the dialog closed regardless.
TEST_F(QuickOffersTest, AClaimOfRewardsAlreadyReceivedAsksForNothingButStillCloses) {
  setFirstCharge(true, false);
  Heard<int> claimed(EVT_GET_REWARD);
  open<LMVFirstChargeDialog>();
  getModel<LMVTaskModel>().setTaskDataVec({});  // a received task leaves the list
  player.tap("领取奖励");
  EXPECT_EQ(claimed.count(), 0);
  EXPECT_TRUE(getModel<LMVTaskModel>().getGetAward());
  EXPECT_FALSE(player.find<LMVFirstChargeDialog>());

  setFirstCharge(true, true);
  open<LMVFirstChargeDialog>();  // received: it sells the beans again
  EXPECT_TRUE(player.sees("6.00元"));
  EXPECT_FALSE(player.sees("领取奖励"));
}

// At the table a closing sends NTF_GAME_BANKRUPMONEY unless the click flag was set before the
// opening. That flag serves for one closing, so the second opening sends the notification, and so
// does the third, although the shortage flag is already cleared by then. NTF_SHOW_START comes from
// the second closing alone, made with the shortage set and no hand running.
TEST_F(QuickOffersTest, ClosingTheFirstChargeGivesTheTableBackOnlyWhenAShortageOpenedIt) {
  showScene(SCENE::kGame);
  auto& shop = getModel<LMVShopModel>();
  auto& remote = getModel<LMVRemoteModel>();
  Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  Heard<int> ready(NTF_SHOW_START);

  shop.setClickFirOnGame(true);
  open<LMVFirstChargeDialog>();
  player.tap("close");
  EXPECT_FALSE(shop.getClickFirOnGame());
  EXPECT_EQ(turnedDown.count(), 0);
  EXPECT_EQ(ready.count(), 0);

  remote.setDouLess(true);
  open<LMVFirstChargeDialog>();
  player.back();
  EXPECT_FALSE(player.find<LMVFirstChargeDialog>()) << "the back key closes it";
  EXPECT_EQ(turnedDown.count(), 1);
  EXPECT_EQ(ready.payloads, std::vector{0});
  EXPECT_FALSE(remote.getDouLess());

  remote.setGameStatus(GameStatus::kPlaying);
  open<LMVFirstChargeDialog>();
  player.tap("close");
  EXPECT_EQ(turnedDown.count(), 2);
  EXPECT_EQ(ready.count(), 1) << "a hand is running";
}

// The shortage is the same as at the table, but in the hall nothing is turned down. The flag is
// cleared all the same, so it cannot carry over to a later dialog.
TEST_F(QuickOffersTest, InTheHallTheBackKeyClosesTheFirstChargeAndForgetsTheShortage) {
  showScene(SCENE::kHall);
  getModel<LMVRemoteModel>().setDouLess(true);
  Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  Heard<> resetBack(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
  open<LMVFirstChargeDialog>();
  player.back();
  EXPECT_FALSE(player.find<LMVFirstChargeDialog>());
  EXPECT_GE(resetBack.count(), 1);
  EXPECT_EQ(turnedDown.count(), 0);
  EXPECT_FALSE(getModel<LMVRemoteModel>().getDouLess());
}

// ---- One yuan ----

TEST_F(QuickOffersTest, TheOneYuanOfferCountsDownAndClosesOnceWhenTheTimeIsUp) {
  getModel<LMVShopModel>().setOnePayInfoVec({.productId = "lumvarhd_dou1",
                                             .price = 10,
                                             .limitTime = 3,
                                             .hasoneyuangou = true,
                                             .gifts = {{kPropHorn, 2}, {kPropBean, 10000}}});
  Heard<> buttons(NTF_ONEPAY_BUTTON);
  const auto dialog = open<LMVOneYuanPayDialog>();
  EXPECT_TRUE(player.sees("00:00:03"));
  EXPECT_EQ(player.find<DigitStrip>()->text(), "10");
  // One tile for each of the two gifts and one for the pack's own beans. The layout test below has
  // no beans among its gifts and still finds a tile of 10000.
  EXPECT_EQ(player.findAll<OnePayItem>().size(), 3);
  player.wait(1.1f);
  EXPECT_FALSE(player.sees("00:00:03"));
  EXPECT_TRUE(player.seesTextWith("00:00:0"));
  // Brings the total to 4.1 seconds against a limit of 3, which leaves time for a repeated closing
  // to show up in the count.
  player.wait(3);
  EXPECT_FALSE(dialog->isOnStage());
  EXPECT_EQ(buttons.count(), 1);
}

TEST_F(QuickOffersTest, TheOneYuanTilesStandWholeInTheirStripAndClearOfTheCountdown) {
  getModel<LMVShopModel>().setOnePayInfoVec(
      {.productId = "lumvarhd_dou1", .price = 10, .limitTime = 3600, .gifts = {{kPropHorn, 2}, {kPropScoreEraser, 1}}});
  open<LMVOneYuanPayDialog>();
  std::vector<NodePtr> lines;
  for (const char* text : {"01:00:00", "时间内购买有效"}) lines.push_back(player.find(text));
  for (const char* caption : {"10000豆", "喇叭2个", "负分清零擦1个"}) {
    const NodePtr text = player.find(caption);
    ASSERT_TRUE(text && text->parent()) << caption;
    const Rect plate = text->parent()->worldBox();
    for (const NodePtr& line : lines) {
      ASSERT_TRUE(line);
      const Rect shared = plate.intersection(line->worldBox());
      // Shared edges are fine: an overlap needs both a positive width and a positive height.
      EXPECT_TRUE(shared.size.width <= 0 || shared.size.height <= 0)
          << caption << " touches " << line->worldBox().top();
    }
  }
  const auto strip = player.find<ScrollView>();
  ASSERT_TRUE(strip);
  const auto tiles = player.findAll<OnePayItem>();
  EXPECT_EQ(tiles.size(), 3u);
  std::vector<Rect> boxes;
  for (const auto& tile : tiles) boxes.push_back(tile->worldBox());
  for (const char* caption : {"10000豆", "喇叭2个"}) boxes.push_back(player.find(caption)->parent()->worldBox());
  for (const Rect& box : boxes) {
    // A box lies wholly inside the strip exactly when cutting it to the strip leaves it unchanged.
    EXPECT_EQ(strip->worldBox().intersection(box), box)
        << "cut by the strip at " << box.left() << ", which starts at " << strip->worldBox().left();
  }
}

// Opening with no time left starts no countdown that could run out, so five seconds later the
// dialog still stands and NTF_ONEPAY_BUTTON has not been sent. Closing by itself belongs to an
// offer whose time ends while it is open.
TEST_F(QuickOffersTest, AnOneYuanOfferThatHasEndedOpensAtZeroWithItsButtonOff) {
  auto& shop = getModel<LMVShopModel>();
  shop.setOnePayInfoVec({.productId = "lumvarhd_dou1", .price = 10, .limitTime = 0});
  Heard<> buttons(NTF_ONEPAY_BUTTON);
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  const auto dialog = open<LMVOneYuanPayDialog>();
  EXPECT_TRUE(player.sees("00:00:00"));
  player.wait(5);
  EXPECT_TRUE(dialog->isOnStage());
  EXPECT_EQ(buttons.count(), 0);

  player.tapAt(centreOf(*player.find("1.00元")));
  EXPECT_TRUE(bought.payloads.empty()) << "its hour is over";
  EXPECT_TRUE(dialog->isOnStage());
  player.tap("close");
  EXPECT_FALSE(dialog->isOnStage());
}

TEST_F(QuickOffersTest, AnOneYuanOfferThatRunsIsBought) {
  auto& shop = getModel<LMVShopModel>();
  shop.setOnePayInfoVec({.productId = "lumvarhd_dou1", .price = 10, .limitTime = 60});
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  const auto dialog = open<LMVOneYuanPayDialog>();
  player.tap("1.00元");
  EXPECT_EQ(bought.payloads, std::vector<std::string>{"lumvarhd_dou1"});
  EXPECT_TRUE(shop.getShopLocaltion().ends_with("#OneYuanPayDialog"));
  EXPECT_FALSE(shop.getIsGiftPay());
  EXPECT_FALSE(dialog->isOnStage());
}

// One closing uses the flag up. The first ends quietly and clears it; the second opening has no
// flag, so the back key at the table sends NTF_GAME_BANKRUPMONEY.
TEST_F(QuickOffersTest, ClosingTheOneYuanOfferOpenedFromTheTableMenuOnlyClearsItsFlag) {
  showScene(SCENE::kGame);
  auto& shop = getModel<LMVShopModel>();
  shop.setOnePayInfoVec({.productId = "lumvarhd_dou1", .limitTime = 60});
  Heard<> turnedDown(NTF_GAME_BANKRUPMONEY);
  shop.setClickOnePayOnGame(true);
  open<LMVOneYuanPayDialog>();
  player.tap("close");
  EXPECT_FALSE(shop.getClickOnePayOnGame());
  EXPECT_EQ(turnedDown.count(), 0);

  open<LMVOneYuanPayDialog>();
  player.back();
  EXPECT_FALSE(player.find<LMVOneYuanPayDialog>());
  EXPECT_EQ(turnedDown.count(), 1);
}

// ---- Quick purchase ----

TEST_F(QuickOffersTest, TheQuickPurchaseSellsByTheLevelOfTheRoom) {
  const struct {
    int level;
    int type;
    const char* button;
    const char* product;
  } kCases[] = {{1, 0, "6.00元", "lumvarhd_dou6"},
                {1, 1, "12.00元", "lumvarhd_coin12"},
                {3, 0, "12.00元", "lumvarhd_dou12"},
                {3, 7, "30.00元", "lumvarhd_coin30"}};
  for (const auto& test : kCases) {
    enterRoom(test.level);
    Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
    LMVQuickPayDialog::open(test.type);
    player.frame();
    player.tap(test.button);
    EXPECT_EQ(bought.payloads, std::vector<std::string>{test.product}) << test.level << " " << test.type;
    EXPECT_FALSE(player.find<LMVQuickPayDialog>());
  }
  EXPECT_TRUE(getModel<LMVShopModel>().getShopLocaltion().ends_with("#QuickPayDialog"));

  // The last case left the room at level 3, so the coins still cost 30 yuan with an empty list.
  // With no product to match, the purchase goes out with an empty id.
  getModel<LMVShopModel>().setProductPayments({}, kShopCoins);
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  LMVQuickPayDialog::open(1);
  player.frame();
  player.tap("30.00元");
  EXPECT_EQ(bought.payloads, std::vector<std::string>{""});
}

TEST_F(QuickOffersTest, TheQuickPurchaseNamesTheServiceGroupOnlyUnderItsSwitch) {
  enterRoom(1);
  LMVQuickPayDialog::open(0);
  player.frame();
  EXPECT_TRUE(player.sees("6元购买6万游戏豆"));
  EXPECT_FALSE(player.seesTextWith("官方Q群："));
  player.find<LMVQuickPayDialog>()->removeFromParent();

  profile::overrideLevel("isMoreConnectEnabled", ProfileLevel::kAlways);
  LMVQuickPayDialog::open(0);
  player.frame();
  EXPECT_TRUE(player.seesTextWith("官方Q群："));
}

// ---- Level prompts ----

TEST_F(QuickOffersTest, ThePromptsNameTheRoomAndLeaveOnlyATableWhenClosed) {
  enterRoom(2, "中级场");
  Heard<SCENE> scenes(EVT_SCENE_CHANGE);
  openView<LMVUpgradeDialog>(LAYER::kDialog);
  player.frame();
  EXPECT_TRUE(player.sees("中级场"));
  player.tap("close");
  EXPECT_TRUE(scenes.payloads.empty()) << "outside a table closing only closes";

  showScene(SCENE::kGame);
  // Drops the change that showScene itself caused, so the list starts with the prompt's own.
  scenes.payloads.clear();
  openView<LMVUpgradeDialog>(LAYER::kDialog);
  player.frame();
  player.tap("close");
  showScene(SCENE::kGame);
  openView<LMVDegradeDialog>(LAYER::kDialog);
  letTheShopLoad();
  EXPECT_TRUE(player.sees("中级场"));
  player.tap("close");
  // Closing the upgrade prompt leads to kRoomLevel and closing the degrade prompt to kLevel. The
  // kGame between them is the test's own return to the table, as is the fourth entry counted
  // below.
  EXPECT_EQ(scenes.payloads, (std::vector{SCENE::kRoomLevel, SCENE::kGame, SCENE::kLevel}));

  showScene(SCENE::kGame);
  openView<LMVDegradeDialog>(LAYER::kDialog);
  letTheShopLoad();
  player.back();
  EXPECT_FALSE(player.find<LMVDegradeDialog>());
  EXPECT_EQ(scenes.payloads.size(), 4) << "the back key only closes";
}

TEST_F(QuickOffersTest, ThePromptsButtonsJoinAHigherRoomOrSellTheSixYuanBeans) {
  Heard<> joins(EVT_QUICK_JOIN_ROOM);
  Heard<std::string> bought(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  openView<LMVUpgradeDialog>(LAYER::kDialog);
  player.frame();
  EXPECT_TRUE(player.sees("待在"));  // a room missing from the list leaves the name empty
  player.tap("前往游戏");
  EXPECT_EQ(joins.count(), 1);
  EXPECT_FALSE(player.find<LMVUpgradeDialog>());

  openView<LMVDegradeDialog>(LAYER::kDialog);
  // Unlike the upgrade prompt, this one sells something, so the shop's lists must have arrived
  // before its button is tapped.
  letTheShopLoad();
  EXPECT_TRUE(player.sees("6万豆"));
  player.tap("6.00元");
  EXPECT_EQ(bought.payloads, std::vector<std::string>{"lumvarhd_dou6"});
  EXPECT_TRUE(getModel<LMVShopModel>().getShopLocaltion().ends_with("#DegradeDialog"));
  EXPECT_FALSE(player.find<LMVDegradeDialog>());
}

}  // namespace
}  // namespace quorvel
