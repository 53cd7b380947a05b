/*
 * Drives the exchange views by touch and checks what they show, which events they send and how
 * many nodes they build. Two fixtures log in, one in the default layout and one upright, and tests
 * put a view on stage or open the whole panel. Goods and records are generated with numbered
 * names, so a dialog or row can be traced back to the item that opened it. Refreshes follow one
 * path: the model is changed first, then an event tells the view to read it again. Positions are
 * compared in world coordinates, where y grows upwards.
 */
#include <algorithm>
#include <cmath>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "engine/controls/scroll_view.h"
#include "features/hall/links/web_view_panel.h"
#include "features/shop/exchange/exchange_orders.h"
#include "features/shop/exchange/exchange_panel.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "features/shop/exchange/goods_grid.h"
#include "model/exchange_model.h"
#include "model/remote_model.h"
#include "support/journey_test.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

// Used for goods and for records alike. Items are numbered from 0, so the last one is 9999.
constexpr int kFullShelf = 10000;

// By default nothing is sold out, because -1 matches no index. Passing an index gives that one
// item a left of 0: someGoods(3, 2) makes 货品0 and 货品1 available and 货品2 sold out. Price and ticket
// type are the same throughout, so a confirmation reads "2兑换券=" followed by the numbered name.
std::vector<KKEXCHANGEINFO> someGoods(int count, int soldOut = -1) {
  std::vector<KKEXCHANGEINFO> goods;
  for (int i = 0; i < count; ++i) {
    goods.push_back({.name = fmt::format("货品{}", i),
                     .left = i == soldOut ? 0 : -1,
                     .propid = 1010,
                     .desc = "可在全服发送消息",
                     .type = 1,
                     .price = 2,
                     .productid = fmt::format("goods{}", i)});
  }
  return goods;
}

// Against the stand-ins, so that what the views ask for is answered.
class ExchangeViewsTest : public JourneyTest {
 protected:
  ExchangeViewsTest() { startAndLogIn(); }

  // The frame at the end gives the strip a chance to lay out its cards, which the tests then fetch
  // by index and touch at their world positions.
  std::shared_ptr<LMVExchangeShowDialog> strip(const std::vector<KKEXCHANGEINFO>& goods) {
    const auto shown = LMVExchangeShowDialog::create(goods);
    appView->addTo(LAYER::kDialog, shown);
    shown->setPosition({133, 175});
    player.frame();
    return shown;
  }
  // The result is a fixed point on the screen and does not follow the node, so it has to be taken
  // again once the content has scrolled.
  static Point middleOf(const Node& node) { return node.toWorld(node.centre()); }
  int confirmations() const { return static_cast<int>(player.findAll<LMVTipExchangeDefineDialog>().size()); }
  void closeWebPages() {
    for (const auto& page : player.findAll<LMVWebViewPanel>()) page->removeFromParent();
    player.frame();
  }
  // Takes the dialogs off the stage without pressing anything in them, so that no exchange is
  // requested.
  void closeConfirmations() {
    for (const auto& dialog : player.findAll<LMVTipExchangeDefineDialog>()) dialog->removeFromParent();
    player.frame();
  }
};

TEST_F(ExchangeViewsTest, ATapConfirmsACardOnceInHalfASecondAndASoldOutCardNever) {
  const auto shown = strip(someGoods(3, 2));
  player.tapAt(middleOf(*shown->card(0)));
  ASSERT_EQ(confirmations(), 1);
  EXPECT_TRUE(player.sees("2兑换券=货品0"));
  closeConfirmations();

  // The limit is shared by the cards: a tap on card 1 straight after card 0 was confirmed does
  // nothing, and the same tap half a second later opens its dialog.
  player.tapAt(middleOf(*shown->card(1)));
  EXPECT_EQ(confirmations(), 0);
  player.wait(0.5f);
  player.tapAt(middleOf(*shown->card(1)));
  EXPECT_EQ(confirmations(), 1);
  closeConfirmations();

  // Waiting out the half second first makes sure that the sold-out state, not the tap limit, is
  // what stops this tap.
  player.wait(0.5f);
  player.tapAt(middleOf(*shown->card(2)));
  EXPECT_EQ(confirmations(), 0);
}

