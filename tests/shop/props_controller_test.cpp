#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

class PropsControllerTest : public JourneyTest {
 protected:
  PropsControllerTest() { startAndLogIn(); }

  static bool waiting() { return LMVWaitingLayer::sharedInstance()->isShown(); }
  void load(bool silent) {
    dispatchEvent(EVT_GET_PROPS_INFO, silent);
    // Time for the reply to arrive, so a caller can check the result at once.
    player.wait(0.5f);
  }
  static void own(int propId, int count) {
    getModel<LMVPropsModel>().setPropInfos({{.propId = propId, .count = count, .kind = 1}});
  }
};

TEST_F(PropsControllerTest, OnlyALoadThatShowedTheWaitingLayerHidesIt) {
  const Heard rebuilt(NTF_USERINFO_UPDATADAOJU);
  // Sent without load(), whose wait would skip the moment between request and reply in which the
  // layer is up.
  dispatchEvent(EVT_GET_PROPS_INFO, false);
  EXPECT_TRUE(waiting());
  player.wait(0.5f);
  EXPECT_FALSE(waiting());
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(1015), 20);

  web.answerWith("/package", R"({"code":3,"reason":"背包忙"})");
  load(false);
  EXPECT_TRUE(player.sees("背包忙"));
  web.serveAsUsual("/package");
  showWaiting();  // another request's
  load(true);
  EXPECT_TRUE(waiting());
  // One for each of the three loads, so the refused one announces a rebuild as well.
  EXPECT_EQ(rebuilt.count(), 3);
}

TEST_F(PropsControllerTest, AllCharmCardsAreUsedAtOnceAndTheCharmReplaced) {
  const Heard closed(NTF_CLOSE_TIPDIALOG);
  web.edit([](standin::WebService& service) { service.accounts.at(kMyUserId).props[2006] = 5; });
  own(2006, 5);
  // A start of 40 tells replacing from adding: the charm must end at 5, where adding would give
  // 45.
  getModel<LMVUserModel>().updateCharm(40);
  dispatchEvent(NTF_USE_CHARM_CARD);
  player.wait(1);
  ASSERT_EQ(web.requests("/prop/usecharmcard").size(), 1);
  EXPECT_EQ(web.requests("/prop/usecharmcard")[0].value("num"), "5");
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().charm, 5);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(2006), 0);
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(PropsControllerTest, AFailedResetChangesNothingAndASuccessfulOneReloadsTheProps) {
  const Heard told(NTF_TOPBAR_TIP_SHOW);
  const Heard closed(NTF_CLOSE_TIPDIALOG);
  KKGAMEINFO statistics = getModel<LMVUserModel>().getMygameInfo();
  statistics.score = -300;
  getModel<LMVUserModel>().updateGameInfo(statistics);
  dispatchEvent(NTF_USER_SCORE_RESET_CARD);
  player.wait(1);
  EXPECT_EQ(told.payloads, std::vector<std::string>{"您还没有这个道具"});
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().score, -300);
  EXPECT_EQ(closed.count(), 0);

  // Only the server gets the cards. The client learns of them through the reload after the reset,
  // so the 1 below is 2 less the one used.
  web.edit([](standin::WebService& service) { service.accounts.at(kMyUserId).props[1007] = 2; });
  const std::size_t loads = web.requests("/package").size();
  dispatchEvent(NTF_USER_SCORE_RESET_CARD);
  player.wait(1);
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().score, 0);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(1007), 1);
  EXPECT_EQ(web.requests("/package").size(), loads + 1);
  EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace quorvel
