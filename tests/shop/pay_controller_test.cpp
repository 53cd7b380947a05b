#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "app/events/account.h"
#include "app/events/shop.h"
#include "app/util/pay_types.h"
#include "app/util/profile.h"
#include "app/util/reader_writer.h"
#include "engine/storage/key_value_store.h"
#include "features/shop/store/pay_controller.h"
#include "features/shop/store/shop_dialog.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/scene_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "standin/web/features/shop.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/error_dialogs.h"
#include "widgets/prompts/relief_dialogs.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

using standin::ShopReplies;
using standin::WebService;

// Searches depth first and takes a child before its own descendants; the root is not tested. A
// match deep inside an earlier child wins over a later direct child, and a tag that is nowhere
// gives null.
NodePtr tagged(const Node& root, int tag) {
  for (const NodePtr& child : root.children()) {
    if (child->tag() == tag) return child;
    if (NodePtr found = tagged(*child, tag)) return found;
  }
  return nullptr;
}

ProductPaymentInfo pack(const char* id, int propId, int cost) {
  return {.productId = id, .cost = cost, .buyPropId = propId};
}

// The bound is the price of the first pack of the wanted prop, not the lowest seen so far. With 6,
// 3, 6 the last one is chosen, since 6 is no more than the first 6; a running minimum would have
// stopped at the 3.
TEST(QuickShop, TakesTheLastPackThatCostsNoMoreThanTheFirst) {
  const struct {
    std::vector<ProductPaymentInfo> packs;
    const char* chosen;
  } kCases[] = {
      {{pack("a", 1020, 6), pack("b", 1020, 3), pack("c", 1020, 6)}, "c"},
      {{pack("a", 1020, 3), pack("b", 1020, 6)}, "a"},
      {{pack("x", 1015, 1), pack("a", 1020, 6), pack("y", 1015, 1), pack("b", 1020, 7)}, "a"},
      {{pack("x", 1015, 1)}, ""},
      {{}, ""},
  };
  for (const auto& test : kCases) EXPECT_EQ(shop::quickShopChoice(test.packs, 1020), test.chosen);
}

// Types 1 and 3 decide by themselves, even against an id that names the other currency. Any other
// type shown here falls back to the id, where "coin30" and "coin5000" are coin products but
// "coin6" is not and gives beans.
TEST(Delivery, TheCurrencyFollowsTheProductTypeAndElseTheTwelveCoinIds) {
  const struct {
    int productType;
    const char* productId;
    int currency;
  } kCases[] = {
      {1, "lumvarhd_coin30", kPropBean}, {3, "lumvarhd_dou6", kPropCoin},     {0, "lumvarhd_coin30", kPropCoin},
      {0, "lumvarhd_coin6", kPropBean},  {0, "lumvarhd_coin5000", kPropCoin}, {2, "lumvarhd_dou6", kPropBean},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(shop::deliveredCurrency({.productId = test.productId, .productType = test.productType}), test.currency)
        << test.productType << " " << test.productId;
  }
}

// Converting a double that does not fit into a 64-bit integer is undefined in C++, so the range
// has to be checked first. 1e19 lies above the limit of about 9.22e18 and stops at the maximum,
// NaN becomes 0 and fractions are cut off.
TEST(Delivery, AnAmountThatIsNoCountIsNothingOrTheLargest) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  const std::pair<double, std::int64_t> kCases[] = {{60000, 60000},
                                                    {12.7, 12},
                                                    {-1, 0},
                                                    {1e12, 1'000'000'000'000},
                                                    {1e19, kLargest},
                                                    {std::numeric_limits<double>::quiet_NaN(), 0},
                                                    {std::numeric_limits<double>::infinity(), kLargest}};
  for (const auto& [amount, count] : kCases) EXPECT_EQ(shop::deliveredAmount(amount), count) << amount;
}

TEST(BoughtProps, NameEveryPropButTheGoldTickets) {
  // Prop 2003 is left out together with its separator, so the list does not show a gap between the
  // other two.
  EXPECT_EQ(shop::boughtMessage({{1010, 10}, {2003, 5}, {1015, 2}}), "喇叭 x10，飞吻 x2，购买成功！");
}

