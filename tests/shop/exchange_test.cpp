#include "standin/web/features/exchange.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "features/shop/exchange/exchange_controller.h"
#include "features/shop/exchange/exchange_orders.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "features/shop/exchange/goods_grid.h"
#include "model/exchange_model.h"
#include "model/props_model.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

using standin::ExchangeReplies;

// Leading zeros are accepted as long as the value is at least one, so "007" gives 7 while "00"
// gives nothing. The upper edge is tested on both sides: 2147483647 parses, and 2147483648, one
// past the largest 32-bit int, is refused instead of wrapping to a negative number.
TEST(ExchangeQuantity, OnlyDigitsFromOneToTheLargestIntegerOrderAnything) {
  const struct {
    const char* typed;
    std::optional<int> quantity;
  } cases[] = {{"1", 1},
               {"007", 7},
               {"2147483647", 2147483647},
               {"", std::nullopt},
               {"0", std::nullopt},
               {"00", std::nullopt},
               {"+1", std::nullopt},
               {"-1", std::nullopt},
               {"1 ", std::nullopt},
               {"3a", std::nullopt},
               {"2147483648", std::nullopt},
               {"12345678901", std::nullopt}};
  for (const auto& [typed, quantity] : cases) EXPECT_EQ(exchange::parseQuantity(typed), quantity) << typed;
}

// The mapping swaps 0 and 1 and leaves 2 alone. Tab 3 falls back to cost type 0, so going from tab
// to cost type and back does not return to 3, and cost type 3 has no tab and gives -1. The last
// two lines pin the lottery ticket as the currency for 3 and 7, which lie outside the mapped cost
// types.
TEST(ExchangeTabs, CostTypesAndTabsMatchBothWays) {
  EXPECT_EQ(exchange::costTypeOfTab(0), 1);
  EXPECT_EQ(exchange::costTypeOfTab(1), 0);
  EXPECT_EQ(exchange::costTypeOfTab(2), 2);
  EXPECT_EQ(exchange::costTypeOfTab(3), 0);
  EXPECT_EQ(exchange::tabOfCostType(1), 0);
  EXPECT_EQ(exchange::tabOfCostType(0), 1);
  EXPECT_EQ(exchange::tabOfCostType(2), 2);
  EXPECT_EQ(exchange::tabOfCostType(3), -1);
  EXPECT_EQ(exchange::currencyWords(3), "奖券");
  EXPECT_EQ(exchange::currencyProp(7), kPropLotteryTicket);
}

// Signs in against the stand-ins, with tickets and beans to spend.
class ExchangeTest : public JourneyTest {
 protected:
  // The purse is filled on the service after the login, so the app has to fetch again before its
  // own model can show these amounts. Later tests calculate with them: 40 exchange tickets and 25
  // lottery tickets.
  ExchangeTest() {
    startAndLogIn();
    web.edit([](standin::WebService& service) {
      auto& purse = service.accounts.at(kMyUserId);
      purse.props[kPropExchangeTicket] = 40;
      purse.props[kPropLotteryTicket] = 25;
    });
  }

  static std::string productOf(int costType, int propType, int left) {
    const ExchangeReplies replies;
    for (const auto& goods : replies.goods()) {
      if (goods.costType == costType && goods.propType == propType && goods.left == left) return goods.productId;
    }
    return {};
  }
  // Sends the request straight to the controller, bypassing the confirmation dialog and its
  // quantity check. The one-second wait gives the reply time to be handled before the caller
  // looks.
  void exchange(const std::string& productId, int count, int costType) {
    dispatchEvent(NTF_REQ_EXCHANGE, {.productId = productId, .num = count, .type = costType});
    player.wait(1);
  }
  // Types into the dialog only when it has a quantity box, then confirms by tag. The dialog is
  // returned even if confirming closed it, so callers can ask whether it is still on stage and
  // what its box holds.
  std::shared_ptr<LMVTipExchangeDefineDialog> confirm(const KKEXCHANGEINFO& item, const std::string& typed) {
    const auto dialog = LMVTipExchangeDefineDialog::open(LAYER::kControllerDialog, item);
    if (const auto box = dialog->getEditBox(LMVTipExchangeDefineDialog::kQuantityTag)) box->setText(typed);
    player.frame();
    dialog->onButtonClick(LMVTipExchangeDefineDialog::kConfirmTag);
    player.frame();
    return dialog;
  }
};

