#include "standin/web/features/chest.h"
#include "app/events/activities.h"
#include "app/events/rooms.h"
#include "app/platform/java_callbacks.h"
#include "features/activities/chest/chest_layer.h"
#include "features/activities/chest/chest_record_layer.h"
#include "journeys/online_table.h"
#include "model/chest_model.h"
#include "model/user_model.h"
#include "standin/web/features/share.h"
#include "standin/web/service.h"
#include "table/views/table/game_menu.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

class ChestJourney : public OnlineTableTest {
 protected:
  void handsPlayedBefore(int hands) {
    web.edit([hands](standin::WebService& service) {
      service.feature<standin::ChestReplies>()->chestOf(kMyUserId).hands = hands;
    });
  }

  std::int64_t beans() const { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

TEST_F(ChestJourney, TheTenthHandEarnsADrawWhosePrizeIsCreditedOnceAndThenTheRecordsOpen) {
  handsPlayedBefore(9);
  // The prize is taken as it is, without a share for more.
  web.edit([](standin::WebService& service) {
    service.feature<standin::ShareReplies>()->setSpare(kMyUserId, kShareChest, 0);
  });
  sitDown(PLAYTYPE::kQuorvel);
  settle();
  EXPECT_EQ(getModel<LMVChestModel>().getChessProgress().schedule, 9);

  tapInMenu("button/btn_txt_auto.png");
  player.expect([this] { return !table().inHand; }, "the end of the hand", 600);
  waitForResult();
  continueFromResult();
  settle();

  // The hand moved the progress to its target, and the panel of more awards opened by itself on the open card.
  player.waitFor("icon/icon_card_open.png");
  const std::int64_t before = beans();
  player.tap("icon/icon_card_open.png");
  const auto draw = player.waitFor<LMVChestLayer>();
  player.expect([&] { return std::ssize(draw->cardButtons()) == standin::ChestReplies::kCards; }, "the cards");
  const std::size_t asked = web.requests("/tengamesbox/receive").size();
  player.tap(draw->cardButtons()[2]);
  player.waitFor<LMVGetAwardsAction>();
  EXPECT_EQ(web.requests("/tengamesbox/receive").size(), asked + 1);
  EXPECT_EQ(beans(), before + 500);
  ASSERT_EQ(draw->openCards().size(), 1u);

  player.tap("确 定");
  player.wait(0.5f);
  EXPECT_EQ(draw->openCards().size(), static_cast<std::size_t>(standin::ChestReplies::kCards));
  player.expect([&] { return !draw->isOnStage(); }, "the last chance's end", 4);
  EXPECT_EQ(beans(), before + 500);
  EXPECT_EQ(web.findAccount(kMyUserId)->beans, beans());

  // No chance left: the entry shows the progress, and a touch opens the records with the prize.
  player.tap("moreAward");
  player.waitFor("icon/icon_card_close.png");
  player.tap("icon/icon_card_close.png");
  player.waitFor<LMVChestRecordLayer>();
  player.waitFor("500");
}

// Before the server has told the chest's progress the panel of more awards stays shut; it opens by itself at the
// table for a chest that the server says is ready.
TEST_F(ChestJourney, ThePanelOfMoreAwardsOpensByItselfOnlyForAChestThatIsReady) {
  web.hold("/tengamesbox/query");
  sitDown(PLAYTYPE::kQuorvel);
  player.wait(1);
  EXPECT_FALSE(player.find<LMVGameMenu>()->isShowMoreAward());
  EXPECT_FALSE(player.sees("icon/icon_card_open.png"));
  web.release("/tengamesbox/query");
  settle();
  EXPECT_FALSE(player.find<LMVGameMenu>()->isShowMoreAward());

  handsPlayedBefore(10);
  dispatchEvent(EVT_GET_CHEST_PROGRESS);
  settle();
  showScene(SCENE::kHall);
  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(PLAYTYPE::kQuorvel));
  waitForDeal();
  player.waitFor("icon/icon_card_open.png");
  EXPECT_TRUE(player.find<LMVGameMenu>()->isShowMoreAward());
}

TEST_F(ChestJourney, APrizeSharedForMoreIsPaidAgainByItsAwardId) {
  web.edit([](standin::WebService& service) {
    service.feature<standin::ChestReplies>()->chestOf(kMyUserId).extraChances = 1;
  });
  sitDown(PLAYTYPE::kQuorvel);
  settle();
  // The panel of more awards opens by itself on the chance.
  player.tap("icon/icon_card_open.png");
  const auto draw = player.waitFor<LMVChestLayer>();
  player.expect([&] { return std::ssize(draw->cardButtons()) == standin::ChestReplies::kCards; }, "the cards");
  const std::int64_t before = beans();
  player.tap(draw->cardButtons()[0]);
  player.waitFor<LMVGetAwardsAction>();
  EXPECT_EQ(beans(), before + 500);

  player.tap("再领500");
  ASSERT_EQ(javaPart.count("share"), 1);
  player.wait(3.1f);
  java::onShareResult(true, 0);
  player.expect([this] { return web.requests("/appgame/share/receive").size() == 1; }, "the share's claim");
  const auto claim = web.requests("/appgame/share/receive").front();
  EXPECT_EQ(claim.value("type"), "19");
  EXPECT_EQ(claim.value("awardid"), "1");
  player.expect([&] { return beans() == before + 1000; }, "the prize paid again");
  EXPECT_EQ(web.findAccount(kMyUserId)->beans, beans());
}

}  // namespace
}  // namespace quorvel