TEST_F(ExchangeViewsTest, ADragThatStartsOnACardScrollsAndOpensNothing) {
  const auto shown = strip(someGoods(6));
  const Point offset = shown->scrollView()->offset();
  const Point start = middleOf(*shown->card(1));
  player.drag(start, start - Point{100, 0});
  player.wait(1);
  EXPECT_EQ(confirmations(), 0);
  // Dragging to the left lowers the offset, so a smaller x means that the strip moved on towards
  // its later cards.
  EXPECT_LT(shown->scrollView()->offset().x, offset.x);

  // Back to where it started, on the same card.
  player.wait(0.5f);
  player.press(start);
  // The finger goes 70 away and returns, so press and release are at the same point. A check of
  // those two points alone would take this for a tap; the movement in between has to count.
  player.moveTo(start + Point{70, 0});
  player.moveTo(start);
  player.release();
  EXPECT_EQ(confirmations(), 0);
}

TEST_F(ExchangeViewsTest, WhileADescriptionIsShownTheNextTouchOnlyClosesIt) {
  const auto shown = strip(someGoods(3));
  shown->card(0)->clicked();
  player.wait(0.5f);
  EXPECT_TRUE(shown->card(0)->getIsVisible());

  // Another card's description closes the first.
  shown->card(1)->clicked();
  EXPECT_FALSE(shown->card(0)->getIsVisible());
  EXPECT_TRUE(shown->card(1)->getIsVisible());

  player.tapAt(middleOf(*shown->card(2)));
  EXPECT_FALSE(shown->card(1)->getIsVisible());
  EXPECT_EQ(confirmations(), 0);
  // There is no wait after the touch that closed the description, so this also shows that the
  // swallowed touch does not start the half-second limit.
  player.tapAt(middleOf(*shown->card(2)));
  EXPECT_EQ(confirmations(), 1);
}

TEST_F(ExchangeViewsTest, ARefreshOfTheTabKeepsItsPlaceAndGreysWhatSoldOut) {
  auto& model = getModel<LMVExchangeModel>();
  const auto shown = strip(someGoods(8));
  // Places the strip 300 away from one end of its range, so a refresh that sent it back to that
  // end would change the offset.
  shown->scrollView()->setOffset(shown->scrollView()->maxOffset() - Point{300, 0});
  const Point place = shown->scrollView()->offset();
  // Changing the model alone is not what updates the strip; the event sent next makes it read the
  // goods again. The list has the same length, with item 4 now sold out.
  model.setTicketCfg(someGoods(8, 4));
  dispatchEvent(NTF_UPDATA_EXCHANGE_LAYER, static_cast<int>(EXCHANGE_TYPE::kTickets));
  player.frame();
  EXPECT_EQ(shown->scrollView()->offset(), place);
  ASSERT_TRUE(shown->card(4));
  EXPECT_TRUE(player.sees("icon/icon_no_prop.png"));

  // Another tab's refresh, or the records', leaves the cards.
  const auto before = shown->card(2);
  ASSERT_TRUE(before);
  dispatchEvent(NTF_UPDATA_EXCHANGE_LAYER, static_cast<int>(EXCHANGE_TYPE::kRecords));
  EXPECT_EQ(shown->card(2), before);
}

// As many goods as a reply can hold: the cards are made as they come into view, and the last one scrolled into view
// opens its own confirmation.
void showsOnlyTheCardsInView(Player& player, const LMVExchangeShowDialog& goods, std::size_t most) {
  // The limit is checked at the start and again at the end of the list, because cards left behind
  // while scrolling must be given up as well. The first card is then gone, and card 9999 exists.
  EXPECT_LE(player.findAll<LMVExchangeCell>().size(), most);
  goods.scrollView()->scrollToEnd();
  player.wait(0.5f);
  EXPECT_LE(player.findAll<LMVExchangeCell>().size(), most);
  EXPECT_FALSE(goods.card(0));
  const auto last = goods.card(kFullShelf - 1);
  // A failed ASSERT leaves just this helper, not the test that called it. Both callers use it as
  // their last step, so nothing runs on after such a failure.
  ASSERT_TRUE(last);
  player.tapAt(last->toWorld(last->centre()));
  EXPECT_EQ(player.findAll<LMVTipExchangeDefineDialog>().size(), 1);
  EXPECT_TRUE(player.sees(fmt::format("2兑换券=货品{}", kFullShelf - 1)));
}