// The recorder lives through the whole test, so its counts add up: none after the four refusals,
// one after "3", two after the goods with a stock.
TEST_F(ExchangeTest, AWrongQuantityIsRefusedAndTheDialogKeepsIt) {
  const Heard<ExchangeRequest> asked(NTF_REQ_EXCHANGE);
  const KKEXCHANGEINFO byPiece{.left = -1, .type = 1, .price = 2, .productid = "ticket_horn", .proptype = 0};
  for (const char* typed : {"00", "", "+1", "12345678901"}) {
    const auto dialog = confirm(byPiece, typed);
    EXPECT_TRUE(player.sees("您输入数量有误")) << typed;
    EXPECT_TRUE(dialog->isOnStage()) << typed;
    EXPECT_EQ(dialog->getEditBox(LMVTipExchangeDefineDialog::kQuantityTag)->text(), typed);
    dialog->removeFromParent();
    // Without this pause the message from one bad text could still be on screen and satisfy the
    // check for the next.
    player.wait(3.5f);
  }
  EXPECT_EQ(asked.count(), 0);

  const auto accepted = confirm(byPiece, "3");
  EXPECT_FALSE(accepted->isOnStage());
  ASSERT_EQ(asked.count(), 1);
  EXPECT_EQ(asked.payloads[0].num, 3);
  EXPECT_EQ(asked.payloads[0].type, 1);
  EXPECT_EQ(asked.payloads[0].productId, "ticket_horn");

  // Goods with a stock, or that become an order, are had one at a time.
  const KKEXCHANGEINFO inStock{.left = 5, .type = 1, .productid = "ticket_resign"};
  // The "9" is never entered: these goods get no quantity box, so confirm skips the typing and the
  // request goes out with a count of 1.
  const auto single = confirm(inStock, "9");
  EXPECT_EQ(single->getEditBox(LMVTipExchangeDefineDialog::kQuantityTag), nullptr);
  ASSERT_EQ(asked.count(), 2);
  EXPECT_EQ(asked.payloads[1].num, 1);
}

// Buying two pieces takes the lottery tickets from 25 to 5, so a piece costs 10, and adds two
// exchange tickets, 40 to 42. Both numbers are read from the app's model, which proves that it was
// refreshed from the service.
TEST_F(ExchangeTest, APlainPropIsCelebratedAndEverythingItChangedIsFetchedAgain) {
  const Heard infoUpdated(NTF_MY_INFO_UPDATE);
  const Heard<int> selected(NTF_SELECT_PAG);
  // The number of requests so far is kept because logging in may already have asked for the same
  // address; exactly one more is expected.
  const std::size_t gameInfos = web.requests("/gameinfo").size();
  exchange(productOf(ExchangeReplies::kLotteryTickets, 0, -1), 2, ExchangeReplies::kLotteryTickets);
  EXPECT_NE(player.find<LMVGetAwardsAction>(), nullptr);
  ASSERT_EQ(web.requests("/exchange/cfg").size(), 1);
  EXPECT_EQ(web.requests("/exchange/cfg")[0].value("type"), "2");
  EXPECT_EQ(selected.payloads, std::vector{2});
  EXPECT_EQ(web.requests("/gameinfo").size(), gameInfos + 1);
  EXPECT_GE(infoUpdated.count(), 1);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropLotteryTicket), 5);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropExchangeTicket), 42);
}

// A hundred pieces exceed the 40 exchange tickets, and three lottery goods at 10 each need 30
// where the purse has 25. Both are refused, but just the second opens the notice dialog as well as
// giving the reason.
TEST_F(ExchangeTest, ShortLotteryTicketsOpenTheNoticeAndOtherTicketsOnlyTheReason) {
  exchange(productOf(ExchangeReplies::kExchangeTickets, 0, -1), 100, ExchangeReplies::kExchangeTickets);
  EXPECT_EQ(player.find<LMVTipTicketLessDialog>(), nullptr);
  EXPECT_TRUE(player.sees("您的兑换券不足"));

  // Lets the first refusal's message leave the screen before the next exchange.
  player.wait(3.5f);
  exchange(productOf(ExchangeReplies::kLotteryTickets, 0, -1), 3, ExchangeReplies::kLotteryTickets);
  ASSERT_NE(player.find<LMVTipTicketLessDialog>(), nullptr);
  EXPECT_TRUE(player.sees("奖券不足"));
  EXPECT_TRUE(player.sees("您的奖券不足"));
  // A refused exchange changes nothing, so nothing is fetched again.
  EXPECT_TRUE(web.requests("/exchange/cfg").empty());
}

