/*
 * Plays a newcomer's red packet from its pop-up and from the hall's calendar, together with the
 * week card that competes for the same place after login. The fixture switches both offers on
 * before the app starts, since the pop-ups are decided at login. Balances are compared as
 * differences from a reading taken just before the step, so that earlier rewards don't disturb a
 * check.
 */
#include "standin/web/features/red_packet.h"
#include "app/events/shop.h"
#include "features/shop/red_packet/red_packet_panels.h"
#include "features/shop/week_card/week_card_dialog.h"
#include "model/user_model.h"
#include "standin/web/features/week_card.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

using standin::RedPacketReplies;
using standin::WeekCardReplies;

constexpr float kPoll = 15;

// The button of which the node is a part; null if none.
const Button* buttonOf(const NodePtr& node) {
  // The search starts at the node itself, so a node that is a button is its own answer, and
  // otherwise the nearest one above it wins.
  for (const Node* above = node.get(); above; above = above->parent()) {
    if (const auto* button = dynamic_cast<const Button*>(above)) return button;
  }
  return nullptr;
}

// A new account in its first week, to which the week card is offered as well.
class RedPacketJourney : public JourneyTest {
 protected:
  RedPacketJourney() {
    web.setNewAccount({.beans = 5'000});
    web.edit([](standin::WebService& service) {
      service.feature<RedPacketReplies>()->offered = true;
      service.feature<WeekCardReplies>()->open = true;
    });
  }

  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
  // Waits for the pop-up before the tap, and a second after it so that the screen below can be
  // touched again.
  void closeAwards() {
    player.waitFor<LMVGetAwardsAction>();
    player.tap("确 定");
    player.wait(1);
  }
};

TEST_F(RedPacketJourney, TheWaitingPacketComesBeforeTheWeekCardWhoseTierIsBoughtAndThenClaimed) {
  // Listens from before the login, or a notice sent during it would be missed.
  const Heard dailyCardTurn(NTF_AUTOSHOW_DAILYCARD);
  startAndLogIn();
  player.waitFor<LMVRedPacketPanel>();
  player.wait(1);
  const std::int64_t start = beans();
  player.tap("开红包");
  player.waitFor("恭喜您获得");
  EXPECT_EQ(beans(), start + RedPacketReplies::kDayBeans);
  EXPECT_TRUE(player.sees("0.88元"));
  EXPECT_TRUE(player.sees("+2000游戏豆"));

  player.tapAt({80, 80});
  player.waitFor<LMVRedPacketDetailOnePanel>();
  EXPECT_FALSE(player.find<LMVRedPacketPanel>()) << "the blank touch took the packet away";
  EXPECT_TRUE(player.sees("累计金额不满足10元，明日登陆可获得更多红包。"));
  EXPECT_TRUE(player.sees("bg/bg_redpacket_receive.png")) << "the first day, opened";
  player.wait(2);
  EXPECT_FALSE(player.find<LMVWeekCardDialog>()) << "the pop-ups wait for the details";
  player.tap("close");

  player.waitFor<LMVWeekCardDialog>();
  EXPECT_FALSE(player.find<LMVRedPacketDetailOnePanel>());
  player.tap("6元");
  player.wait(1);
  const std::vector<standin::WebRequest> orders = web.requests("/getorder");
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].value("productid"), "lumvarhd_dou6");
  EXPECT_EQ(orders[0].value("giftsId"), "weekcard-1");
  // A delivery isn't immediate, so it is given up to three times kPoll, 45 seconds.
  player.expect([this] { return !player.find<LMVWeekCardDialog>(); }, "the delivery closes the week card", 3 * kPoll);
  closeAwards();
  EXPECT_EQ(dailyCardTurn.count(), 0) << "the week card passes over the daily card's turn";

