/*
 * Takes a login through its queue of pop-ups and checks their order, that each stands alone over
 * the hall, and which steps were raised. What the web service offers is set before the login; the
 * helpers then close the pop-ups in turn, since the next comes only after the one before is gone.
 * Between the first and the last ones each test puts the card it is about. The counters in `steps`
 * tell a step that was raised but showed nothing from one that was passed over.
 */
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/util/modal_layer.h"
#include "features/activities/activity_centre/activity_dialog.h"
#include "features/activities/come_back/come_back_panel.h"
#include "features/activities/sign_in/sign_layer.h"
#include "features/activities/win_streak/streak_reward_popups.h"
#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/red_packet/red_packet_panels.h"
#include "features/shop/week_card/week_card_dialog.h"
#include "standin/web/features/activities.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/mail.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/features/sign_in.h"
#include "standin/web/features/week_card.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

constexpr int kPopUpActivity = 32;

// The steps of the queue that follow a login, each heard as it is raised.
struct QueueSteps {
  Heard<std::optional<bool>> comeBack{EVT_QUERY_COMEBACK_GIFTS};
  Heard<> realName{NTF_AUTOSHOW_REALNAME};
  Heard<> signIn{NTF_AUTOSHOW_SIGN};
  Heard<> weekCard{NTF_AUTOSHOW_WEEKCARD};
  Heard<> dailyCard{NTF_AUTOSHOW_DAILYCARD};
  Heard<> activity{NTF_AUTOSHOW_ACTIVITY};
  Heard<> rankGift{NTF_AUTOPOP_CONTINUEIN_RANK_GIFT};
};

