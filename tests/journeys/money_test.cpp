#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "app/events/shop.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/storage/key_value_store.h"
#include "features/activities/chest/chest_layer.h"
#include "features/activities/sign_in/sign_layer.h"
#include "features/activities/tasks/free_bean_dialog.h"
#include "features/activities/tasks/task_page.h"
#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/cards/limit_card_dialogs.h"
#include "features/shop/exchange/exchange_panel.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "features/shop/red_packet/red_packet_panels.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "features/shop/week_card/week_card_dialog.h"
#include "features/social/mail/mail_detail_dialog.h"
#include "features/social/mail/mailbox.h"
#include "journeys/online_table.h"
#include "minigames/bingo/dizir_layer.h"
#include "minigames/bingo/dizir_panels.h"
#include "minigames/bingo/dizir_pieces.h"
#include "model/dizir_model.h"
#include "model/lobby.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "standin/web/features/bingo.h"
#include "standin/web/features/chest.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/features/share.h"
#include "standin/web/features/shop.h"
#include "standin/web/features/tasks.h"
#include "standin/web/features/week_card.h"
#include "standin/web/service.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/relief_dialogs.h"

namespace quorvel {
namespace {

using standin::BingoReplies;
using standin::ChestReplies;
using standin::RedPacketReplies;
using standin::ShopReplies;
using standin::WeekCardReplies;

constexpr float kPoll = 15;
// The props whose count the client shows.
constexpr int kCountedProps[] = {1006, 1007, 1010, 1011, 1015, 1020, 2001, 2002, 2003, 2004, 2006};
constexpr int kMonthCardCoins = 300;
constexpr int kCharmBoxCoins = 50;
constexpr int kFreeBoard = 1;
constexpr int kOneHandTask = 11;                // done after a hand
constexpr std::int64_t kOneYuanBeans = 10'000;  // with a horn

// What a player does with money between two looks at the purse.
enum class Step {
  kBuyBeans,     // taps a bean product in the shop and pays
  kCancelOrder,  // taps one and lets the payment be cancelled
  kBuyProps,     // buys a props pack with coins
  kPoll,         // waits while the server lists its orders again, the delivered ones too
  kClaimMail,    // claims the mail's gift, or finds it claimed
  kClaimTasks,   // plays a hand and claims the day's tasks that it completes
  kExchange,     // turns ten lottery tickets into an exchange ticket
  kSignIn,       // signs in for the day, or finds it signed
  kWeekCard,     // buys the first week card, or claims the day's beans of it
  kMiniGame,     // plays the sample mini-game and leaves it
  kBingo,        // lights a few cells of a bingo board, and takes the boxes that the lines earn
  kMonthCard,    // buys the month card with coins, or claims the day's beans of it
  kChest,        // plays the tenth hand at a matched table and draws a card from the chest
  kRestart,      // closes the app and logs in again
  kBigClaim,     // claims a task whose reply pays more beans than 32 bits hold, and a prop of a negative count
  kLateDisplay,  // buys the one-yuan pack, and the app closes after the server's delivery and before its display
  kLostStore,    // closes the app, whose store is lost, and logs in again
  kGiftPack,     // buys the daily card while it may be bought today, else the one-yuan pack while it is offered
};

struct StepKind {
  Step step;
  int weight;
  const char* name;
};

constexpr StepKind kSteps[] = {
    {Step::kBuyBeans, 3, "buy beans"},     {Step::kCancelOrder, 1, "cancel an order"},
    {Step::kBuyProps, 2, "buy props"},     {Step::kPoll, 3, "poll the deliveries"},
    {Step::kClaimMail, 1, "claim mail"},   {Step::kRestart, 2, "restart"},
    {Step::kClaimTasks, 1, "claim tasks"}, {Step::kExchange, 2, "exchange"},
    {Step::kSignIn, 1, "sign in"},         {Step::kWeekCard, 2, "week card"},
    {Step::kMiniGame, 1, "mini-game"},     {Step::kBingo, 3, "bingo"},
    {Step::kMonthCard, 2, "month card"},   {Step::kChest, 1, "chest"},
    {Step::kBigClaim, 1, "big claim"},     {Step::kLateDisplay, 1, "late display"},
    {Step::kLostStore, 1, "lost store"},   {Step::kGiftPack, 2, "gift pack"},
};

struct BeanProduct {
  const char* name;
  std::int64_t beans;
};
constexpr BeanProduct kBeanProducts[] = {{"6万游戏豆", 60'000}, {"12万游戏豆", 120'000}};

struct PropsPack {
  const char* name;
  const char* price;
};
constexpr PropsPack kPacks[] = {{"飞吻x10", "10Kestu币"}, {"臭鸡蛋x10", "10Kestu币"}, {"补签卡x1", "20Kestu币"}};

std::vector<Step> sequence(unsigned seed, int length) {
  std::mt19937 random(seed);
  std::vector<int> weights;
  for (const StepKind& kind : kSteps) weights.push_back(kind.weight);
  std::discrete_distribution<int> pick(weights.begin(), weights.end());
  std::vector<Step> steps;
  for (int i = 0; i < length; ++i) steps.push_back(kSteps[pick(random)].step);
  return steps;
}

const char* nameOf(Step step) {
  for (const StepKind& kind : kSteps) {
    if (kind.step == step) return kind.name;
  }
  return "?";
}

DizirModel& bingo() { return getModel<DizirModel>(); }

class MoneyJourney : public OnlineTableTest, public testing::WithParamInterface<unsigned> {
 protected:
  MoneyJourney() {
    profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways);
    profile::overrideLevel("isBetEnabled", ProfileLevel::kAlways);
    web.setNewAccount({.beans = 10'000, .coins = 400, .props = {{kPropLotteryTicket, 40}}});
    setHandsWon(1);  // quick start goes straight to a table
    web.edit([](standin::WebService& service) {
      service.feature<RedPacketReplies>()->offered = true;
      service.feature<WeekCardReplies>()->open = true;
      // The chest's prize is taken as it is, without a share for more.
      service.feature<standin::ShareReplies>()->setSpare(kMyUserId, kShareChest, 0);
      service.feature<standin::GiftReplies>()->offerDailyCard(true);
    });
  }

  // The day's red packet waits at the first login of the day, and is opened once. Then, unless the player is in a
  // hurry, the deliveries are asked for.
  void logIn(bool waitForDeliveries = true) {
    startAndLogIn();
    player.wait(1);
    if (player.find<LMVRedPacketPanel>()) {
      const std::int64_t before = beansBesideDeliveries();
      player.tap("开红包");
      player.waitFor("恭喜您获得");
      packetBeans_ += beansBesideDeliveries() - before;
      ++packetsOpened_;
      player.tapAt({80, 80});
      player.waitFor<LMVRedPacketDetailOnePanel>();
      player.tap("close");
      player.wait(1);
    }
    if (player.find<LMVWeekCardDialog>()) {
      player.tap("close");
      player.expect([this] { return !player.find<LMVWeekCardDialog>(); }, "the week card closed");
    }
    player.wait(1);
    if (player.find<LMVDailyCardDialog>()) {
      player.tap("close");
      player.expect([this] { return !player.find<LMVDailyCardDialog>(); }, "the daily card closed");
    }
    if (waitForDeliveries) player.wait(3 * kPoll);
    closeAwards();
  }

  void closeAwards() {
    for (const auto& popUp : player.findAll<LMVGetAwardsAction>()) popUp->removeFromParent();
  }

  void openShop() {
    if (player.find<LMVShopLayer>()) return;
    player.tap("button/btn_qvrl_hall_shop.png");
    player.waitFor<LMVShopLayer>();
    player.wait(0.5f);
  }

  void closeShop() {
    closeAwards();
    if (player.find<LMVShopDialog>()) {
      player.back();
      player.expect([this] { return !player.find<LMVShopDialog>(); }, "the buy dialog closed");
    }
    if (!player.find<LMVShopLayer>()) return;
    player.back();
    player.expect([this] { return !player.find<LMVShopLayer>(); }, "the shop closed");
  }

  void endOrders(ShopReplies::Ending ending) {
    web.edit([ending](standin::WebService& service) { service.feature<ShopReplies>()->endOrders(ending); });
  }

  // The order just placed has been paid for, and brings so many beans once it is delivered.
  void paid(std::int64_t beans) {
    ordered_ += beans;
    ++paidOrders_;
    web.edit([&](standin::WebService& service) {
      orderedBeans_[service.feature<ShopReplies>()->ordersOf(kMyUserId).back().id] = beans;
    });
  }

  // The server's beans less what its deliveries brought, which may come during any step.
  std::int64_t beansBesideDeliveries() {
    std::int64_t delivered = 0;
    web.edit([&](standin::WebService& service) {
      for (const ShopReplies::Order& order : service.feature<ShopReplies>()->ordersOf(kMyUserId)) {
        const auto found = orderedBeans_.find(order.id);
        if (order.isDelivered() && found != orderedBeans_.end()) delivered += found->second;
      }
    });
    return web.findAccount(kMyUserId)->beans - delivered;
  }

  void buyBeans(std::mt19937& random, ShopReplies::Ending ending) {
    endOrders(ending);
    openShop();
    const BeanProduct& product = kBeanProducts[random() % std::size(kBeanProducts)];
    const std::size_t before = web.requests("/getorder").size();
    player.tap(product.name);
    player.expect([&] { return web.requests("/getorder").size() == before + 1; }, "the order placed");
    player.wait(1);
    if (ending == ShopReplies::Ending::kPaid) paid(product.beans);
    closeShop();
  }

  void buyProps(std::mt19937& random) {
    if (clientCoins() < 20) return;
    openShop();
    player.tap("道 具");
    player.wait(0.5f);
    const PropsPack& pack = kPacks[random() % std::size(kPacks)];
    player.tap(pack.name);
    player.waitFor<LMVShopDialog>();
    player.tap(pack.price);
    player.wait(1);
    closeShop();
  }

  void claimMail() {
    player.tap("button/btn_mail.png");
    player.waitFor<LMVMailListDialog>();
    player.wait(0.5f);
    player.tap("新手礼包");
    const auto detail = player.waitFor<LMVMailDetailDialog>();
    player.wait(0.5f);
    if (detail->actionButton() && detail->actionButton()->isEnabled()) {
      player.tap("领取");
      player.waitFor<LMVGetAwardsAction>();
      mailClaimed_ += 1;
      closeAwards();
    }
    player.back();
    player.expect([this] { return !player.find<LMVMailDetailDialog>(); }, "the detail closed");
    player.back();
    player.expect([this] { return !player.find<LMVMailListDialog>(); }, "the mailbox closed");
  }

  void claimTasks() {
    web.edit(
        [](standin::WebService& service) { ++service.feature<standin::TaskReplies>()->progressOf(kMyUserId).hands; });
    player.tap("icon/icon_task.png");
    player.waitFor<LMVTaskLayer>();
    player.wait(1);
    if (const NodePtr all = player.find("button/btn_task_receiveall.png"); all && all->isVisible()) {
      player.tap(all);
      player.wait(1);
      if (player.sees("icon/icon_award_title.png")) player.tap("icon/icon_award_title.png");
      player.wait(1);
    }
    player.back();
    player.expect([this] { return !player.find<LMVTaskLayer>(); }, "the tasks closed");
  }

  void exchange() {
    if (getModel<LMVPropsModel>().getPropNum(kPropLotteryTicket) < 10) return;
    player.tap("icon/icon_more.png");
    player.wait(0.5f);
    player.tap("icon/icon_exchange.png");
    player.waitFor<LMVExchangeNewPanel>();
    player.wait(1);
    player.tap("兑换券");
    player.waitFor<LMVTipExchangeDefineDialog>();
    player.tap("立即兑换");
    player.waitFor<LMVGetAwardsAction>();
    player.wait(1);
    closeAwards();
    player.back();
    player.expect([this] { return !player.find<LMVExchangeNewPanel>(); }, "the exchange centre closed");
  }

  void signIn() {
    openSignIn();
    if (player.sees("签 到")) {
      player.tap("签 到");
      player.waitFor("icon/icon_award_title.png");
      player.tapAt({60, 60});  // beside the share that the reward offers
      player.wait(1);
      if (player.sees("x1000")) player.tap("确 定");
      player.wait(1);
    }
    player.back();
    player.expect([this] { return !player.find<LMVSignLayer>(); }, "the sign-in closed");
    if (player.find<LMVFreeBeanDialog>()) {
      player.back();
      player.expect([this] { return !player.find<LMVFreeBeanDialog>(); }, "the free beans closed");
    }
  }

  void weekCard() {
    player.tap("icon/icon_hall_weekcard.png");
    player.waitFor<LMVWeekCardDialog>();
    player.wait(1);
    if (player.sees("领 取")) {
      const std::int64_t before = beansBesideDeliveries();
      player.tap("领 取");
      player.waitFor<LMVGetAwardsAction>();
      player.wait(1);
      closeAwards();
      claimedBeans_ += beansBesideDeliveries() - before;
      ++weekCardClaims_;
    } else if (!weekCardBought_) {
      endOrders(ShopReplies::Ending::kPaid);
      player.tap("6元");
      player.expect([this] { return !player.find<LMVWeekCardDialog>(); }, "the delivery closes the week card",
                    3 * kPoll);
      paid(WeekCardReplies::kTiers[0].firstChips());
      weekCardBought_ = true;
      player.wait(1);
      closeAwards();
      return;
    }
    if (player.find<LMVWeekCardDialog>()) {
      player.tap("close");
      player.expect([this] { return !player.find<LMVWeekCardDialog>(); }, "the week card closed");
    }
  }

  void playMiniGame() {
    player.tap("button/btn_qvrl_hall_attach.png");
    waitForScene(SCENE::kAttached);
    player.tap("示例小游戏");
    waitForScene(SCENE::kAttachedGame);
    player.waitFor("发送");
    player.tap("离开");
    waitForScene(SCENE::kAttached);
    player.wait(1);
    // The purse that the game leaves with is the server's, winnings and all.
    EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().money, web.findAccount(kMyUserId)->beans);
    player.back();
    waitForScene(SCENE::kHall);
    player.wait(1);
  }