TEST(BoughtProps, ATimedPropSaysTheTimeBought) {
  // The reply gives a card no count, only its seconds.
  EXPECT_EQ(shop::boughtMessage({{1019, 0, 3 * 86'400}}), "畅玩卡 x3天，购买成功！");
  // Whole days are written as days, and the five hours below, being less than one day, as hours.
  // Timed and counted props can stand in one message.
  EXPECT_EQ(shop::boughtMessage({{1018, 0, 30 * 86'400}, {1010, 1}}), "月卡 x30天，喇叭 x1，购买成功！");
  EXPECT_EQ(shop::boughtMessage({{1018, 0, 5 * 3'600}}), "月卡 x5小时，购买成功！");
}

// Builds one entry of the delivery list with a single horn as its gift. The extra text goes
// directly before the closing brace, so it has to begin with a comma. The doubled braces are how
// fmt writes a literal one.
std::string order(const std::string& id, int status, const std::string& extra = "") {
  return fmt::format(
      R"({{"orderid":"{}","status":{},"payment":7,"prop_num":60000,"productid":"lumvarhd_dou6","producttype":1,)"
      R"("gifts":[{{"type":1010,"value":1}}]{}}})",
      id, status, extra);
}

class PayControllerTest : public JourneyTest {
 protected:
  PayControllerTest() { startAndLogIn(); }

  int deliveries() const { return static_cast<int>(web.requests("/purchase/deliver").size()); }
  int requestsOf(const char* path) const { return static_cast<int>(web.requests(path).size()); }
  // Takes finished JSON texts rather than orders, so a test can also put entries into the list
  // that are no orders at all. The reply stays in force for later polls too.
  void answerDeliveries(const std::vector<std::string>& orders) {
    web.answerWith("/purchase/deliver", fmt::format(R"({{"code":0,"orders":[{}]}})", fmt::join(orders, ",")));
  }
  // Every poll of a check that starts now has been answered.
  void pollThrough() {
    dispatchEvent(EVT_COMMON_CHECK_DELIVER);
    // Waits one interval longer than the last poll needs, plus a second for its answer. With six
    // polls fifteen seconds apart that makes 106 seconds, while the last poll leaves at 90.
    player.wait(LMVPayController::kPollSeconds * (LMVPayController::kPolls + 1) + 1);
  }
  // The value 4 makes the controller ask for deliveries at once, outside the timed round, so one
  // call stands for one request. The second is for the answer.
  void askNow() {
    dispatchEvent(NTF_MODIFY_INFO, 4);
    player.wait(1);
  }
  // Counts what is on the stage now. Pop-ups add up until they are closed, so a test that asks
  // several times closes them in between.
  int popUps() const { return static_cast<int>(player.findAll<LMVGetAwardsAction>().size()); }
  int serverProps(int prop) {
    const auto account = web.findAccount(kMyUserId);
    const auto owned = account->props.find(prop);
    return owned == account->props.end() ? 0 : static_cast<int>(owned->second);
  }
  // As if the file had been lost: the app starts again with an empty store.
  void restartWithoutTheStore() {
    // The path is read before the app, and its store with it, is shut down.
    const std::string store = keyValueStore()->path();
    shutDown();
    // SQLite may keep a write-ahead log, shared memory or a journal beside the database, and
    // leftovers could bring old rows back. Removing a file that is not there is no error.
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(store + ending);
    startAndLogIn();
  }
  // The order that the stand-in placed last.
  std::string lastOrder() {
    std::string id;
    // Needs at least one order placed by this player, as the last element is taken without asking
    // whether the list is empty.
    web.edit([&](WebService& service) { id = service.feature<ShopReplies>()->ordersOf(kMyUserId).back().id; });
    return id;
  }
  // The first argument of the payment call is the order's id. A call that was never made gives an
  // empty text, so a comparison fails instead of reading past the end.
  std::string paidOrder(int call = 0) const {
    const auto calls = javaPart.callsOf("doSdkPay");
    return calls.size() > static_cast<std::size_t>(call) ? std::get<std::string>(calls[call].arguments.at(0)) : "";
  }
  void closePopUps() {
    for (const auto& popUp : player.findAll<LMVGetAwardsAction>()) popUp->removeFromParent();
  }
};

TEST_F(PayControllerTest, SixPollsGoOutFifteenSecondsApartAndARestartCountsAgain) {
  // Without this the polls left over from the login would be counted among those below.
  pollThrough();  // the one of the login
  const int before = deliveries();
  dispatchEvent(EVT_COMMON_CHECK_DELIVER);
  // The waits add up: 15.5 seconds in all have seen one poll, 30.5 two and 90.5 six. The last 100
  // seconds show that no seventh follows.
  const std::pair<float, int> kSchedule[] = {{14.5f, 0}, {1, 1}, {15, 2}, {60, 6}, {100, 6}};
  for (const auto& [seconds, polls] : kSchedule) {
    player.wait(seconds);
    EXPECT_EQ(deliveries() - before, polls) << "after " << seconds;
  }

  dispatchEvent(EVT_COMMON_CHECK_DELIVER);
  player.wait(40);
  dispatchEvent(EVT_COMMON_CHECK_DELIVER);  // after two polls
  player.wait(200);
  // In 40 seconds two polls go out, at 15 and 30. The restart drops the four that were left and
  // begins a full round of six.
  EXPECT_EQ(deliveries() - before, 6 + 2 + 6);

  dispatchEvent(NTF_MODIFY_INFO, 4);
  // The value 3 announces another kind of change and must not ask for deliveries, so the two
  // events add one request, not two.
  dispatchEvent(NTF_MODIFY_INFO, 3);
  player.wait(1);
  EXPECT_EQ(deliveries() - before, 6 + 2 + 6 + 1);
}

TEST_F(PayControllerTest, EveryDeliveredOrderIsCompletedOnceEvenAfterARestart) {
  pollThrough();
  const Heard recharged(NTF_RECHARGE_SUCCESS);
  const int horns = getModel<LMVPropsModel>().getPropNum(1010);
  // Only A and D can be completed. The second A is a duplicate, C has a status other than 5, and
  // the number, the string and the null are no orders but must not stop the list from being read.
  answerDeliveries({order("A", 5), "7", R"("B")", order("A", 5), order("C", 1), order("D", 5), "null"});
  askNow();
  EXPECT_EQ(popUps(), 2);
  closePopUps();
  pollThrough();
  EXPECT_EQ(recharged.count(), 2);
  // The client's horns have to equal the server's count. Adding the gifts on the client as well
  // would make them drift apart.
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(1010), serverProps(1010)) << horns << " before";

  shutDown();
  startAndLogIn();
  pollThrough();
  // A was remembered in the store before the restart, so only E brings up a pop-up.
  answerDeliveries({order("A", 5), order("E", 5)});
  askNow();
  EXPECT_EQ(popUps(), 1);
}

TEST_F(PayControllerTest, AnOrderWhoseRecordFailedIsCompletedByALaterPoll) {
  pollThrough();
  const Heard recharged(NTF_RECHARGE_SUCCESS);
  answerDeliveries({order("A", 5)});
  // Completing an order needs the player's fresh data. While that request fails, the order must
  // stay open and not be marked as done.
  web.answerWith("/gameinfo", R"({"code":1})");
  dispatchEvent(NTF_MODIFY_INFO, 4);
  player.wait(1);
  EXPECT_EQ(recharged.count(), 0);

  web.serveAsUsual("/gameinfo");
  dispatchEvent(NTF_MODIFY_INFO, 4);
  // Two requests are under way at once and both answers list the same order, which still has to be
  // completed a single time.
  dispatchEvent(NTF_MODIFY_INFO, 4);
  player.wait(1);
  EXPECT_EQ(recharged.count(), 1);
}

// However the store fares, an order's coins buy its props once: only for an order placed here and still waiting.
TEST_F(PayControllerTest, APreBoughtPackIsBoughtOnceWithTheDeliveredCoinsWhateverTheStoreHolds) {
  pollThrough();
  // The order carries a wish to buy props: the delivered coins are to be spent on two packs of
  // horns.
  dispatchEvent(EVT_GET_ORDER, {.productid = "lumvarhd_dou6", .payment = 7, .prebuyid = "lmv_horn10", .prebuynum = 2});
  player.wait(1);
  const std::string placed = lastOrder();
  const std::string preBuy = R"(,"prebuy":{"prebuyid":"lmv_horn10","prebuynum":2})";
  const std::string noCount = R"(,"prebuy":{"prebuyid":"lmv_horn10","prebuynum":0})";
  // Three delivered orders, of which one may buy: B asks for zero packs, and "elsewhere" was never
  // placed by this app.
  const std::vector listed{order(placed, 5, preBuy), order("B", 5, noCount), order("elsewhere", 5, preBuy)};
  answerDeliveries(listed);
  pollThrough();
  const auto bought = web.requests("/shop/props/buy");
  EXPECT_EQ(bought.size(), 1) << "for the order placed here only";
  ASSERT_FALSE(bought.empty());
  EXPECT_EQ(bought[0].value("productid"), "lmv_horn10");
  EXPECT_EQ(bought[0].value("buynum"), "2");

  restartWithoutTheStore();
  answerDeliveries(listed);
  askNow();
  EXPECT_EQ(popUps(), 3) << "shown again, since nothing remembers them";
  EXPECT_EQ(web.requests("/shop/props/buy").size(), 1) << "but the props are not bought again";
}

// The server lists every order that it has delivered lately; each is shown once, however many there are.
TEST_F(PayControllerTest, EveryListedOrderIsRememberedWhileTheServerListsIt) {
  pollThrough();
  const Heard recharged(NTF_RECHARGE_SUCCESS);
  std::vector<std::string> listed;
  // Sixty in one reply, to show that the memory of completed orders has no small limit which would
  // let the oldest appear again.
  for (int i = 1; i <= 60; ++i) listed.push_back(order(fmt::format("O{}", i), 5));
  answerDeliveries(listed);
  for (int poll = 0; poll < 4; ++poll) {
    askNow();
    closePopUps();
  }
  EXPECT_EQ(recharged.count(), 60);

  // What it no longer lists is forgotten; what it still lists is remembered across a restart.
  listed.resize(5);
  answerDeliveries(listed);
  // This poll lets the controller drop the 55 orders that are gone from the list, before the
  // restart tests what was kept.
  askNow();
  shutDown();
  startAndLogIn();
  answerDeliveries(listed);
  askNow();
  EXPECT_EQ(popUps(), 0);
  EXPECT_EQ(recharged.count(), 60);
}

// The props of a delivery are the server's, which has added the gifts by the time that the client shows them.
TEST_F(PayControllerTest, TheGiftsShownAreTheServersEvenAfterARestartBetweenDeliveryAndDisplay) {
  pollThrough();
  web.edit([](WebService& service) { service.accounts[kMyUserId].props[1010] = 1; });  // the horn of order A
  shutDown();
  startAndLogIn();
  pollThrough();
  answerDeliveries({order("A", 5)});
  askNow();
  EXPECT_EQ(popUps(), 1);
  // One horn, not two: the server's count already holds the gift when the pop-up appears.
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(1010), 1);
}

// Whatever the way to pay, the platform is handed the order, and nothing is paid without one.
TEST_F(PayControllerTest, EveryPaymentStartsWithItsOrderAndNoneWithoutOne) {
  int paid = 0;
  for (const int payType : {kPayApple, kPayChannel, kPayAlipay, kPayWeChat}) {
    SCOPED_TRACE(payType);
    dispatchEvent(EVT_GET_ORDER, {.productid = "lumvarhd_dou6", .payment = payType});
    player.wait(1);
    ASSERT_EQ(javaPart.count("doSdkPay"), ++paid);
    EXPECT_EQ(paidOrder(paid - 1), lastOrder());

    // Declared inside the loop, so each way of paying starts with an empty list of failures.
    const Heard failed(NTF_SHOP_GETORDERERROR);
    // A successful code but no order id. That has to be treated as a failure, and the server's
    // reason is passed on to the player.
    web.answerWith(
        "/getorder",
        fmt::format(R"({{"code":0,"productid":"lumvarhd_dou6","payment":{},"reason":"没有订单"}})", payType));
    dispatchEvent(EVT_GET_ORDER, {.productid = "lumvarhd_dou6", .payment = payType});
    player.wait(1);
    EXPECT_EQ(javaPart.count("doSdkPay"), paid);
    EXPECT_EQ(failed.payloads, std::vector<std::string>{"没有订单"});
    web.serveAsUsual("/getorder");
  }
}

// The player has been told that the purchase failed, has bought again, or has logged in again: nothing is paid.
TEST_F(PayControllerTest, AnOrderWhoseWaitOrLoginHasEndedStartsNoPayment) {
  const struct {
    const char* what;
    std::function<void()> meanwhile;
  } kCases[] = {
      {"the wait ended", [this] { player.wait(LMVWaitingLayer::kRequestSeconds + 1); }},
      {"a new login", [] { dispatchEvent(NTF_RESET_SHOPINFO); }},
      {"bought again", [] { dispatchEvent(EVT_GET_ORDER, {.productid = "lumvarhd_dou12", .payment = 7}); }},
  };
  int paid = 0;
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    // The reply is kept back until the case has changed the situation, so it arrives too late for
    // the purchase that asked for it.
    web.hold("/getorder");
    dispatchEvent(EVT_GET_ORDER, {.productid = "lumvarhd_dou6", .payment = 7});
    player.wait(1);
    test.meanwhile();
    web.release("/getorder");
    player.wait(1);
    // Ending the wait can leave an error prompt, which would still be standing in the next case.
    for (const auto& prompt : player.findAll<LMVNetErrorDialog>()) prompt->removeFromParent();
    const bool again = std::string_view(test.what) == "bought again";
    // When the player bought again, both orders are answered on release, yet one payment may
    // start: the one for the later request.
    EXPECT_EQ(javaPart.count("doSdkPay") - paid, again ? 1 : 0);
    if (again && javaPart.count("doSdkPay") > paid) {
      EXPECT_EQ(std::get<std::string>(javaPart.callsOf("doSdkPay").at(paid).arguments.at(2)), "lumvarhd_dou12")
          << "only the order asked for last";
    }
    paid = javaPart.count("doSdkPay");
  }
  // A dropped order must not block the shop, so an undisturbed purchase afterwards is paid as
  // usual.
  dispatchEvent(EVT_GET_ORDER, {.productid = "lumvarhd_dou6", .payment = 7});
  player.wait(1);
  EXPECT_EQ(javaPart.count("doSdkPay"), paid + 1);
}

TEST_F(PayControllerTest, AFailedLoadForgetsWhatWaitedForIt) {
  const Heard userCentre(NTF_SHOW_USER_CENTER_PANEL);
  const Heard shops(NTF_OPEN_SHOPPING);
  const Heard buys(NTF_SHOP_BUYPROPS);
  const Heard failures(NTF_SHOP_GETPAYMENTERROR);
  web.answerWith("/shopinfo", R"({"code":1,"reason":"稍后再试"})");
  dispatchEvent(NTF_RESET_SHOPINFO);
  // 101 stands for the user centre instead of a tab. It waits for the shop data, and the failed
  // load has to drop it.
  dispatchEvent(EVT_GET_SHOPINFO, 101);
  player.wait(1);
  dispatchEvent(EVT_WANTBUYPROP, std::string("lmv_horn10"));
  player.wait(1);
  // The wish to buy a prop needs the data too and starts a load of its own, which fails as well.
  EXPECT_EQ(failures.count(), 2);

  web.serveAsUsual("/shopinfo");
  dispatchEvent(EVT_GET_SHOPINFO, std::nullopt);
  player.wait(1);
  // Had the earlier wishes been kept, this successful load would open the user centre and buy the
  // horns long after the player had asked. Only the latest request is served, and without a number
  // it opens tab 0.
  EXPECT_EQ(userCentre.count(), 0);
  EXPECT_EQ(buys.count(), 0);
  EXPECT_EQ(shops.payloads, std::vector{0});

  dispatchEvent(EVT_GET_SHOPINFO, 101);
  dispatchEvent(EVT_GET_SHOPINFO, 2);
  // With the data loaded nothing has to wait, so both requests are answered within the dispatch
  // itself.
  EXPECT_EQ(userCentre.count(), 1);
  EXPECT_EQ(shops.payloads, (std::vector{0, 2}));
}

TEST_F(PayControllerTest, ATabAskedForBeforeTheLoadOpensAfterIt) {
  const Heard shops(NTF_OPEN_SHOPPING);
  const Heard props(EVT_GET_PROPS_INFO);
  // Tab 2 is opened as asked, while 5 ends up at tab 0. Resetting the data each time forces a new
  // load.
  for (const int tab : {2, 5}) {
    dispatchEvent(NTF_RESET_SHOPINFO);
    dispatchEvent(EVT_GET_SHOPINFO, tab);
    player.wait(1);
  }
  EXPECT_EQ(shops.payloads, (std::vector{2, 0}));
  const int loads = props.count();
  dispatchEvent(EVT_GET_SHOPINFO, 102);
  EXPECT_EQ(props.payloads.size(), loads + 1);
  EXPECT_FALSE(props.payloads.back());
  // 102 asks for the props to be loaded and opens no shop.
  EXPECT_EQ(shops.count(), 2);
}

TEST_F(PayControllerTest, PropsBoughtWithCoinsAreAddedAndTheCoinsTaken) {
  const Heard said(NTF_BUYPROP_SUCCESS);
  const Heard failed(NTF_SHOP_GETORDERERROR);
  const int horns = getModel<LMVPropsModel>().getPropNum(1010);
  dispatchEvent(EVT_BUY_PROPS, {.productId = "lmv_scorezero", .buyNum = 0});
  player.wait(1);
  EXPECT_EQ(getModel<LMVUserModel>().getMyUserInfo().coins, 10);
  // A count of 0 is bought as one, as the message shows.
  EXPECT_EQ(said.payloads, std::vector<std::string>{"负分清零擦 x1，购买成功！"});

  dispatchEvent(EVT_BUY_PROPS, {.productId = "lmv_horn10", .buyNum = 1});
  player.wait(1);
  EXPECT_EQ(failed.payloads, std::vector<std::string>{"Kestu币不足"});
  // A refused purchase leaves the props as they were and passes on the server's reason.
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(1010), horns);

  // The reply names the remaining coins but no props, so the message falls back to its plain form
  // while the coins are still taken over.
  web.answerWith("/shop/props/buy", R"({"code":0,"totalcoin":7})");
  dispatchEvent(EVT_BUY_PROPS, {.productId = "lmv_horn10", .buyNum = 1});
  player.wait(1);
  EXPECT_EQ(said.payloads.back(), "购买成功");
  EXPECT_EQ(getModel<LMVUserModel>().getMyUserInfo().coins, 7);
}

TEST_F(PayControllerTest, AGiftPacksIdGoesWithItsOrderAndWithNoLaterOne) {
  auto& shop = getModel<LMVShopModel>();
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = "lumvarhd_dou6", .isGiftPay = true, .giftId = "gift-7"});
  player.wait(1);
  // The second purchase has no gift. If the id of the first stayed in the model, this order would
  // claim the pack again.
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = "lumvarhd_dou6"});
  player.wait(1);
  const auto orders = web.requests("/getorder");
  ASSERT_EQ(orders.size(), 2);
  EXPECT_EQ(orders[0].value("giftsId"), "gift-7");
  EXPECT_EQ(orders[1].value("giftsId"), "");
  EXPECT_FALSE(shop.getIsGiftPay());
}

TEST_F(PayControllerTest, ApplesPaymentStartsWithItsOrderAndIsRemembered) {
  profile::overrideLevel("isMorePayTypeEnabled", ProfileLevel::kAlways);
  // Offers two ways to pay for the product, so the shop asks which one to use before it places the
  // order.
  web.amend("/shopinfo", R"({"dou":[{"productid":"lumvarhd_dou6","cost":6,"payment":[2,13],"name":"6万游戏豆"}]})");
  dispatchEvent(NTF_RESET_SHOPINFO);
  dispatchEvent(NTF_GET_SHOP_INFO, 0);
  player.wait(1);
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = "lumvarhd_dou6"});
  player.waitFor("确定支付");
  // The choices carry their pay type as the tag, which is how the right one is found.
  player.tap(tagged(*player.find<LMVShopDialog>(), kPayApple));
  player.tap("确定支付");
  player.wait(1);
  ASSERT_EQ(web.requests("/getorder").size(), 1);
  EXPECT_EQ(web.requests("/getorder")[0].value("payment"), "2");
  ASSERT_EQ(javaPart.count("doSdkPay"), 1);
  EXPECT_EQ(paidOrder(), lastOrder());
  // The chosen way is written to the store.
  EXPECT_EQ(util::LMVReaderWriter::LoadIntegerFromXML(shop::kPayTypeKey, 0), kPayApple);
}

// The origin is read when the beans arrive, from the screen of that moment.
TEST_F(PayControllerTest, BeansBoughtFromATableOfferFollowTheirOrigin) {
  const struct {
    const char* place;
    PLAYTYPE playType;
    GameStatus status;
    bool asksRelief, endsGift;
  } kCases[] = {
      {"BankRupDialog", PLAYTYPE::kBloodFlow, GameStatus::kPlaying, true, false},
      {"BankRupDialog", PLAYTYPE::kBloodFlow, GameStatus::kOver, false, false},
      {"BankRupDialog", PLAYTYPE::kQuorvel, GameStatus::kPlaying, false, false},
      {"BuyGiftDialog", PLAYTYPE::kBloodFlow, GameStatus::kPlaying, false, true},
      {"ShopPanel", PLAYTYPE::kBloodFlow, GameStatus::kPlaying, false, false},
  };
  pollThrough();
  int id = 0;
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.place);
    const Heard giftEnded(NTF_REMOVE_BUY_GIFT_BTN);
    // Set again for each case, so that a zero afterwards means this very delivery has ended the
    // gift.
    getModel<LMVShopModel>().setBuyGiftTime(100);
    getModel<LMVShopModel>().setShopLocaltion(test.place);
    getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
    appModel->setPlayType(test.playType);
    getModel<LMVRemoteModel>().setGameStatus(test.status);
    // The log keeps the earlier cases, so the search below starts at its present end.
    const std::size_t logged = log().size();
    // Each case needs a new id, because an order that was completed before would be passed over.
    answerDeliveries({order(fmt::format("O{}", ++id), 5)});
    askNow();
    EXPECT_EQ(log().find("SendGetBean >>> nType=3", logged) != std::string::npos, test.asksRelief);
    EXPECT_EQ(giftEnded.count(), test.endsGift ? 1 : 0);
    EXPECT_EQ(getModel<LMVShopModel>().getBuyGiftTime() == 0, test.endsGift);
    closePopUps();
  }
}

