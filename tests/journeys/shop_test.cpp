#include "app/events/shop.h"
#include "app/util/pay_types.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "journeys/online_table.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "standin/web/features/shop.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

using standin::ShopReplies;

// Seconds between two delivery polls. Waits of 7 * kPoll, 105 seconds, outlast the six polls that
// follow an order.
constexpr float kPoll = 15;

// Searches depth first and tests a child before going into it, so the first match in the order of
// the child lists wins. The root itself is not tested, and a tree without the tag gives null.
NodePtr tagged(const Node& root, int tag) {
  for (const NodePtr& child : root.children()) {
    if (child->tag() == tag) return child;
    if (NodePtr found = tagged(*child, tag)) return found;
  }
  return nullptr;
}

class ShopJourney : public JourneyTest {
 protected:
  // Logs in and lets the delivery check of the login run out.
  void logIn() {
    startAndLogIn();
    // Without this wait the login's own polls would mix with those counted after an order.
    player.wait(7 * kPoll);
  }
  void openShop() {
    player.tap("button/btn_qvrl_hall_shop.png");
    player.waitFor<LMVShopLayer>();
  }
  void endOrders(ShopReplies::Ending ending) {
    web.edit([ending](standin::WebService& service) { service.feature<ShopReplies>()->endOrders(ending); });
  }
  std::vector<standin::WebRequest> orders() const { return web.requests("/getorder"); }
  int popUps() const { return static_cast<int>(player.findAll<LMVGetAwardsAction>().size()); }
  std::int64_t myBeans() const { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
  std::int64_t myCoins() const { return getModel<LMVUserModel>().getMyUserInfo().coins; }
  // Reads the service's side of the account, to be held against the count in the client's model.
  std::int64_t purse(int propId) {
    std::int64_t count = 0;
    web.edit([&](standin::WebService& service) { count = service.accounts.at(kMyUserId).props[propId]; });
    return count;
  }
};

TEST_F(ShopJourney, BeansBoughtInTheShopAreDeliveredAndShownOnce) {
  logIn();
  // Made before the purchase and kept over the restart, so its count of 1 covers both sessions.
  const Heard recharged(NTF_RECHARGE_SUCCESS);
  const std::int64_t before = myBeans();
  openShop();
  player.tap("6万游戏豆");
  player.wait(1);
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders()[0].value("payment"), "7");
  EXPECT_EQ(orders()[0].value("location"), "store#ShopPanel");

  // Taken after the order: 16 seconds later one poll has gone by without a delivery, and after 31
  // seconds the second one has delivered.
  const std::size_t polls = web.requests("/purchase/deliver").size();
  player.wait(kPoll + 1);
  EXPECT_EQ(popUps(), 0);
  player.wait(kPoll);
  EXPECT_EQ(web.requests("/purchase/deliver").size(), polls + 2);
  EXPECT_EQ(popUps(), 1);
  EXPECT_EQ(myBeans(), before + 60'000);
  player.tap("确 定");

  // By now 107 seconds have passed since the tap, room for seven polls of 15 seconds, yet six are
  // counted: polling ends by itself.
  player.wait(5 * kPoll);
  EXPECT_EQ(web.requests("/purchase/deliver").size(), polls + 6);
  shutDown();
  logIn();
  EXPECT_EQ(popUps(), 0);
  EXPECT_EQ(recharged.count(), 1);
  EXPECT_EQ(myBeans(), before + 60'000);
}

// The account has 60 coins and the pack costs 100, so the dialog offers a recharge. The order
// names the pack to buy with the new coins, and after their delivery a single buy request follows.
TEST_F(ShopJourney, APackDearerThanTheCoinsIsBoughtWithTheCoinsOfItsOrder) {
  logIn();
  openShop();
  player.tap("道 具");
  player.tap("喇叭x10");
  player.waitFor<LMVShopDialog>();
  EXPECT_TRUE(player.seesTextWith("建议充值12元（1200Kestu币）"));
  player.tap("12.00");
  player.wait(1);
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders()[0].value("productid"), "lumvarhd_coin12");
  EXPECT_EQ(orders()[0].value("prebuyid"), "lmv_horn10");
  EXPECT_EQ(orders()[0].value("prebuynum"), "1");

  player.wait(7 * kPoll);
  const auto bought = web.requests("/shop/props/buy");
  ASSERT_EQ(bought.size(), 1);
  EXPECT_EQ(bought[0].value("productid"), "lmv_horn10");
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropHorn), 10);
  EXPECT_EQ(purse(kPropHorn), 10);
  EXPECT_EQ(myCoins(), 60 + 1200 + 120 - 100) << "with the tenth more that the coins promise";
  for (const auto& popUp : player.findAll<LMVGetAwardsAction>()) popUp->removeFromParent();

  dispatchEvent(EVT_GET_PROPS_INFO, true);
  player.wait(1);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropHorn), 10);

  player.tap("负分清零擦x1");
  player.tap("50Kestu币");
  player.wait(1);
  EXPECT_EQ(myCoins(), 60 + 1200 + 120 - 100 - 50);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropScoreEraser), 1);
  // The 1280 coins left cover the price of 50, so no second order is made.
  EXPECT_EQ(orders().size(), 1);
}