  // The board lights a cell at a time; a tap on the reward lets the next one go.
  void lightBingo(std::mt19937& random) {
    player.tap("dizir");
    const auto board = player.waitFor<DizirLayer>();
    player.wait(1);  // while the cells pop in, the board takes no touches
    constexpr int kTypes[] = {1, 2, 2, 2, 3};
    const int type = kTypes[random() % std::size(kTypes)];
    player.tap(fmt::format("type{}", type));
    player.wait(1);
    // The board shows the first three multiples, and a change pops the cells in again.
    const std::vector<int> multiples = bingo().getMultiples(type);
    if (!multiples.empty()) {
      player.tap(fmt::format("multiple{}", multiples[random() % std::min<std::size_t>(multiples.size(), 3)]));
      player.wait(1);
    }
    const int lights = 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < lights && !offersTickets(); ++i) {
      // The cells light in their order, so that lines, and their boxes, come within a few steps.
      web.edit([type](standin::WebService& service) {
        for (int cell = 1; cell <= 15; ++cell) {
          if (!bingo().isLightDizirId(type, cell)) return service.feature<BingoReplies>()->lightNext(type, cell);
        }
      });
      const auto start = std::dynamic_pointer_cast<Button>(player.waitFor("start"));
      player.expect([&] { return start->isEnabled() && !bingo().getBenkoing(); }, "the start button");
      closeAwards();
      const std::size_t before = web.requests("/dizir/reward").size();
      const bool affordable = canLight(type, board->currentMultiple());
      const bool waiting = type == kFreeBoard && bingo().getDizirInfo(type).timeLeft > 0;
      player.tap(start);
      if (!affordable) {
        player.wait(1);
        EXPECT_EQ(web.requests("/dizir/reward").size(), before) << "a light that the tickets cannot pay";
        break;
      }
      player.expect([&] { return web.requests("/dizir/reward").size() == before + 1; }, "the light");
      ++bingoLights_;
      if (waiting) {  // the server refuses the free board's light until its countdown ends
        player.wait(1);
        EXPECT_FALSE(player.find<DizirRewardLayer>());
        break;
      }
      dismissBingoReward();
    }
    player.expect([] { return !bingo().getBenkoing(); }, "the light's end");
    player.wait(1);
    takeTicketOffer(random);
    for (const auto& box : player.findAll<DizirBox>()) {
      if (box->status() == 1) takeBox(random, *box);
    }
    player.tap("close");
    player.expect([this] { return !player.find<DizirLayer>(); }, "the board closed");
  }