  player.tap("icon/icon_hall_weekcard.png");
  player.waitFor<LMVWeekCardDialog>();
  player.wait(1);
  EXPECT_TRUE(player.sees("还可领7次"));
  EXPECT_TRUE(player.sees("待领取"));
  // Read after the purchase, so that the difference below is the day's claim alone.
  const std::int64_t bought = beans();
  player.tap("领 取");
  closeAwards();
  EXPECT_EQ(beans(), bought + WeekCardReplies::kTiers[0].dailyChips);
  EXPECT_TRUE(player.sees("还可领6次"));
  EXPECT_FALSE(player.sees("领 取"));
  // The text is only a label; whether it can be tapped is a property of the button around it.
  const Button* claimed = buttonOf(player.find("已领取"));
  ASSERT_TRUE(claimed);
  EXPECT_FALSE(claimed->takesTouches()) << "claimed today";
  EXPECT_EQ(web.requests("/weekcard/reward").size(), 1u);
}

TEST_F(RedPacketJourney, TheHallsButtonShowsTheBalanceWhereADayOpensAndTheBalanceIsExchanged) {
  web.amend("/redpacket/query", R"({"receive":true})");  // opened on another device today
  startAndLogIn();
  player.waitFor<LMVWeekCardDialog>();
  // A packet already opened today doesn't pop up, which leaves the first turn to the week card.
  EXPECT_FALSE(player.find<LMVRedPacketPanel>());
  player.tap("close");
  player.wait(1);

  player.tap("icon/icon_hall_welfare.png");
  player.tap("icon/icon_hall_newb_redpacket.png");
  player.waitFor<LMVRedPacketDetailTwoPanel>();
  EXPECT_TRUE(player.sees("0.00元"));
  EXPECT_TRUE(player.sees("开始游戏"));
  const std::int64_t start = beans();
  player.tap("bg/bg_redpacket_wait.png");
  player.waitFor("恭喜您获得");
  EXPECT_EQ(beans(), start + RedPacketReplies::kDayBeans);
  // The day's picture changes from waiting to received beneath the packet that was just opened.
  EXPECT_TRUE(player.sees("bg/bg_redpacket_receive.png")) << "the calendar follows the opening";
  EXPECT_FALSE(player.sees("bg/bg_redpacket_wait.png"));
  player.tapAt({80, 80});
  player.wait(1);
  EXPECT_FALSE(player.find<LMVRedPacketPanel>());
  ASSERT_TRUE(player.find<LMVRedPacketDetailTwoPanel>()) << "a packet from the calendar only closes";
  EXPECT_TRUE(player.sees("0.88元"));
  // One request since the login: the calendar took the new balance and picture without asking
  // again.
  EXPECT_EQ(web.requests("/redpacket/detailinfo").size(), 1u);
  player.tap("close");
  player.wait(1);

  web.edit([](standin::WebService& service) { service.feature<RedPacketReplies>()->judgeExchange = true; });
  player.tap("icon/icon_hall_welfare.png");
  player.tap("icon/icon_hall_newb_redpacket.png");
  player.waitFor<LMVRedPacketDetailTwoPanel>();
  player.tap("立即兑换");
  player.waitFor<LMVRedPacketExchangePanel>();
  // The balance of 0.88 yuan is 88 cents, and at 100 beans a cent that makes 8800.
  EXPECT_TRUE(player.sees("兑换8800游戏豆。"));
  const std::int64_t opened = beans();
  player.tap("兑 换");
  closeAwards();
  EXPECT_EQ(beans(), opened + RedPacketReplies::kDayCents * RedPacketReplies::kBeansPerCent);
  // The exchange closes the calendar as well, since it uses up the balance that the calendar
  // shows.
  EXPECT_FALSE(player.find<LMVRedPacketDetailTwoPanel>());
  player.tap("icon/icon_hall_welfare.png");
  player.wait(1);
  EXPECT_FALSE(player.sees("icon/icon_hall_newb_redpacket.png")) << "the offer has ended";
}

}  // namespace
}  // namespace quorvel