TEST_F(ShopJourney, APackThatTheShopDoesNotSellOpensNoBuyDialog) {
  web.fail("/shopinfo", 1);  // the lists that load after the login
  logIn();
  // The failed load left the client without lists, so the event has to ask for them again before
  // it can judge the pack: two requests in all.
  dispatchEvent(NTF_SHOP_BUYPROPS, std::string("lmv_unsold"));
  player.wait(1);
  EXPECT_EQ(web.requests("/shopinfo").size(), 2);
  EXPECT_FALSE(player.find<LMVShopDialog>());
  EXPECT_TRUE(files::takeUnusable().empty());

  dispatchEvent(NTF_SHOP_BUYPROPS, std::string("lmv_horn10"));
  player.waitFor<LMVShopDialog>();
  EXPECT_TRUE(player.sees("喇叭x10 x1"));
}

TEST_F(ShopJourney, AFailedHeadTapLeavesThePlusToOpenTheShop) {
  web.answerWith("/shopinfo", R"({"code":1,"reason":"商城维护中"})");
  logIn();
  player.tap("head");
  player.waitFor("商城维护中");
  web.serveAsUsual("/shopinfo");
  player.tap("button/btn_hall_add.png");
  player.waitFor<LMVShopLayer>();
}

TEST_F(ShopJourney, APaymentThatNeverReportsIsDeliveredAtTheNextLogin) {
  logIn();
  javaPart.answer("doSdkPay", {});
  openShop();
  const std::int64_t before = myBeans();
  player.tap("12万游戏豆");
  player.wait(7 * kPoll);
  EXPECT_EQ(popUps(), 0);
  shutDown();
  // Created between the two sessions, so it counts the second login's delivery alone, while before
  // still holds the first session's beans.
  const Heard recharged(NTF_RECHARGE_SUCCESS);
  startAndLogIn();
  player.wait(3 * kPoll);
  EXPECT_EQ(recharged.count(), 1);
  EXPECT_EQ(myBeans(), before + 120'000);
}

TEST_F(ShopJourney, ACancelledPaymentShowsNothingAndARefusedOrderSaysWhy) {
  logIn();
  openShop();
  endOrders(ShopReplies::Ending::kCancelled);
  player.tap("6万游戏豆");
  player.wait(7 * kPoll);
  EXPECT_EQ(popUps(), 0);

  endOrders(ShopReplies::Ending::kRefused);
  player.tap("6万游戏豆");
  player.waitFor("下单失败，请稍后再试");
  // The one call belongs to the cancelled order. The refused order ended before any payment was
  // handed to the Java part.
  EXPECT_EQ(javaPart.count("doSdkPay"), 1);
}

TEST_F(ShopJourney, UnderThePayTypeSwitchTheChoiceIsOfferedAndRemembered) {
  profile::overrideLevel("isMorePayTypeEnabled", ProfileLevel::kAlways);
  logIn();
  openShop();
  player.tap("12万游戏豆");
  player.wait(1);
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders()[0].value("payment"), "13");
  EXPECT_FALSE(player.find<LMVShopDialog>());

  player.tap("6万游戏豆");
  player.waitFor("支付方式");
  // The pay buttons carry their pay type as tag, which finds the one for Alipay without a label.
  // Its order goes out as payment 11.
  player.tap(tagged(*player.find<LMVShopDialog>(), kPayAlipay));
  player.tap("确定支付");
  player.wait(1);
  ASSERT_EQ(orders().size(), 2);
  EXPECT_EQ(orders()[1].value("payment"), "11");

  player.wait(7 * kPoll);
  for (const auto& popUp : player.findAll<LMVGetAwardsAction>()) popUp->removeFromParent();
  player.tap("6万游戏豆");
  player.tap("确定支付");
  player.wait(1);
  ASSERT_EQ(orders().size(), 3);
  EXPECT_EQ(orders()[2].value("payment"), "11");
}