  // A light that leaves too few tickets for the next offers more: gold tickets with charm cards for coins, silver
  // ones for beans.
  void takeTicketOffer(std::mt19937& random) {
    const bool take = random() % 2 == 0;
    if (player.find<LMVShopDialog>()) {
      if (take && clientCoins() >= kCharmBoxCoins) {
        player.tap(fmt::format("{}Kestu币", kCharmBoxCoins));
        player.expect([this] { return !player.find<LMVShopDialog>(); }, "the purchase");
        player.wait(1);
      } else {
        player.back();
        player.expect([this] { return !player.find<LMVShopDialog>(); }, "the buy dialog closed");
      }
    }
    if (const auto offer = player.find<LMVTipExchangeDefineDialog>()) {
      if (take) {
        player.tap("立即兑换");
        player.wait(1);
        closeAwards();
      }
      if (offer->isOnStage()) {
        player.tap("close");
        player.expect([&] { return !offer->isOnStage(); }, "the offer closed");
      }
    }
  }

  static bool canLight(int type, int multiple) {
    const KKBENKOINFO board = bingo().getDizirInfo(type);
    return type == kFreeBoard || getModel<LMVPropsModel>().getPropNum(board.costPropId) >= board.costCount * multiple;
  }
  bool offersTickets() const {
    return player.find<LMVShopDialog>() != nullptr || player.find<LMVTipExchangeDefineDialog>() != nullptr;
  }