TEST_F(ExchangeViewsTest, AFullStripMakesOnlyTheCardsInView) {
  const auto shown = strip(someGoods(kFullShelf));
  showsOnlyTheCardsInView(player, *shown, 5);
}

// Follows the panel from having no tab through every kind of change. A tap asks for the catalogue,
// and the tab moves when the answer has been handled, so the content stays in place until then.
TEST_F(ExchangeViewsTest, TheCentreChangesTabWhenTheControllerAnswers) {
  auto& model = getModel<LMVExchangeModel>();
  model.setTicketCfg(someGoods(2));
  const auto panel = openView<LMVExchangeNewPanel>(LAYER::kControllerDialog);
  player.wait(0.5f);
  EXPECT_EQ(panel->currentTab(), LMVExchangeNewPanel::kNoTab);
  dispatchEvent(NTF_SELECT_PAG, 0);
  EXPECT_EQ(panel->currentTab(), 0);
  // Kept to compare by identity later: after a failed catalogue the very same node must still be
  // there.
  const NodePtr grid = panel->content()->children().front();

  const auto catalogues = [this] { return web.requests("/exchange/cfg").size(); };
  // This tab is already chosen, so the tap must not send a request.
  player.tap("兑换券兑换");
  player.wait(0.5f);
  EXPECT_EQ(catalogues(), 0);

  // A touch that starts on one tab and ends on another.
  player.press(middleOf(*player.find("豆兑换")));
  player.moveTo(middleOf(*player.find("奖券兑换")));
  player.release();
  player.wait(0.5f);
  EXPECT_EQ(catalogues(), 0);

  // A failed catalogue leaves the tab as it was.
  web.answerWith("/exchange/cfg", R"({"code":3,"reason":"兑换暂停"})");
  player.tap("奖券兑换");
  player.wait(0.5f);
  EXPECT_EQ(panel->currentTab(), 0);
  EXPECT_EQ(panel->content()->children().front(), grid);
  web.serveAsUsual("/exchange/cfg");
  player.wait(3);

  player.tap("奖券兑换");
  // The change depends on a reply, so the test waits for the condition instead of for a fixed
  // time.
  player.expect([&] { return panel->currentTab() == 2; }, "the lottery goods");
  EXPECT_EQ(web.requests("/exchange/cfg").back().value("type"), "2");
  // The currency picture follows the tab: prop_2004 replaces prop_2001 for the lottery goods, and
  // prop_2001 is back for the records.
  EXPECT_TRUE(player.sees("icon/prop_2004.png"));
  EXPECT_FALSE(player.sees("icon/prop_2001.png"));
  player.tap("兑换记录");
  player.expect([&] { return panel->currentTab() == 3; }, "the records");
  EXPECT_TRUE(player.sees("icon/prop_2001.png"));

  // The same tab again rebuilds its content in place.
  const Heard<int> refreshed(NTF_UPDATA_EXCHANGE_LAYER);
  const NodePtr records = panel->content()->children().front();
  // Choosing the current tab again sends a refresh with its number, 3, and keeps the content node.
  dispatchEvent(NTF_SELECT_PAG, 3);
  EXPECT_EQ(refreshed.payloads, std::vector{3});
  EXPECT_EQ(panel->content()->children().front(), records);

  dispatchEvent(NTF_CLOSE_EXCHANGE);
  EXPECT_FALSE(panel->isOnStage());
}

