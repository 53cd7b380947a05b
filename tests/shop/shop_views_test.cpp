#include <fmt/format.h>

#include <cmath>

#include "app/events/account.h"
#include "app/events/shop.h"
#include "app/util/pay_types.h"
#include "app/util/profile.h"
#include "app/util/reader_writer.h"
#include "engine/base/files.h"
#include "engine/controls/scroll_view.h"
#include "engine/draw/texture.h"
#include "engine/text/digit_strip.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "support/app_test.h"
#include "support/shop_samples.h"

namespace quorvel {
namespace {

ProductPaymentInfo product(const char* id, const char* icon = "", int cost = 6, std::vector<int> payTypes = {}) {
  return {.payTypes = std::move(payTypes), .productId = id, .cost = cost, .icon = icon};
}

TEST(ShopIcons, AServerNameMustBeAPlainFileElseTheIdDecides) {
  const struct {
    ProductPaymentInfo product;
    int tab;
    const char* icon;
  } kCases[] = {
      {product("lmv_horn10", "1010"), kShopProps, "icon/prop_1010.png"},
      {product("lumvarhd_dou6", "big-heap_2.png"), kShopBeans, "icon/big-heap_2.png"},
      {product("lumvarhd_dou6", "../x.png"), kShopBeans, "icon/icon_doudou1.png"},
      {product("lumvarhd_coin12", "a/b.png"), kShopCoins, "icon/icon_kestubi2.png"},
      {product("lumvarhd_coin12", ".hidden"), kShopCoins, "icon/icon_kestubi2.png"},
      {product("lumvarhd_dou258"), kShopBeans, "icon/icon_doudou6.png"},
      {product("vip_dou_pack"), kShopBeans, "icon/icon_doudou1.png"},
      {product("lumvarhd_coin5000"), kShopCoins, "icon/icon_kestubi4.png"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(shop::iconOf(test.product, test.tab), test.icon) << test.product.productId << " " << test.product.icon;
  }
}

TEST(ShopCountdown, ShowsHoursMinutesAndSecondsAndNothingLeftAsNoughts) {
  EXPECT_EQ(shop::timeLeft(2 * 3600 + 5 * 60 + 9), "02:05:09");
  EXPECT_EQ(shop::timeLeft(0), "00:00:00");
  EXPECT_EQ(shop::timeLeft(-30), "00:00:00");
}

TEST(PayButtons, AreSpreadEvenlyOverThePanel) {
  EXPECT_FLOAT_EQ(shop::payButtonX(1, 1, 620), 45 + 310);
  EXPECT_FLOAT_EQ(shop::payButtonX(1, 2, 620), 45 + 108 + 74);
  EXPECT_FLOAT_EQ(shop::payButtonX(2, 2, 620), 45 + 2 * 256 - 74);
  EXPECT_FLOAT_EQ(shop::payButtonX(3, 3, 520), 45 + 3 * (19 + 148) - 74);
}

TEST(RecommendedCoinPack, IsTheFirstThatClosesTheGap) {
  const std::vector<ProductPaymentInfo> packs{{.productId = "small", .elementCount = 20},
                                              {.productId = "big", .elementCount = 1200},
                                              {.productId = "bigger", .elementCount = 3000}};
  EXPECT_EQ(shop::recommendedCoinPack(packs, 100, 120).productId, "small");
  EXPECT_EQ(shop::recommendedCoinPack(packs, 100, 121).productId, "big");
  EXPECT_EQ(shop::recommendedCoinPack(packs, 0, 3000).productId, "bigger");
  EXPECT_EQ(shop::recommendedCoinPack(packs, 0, 3001).cost, 0);
}

class ShopViewsTest : public AppTest {
 protected:
  ShopViewsTest() {
    start();
    stockTheShop();
  }
  static std::shared_ptr<LMVShopDialog> buy(const char* pack, std::int64_t coins) {
    ownCoins(coins);
    const auto dialog = LMVShopDialog::forProps(pack);
    appView->addTo(LAYER::kDialog, dialog);
    return dialog;
  }
  // Horns that the coins do not cover, with the coin pack offering two ways to pay.
  std::shared_ptr<LMVShopDialog> buyWithTwoWaysToPay() {
    stockTheShop();
    auto& shop = getModel<LMVShopModel>();
    std::vector<ProductPaymentInfo> coins = shop.getProductInfoVec(kShopCoins);
    coins.front().payTypes = {kPayAlipay, kPayWeChat};
    shop.setProductPayments(coins, kShopCoins);
    const auto dialog = buy("lmv_horn10", 60);
    player.wait(1);
    return dialog;
  }
};

TEST_F(ShopViewsTest, ACellIsClickedByATapButNotByADragNorTwiceInHalfASecond) {
  const Heard<std::string> purchases(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  getModel<LMVRemoteModel>().setIsOnline(true);
  showScene(SCENE::kStore);  // the tab was never chosen: the beans
  const Point cell = centreOf(*player.find("6万游戏豆"));
  player.drag(cell, cell + Point{0, -80});
  player.wait(1);
  EXPECT_EQ(purchases.count(), 0);
  player.tap("6万游戏豆");
  player.tap("12万游戏豆");
  player.wait(0.6f);
  player.tap("12万游戏豆");
  EXPECT_EQ(purchases.payloads, (std::vector<std::string>{"lumvarhd_dou6", "lumvarhd_dou12"}));
  EXPECT_EQ(getModel<LMVShopModel>().getShopLocaltion(), "store#ShopPanel");
}

// The limited pack is sold while the one-yuan offer runs: once its hour is over it is no longer tapped, nor listed.
TEST_F(ShopViewsTest, TheLimitedPackIsSoldOnlyWhileItsHourRuns) {
  const Heard<std::string> purchases(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  getModel<LMVRemoteModel>().setIsOnline(true);
  getModel<LMVShopModel>().setOnePayInfoVec({.productId = "lumvarhd_dou1", .limitTime = 3, .hasoneyuangou = true});
  showScene(SCENE::kStore);
  EXPECT_TRUE(player.sees("00:00:03"));
  player.tap("限时礼包");
  EXPECT_EQ(purchases.payloads, std::vector<std::string>{"lumvarhd_dou1"});
  player.wait(4);
  EXPECT_TRUE(player.sees("00:00:00"));
  EXPECT_TRUE(player.find("限时礼包")->parent()->isGrey());
  player.tap("限时礼包");
  EXPECT_EQ(purchases.count(), 1) << "over";

  showScene(SCENE::kHall);
  showScene(SCENE::kStore);
  player.wait(1);
  EXPECT_FALSE(player.sees("限时礼包"));
  EXPECT_TRUE(player.sees("6万游戏豆"));
}

// As many products as a reply can hold: the cells are made as their rows come into view.
TEST_F(ShopViewsTest, AFullShelfMakesOnlyTheCellsInView) {
  constexpr int kProducts = 10000;
  std::vector<ProductPaymentInfo> shelf;
  for (int index = 0; index < kProducts; ++index) {
    shelf.push_back({.productId = fmt::format("pack{}", index), .cost = 6, .name = fmt::format("第{}档", index)});
  }
  getModel<LMVShopModel>().setProductPayments(shelf, kShopBeans);
  getModel<LMVRemoteModel>().setIsOnline(true);
  const Heard<std::string> purchases(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    showScene(SCENE::kStore);
    const auto view = player.find<TableView>();
    ASSERT_TRUE(view);
    const std::size_t columns = direction == SCREENDIR::kLandscape ? 4 : 3;
    const float rowHeight = direction == SCREENDIR::kLandscape ? 265 : 260;
    const auto rowsInView = static_cast<std::size_t>(std::ceil(view->height() / rowHeight)) + 1;
    EXPECT_LE(player.findAll<LMVShopItem>().size(), rowsInView * columns) << static_cast<int>(direction);
    EXPECT_TRUE(player.sees("第0档"));

    view->scrollToEnd();
    player.wait(0.6f);
    EXPECT_LE(player.findAll<LMVShopItem>().size(), rowsInView * columns);
    EXPECT_FALSE(player.find("第0档"));
    player.tap(fmt::format("第{}档", kProducts - 1));
    showScene(SCENE::kHall);
  }
  EXPECT_EQ(purchases.payloads, (std::vector<std::string>{"pack9999", "pack9999"}));
}

TEST_F(ShopViewsTest, PayTypesFollowTheClientTheCostAndTheRememberedChoice) {
  const struct {
    std::vector<int> offered;
    int cost;
    int stored;  // 0: nothing stored
    std::vector<int> shown;
    int chosen;
  } kCases[] = {
      {{13, 11}, 6, 0, {11, 13}, 13}, {{2, 13}, 5, 0, {13}, 13},     {{11, 2}, 30, 0, {2, 11}, 11},
      {{7, 11}, 6, 0, {11}, 13},      {{2, 13}, 6, 11, {2, 13}, 13}, {{11, 2}, 30, 2, {2, 11}, 2},
  };
  for (const auto& test : kCases) {
    if (test.stored != 0) util::LMVReaderWriter::SaveIntegerToXML(shop::kPayTypeKey, test.stored);  // else fresh
    const ProductPaymentInfo offer = product("p", "", test.cost, test.offered);
    const std::vector<int> shown = shop::payTypesOf(offer);
    EXPECT_EQ(shown, test.shown) << test.cost;
    EXPECT_EQ(shop::chosenPayType(offer, shown), test.chosen) << test.cost << " " << test.stored;
  }
}

TEST_F(ShopViewsTest, TheTabsHideWhatTheSwitchesAndTheGoodsTypeHide) {
  const auto ids = [](int tab) {
    std::vector<std::string> shown;
    for (const auto& each : shop::shownProducts(tab)) shown.push_back(each.productId);
    return shown;
  };
  EXPECT_EQ(ids(kShopBeans), (std::vector<std::string>{"lumvarhd_dou6", "lumvarhd_dou12"})) << "no one-yuan offer";
  getModel<LMVShopModel>().setOnePayInfoVec({.productId = "lumvarhd_dou1", .limitTime = 60, .hasoneyuangou = true});
  EXPECT_EQ(ids(kShopBeans), (std::vector<std::string>{"lumvarhd_dou1", "lumvarhd_dou6", "lumvarhd_dou12"}));
  // The gold tickets are never in the list, the silver ones only where bets are on.
  std::vector<std::string> props = ids(kShopProps);
  EXPECT_EQ(props.size(), 7);
  EXPECT_EQ(std::ranges::count(props, "lmv_doupiao50000"), 0);
  EXPECT_EQ(std::ranges::count(props, "lmv_monthcard1"), 1);
  profile::overrideLevel("isVIPEnabled", ProfileLevel::kNever);
  props = ids(kShopProps);
  EXPECT_EQ(props.size(), 6);
  EXPECT_EQ(std::ranges::count(props, "lmv_monthcard1"), 0);
}

TEST_F(ShopViewsTest, TheMonthCardTabStandsOutBesideThePage) {
  showScene(SCENE::kStore);
  const NodePtr tab = player.find("bg/bg_month.png");
  const NodePtr page = player.find("bg/bg_shop_bottom.png");
  ASSERT_TRUE(tab && page);
  const Rect box = tab->worldBox();
  const float shown = box.right() - std::max(box.left(), page->worldBox().right());
  EXPECT_GE(shown, 0.8f * box.size.width) << "of " << box.size.width;
  EXPECT_LE(box.right(), stage().size().width);
}

// Upright, the chosen tab's caption lies inside its marker's pill, clear of its edges (it stood on the pill's top
// edge), and the month card's price on its advert.
TEST_F(ShopViewsTest, TheUprightTabMarkerAndTheAdvertsPriceHoldTheirTexts) {
  turnScreen(SCREENDIR::kPortrait);
  showScene(SCENE::kStore);
  const NodePtr marker = player.find("vertical/bg/bg_btn_select_vertical.png");
  const NodePtr caption = player.find("游戏豆");
  const auto price = player.find<DigitStrip>();
  const NodePtr advert = player.find("txt/txt_ad.png");
  ASSERT_TRUE(marker && caption && price && advert);
  // The caption's outline and the pill's rim and shade take about 8 units at each edge.
  EXPECT_GE(caption->worldBox().bottom(), marker->worldBox().bottom() + 8);
  EXPECT_LE(caption->worldBox().top(), marker->worldBox().top() - 8);
  EXPECT_LE(price->worldBox().top(), advert->worldBox().top());
  EXPECT_GE(price->worldBox().bottom(), advert->worldBox().bottom());
}

// The name and the description stand above the panel of the count and the price, both ways round.
TEST_F(ShopViewsTest, TheDescriptionStandsBetweenTheNameAndThePanel) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    stockTheShop();
    const auto dialog = buy("lmv_horn10", 260);
    player.wait(1);
    const NodePtr name = player.find("喇叭x10 x1");
    const NodePtr description = player.find("可在背包中查看");
    const NodePtr panel = player.find("bg/bg_dialog_bottom.png");
    ASSERT_TRUE(name && description && panel);
    EXPECT_GE(description->worldBox().bottom(), panel->worldBox().top()) << static_cast<int>(direction);
    EXPECT_LE(description->worldBox().top(), name->worldBox().bottom()) << static_cast<int>(direction);
    dialog->removeFromParent();
  }
}

// The bar of the ways to pay opens above its link and inside the plate, in both layouts.
TEST_F(ShopViewsTest, ThePayTypeBarStaysOnThePlate) {
  profile::overrideLevel("isMorePayTypeEnabled", ProfileLevel::kAlways);
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    const auto dialog = buyWithTwoWaysToPay();
    player.tap("更多支付方式>>");
    const NodePtr bar = player.find("bg/bg_paytype_bg.png");
    const NodePtr plate = player.find("bg/bg_dialog_bottom.png");
    ASSERT_TRUE(bar && plate);
    EXPECT_LE(bar->worldBox().right(), plate->worldBox().right()) << static_cast<int>(direction);
    EXPECT_GE(bar->worldBox().bottom(), player.find("更多支付方式>>")->worldBox().top() - 1)
        << static_cast<int>(direction);
    dialog->removeFromParent();
  }
}

// The way that a quick buy pays by is named on the buy button's corner at about the size of the link beside it, in
// both layouts: the way's button picture, shrunk to the corner, left its name a few pixels tall.
TEST_F(ShopViewsTest, TheQuickBuysWayToPayIsNamedAtTheDialogsLineSize) {
  profile::overrideLevel("isMorePayTypeEnabled", ProfileLevel::kAlways);
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    const auto dialog = buyWithTwoWaysToPay();
    const NodePtr name = player.find("微信");
    const NodePtr link = player.find("更多支付方式>>");
    ASSERT_TRUE(name && link);
    EXPECT_GE(name->worldBox().size.height, 0.9f * link->worldBox().size.height);
    dialog->removeFromParent();
  }
}

// "购买：12万游戏豆  价格：12.00元" leaves room to the frame on both sides, also in the narrower upright dialog, and
// "适度娱乐，理性消费" below keeps off its left side (it stood on the inner border).
TEST_F(ShopViewsTest, TheLinesOfTheWayToPayKeepOffTheFrame) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    stockTheShop();
    const auto dialog = makeView<LMVShopDialog>(LMVShopDialog::kPayType);
    dialog->updateShopInfo("lumvarhd_dou12");
    appView->addTo(LAYER::kDialog, dialog);
    const NodePtr first = player.find("购买：");
    const NodePtr price = player.find("12.00元");
    ASSERT_TRUE(first && price);
    const Rect frame = first->parent()->worldBox();
    EXPECT_GE(first->worldBox().left() - frame.left(), 0.05f * frame.size.width);
    EXPECT_GE(frame.right() - price->worldBox().right(), 0.05f * frame.size.width);
    const NodePtr moderation = player.find("适度娱乐，理性消费");
    ASSERT_TRUE(moderation);
    EXPECT_GE(moderation->worldBox().left() - frame.left(), 0.05f * frame.size.width);
    dialog->removeFromParent();
  }
}