  void dismissBingoReward() {
    const auto reward = player.waitFor<DizirRewardLayer>();
    player.expect([&] { return reward->isDismissable(); }, "the awards");
    player.tapAt(stage().centre());
    player.expect([&] { return !reward->isOnStage(); }, "the reward layer to close");
  }

  void takeBox(std::mt19937& random, DizirBox& box) {
    player.tap(box.childByName("box"));
    player.waitFor<DizirBoxLayer>();
    player.wait(0.5f);
    const char* chip = std::array{"普通", "2倍", "5倍"}[random() % 3];
    player.tap(chip);
    player.wait(0.5f);
    const std::size_t before = web.requests("/dizir/box/reward").size();
    player.tap("dizir/bh_btn_dizir_box_receive.png");
    player.wait(0.5f);
    player.tap("dizir/bh_btn_dizir_box_comfirm.png");
    player.expect([&] { return web.requests("/dizir/box/reward").size() == before + 1; }, "the box request");
    player.wait(0.5f);
    if (player.find<DizirRewardLayer>()) dismissBingoReward();  // too little energy for that chip pays nothing
    player.tap("close");
    player.expect([this] { return !player.find<DizirBoxLayer>(); }, "the box closed");
  }

  // The month card among the welfare offers: bought with coins while the player has none, then claimed once a day.
  void monthCard() {
    const bool owned = getModel<LMVPropsModel>().getPropTimeLeft(kPropMonthCard) > 0;
    if (!owned && clientCoins() < kMonthCardCoins) return;
    player.tap("icon/icon_hall_welfare.png");
    player.tap(player.waitFor("icon/icon_hall_month_card.png"));
    player.waitFor<LMVMonthCardDialog>();
    player.wait(1);
    if (player.sees("激 活")) {
      const Heard<std::string> said(NTF_BUYPROP_SUCCESS);
      player.tap("激 活");
      player.tap(fmt::format("{}Kestu币", kMonthCardCoins));
      player.waitFor("领 取");
      EXPECT_EQ(said.payloads, std::vector<std::string>{"月卡 x30天，购买成功！"});
      EXPECT_FALSE(player.find<LMVShopDialog>()) << "the purchase closes the buy dialog";
    } else if (player.sees("领 取")) {
      const std::int64_t before = beansBesideDeliveries();
      player.tap("领 取");
      player.waitFor("已领取");
      claimedBeans_ += beansBesideDeliveries() - before;
      ++monthCardClaims_;
    }
    player.wait(1);
    closeAwards();
    player.tap("close");
    player.expect([this] { return !player.find<LMVMonthCardDialog>(); }, "the month card closed");
  }