// The address decides where the button leads and the status decides the words. With an address the
// web page is shown and no detail is asked for; without one it is the other way round, whatever
// the status.
TEST_F(ExchangeViewsTest, TheSuccessDialogLeadsToThePageOrElseToTheOrdersDetail) {
  const struct {
    int status;
    const char* url;
    const char* hint;
    const char* button;
  } cases[] = {{3, "https://example.org/use", "点击下一步查看如何使用", "下一步"},
               {3, "", "", "查看详情"},
               {5, "https://example.org/fill", "点击下一步填写兑换信息", "下一步"},
               {2, "", "", "确 定"}};
  for (const auto& [status, url, hint, caption] : cases) {
    // Declared inside the loop, so the counts start from zero for each case.
    const Heard<std::string> page(NTF_SHOW_WEBVIEW);
    const Heard<std::string> detail(EVT_QUERY_EXCHANGE_DETAIL);
    const auto dialog = LMVTipExchangeSucessDialog::open(
        LAYER::kDialog, {.goodsname = "抱枕", .orderid = "EX9", .status = status, .url = url});
    player.wait(0.5f);
    if (*hint) {
      EXPECT_TRUE(player.sees(hint)) << status << url;
    }
    player.tap(caption);
    EXPECT_FALSE(dialog->isOnStage());
    EXPECT_EQ(page.count(), *url ? 1 : 0) << status << url;
    EXPECT_EQ(detail.count(), *url ? 0 : 1) << status << url;
    player.wait(1);
    // A page left open by one case would still be on stage when the next dialog is tapped.
    closeWebPages();
  }
}

// An order with an address offers a button that opens its page, even in status 4. Without an
// address the button just closes the dialog, also in status 5, where its caption speaks of filling
// in information. Status 8 has no word, so the text ends after its prefix. In no case is the
// exchange sent again, and the dialog is gone afterwards.
TEST_F(ExchangeViewsTest, TheDetailOffersWhatTheOrdersStateAllows) {
  const struct {
    int status;
    const char* url;
    const char* word;
    const char* button;
    bool opensPage;
  } cases[] = {{2, "https://example.org/p", "处理中", "查看详情", true},
               {2, "", "处理中", "确 定", false},
               {3, "", "已完成", "确 定", false},
               {4, "https://example.org/p", "处理异常", "查看详情", true},
               {5, "", "需填写兑换信息", "填写兑换信息", false},
               {6, "https://example.org/p", "已取消", "查看详情", true},
               {8, "", "", "确 定", false}};
  for (const auto& [status, url, word, caption, opensPage] : cases) {
    const Heard<std::string> page(NTF_SHOW_WEBVIEW);
    const Heard<ExchangeRequest> resent(NTF_REQ_EXCHANGE);
    LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, {.orderid = "EX9", .status = status, .url = url});
    player.wait(0.5f);
    EXPECT_TRUE(player.sees(fmt::format("当前状态：{}", word))) << status;
    player.tap(caption);
    EXPECT_EQ(page.count(), opensPage ? 1 : 0) << status << url;
    EXPECT_EQ(resent.count(), 0);
    EXPECT_EQ(player.find<LMVTipExchangeDetailDialog>(), nullptr);
    player.wait(1);
    closeWebPages();
  }
}

TEST_F(ExchangeViewsTest, ARecordNamesThePhoneAndLeavesAnUnknownStatusBlank) {
  // The first record has no phone number and shows its bare name; the second has one and shows it
  // in brackets after the name.
  const auto table = LMVExchangeRecordDialog::create(
      {{.status = 9, .createtime = "2026-12-01 20:45:00", .name = "购物卡", .orderid = "EX1"},
       {.status = 2, .mobile = "13800001111", .createtime = "2026-12-02 08:00:00", .name = "话费", .orderid = "EX2"}});
  appView->addTo(LAYER::kDialog, table);
  table->setPosition({133, 175});
  player.frame();
  EXPECT_TRUE(player.sees("购物卡"));
  EXPECT_TRUE(player.sees("话费(13800001111)"));
  EXPECT_EQ(exchange::recordStatusWord(9), "");
  const Heard<std::string> detail(EVT_QUERY_EXCHANGE_DETAIL);
  player.tap("详情>");
  EXPECT_EQ(detail.count(), 1);

  const Heard<int> asked(NTF_GET_EXCHANGE_CFG);
  // Empties the records in the model, then refreshes with 3, the records tab. The table already on
  // stage must swap its rows for the explanation and a button that asks for catalogue 0.
  getModel<LMVExchangeModel>().setExchangeRecode({});
  dispatchEvent(NTF_UPDATA_EXCHANGE_LAYER, 3);
  player.frame();
  EXPECT_TRUE(player.sees("这里会显示你的兑换记录，目前没有兑换记录。"));
  player.tap("我要兑换");
  EXPECT_EQ(asked.payloads, std::vector{0});
}