TEST_F(ExchangeTest, AQuickExchangeOfAPropTheListLacksStillOpensAnEmptyConfirmation) {
  const Heard<QuickExchange> told(NTF_QUICK_EXCHANGE);
  dispatchEvent(NTF_GET_QUICK_ECHANGE_INFO, {.nType = 1, .nPropId = 9999});
  player.wait(1);
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(told.payloads[0].nPropId, 9999);
  EXPECT_EQ(web.requests("/exchange/cfg")[0].value("type"), "0");
  // Goods that are not found come back with an empty product id, and the dialog still opens for
  // them.
  EXPECT_EQ(exchange::quickExchangeGoods(told.payloads[0]).productid, "");
  EXPECT_NE(player.find<LMVTipExchangeDefineDialog>(), nullptr);

  const auto silver = exchange::quickExchangeGoods({.nType = 1, .nPropId = kPropSilverTicket});
  EXPECT_EQ(silver.productid, "");  // hidden while bets are switched off
}

TEST_F(ExchangeTest, AFailedOrderWithoutAProductAsksForItsDetailInsteadOfSubmittingNothing) {
  const Heard<ExchangeRequest> resent(NTF_REQ_EXCHANGE);
  const Heard<std::string> detailAsked(EVT_QUERY_EXCHANGE_DETAIL);
  LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, {.orderid = "EX7", .status = 4});
  player.tap("重新提交");
  EXPECT_EQ(resent.count(), 0);
  EXPECT_EQ(detailAsked.payloads, std::vector<std::string>{"EX7"});

  // This order carries its product, so it can be submitted again from its own fields: the text "4"
  // becomes the number 4 and the cost type 2 becomes the request's type.
  LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog,
                                   {.costtype = 2, .orderid = "EX8", .status = 4, .productid = "p", .num = "4"});
  player.tap("重新提交");
  ASSERT_EQ(resent.count(), 1);
  EXPECT_EQ(resent.payloads[0].productId, "p");
  EXPECT_EQ(resent.payloads[0].num, 4);
  EXPECT_EQ(resent.payloads[0].type, 2);
}

// The failed order's hint is the longest line of the detail; upright it keeps the margin of the lines above it.
TEST_F(ExchangeTest, TheDetailsHintKeepsOffTheFrameInBothLayouts) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    const auto dialog = LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, {.orderid = "EX7", .status = 4});
    const NodePtr hint = player.find("订单处理失败，请点击下方按钮重新提交");
    const NodePtr line = player.find("兑换编号：EX7");
    ASSERT_TRUE(hint && line);
    const Rect frame = hint->parent()->worldBox();
    // The left margin of the order number line is the yardstick for the hint on both sides. One
    // unit of tolerance absorbs rounding in the layout.
    const float margin = line->worldBox().left() - frame.left();
    EXPECT_GE(hint->worldBox().left() - frame.left(), margin - 1);
    EXPECT_GE(frame.right() - hint->worldBox().right(), margin - 1);
    dialog->removeFromParent();
  }
}

TEST_F(ExchangeTest, ALongOrderIdIsCutWhereItStopsFittingAndCopiedWhole) {
  EXPECT_EQ(exchange::shortenedOrderId("EX12"), "EX12");
  const std::string id = "EX100001000007-2026122810210712345678";
  const std::string shown = exchange::shortenedOrderId(id);
  ASSERT_TRUE(shown.ends_with("..."));
  EXPECT_TRUE(id.starts_with(shown.substr(0, shown.size() - 3)));
  // These two lines fix the cut exactly. If 20 characters are kept, the shown text is 23 long with
  // its dots: the first 20 must fit into 360, and the first 21 must not.
  EXPECT_LE(textWidth(shown.substr(0, shown.size() - 3), {.face = util::kAppFace, .size = 32}), 360);
  EXPECT_GT(textWidth(id.substr(0, shown.size() - 2), {.face = util::kAppFace, .size = 32}), 360);

  LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, {.orderid = id, .status = 3});
  player.tap("复制");
  EXPECT_EQ(javaPart.clipboard, id);
}

TEST_F(ExchangeTest, AGoodsIconThatIsNoWebAddressIsNeverFetched) {
  // Cards stay on stage between calls, so a picture loaded once would be found by later calls too.
  // That is why the one address that does load comes last.
  const auto shows = [this](const std::string& icon) {
    const auto card = LMVExchangeCell::create({.name = "喇叭", .icon = icon, .left = -1});
    appView->addTo(LAYER::kDialog, card);
    player.wait(1);
    return player.find("image") != nullptr;
  };
  EXPECT_FALSE(shows("file:///goods/horn.png"));
  EXPECT_FALSE(shows("../../goods/horn.png"));
  EXPECT_FALSE(shows("/goods/horn.png"));
  EXPECT_TRUE(web.requests("/goods/horn.png").empty());
  EXPECT_TRUE(shows(web.url() + "/goods/horn.png"));
  EXPECT_EQ(web.requests("/goods/horn.png").size(), 1);
}

}  // namespace
}  // namespace quorvel