  // A hand that has taken all the beans is followed by the bankrupt's offers, one at a time, which are closed; the
  // relief that the day still holds is taken.
  void declineTheBankruptsOffers() {
    player.wait(1);
    for (int offer = 0; offer < 3; ++offer) {
      if (player.find<LMVCharityDialog>()) {
        player.tap("普通领取");  // paid as it opened, and counted with the step's beans
      } else if (player.find<LMVSuperGiftDialog>() || player.sees("分享领豆")) {
        player.tap("close");
      } else {
        break;
      }
      player.wait(1);
      closeAwards();
    }
  }

  // The stand-in has counted nine hands since the last draw; the tenth, at a matched table, earns the next.
  void drawFromTheChest(std::mt19937& random) {
    web.edit([](standin::WebService& service) {
      ChestReplies::Chest& chest = service.feature<ChestReplies>()->chestOf(kMyUserId);
      chest.hands += ChestReplies::kTarget - 1 - chest.hands % ChestReplies::kTarget;
    });
    player.tap("button/btn_hall_quick_start.png");  // to the room that the purse fits
    waitForScene(SCENE::kGame);
    player.wait(1);
    closeAwards();                                    // a delivery's, which may come at any time
    if (player.sees("知道了")) player.tap("知道了");  // the rules of blood flow, the first time
    if (player.sees("准 备")) player.tap("准 备");
    waitForDeal();
    tapInMenu("button/btn_txt_auto.png");
    player.expect([this] { return !table().inHand; }, "the end of the hand", 600);
    waitForResult();
    player.back();
    player.waitFor("准 备");
    settle();
    declineTheBankruptsOffers();
    // The panel of more awards opens by itself on the chance that the hand earned.
    player.wait(1);
    if (!player.sees("icon/icon_card_open.png")) player.tap("moreAward");
    player.tap(player.waitFor("icon/icon_card_open.png"));
    const auto draw = player.waitFor<LMVChestLayer>();
    player.expect([&] { return std::ssize(draw->cardButtons()) == ChestReplies::kCards; }, "the cards");
    const std::size_t asked = web.requests("/tengamesbox/receive").size();
    player.tap(draw->cardButtons()[random() % ChestReplies::kCards]);
    player.waitFor<LMVGetAwardsAction>();
    EXPECT_EQ(web.requests("/tengamesbox/receive").size(), asked + 1);
    ++chestDraws_;
    player.tap("确 定");
    player.expect([&] { return !draw->isOnStage(); }, "the last chance's end", 4);
    tapInMenu("button/btn_txt_out.png");
    if (player.sees("继续退出")) player.tap("继续退出");
    waitForScene(SCENE::kHall);
    player.wait(1);
  }