TEST_F(ExchangeViewsTest, AFullRecordMakesOnlyTheRowsInViewAndTheLastOpensItsDetail) {
  std::vector<KKEXCHANGERECODE> records;
  for (int index = 0; index < kFullShelf; ++index) {
    records.push_back({.status = 2,
                       .createtime = "2026-12-02 08:00:00",
                       .name = fmt::format("话费{}", index),
                       .orderid = fmt::format("EX{}", index)});
  }
  const auto table = LMVExchangeRecordDialog::create(records);
  appView->addTo(LAYER::kDialog, table);
  table->setPosition({133, 175});
  player.frame();
  // Finds labels by the start of their text, which counts the rows actually built without knowing
  // which numbers are in view.
  const auto labels = [this](std::string_view start) {
    std::vector<std::shared_ptr<Label>> found;
    for (auto& label : player.findAll<Label>()) {
      if (label->text().starts_with(start)) found.push_back(label);
    }
    return found;
  };
  const auto view = player.find<TableView>();
  ASSERT_TRUE(view);
  // Rows are 80 high, and the extra one covers a view that starts in the middle of a row. A view
  // 400 high, for example, holds five whole rows but can touch six.
  const auto inView = static_cast<std::size_t>(std::ceil(view->height() / 80)) + 1;
  EXPECT_LE(labels("话费").size(), inView);
  view->scrollToEnd();
  player.frame();
  EXPECT_LE(labels("话费").size(), inView);
  EXPECT_FALSE(player.sees("话费0"));
  EXPECT_TRUE(player.sees(fmt::format("话费{}", kFullShelf - 1)));
  const Heard<std::string> detail(EVT_QUERY_EXCHANGE_DETAIL);
  const auto links = labels("详情>");
  // The smallest y is the lowest link on the screen, which after scrolling to the end belongs to
  // the last record. With no links at all the result is the end iterator, so it is checked before
  // it is used.
  const auto lowest = std::ranges::min_element(links, {}, [](const auto& link) { return link->worldBox().centre().y; });
  ASSERT_NE(lowest, links.end());
  player.tapAt((*lowest)->worldBox().centre());
  EXPECT_EQ(detail.payloads, std::vector<std::string>{fmt::format("EX{}", kFullShelf - 1)});
}

TEST_F(ExchangeViewsTest, TheTicketNoticeNamesItsTicketAndLeadsOnlineToTheMatchedRooms) {
  const Heard<SCENE> scenes(EVT_SCENE_CHANGE);
  const Heard switched(NTF_SWITCH_LOGIN);
  // Offline, the button asks for a login and leaves the notice open, without changing the scene.
  // Online, it closes the notice and goes on to the level scene.
  getModel<LMVRemoteModel>().setIsOnline(false);
  const auto notice = LMVTipTicketLessDialog::open(LAYER::kControllerDialog, kPropExchangeTicket);
  player.wait(0.5f);
  EXPECT_TRUE(player.sees("兑换券不足"));
  EXPECT_TRUE(player.sees("兑换券不够了，快去赚取兑换券吧！"));
  EXPECT_TRUE(player.sees("玩游戏抽牌即可获得兑换券噢！"));
  notice->onButtonClick();
  EXPECT_EQ(switched.count(), 1);
  EXPECT_TRUE(notice->isOnStage());
  EXPECT_EQ(scenes.count(), 0);
  notice->removeFromParent();

  getModel<LMVRemoteModel>().setIsOnline(true);
  // Starts from a different room type, so that finding kMatched at the end proves the button set
  // it.
  appModel->setRoomType(ROOMTYPE::kOffline);
  const auto online = LMVTipTicketLessDialog::open(LAYER::kControllerDialog, kPropLotteryTicket);
  player.wait(0.5f);
  EXPECT_TRUE(player.sees("奖券不足"));
  player.tap("去玩游戏");
  EXPECT_FALSE(online->isOnStage());
  EXPECT_EQ(scenes.payloads, std::vector{SCENE::kLevel});
  EXPECT_EQ(appModel->getRoomType(), ROOMTYPE::kMatched);
}

