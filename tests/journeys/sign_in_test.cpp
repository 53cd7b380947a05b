#include <fmt/format.h>

#include "app/platform/java_callbacks.h"
#include "app/util/props.h"
#include "features/activities/sign_in/sign_layer.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "standin/web/features/sign_in.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

constexpr std::int64_t kSignBeans = standin::SignInReplies::kDayBeans + standin::SignInReplies::kRunDayBeans;

// The sixth of February, with the first four days signed: today's sign-in reaches the 5-day gift, and the day before
// was missed, so that today's sign-in starts a run of one day.
class SignInJourney : public JourneyTest, public testing::WithParamInterface<SCREENDIR> {
 protected:
  SignInJourney() {
    web.setNewAccount({.beans = 5'000});
    setLocalTime("2026-02-06 09:30:00");
    web.edit([](standin::WebService& service) {
      service.feature<standin::SignInReplies>()->monthOf(kMyUserId).signedDays = {1, 2, 3, 4};
    });
  }

  void openSignIn() {
    if (GetParam() == SCREENDIR::kPortrait) {
      player.tap("vertical/icon/icon_sign_vertical.png");
      player.waitFor<LMVSignLayer>();
      player.wait(1);
    } else {
      // The qualified name calls the base version; without it the method would call itself.
      JourneyTest::openSignIn();
    }
  }

  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }

  // The Java part reports the share that the player began that long ago.
  void answerShareAfter(float seconds) {
    // The pause counts: a share that returns after 2.9 seconds earns nothing, one after 3.1
    // seconds is claimed. The extra frame lets the client act on the result.
    player.wait(seconds);
    java::onShareResult(true, 0);
    player.frame();
  }
  std::vector<std::string> sharesClaimed() const {
    std::vector<std::string> types;
    for (const auto& claim : web.requests("/appgame/share/receive")) types.push_back(claim.value("type"));
    return types;
  }
  // A pop-up that offers a share closes by a touch beside its button.
  void closeSharePopUp() { player.tapAt({60, 60}); }
};

TEST_P(SignInJourney, SigningOnAStepDayPaysTheDayThenTheCountedShareAndThenTheStepGift) {
  startAndLogIn(GetParam());
  player.wait(2);
  openSignIn();
  EXPECT_TRUE(player.sees("2026年2月")) << "the server's month";
  const std::int64_t before = beans();
  player.tap("签 到");
  player.waitFor("icon/icon_award_title.png");
  // The step gift of 1000 is in the total as soon as the sign-in is answered, though its pop-up
  // comes last, after the share's 300.
  EXPECT_EQ(beans(), before + kSignBeans + 1000);
  EXPECT_TRUE(player.sees(fmt::format("x{}", kSignBeans)));
  player.tap("再领300");
  ASSERT_EQ(javaPart.count("share"), 1);
  answerShareAfter(3.1f);
  player.expect([this] { return player.sees("确 定"); }, "the share's reward");
  EXPECT_EQ(sharesClaimed(), std::vector<std::string>{"4"});
  EXPECT_EQ(beans(), before + kSignBeans + 1000 + 300);
  EXPECT_FALSE(player.sees("x1000")) << "the step gift waits for the share's reward";
  player.tap("确 定");
  player.expect([this] { return player.sees("x1000"); }, "the step gift");
  player.tap("确 定");
  player.wait(1);
  EXPECT_TRUE(player.sees("当前没有漏签，继续加油！") || player.sees("漏签")) << "the signed panel";
  EXPECT_EQ(web.requests("/sign").size(), 1u);
  EXPECT_EQ(getModel<LMVShareModel>().getShareCfgByType(kShareSignIn).spare, 1);
}

// Without a card the missed day is filled for a share, which pays the card that the re-sign then uses.
TEST_P(SignInJourney, AMissedDayIsFilledForAShareWithoutACard) {
  web.edit([this](standin::WebService& service) {
    // Replaces the days set by the constructor: with today's sign-in three days are signed, short
    // of the five that pay a gift.
    service.feature<standin::SignInReplies>()->monthOf(kMyUserId).signedDays = {1, 2};
  });
  startAndLogIn(GetParam());
  player.wait(2);
  openSignIn();
  player.tap("签 到");
  player.waitFor("icon/icon_award_title.png");
  closeSharePopUp();
  player.wait(1);
  EXPECT_FALSE(player.sees("x1000")) << "three days reach no step";
  // With a card in hand the re-sign would not need the share, so none may be there.
  ASSERT_EQ(getModel<LMVPropsModel>().getPropNum(kPropResignCard), 0);
  player.tap("分享补签");
  ASSERT_EQ(javaPart.count("share"), 1);
  answerShareAfter(2.9f);
  player.wait(1.5f);
  EXPECT_TRUE(web.requests("/retroactive").empty()) << "a share that came back too soon earns nothing";
  player.tap("分享补签");
  answerShareAfter(3.1f);
  player.expect([this] { return web.requests("/retroactive").size() == 1; }, "the re-sign");
  player.waitFor("icon/icon_award_title.png");
  // Two shares were made but one claim went out, of type 17 where the sign-in's own share claims
  // type 4.
  EXPECT_EQ(sharesClaimed(), std::vector<std::string>{"17"});
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropResignCard), 0) << "the card from the share is used up";
  EXPECT_EQ(web.findAccount(kMyUserId)->props[kPropResignCard], 0);
  EXPECT_EQ(web.requests("/appgame/share/receive").size(), 1u);
}

TEST_P(SignInJourney, AMissedDayIsFilledWithACard) {
  web.edit([this](standin::WebService& service) { service.accounts[kMyUserId].props[kPropResignCard] = 1; });
  startAndLogIn(GetParam());
  player.wait(2);
  // The model gets its card apart from the service's account, so one here and one from the gift
  // make the 2 expected below.
  getModel<LMVPropsModel>().increasePropNum(kPropResignCard, 1);
  openSignIn();
  player.tap("签 到");
  player.waitFor("icon/icon_award_title.png");
  closeSharePopUp();
  player.wait(1);
  // The gift's pop-up has to be closed before the re-sign button can be tapped.
  if (player.sees("x1000")) player.tap("确 定");
  player.wait(1);
  const int cards = getModel<LMVPropsModel>().getPropNum(kPropResignCard);
  EXPECT_EQ(cards, 2) << "one owned, one from the 5-day gift";
  player.tap("补 签");
  player.expect([this] { return web.requests("/retroactive").size() == 1; }, "the re-sign");
  player.wait(1);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropResignCard), cards - 1);
  EXPECT_TRUE(player.sees("当前没有漏签，继续加油！"));
}

// Each test runs twice, once for landscape and once for portrait.
INSTANTIATE_TEST_SUITE_P(Both, SignInJourney, testing::Values(SCREENDIR::kLandscape, SCREENDIR::kPortrait));

}  // namespace
}  // namespace quorvel