  void restart() {
    shutDown();
    logIn();
  }

  // The server pays what its reply says: beans beyond 32 bits, and no prop for an item of a negative count.
  void bigClaim(std::mt19937& random) {
    constexpr std::int64_t kAmounts[] = {2'147'483'648, 4'294'967'297, 6'000'000'000};
    const std::int64_t beans = kAmounts[random() % std::size(kAmounts)];
    web.edit([](standin::WebService& service) {
      standin::TaskReplies::Progress& progress = service.feature<standin::TaskReplies>()->progressOf(kMyUserId);
      progress.claimed.erase(kOneHandTask);
      progress.hands = std::max(progress.hands, 1);
    });
    web.amend("/task/reward",
              fmt::format(R"({{"props":[{{"type":800,"value":{}}},{{"type":1010,"value":-7}}]}})", beans));
    const standin::GameAccount before = *web.findAccount(kMyUserId);
    player.tap("icon/icon_task.png");
    player.waitFor<LMVTaskLayer>();
    player.wait(1);
    const std::size_t asked = web.requests("/task/reward").size();
    player.tap("领 取");
    player.expect([&] { return web.requests("/task/reward").size() == asked + 1; }, "the claim");
    player.wait(1);
    web.edit([&](standin::WebService& service) {
      standin::GameAccount& account = service.accounts[kMyUserId];
      account.beans = before.beans + beans;
      account.props = before.props;
    });
    web.serveAsUsual("/task/reward");
    EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().money, before.beans + beans) << "the beans of the claim";
    claimedBeans_ += beans;
    closeAwards();
    player.back();
    player.expect([this] { return !player.find<LMVTaskLayer>(); }, "the tasks closed");
  }

  // The server delivers the pack and its horn while the client cannot ask for the purse, and the app closes then.
  void lateDisplay() {
    endOrders(ShopReplies::Ending::kPaid);
    openShop();
    player.tap("限时礼包");
    player.expect([this] { return !web.requests("/getorder").empty(); }, "the order placed");
    player.wait(1);
    paid(kOneYuanBeans);
    web.answerWith("/gameinfo", R"({"code":1,"reason":"稍后再试"})");
    const std::string order = lastOrder();
    player.expect([&] { return isDelivered(order); }, "the server's delivery", 3 * kPoll);
    player.wait(1);
    closeShop();
    shutDown();
    web.serveAsUsual("/gameinfo");
    logIn();
  }

  // Every order shown so far is listed again to a store that remembers none of them.
  void loseTheStore(int shown) {
    const std::string store = keyValueStore()->path();
    shutDown();
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(store + ending);
    shownAgain_ += shown - shownAgain_;
    logIn();
  }

  std::string lastOrder() {
    std::string id;
    web.edit([&](standin::WebService& service) { id = service.feature<ShopReplies>()->ordersOf(kMyUserId).back().id; });
    return id;
  }

  bool isDelivered(const std::string& id) {
    bool delivered = false;
    web.edit([&](standin::WebService& service) {
      for (const ShopReplies::Order& order : service.feature<ShopReplies>()->ordersOf(kMyUserId)) {
        if (order.id == id) delivered = order.isDelivered();
      }
    });
    return delivered;
  }

  // A gift pack pays its product's beans and its own; the props that come with either are counted by the purse.
  void buyGiftPack() {
    endOrders(ShopReplies::Ending::kPaid);
    const std::size_t before = web.requests("/getorder").size();
    std::int64_t beans = 0;
    if (player.sees("icon/icon_hall_dailycard.png")) {
      player.tap("icon/icon_hall_dailycard.png");
      player.waitFor<LMVDailyCardDialog>();
      player.wait(1);
      player.tap("6元");
      beans = 60'000 + 120'000;
    } else if (lobby::offersOneYuan() && !oneYuanBought_) {  // sold once; the offer goes with its delivery
      player.tap("icon/icon_hall_welfare.png");
      player.tap(player.waitFor("icon/icon_hall_onepay.png"));
      player.waitFor<LMVOneYuanPayDialog>();
      player.tap("1.00元");
      beans = 10'000;
      oneYuanBought_ = true;
    } else {
      return;
    }
    player.expect([&] { return web.requests("/getorder").size() == before + 1; }, "the gift pack's order");
    paid(beans);
    player.expect([this] { return !player.find<LMVDailyCardDialog>(); }, "the delivery closes the daily card",
                  3 * kPoll);
    player.wait(1);
    closeAwards();
  }

