#include <fmt/format.h>

#include <random>
#include <set>

#include "app/events/shop.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "features/activities/sign_in/sign_layer.h"
#include "features/activities/tasks/free_bean_dialog.h"
#include "features/activities/tasks/task_page.h"
#include "features/shop/exchange/exchange_panel.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "features/shop/red_packet/red_packet_panels.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "features/shop/week_card/week_card_dialog.h"
#include "features/social/mail/mail_detail_dialog.h"
#include "features/social/mail/mailbox.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/features/shop.h"
#include "standin/web/features/tasks.h"
#include "standin/web/features/week_card.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

using standin::RedPacketReplies;
using standin::ShopReplies;
using standin::WeekCardReplies;

constexpr float kPoll = 15;
// The props whose count the client shows; the timed cards count seconds and are left to their own journeys.
constexpr int kCountedProps[] = {1002, 1006, 1007, 1010, 1011, 1015, 1020, 2001, 2002, 2003, 2004};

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
  kRestart,      // closes the app and logs in again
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
    {Step::kMiniGame, 1, "mini-game"},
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

class MoneyJourney : public JourneyTest, public testing::WithParamInterface<unsigned> {
 protected:
  MoneyJourney() {
    profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways);
    web.setNewAccount({.beans = 10'000, .props = {{kPropLotteryTicket, 40}}});
    web.edit([](standin::WebService& service) {
      service.feature<RedPacketReplies>()->offered = true;
      service.feature<WeekCardReplies>()->open = true;
    });
  }

  // The day's red packet waits at the first login of the day, and is opened once.
  void logIn() {
    startAndLogIn();
    player.wait(1);
    if (player.find<LMVRedPacketPanel>()) {
      const std::int64_t before = web.findAccount(kMyUserId)->beans;
      player.tap("开红包");
      player.waitFor("恭喜您获得");
      packetBeans_ += web.findAccount(kMyUserId)->beans - before;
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
    player.wait(3 * kPoll);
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

  void buyBeans(std::mt19937& random, ShopReplies::Ending ending) {
    endOrders(ending);
    openShop();
    const BeanProduct& product = kBeanProducts[random() % std::size(kBeanProducts)];
    const std::size_t before = web.requests("/getorder").size();
    player.tap(product.name);
    player.expect([&] { return web.requests("/getorder").size() == before + 1; }, "the order placed");
    player.wait(1);
    if (ending == ShopReplies::Ending::kPaid) {
      ordered_ += product.beans;
      ++paidOrders_;
    }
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
    player.tap("icon/icon_getMoney.png");
    player.waitFor<LMVFreeBeanDialog>();
    player.tap("每日签到");
    player.waitFor<LMVSignLayer>();
    player.wait(1);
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
      const std::int64_t before = web.findAccount(kMyUserId)->beans;
      player.tap("领 取");
      player.waitFor<LMVGetAwardsAction>();
      player.wait(1);
      closeAwards();
      claimedBeans_ += web.findAccount(kMyUserId)->beans - before;
      ++weekCardClaims_;
    } else if (!weekCardBought_) {
      endOrders(ShopReplies::Ending::kPaid);
      player.tap("6元");
      player.expect([this] { return !player.find<LMVWeekCardDialog>(); }, "the delivery closes the week card",
                    3 * kPoll);
      ordered_ += WeekCardReplies::kTiers[0].firstChips;
      ++paidOrders_;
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

  void restart() {
    shutDown();
    logIn();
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
  }

  std::int64_t ordered_ = 0;
  int paidOrders_ = 0;
  int mailClaimed_ = 0;
  int packetsOpened_ = 0;
  int weekCardClaims_ = 0;
  bool weekCardBought_ = false;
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
  const std::vector<Step> steps = sequence(seed, 24);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::int64_t before = web.findAccount(kMyUserId)->beans;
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
        claimedBeans_ += web.findAccount(kMyUserId)->beans - before;
        break;
      case Step::kClaimTasks:
        claimTasks();
        claimedBeans_ += web.findAccount(kMyUserId)->beans - before;
        break;
      case Step::kExchange:
        exchange();
        break;
      case Step::kMiniGame:
        playMiniGame();
        EXPECT_EQ(web.findAccount(kMyUserId)->beans - before, 100) << "the sample's winnings, paid once";
        claimedBeans_ += web.findAccount(kMyUserId)->beans - before;
        break;
      case Step::kWeekCard:
        weekCard();
        break;
      case Step::kSignIn:
        signIn();
        claimedBeans_ += web.findAccount(kMyUserId)->beans - before;
        break;
      case Step::kRestart:
        restart();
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
  EXPECT_EQ(recharged.count(), paidOrders_);
  EXPECT_EQ(web.findAccount(kMyUserId)->beans, startBeans + ordered_ + claimedBeans_ + packetBeans_);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MoneyJourney, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace quorvel