class ExchangeUprightViewsTest : public JourneyTest {
 protected:
  ExchangeUprightViewsTest() { startAndLogIn(SCREENDIR::kPortrait); }
};

TEST_F(ExchangeUprightViewsTest, AFullGridMakesOnlyTheRowsInView) {
  const auto grid = LMVExchangeShowDialogVertical::create(someGoods(kFullShelf));
  appView->addTo(LAYER::kDialog, grid);
  grid->setPosition({13, 200});
  player.frame();
  // The grid has three cards to a row, so this allows for five rows in view.
  showsOnlyTheCardsInView(player, *grid, 3 * 5);
}

// The 已兑完 stamp of a sold-out card leaves most of the goods' picture in view: upright it hid nearly all of it.
TEST_F(ExchangeUprightViewsTest, TheSoldOutStampLeavesTheGoodsPictureInView) {
  const auto grid = LMVExchangeShowDialogVertical::create(someGoods(3, 1));
  appView->addTo(LAYER::kDialog, grid);
  grid->setPosition({13, 200});
  player.frame();
  const NodePtr stamp = player.find("icon/icon_no_prop.png");
  const auto card = grid->card(1);
  ASSERT_TRUE(stamp && card);
  // The goods' picture fills a box of 140 centred 165 above the card's foot; the seal the stamp picture's upper two
  // fifths.
  const Point low = card->toWorld({card->width() / 2 - 70, 95});
  const Point high = card->toWorld({card->width() / 2 + 70, 235});
  Rect seal = stamp->worldBox();
  // Raising the lower edge by 0.6 of the height and keeping 0.4 of it leaves the upper part of the
  // stamp. The origin has to move first, while the height is still the full one.
  seal.origin.y += seal.size.height * 0.6f;
  seal.size.height *= 0.4f;
  // Overlap is limited to zero in both directions. Otherwise two boxes apart both ways would give
  // two negative lengths, and their product would look like a real area.
  const float across = std::max(0.f, std::min(seal.right(), high.x) - std::max(seal.left(), low.x));
  const float up = std::max(0.f, std::min(seal.top(), high.y) - std::max(seal.bottom(), low.y));
  // At most a quarter of the picture may be covered: for a box of 140 by 140 that is less than
  // 4900 of 19600.
  EXPECT_LT(across * up, (high.x - low.x) * (high.y - low.y) / 4);
}

// Upright, a tab that is not chosen shows its name on a tab of its own, not bare on the page, the chosen one's
// marker stands taller than the others, and the longest name keeps inside the marker (it ran to both its edges).
TEST_F(ExchangeUprightViewsTest, TheTabsThatAreNotChosenStandOnTabsOfTheirOwn) {
  openView<LMVExchangeNewPanelVertical>(LAYER::kControllerDialog);
  dispatchEvent(NTF_SELECT_PAG, 1);
  player.wait(1);
  // With tab 1 chosen, the pictures of the unchosen tabs are collected here, and each of the three
  // other names must have its centre on one of them.
  std::vector<Rect> tabs;
  for (const auto& picture : player.findAll<Sprite>()) {
    if (picture->picture() == "vertical/bg/bg_btn_unselect_vertical_small.png") tabs.push_back(picture->worldBox());
  }
  const NodePtr marker = player.find("vertical/bg/bg_btn_select_vertical_small.png");
  ASSERT_TRUE(marker);
  for (const char* name : {"奖券兑换", "兑换券兑换", "兑换记录"}) {
    SCOPED_TRACE(name);
    const NodePtr caption = player.find(name);
    ASSERT_TRUE(caption);
    const Rect box = caption->worldBox();
    const auto under = std::ranges::find_if(tabs, [&](const Rect& tab) { return tab.contains(box.centre()); });
    ASSERT_NE(under, tabs.end());
    EXPECT_GE(box.left(), under->left());
    EXPECT_LE(box.right(), under->right());
    EXPECT_GT(marker->worldBox().top(), under->top());
  }
  dispatchEvent(NTF_SELECT_PAG, 0);
  player.wait(1);
  const NodePtr chosen = player.find("兑换券兑换");
  ASSERT_TRUE(chosen);
  // The marker node found earlier is used again, and its box is read anew because tab 0 is now the
  // chosen one. The name must stay 8 inside it on both sides.
  EXPECT_GE(chosen->worldBox().left(), marker->worldBox().left() + 8);
  EXPECT_LE(chosen->worldBox().right(), marker->worldBox().right() - 8);
}

