#include "features/shop/offers/super_gift_dialog.h"
#include "journeys/online_table.h"
#include "model/user_model.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/relief_dialogs.h"

namespace quorvel {
namespace {

constexpr std::int64_t kNoviceRoomsLeast = 1000;
// A deal in which the player, playing at random, loses the hand.
constexpr unsigned kLosingSeed = 2;

// A player near the novice rooms' least, who loses hands until the beans run short.
class ReliefJourney : public OnlineTableTest {
 protected:
  ReliefJourney() { web.setNewAccount({.beans = 1100}); }

  void loseUntilShort() {
    for (int hand = 0; hand < 20; ++hand) {
      playToTheEnd();
      waitForResult();
      player.tap("继续游戏");
      if (web.findAccount(kMyUserId)->beans < kNoviceRoomsLeast) return;
      waitForDeal();
    }
    FAIL() << "still not short of beans";
  }
  void turnDownThePacks() {
    player.waitFor<LMVSuperGiftDialog>();
    player.tap("close");
    player.waitFor<LMVCharityDialog>();
  }
  void takeTheRelief() {
    player.tap("普通领取");
    player.waitFor<LMVGetAwardsAction>();
    player.tapAt({40, 40});
    player.expect([this] { return !player.find<LMVGetAwardsAction>(); }, "the relief's pop-up to go");
  }
};

// The second bankruptcy is found by the table, which has too few beans for the next hand, not by the hand's result.
TEST_F(ReliefJourney, TheDaysSecondBankruptcyOffersTheReliefThatIsLeft) {
  setSeed(kLosingSeed);
  sitDown(PLAYTYPE::kQuorvel);
  loseUntilShort();
  turnDownThePacks();
  EXPECT_TRUE(player.seesTextWith("今日还可以领取2次"));
  takeTheRelief();
  player.wait(7 * 60);

  player.tap("准 备");
  waitForDeal();
  loseUntilShort();
  turnDownThePacks();
  EXPECT_TRUE(player.seesTextWith("今日还可以领取1次"));
  takeTheRelief();
  EXPECT_EQ(getModel<LMVUserModel>().getFreeCharge().current, 2) << "the day's relief is taken";
}

}  // namespace
}  // namespace quorvel