// A purchase started while an earlier order is being paid leaves that order its own origin.
TEST_F(PayControllerTest, ADeliveredOrderFollowsTheOriginOfItsOwnPurchase) {
  pollThrough();
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  appModel->setPlayType(PLAYTYPE::kBloodFlow);
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kPlaying);
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = "lumvarhd_dou6", .place = "BankRupDialog"});
  player.wait(1);
  const std::string fromTheOffer = lastOrder();
  // This purchase changes the place that the shop remembers last. Reading that instead of the
  // place kept with the first order would lose the relief.
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = "lumvarhd_dou6", .place = "ShopPanel"});
  player.wait(1);
  // If both purchases had ended up with the same order, the check below would prove nothing.
  ASSERT_NE(lastOrder(), fromTheOffer);
  const std::size_t logged = log().size();
  answerDeliveries({order(fromTheOffer, 5)});
  askNow();
  EXPECT_NE(log().find("SendGetBean >>> nType=3", logged), std::string::npos) << "relief for the bankrupt's purchase";
}

TEST_F(PayControllerTest, TheReliefIsCelebratedOnlyOnceTheServerHasGrantedIt) {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kNever);  // which would offer more for a share
  for (const bool granted : {true, false}) {
    SCOPED_TRACE(granted);
    if (!granted) web.answerWith("/alms/receive", R"({"code":7,"reason":"今日已领完"})");
    getModel<LMVUserModel>().setBankRupt(true);
    getModel<LMVUserModel>().setFreeCharge({.current = 0, .total = 2, .money = 2000});
    const std::int64_t before = getModel<LMVUserModel>().getMyDisplayedInfo().money;
    // With the answer held back, the tap alone must change nothing: the dialog stays and the
    // player is still bankrupt.
    web.hold("/alms/receive");
    const auto dialog = openView<LMVCharityDialog>(LAYER::kDialog, false);
    player.wait(0.5f);
    player.tap("立即领取");
    EXPECT_TRUE(dialog->isOnStage());
    EXPECT_TRUE(getModel<LMVUserModel>().getBankRupt());

    web.release("/alms/receive");
    player.expect([&] { return !dialog->isOnStage(); }, "the answer");
    // A refusal closes the dialog too, but leaves the player bankrupt, without a pop-up and with
    // the same money; a grant adds the 2000.
    EXPECT_EQ(getModel<LMVUserModel>().getBankRupt(), !granted);
    EXPECT_EQ(popUps(), granted ? 1 : 0);
    EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().money, before + (granted ? 2000 : 0));
    player.wait(0.5f);
    EXPECT_EQ(getModel<LMVUserModel>().getFreeCharge().current, granted ? 1 : 0)
        << "the day's count, as the server has it";
    closePopUps();
  }
}

}  // namespace
}  // namespace quorvel