  std::int64_t clientCoins() const { return getModel<LMVUserModel>().getMyUserInfo().coins; }

  // The client's purse beside the server's, after every step.
  void expectSamePurse(int index, Step step) {
    const auto account = web.findAccount(kMyUserId);
    ASSERT_TRUE(account);
    const std::string where = fmt::format("after step {} ({})", index, nameOf(step));
    EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().money, account->beans) << where;
    EXPECT_EQ(clientCoins(), account->coins) << where;
    for (const int prop : kCountedProps) {
      const auto owned = account->props.find(prop);
      EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(prop), owned == account->props.end() ? 0 : owned->second)
          << where << ", prop " << prop;
    }
    // The month card counts seconds: the client's run down with its clock, the stand-in's at each request.
    const auto card = account->props.find(kPropMonthCard);
    const std::int64_t serverSeconds = card == account->props.end() ? 0 : card->second;
    const std::int64_t clientSeconds = getModel<LMVPropsModel>().getPropTimeLeft(kPropMonthCard);
    EXPECT_GE(serverSeconds + 1, clientSeconds) << where;  // each rounds to its own whole seconds
    EXPECT_LE(serverSeconds - clientSeconds, theClock().wallSeconds() - startedAt_ + 1) << where;
  }

  const std::int64_t startedAt_ = theClock().wallSeconds();
  std::int64_t ordered_ = 0;
  int paidOrders_ = 0;
  std::map<std::string, std::int64_t> orderedBeans_;  // the beans that each paid order brings
  int mailClaimed_ = 0;
  int packetsOpened_ = 0;
  int weekCardClaims_ = 0;
  bool weekCardBought_ = false;
  bool oneYuanBought_ = false;
  int monthCardClaims_ = 0;
  int bingoLights_ = 0;
  int chestDraws_ = 0;
  int shownAgain_ = 0;  // deliveries shown a second time, to a store that had lost them
  std::int64_t packetBeans_ = 0;
  std::int64_t claimedBeans_ = 0;  // what the server paid for claims
};

TEST_P(MoneyJourney, ThePurseIsTheServersAfterEveryStepAndNothingIsCreditedTwice) {
  const unsigned seed = GetParam();
  std::mt19937 random(seed ^ 0x5eedu);
  const Heard recharged(NTF_RECHARGE_SUCCESS);
  logIn();
  const std::int64_t startBeans = web.findAccount(kMyUserId)->beans - packetBeans_;
  EXPECT_EQ(packetsOpened_, 1);
  const std::vector<Step> steps = sequence(seed, 28);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    closeAwards();  // a delivery's, which may come at any time
    const std::int64_t before = beansBesideDeliveries();
    switch (steps[i]) {
      case Step::kBuyBeans:
        buyBeans(random, ShopReplies::Ending::kPaid);
        break;
      case Step::kCancelOrder:
        buyBeans(random, ShopReplies::Ending::kCancelled);
        break;
      case Step::kBuyProps:
        buyProps(random);
        break;
      case Step::kPoll:
        player.wait(2 * kPoll + 1);
        closeAwards();
        break;
      case Step::kClaimMail:
        claimMail();
        claimedBeans_ += beansBesideDeliveries() - before;
        break;
      case Step::kClaimTasks:
        claimTasks();
        claimedBeans_ += beansBesideDeliveries() - before;
        break;
      case Step::kExchange:
        exchange();
        break;
      case Step::kMiniGame:
        playMiniGame();
        EXPECT_EQ(beansBesideDeliveries() - before, 100) << "the sample's winnings, paid once";
        claimedBeans_ += beansBesideDeliveries() - before;
        break;
      case Step::kWeekCard:
        weekCard();
        break;
      case Step::kSignIn:
        signIn();
        claimedBeans_ += beansBesideDeliveries() - before;
        break;
      case Step::kBingo:
        lightBingo(random);
        claimedBeans_ += beansBesideDeliveries() - before;
        break;
      case Step::kMonthCard:
        monthCard();
        break;
      case Step::kChest:
        // The hand's winnings or losses, and the prize.
        drawFromTheChest(random);
        claimedBeans_ += beansBesideDeliveries() - before;
        break;
      case Step::kRestart:
        restart();
        break;
      case Step::kBigClaim:
        bigClaim(random);
        break;
      case Step::kLateDisplay:
        lateDisplay();
        break;
      case Step::kLostStore:
        loseTheStore(recharged.count());
        break;
      case Step::kGiftPack:
        buyGiftPack();
        break;
    }
    expectSamePurse(static_cast<int>(i), steps[i]);
    if (HasFailure()) break;
  }

  // Every paid order is delivered in the end, once, and nothing but orders and claims pays beans.
  player.wait(3 * kPoll);
  closeAwards();
  expectSamePurse(static_cast<int>(steps.size()), Step::kPoll);
  EXPECT_LE(mailClaimed_, 1);
  EXPECT_LE(weekCardClaims_, 1) << "the week card pays once a day";
  EXPECT_LE(monthCardClaims_, 1) << "the month card pays once a day";
  EXPECT_EQ(web.requests("/dizir/reward").size(), bingoLights_) << "one light a tap";
  EXPECT_EQ(web.requests("/tengamesbox/receive").size(), chestDraws_) << "one draw a card";
  EXPECT_EQ(packetsOpened_, 1) << "the day's packet waits at no later login";
  EXPECT_EQ(packetBeans_, RedPacketReplies::kDayBeans);
  std::multiset<std::string> claimed;
  for (const auto& claim : web.requests("/task/rewardtaskall")) {
    const std::string list = claim.value("taskidlist");
    std::size_t at = list.find_first_of("0123456789");
    while (at != std::string::npos) {
      const std::size_t end = list.find_first_not_of("0123456789", at);
      claimed.insert(list.substr(at, end - at));
      at = list.find_first_of("0123456789", end);
    }
  }
  for (const std::string& task : claimed) EXPECT_EQ(claimed.count(task), 1) << "task " << task << " claimed twice";
  EXPECT_EQ(recharged.count(), paidOrders_ + shownAgain_) << shownAgain_ << " shown again";
  EXPECT_EQ(web.findAccount(kMyUserId)->beans, startBeans + ordered_ + claimedBeans_ + packetBeans_);
}