// Upright the tabs lay over the tops of the first row of goods.
TEST_F(ExchangeUprightViewsTest, TheFirstRowOfGoodsStandsClearUnderTheTabs) {
  getModel<LMVExchangeModel>().setTicketCfg(someGoods(6));
  openView<LMVExchangeNewPanelVertical>(LAYER::kControllerDialog);
  dispatchEvent(NTF_SELECT_PAG, 0);
  player.wait(1);
  const auto cards = player.findAll<LMVExchangeCell>();
  ASSERT_FALSE(cards.empty());
  // Starts above any real position and drops to the lowest edge among the tab pictures, chosen or
  // not. If no picture matched it would stay at 10000 and the card check would pass for nothing,
  // hence the ASSERT that follows.
  float foot = 10000;
  for (const auto& picture : player.findAll<Sprite>()) {
    if (picture->picture().starts_with("vertical/bg/bg_btn_")) foot = std::min(foot, picture->worldBox().bottom());
  }
  ASSERT_LT(foot, 10000);
  for (const auto& card : cards) EXPECT_LE(card->worldBox().top(), foot - 8);
}

// Seven goods make two full rows and one card, so card 3 stands directly below card 0 and card 1
// to the right of it.
TEST_F(ExchangeUprightViewsTest, TheGridHasThreeColumnsAndAPressShrinksTheCard) {
  const auto grid = LMVExchangeShowDialogVertical::create(someGoods(7));
  appView->addTo(LAYER::kDialog, grid);
  grid->setPosition({13, 200});
  player.frame();
  std::vector<std::shared_ptr<LMVExchangeCell>> cards;
  for (int index = 0; index < 7; ++index) cards.push_back(grid->card(index));
  // The cards are dereferenced from here on, so a missing one has to end the test first.
  ASSERT_TRUE(std::ranges::none_of(cards, [](const auto& card) { return card == nullptr; }));
  const auto at = [&](int index) { return cards[index]->worldBox().centre(); };
  EXPECT_EQ(at(3).x, at(0).x);
  EXPECT_LT(at(3).y, at(0).y);
  EXPECT_GT(at(1).x, at(0).x);

  const Point middle = cards[4]->toWorld(cards[4]->centre());
  player.press(middle);
  // A card rests at a scale of 0.96 and shrinks to 0.9 while pressed. Moving 90 away restores it
  // before the finger is lifted, and the release then opens nothing.
  EXPECT_FLOAT_EQ(cards[4]->scale(), 0.9f);
  player.moveTo(middle + Point{0, 90});
  EXPECT_FLOAT_EQ(cards[4]->scale(), 0.96f);
  player.release();
  EXPECT_TRUE(player.findAll<LMVTipExchangeDefineDialog>().empty());

  player.wait(1);
  // The point is taken again, since the drag may have scrolled the grid and moved the card.
  const Point again = cards[4]->toWorld(cards[4]->centre());
  player.tapAt(again);
  EXPECT_FLOAT_EQ(cards[4]->scale(), 0.96f);
  EXPECT_EQ(player.findAll<LMVTipExchangeDefineDialog>().size(), 1);
}

}  // namespace
}  // namespace quorvel
