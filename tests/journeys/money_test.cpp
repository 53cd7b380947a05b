#include <fmt/format.h>

#include <random>

#include "app/events/shop.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "features/social/mail/mail_detail_dialog.h"
#include "features/social/mail/mailbox.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "standin/web/features/shop.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

using standin::ShopReplies;

constexpr float kPoll = 15;
// The props whose count the client shows; the timed cards count seconds and are left to their own journeys.
constexpr int kCountedProps[] = {1002, 1006, 1007, 1010, 1011, 1015, 1020, 2002, 2003};

// What a player does with money between two looks at the purse.
enum class Step {
  kBuyBeans,     // taps a bean product in the shop and pays
  kCancelOrder,  // taps one and lets the payment be cancelled
  kBuyProps,     // buys a props pack with coins
  kPoll,         // waits while the server lists its orders again, the delivered ones too
  kClaimMail,    // claims the mail's gift, or finds it claimed
  kRestart,      // closes the app and logs in again
};

struct StepKind {
  Step step;
  int weight;
  const char* name;
};

constexpr StepKind kSteps[] = {
    {Step::kBuyBeans, 3, "buy beans"},   {Step::kCancelOrder, 1, "cancel an order"},
    {Step::kBuyProps, 2, "buy props"},   {Step::kPoll, 3, "poll the deliveries"},
    {Step::kClaimMail, 1, "claim mail"}, {Step::kRestart, 2, "restart"},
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
  void logIn() {
    startAndLogIn();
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

  void buyBeans(std::mt19937& random, ShopReplies::Ending ending) {
    web.edit([ending](standin::WebService& service) { service.feature<ShopReplies>()->endOrders(ending); });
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
};

TEST_P(MoneyJourney, ThePurseIsTheServersAfterEveryStepAndNothingIsCreditedTwice) {
  const unsigned seed = GetParam();
  std::mt19937 random(seed ^ 0x5eedu);
  const Heard recharged(NTF_RECHARGE_SUCCESS);
  logIn();
  const std::int64_t startBeans = web.findAccount(kMyUserId)->beans;
  const std::vector<Step> steps = sequence(seed, 24);
  for (std::size_t i = 0; i < steps.size(); ++i) {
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
        break;
      case Step::kRestart:
        restart();
        break;
    }
    expectSamePurse(static_cast<int>(i), steps[i]);
    if (HasFailure()) break;
  }

  // Every paid order is delivered in the end, once.
  player.wait(3 * kPoll);
  closeAwards();
  expectSamePurse(static_cast<int>(steps.size()), Step::kPoll);
  EXPECT_LE(mailClaimed_, 1);
  EXPECT_EQ(recharged.count(), paidOrders_);
  EXPECT_EQ(web.findAccount(kMyUserId)->beans, startBeans + ordered_ + 5000 * mailClaimed_);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MoneyJourney, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace quorvel