// A week card paid for just before the app was killed is delivered after the restart, while the day's red packet holds
// the queue of pop-ups; when the queue reaches the card's turn, the card must not be offered as unbought.
TEST_F(MoneyJourney, AWeekCardDeliveredAfterARestartIsNotOfferedAgain) {
  web.edit([](standin::WebService& service) { service.feature<RedPacketReplies>()->offered = false; });
  logIn();
  player.tap("icon/icon_hall_weekcard.png");
  player.waitFor<LMVWeekCardDialog>();
  player.wait(1);
  endOrders(ShopReplies::Ending::kPaid);
  player.tap("6元");
  player.expect([this] { return !web.requests("/getorder").empty(); }, "the order placed");
  shutDown();

  web.edit([](standin::WebService& service) { service.feature<RedPacketReplies>()->offered = true; });
  const Heard recharged(NTF_RECHARGE_SUCCESS);
  startAndLogIn();
  player.waitFor<LMVRedPacketPanel>();
  player.expect([&] { return recharged.count() == 1; }, "the delivery", 3 * kPoll);
  player.wait(1);
  closeAwards();
  player.tap("开红包");
  player.waitFor("恭喜您获得");
  player.tapAt({80, 80});
  player.waitFor<LMVRedPacketDetailOnePanel>();
  player.tap("close");
  player.wait(2);
  EXPECT_FALSE(player.sees("6元")) << "offered again as unbought";
}

// A server started again without its orders numbers new ones from the start, so that a new order may bear the id of
// one that this device has shown long ago: its delivery is shown all the same, whether the player buys at once after
// the login or after the server has listed its orders.
TEST_F(MoneyJourney, AnOrderUnderTheIdOfAnOldOneIsShownWhenItArrives) {
  logIn();
  for (const bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce ? "bought at once" : "bought after a poll");
    openShop();
    player.tap("6万游戏豆");
    player.expect([this] { return player.find<LMVGetAwardsAction>() != nullptr; }, "the first delivery", 3 * kPoll);
    closeShop();
    shutDown();
    web.edit([](standin::WebService& service) { *service.feature<ShopReplies>() = ShopReplies(); });
    logIn(!atOnce);
    closeAwards();

    const Heard recharged(NTF_RECHARGE_SUCCESS);
    const std::int64_t before = web.findAccount(kMyUserId)->beans;
    openShop();
    player.tap("12万游戏豆");
    player.expect([&] { return web.findAccount(kMyUserId)->beans == before + 120'000; }, "the server's delivery",
                  3 * kPoll);
    player.wait(1);
    EXPECT_EQ(recharged.count(), 1);
    EXPECT_TRUE(player.sees("x120000")) << "the reward pop-up";
    closeShop();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MoneyJourney, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace quorvel