// The month card's price sits on the advert's line, between "仅需" and "元", on either page.
TEST_F(ShopViewsTest, TheMonthCardAdvertsPriceStandsOnItsLine) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    stockTheShop();
    showScene(SCENE::kStore);
    player.wait(1);
    const NodePtr words = player.find("txt/txt_ad.png");
    const auto price = player.find<DigitStrip>();
    ASSERT_TRUE(words && price);
    EXPECT_NEAR(price->worldBox().centre().y, words->worldBox().centre().y, 2);
    EXPECT_NEAR(price->worldBox().centre().x - words->worldBox().left(), 389 * words->worldBox().size.width / 480, 3);
  }
}

// The columns and rows of a picture that hold paint, between two columns, in pixels.
struct Ink {
  int left = -1, right = -1, top = -1, bottom = -1;
};
Ink inkOf(const Image& image, int from, int to) {
  Ink ink;
  for (int x = std::max(from, 0); x < std::min(to, image.width); ++x) {
    for (int y = 0; y < image.height; ++y) {
      if (image.at(x, y).a < 100) continue;
      if (ink.left < 0) ink.left = x;
      ink.right = x;
      ink.top = ink.top < 0 ? y : std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

// The advert's price, written at x 389 in the figures' atlas, stands as far from "仅需" as from "元" and as tall as
// they are, and a price of two figures still fits between them (one figure stood 30 from the words and 18 from 元,
// and rose above them).
TEST_F(ShopViewsTest, TheAdvertsPriceStandsEvenlyBetweenItsWordsAndAsTallAsThey) {
  const std::optional<Image> words = Image::decode(files::read("txt/txt_ad.png").value_or(""));
  const std::optional<Image> figures = Image::decode(files::read("num/num_shop.png").value_or(""));
  ASSERT_TRUE(words && figures);
  const float wordsScale = words->width / 480.f, figuresScale = figures->width / 250.f;
  const int middle = static_cast<int>(389 * wordsScale);
  const Ink before = inkOf(*words, 0, middle), after = inkOf(*words, middle, words->width);
  const auto figureInk = [&](int figure) {
    const int cell = figures->width / 10;
    return inkOf(*figures, cell * figure, cell * (figure + 1));
  };
  // Where a price's ink begins and ends on the advert, in its units.
  const auto span = [&](std::string_view price) {
    const float first = 389 - 12.5f * static_cast<float>(price.size());
    const Ink left = figureInk(price.front() - '0'), right = figureInk(price.back() - '0');
    const int cell = figures->width / 10;
    return std::pair{first + static_cast<float>(left.left - cell * (price.front() - '0')) / figuresScale,
                     first + 25.f * static_cast<float>(price.size() - 1) +
                         static_cast<float>(right.right + 1 - cell * (price.back() - '0')) / figuresScale};
  };
  const float wordsEnd = static_cast<float>(before.right + 1) / wordsScale;
  const float yuanStart = static_cast<float>(after.left) / wordsScale;
  const auto [oneFrom, oneTo] = span("3");
  EXPECT_LE(oneFrom - wordsEnd, 18);
  EXPECT_LE(yuanStart - oneTo, 18);
  EXPECT_NEAR(oneFrom - wordsEnd, yuanStart - oneTo, 3);
  const auto [twoFrom, twoTo] = span("12");
  EXPECT_GE(twoFrom - wordsEnd, 2);
  EXPECT_GE(yuanStart - twoTo, 2);
  // The figure's cell is centred on the advert's middle; its ink starts and ends as high as that of 元.
  const Ink three = figureInk(3);
  EXPECT_NEAR(16 + static_cast<float>(three.top) / figuresScale, static_cast<float>(after.top) / wordsScale, 0.75f);
  EXPECT_NEAR(16 + static_cast<float>(three.bottom) / figuresScale, static_cast<float>(after.bottom) / wordsScale,
              0.75f);
}

TEST_F(ShopViewsTest, TheCountStopsAtOneAndAtTheDearestCoinPack) {
  const Heard bought(EVT_BUY_PROPS);
  buy("lmv_horn10", 100);
  player.tap("txt/txt_prop_sub.png");
  EXPECT_TRUE(player.sees("至少购买1个"));
  EXPECT_TRUE(player.sees("100Kestu币"));
  for (int i = 0; i < 31; ++i) player.tap("txt/txt_prop_add.png");  // 31 cost 3100, as much as the dearest brings
  EXPECT_TRUE(player.sees("喇叭x10 x31"));
  EXPECT_TRUE(player.sees("已达到最高计费点，无法增加数量!"));
  EXPECT_TRUE(player.sees("30.00"));
  player.tap("30.00");
  EXPECT_EQ(bought.count(), 0);
}

TEST_F(ShopViewsTest, CoinsThatCoverOnePackButNotTheCountBuyWithMoney) {
  const Heard orders(EVT_GET_ORDER);
  buy("lmv_scorezero", 100);
  EXPECT_TRUE(player.sees("50Kestu币"));
  player.tap("txt/txt_prop_add.png");
  EXPECT_TRUE(player.sees("100Kestu币"));
  player.tap("txt/txt_prop_add.png");
  EXPECT_TRUE(player.seesTextWith("建议充值12元（1200Kestu币）"));
  player.tap("12.00");
  ASSERT_EQ(orders.count(), 1);
  EXPECT_EQ(orders.payloads[0].productid, "lumvarhd_coin12");
  EXPECT_EQ(orders.payloads[0].payment, kPayChannel);
  EXPECT_EQ(orders.payloads[0].prebuyid, "lmv_scorezero");
  EXPECT_EQ(orders.payloads[0].prebuynum, 3);
}

TEST_F(ShopViewsTest, AQuickBuyThatNeedsTheRealNameFormWaitsForIt) {
  const Heard orders(EVT_GET_ORDER);
  const Heard forms(EVT_REALNAME_REGISTER);
  KKREALNAMEINFO unregistered{.state = kRealNameNotRegistered, .level = 2};
  getModel<LMVUserModel>().setUserRealnameInfo(unregistered);
  ASSERT_TRUE(LMVUserModel::getPayPopRealnameEnable());
  buy("lmv_horn10", 60);
  player.tap("12.00");
  EXPECT_EQ(orders.count(), 0);
  EXPECT_EQ(forms.count(), 1);
  const KKQUICKPAYDATA waiting = getModel<LMVRemoteModel>().getQuickBuyData();
  EXPECT_EQ(waiting.propsPackId, "lmv_horn10");
  EXPECT_EQ(waiting.count, 1);
  EXPECT_TRUE(getModel<LMVRemoteModel>().getRealNameData().quickBuy);
}

TEST_F(ShopViewsTest, WithoutPaymentsShortCoinsOnlySayWhy) {
  const Heard told(NTF_SHOP_GETPAYMENTERROR);
  profile::overrideLevel("isPayEnabeld", ProfileLevel::kNever);
  buy("lmv_horn10", 260);
  ownCoins(40);  // spent while the dialog was open
  player.tap("100Kestu币");
  EXPECT_EQ(told.payloads, std::vector<std::string>{"当前版本不支持支付！"});
}

}  // namespace
}  // namespace quorvel