TEST_F(ShopJourney, APurchaseResumedAfterTheRealNameFormOrdersWhatTheBuyDialogChose) {
  logIn();
  const auto setLevel = [](int level) {
    KKREALNAMEINFO info = getModel<LMVUserModel>().getUserRealnameInfo();
    info.level = level;
    getModel<LMVUserModel>().setUserRealnameInfo(info);
  };
  setLevel(2);
  // The product comes from the event, while pay type, pack and count come from this stored choice:
  // 13, lmv_horn10 and 3 reappear in the order.
  getModel<LMVRemoteModel>().setQuickBuyData({.payType = 13, .propsPackId = "lmv_horn10", .count = 3});
  dispatchEvent(NTF_SHOP_MOREPAYMENT_CLOSE_REALNAME,
                {.productid = "lumvarhd_coin30", .closeByBuy = true, .quickBuy = true});
  player.wait(1);
  ASSERT_EQ(orders().size(), 1);
  EXPECT_EQ(orders()[0].value("productid"), "lumvarhd_coin30");
  EXPECT_EQ(orders()[0].value("payment"), "13");
  EXPECT_EQ(orders()[0].value("prebuyid"), "lmv_horn10");
  EXPECT_EQ(orders()[0].value("prebuynum"), "3");

  setLevel(3);
  dispatchEvent(NTF_SHOP_MOREPAYMENT_CLOSE_REALNAME,
                {.productid = "lumvarhd_coin30", .closeByBuy = true, .quickBuy = true});
  player.wait(1);
  EXPECT_EQ(orders().size(), 1);
}

class TableShopJourney : public OnlineTableTest {};

TEST_F(TableShopJourney, AnExpressionWithNoneOwnedIsBoughtThroughTheQuickShop) {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kNever);  // which would offer a free one for a share
  sitDown(PLAYTYPE::kQuorvel);
  web.edit([](standin::WebService& service) { service.accounts.at(kMyUserId).props[kPropEgg] = 0; });
  // The service and the client's model each hold a count, so both are set to zero; the edit alone
  // would leave the model as it was.
  getModel<LMVPropsModel>().updatePropNumByPropId(kPropEgg, 0);
  player.tap("head1");
  player.tap(config::getPropIcon(kPropEgg));
  player.waitFor<LMVShopDialog>();
  EXPECT_TRUE(player.sees("臭鸡蛋x10 x1"));
  player.tap("10Kestu币");
  player.wait(1);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropEgg), 10);
  EXPECT_FALSE(player.find<LMVShopDialog>());

  // No pack buys gold tickets: they come with the charm cards, whose pack the catalogue names for them.
  dispatchEvent(NTF_SHOP_BUYPROPS, config::getProductId(kPropGoldTicket));
  const auto charmCards = player.waitFor<LMVShopDialog>();
  EXPECT_TRUE(player.seesTextWith("魅力卡x5"));
  player.back();
  // The old dialog has to be off the stage first, or the search below could find it instead of a
  // new one.
  player.expect([&] { return !charmCards->isOnStage(); }, "the buy dialog closed");
  // A pack that the shop does not sell opens nothing.
  dispatchEvent(NTF_SHOP_BUYPROPS, std::string("lmv_unsold"));
  player.wait(1);
  EXPECT_FALSE(player.find<LMVShopDialog>());
  EXPECT_TRUE(files::takeUnusable().empty());
}

}  // namespace
}  // namespace quorvel