// A new account in its first week.
class PopUpQueueJourney : public JourneyTest {
 protected:
  PopUpQueueJourney() { web.setNewAccount({.beans = 5'000}); }

  // Something waits at every step: the welcome red packet, the returning player's gifts, a day to sign, the week card
  // (or, with `weekCard` false, the daily card), an activity that pops up and last week's place in the streak ranking.
  void offerEverything(bool weekCard) {
    // The clock is set before the login. It stands on the sixth day of the month with four days
    // signed, so today's signing is the fifth and not the sixth.
    setLocalTime("2026-02-06 09:30:00");
    web.edit([weekCard](standin::WebService& service) {
      service.feature<standin::RedPacketReplies>()->offered = true;
      auto& activities = *service.feature<standin::ActivityReplies>();
      activities.comeBackOffered = true;
      activities.popupId = kPopUpActivity;
      service.feature<standin::SignInReplies>()->announcedAtLogin = true;
      // Today's sign-in is the fifth, which reaches the step gift.
      service.feature<standin::SignInReplies>()->monthOf(kMyUserId).signedDays = {1, 2, 3, 4};
      // Exactly one of the two cards is on offer, whichever way the flag goes.
      service.feature<standin::WeekCardReplies>()->open = weekCard;
      service.feature<standin::GiftReplies>()->offerDailyCard(!weekCard);
      // The prize stands both in the JSON and in the attachments, and closeTheLastPopUps() looks
      // for the same 20000 in the dialog's text; the three have to change together.
      service.feature<standin::MailReplies>()->addMail(
          kMyUserId, {.id = "2001",
                      .type = 3,
                      .title = "周连胜榜奖励",
                      .content = "恭喜您上周获得周连胜榜第2名！",
                      .json = R"({"ranktype":0,"selfrank":2,"props":[{"type":800,"value":20000}]})",
                      .attachments = {{800, 20'000}}});
    });
  }

  void closeAwards() {
    player.waitFor<LMVGetAwardsAction>();
    player.tap("确 定");
    // Gives the awards time to go before the caller taps the panel beneath.
    player.wait(1);
  }

  // Each pop-up comes alone, over the hall.
  template <class PopUp>
  void expectAlone() {
    player.waitFor<PopUp>();
    // A second pop-up may follow close behind the first, so time passes before the count. Modal
    // layers of every kind are counted, and a stranger among them fails the check as well.
    player.wait(1);
    EXPECT_EQ(player.findAll<util::LMVModalLayer>().size(), 1u) << player.describeScreen();
  }

  template <class PopUp>
  void expectClosed() {
    player.expect([this] { return !player.find<PopUp>(); }, typeid(PopUp).name());
  }

  void closeTheFirstPopUps() {
    expectAlone<LMVRedPacketPanel>();
    player.tap("开红包");
    player.waitFor("恭喜您获得");
    // A tap near the corner, not on a button, takes the opened packet on to its details.
    player.tapAt({80, 80});
    player.waitFor<LMVRedPacketDetailOnePanel>();
    EXPECT_EQ(steps.comeBack.count(), 0) << "the queue waits for the red packet's details";
    player.tap("close");
    expectClosed<LMVRedPacketDetailOnePanel>();

    expectAlone<LMVComeBackPanel>();
    player.tap("立即领取");
    closeAwards();
    player.tap("close");
    expectClosed<LMVComeBackPanel>();

    expectAlone<LMVSignLayer>();
    player.tap("签 到");
    // The fifth signing brings this further offer. The tap near the corner leaves it untaken, and
    // the awards for the signing follow.
    player.waitFor("再领300");
    player.tapAt({60, 60});
    player.wait(1);
    closeAwards();
    player.tap("close");
    expectClosed<LMVSignLayer>();
  }

  void closeTheLastPopUps() {
    expectAlone<LMVAcitivityDialog>();
    player.tap("close");
    expectClosed<LMVAcitivityDialog>();

    expectAlone<LMVContinueWinRankRewardDialog>();
    EXPECT_TRUE(player.sees("游戏豆x20000"));
    player.tap("领取奖励");
    expectClosed<LMVContinueWinRankRewardDialog>();
    closeAwards();
    // Leaves time for a pop-up that should not come, so that the zero below means the queue is at
    // its end.
    player.wait(2);
    EXPECT_EQ(player.findAll<util::LMVModalLayer>().size(), 0u) << player.describeScreen();
  }

  // Built with the fixture, so it listens before the login raises the first step.
  QueueSteps steps;
};

TEST_F(PopUpQueueJourney, EveryPopUpComesInItsTurnAndTheWeekCardPassesOverTheDailyCard) {
  offerEverything(true);
  startAndLogIn();
  closeTheFirstPopUps();

  expectAlone<LMVWeekCardDialog>();
  player.tap("close");
  expectClosed<LMVWeekCardDialog>();

  closeTheLastPopUps();
  // Once the week card has popped up, the daily card's step is not raised at all. The real name's
  // step is raised although no dialog of its own is expected here.
  EXPECT_EQ(steps.dailyCard.count(), 0);
  for (const int count : {steps.comeBack.count(), steps.realName.count(), steps.signIn.count(), steps.weekCard.count(),
                          steps.activity.count(), steps.rankGift.count()}) {
    EXPECT_EQ(count, 1);
  }
}

TEST_F(PopUpQueueJourney, WithoutAWeekCardTheDailyCardTakesItsTurn) {
  offerEverything(false);
  startAndLogIn();
  closeTheFirstPopUps();

  expectAlone<LMVDailyCardDialog>();
  player.tap("close");
  expectClosed<LMVDailyCardDialog>();

  closeTheLastPopUps();
  // The week card's step is raised even with no card to show, and hands on to the daily card.
  EXPECT_EQ(steps.weekCard.count(), 1);
  EXPECT_EQ(steps.dailyCard.count(), 1);
}

TEST_F(PopUpQueueJourney, WithNothingWaitingTheLoginReachesTheHallWithoutAPopUp) {
  bool popped = false;
  // Looking before every frame also catches a pop-up that opens and closes again between two
  // checks of the test.
  player.setBeforeFrame([&] {
    game.catchUp();
    if (player.find<util::LMVModalLayer>()) popped = true;
  });
  startAndLogIn();
  // The hall is reached before the queue is through, so the test waits for the last step, and then
  // a little longer for a late pop-up.
  player.expect([this] { return steps.rankGift.count() > 0; }, "the queue's last step");
  player.wait(2);
  EXPECT_FALSE(popped) << player.describeScreen();
  for (const int count : {steps.comeBack.count(), steps.realName.count(), steps.signIn.count(), steps.weekCard.count(),
                          steps.dailyCard.count(), steps.activity.count()}) {
    EXPECT_EQ(count, 1);
  }
  // A tap that leads on to the room levels shows that nothing is left over the hall to swallow it.
  player.tap("button/btn_qvrl_hall_game1.png");
  waitForScene(SCENE::kRoomLevel);
}

}  // namespace
}  // namespace quorvel
