/*
 * Checks what a player is offered when the games or beans for earning run out. The dialog tests
 * write an allowance to LMVEarnModel, dispatch an event and look for the dialog that it opens. The
 * last test opens nothing: it fills the user, room and local storage models and reads the room
 * that LMVEarnUpgradeDialog::offer() picks from them.
 */
#include "app/events/activities.h"
#include "app/util/profile.h"
#include "features/activities/earn/earn_dialogs.h"
#include "model/earn_model.h"
#include "model/local_storage_model.h"
#include "model/room_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

constexpr UserId kMe = 42;

// Puts the whole total in the system's part and none in the user's, so the two parts add up to it.
KKEARNDATA allowance(int played, int total, std::vector<KKGETEARNDATA> ways = {}) {
  return {.totalGames = total, .sysGames = total, .userGames = 0, .curGames = played, .list = std::move(ways)};
}

PKROOM room(int id, PLAYTYPE playType, int quick, const char* name) {
  return {.roomid = id, .roomtype = ROOMTYPE::kMatched, .playtype = playType, .roomname = name, .quick = quick};
}

class Earn : public AppTest {
 protected:
  Earn() { start(); }

  // The model is set first because the event carries no data of its own.
  void dealWith(KKEARNDATA earn) {
    getModel<LMVEarnModel>().setEarnData(std::move(earn));
    dispatchEvent(EVT_SHOW_SHARE_EARN);
  }
};

TEST_F(Earn, AUsedUpAllowanceOffersAShareWhileOneIsLeftAndElseSaysTheDayIsOver) {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
  dealWith(allowance(2, 3));
  EXPECT_FALSE(player.find<LMVEarnShareDialog>());
  EXPECT_FALSE(player.find<LMVEarnMaxDialog>());

  // Dealt twice on purpose: a second event must not stack another share dialog on the first.
  dealWith(allowance(3, 3, {{.type = 1, .spare = 2, .games = 3}}));
  dealWith(allowance(3, 3, {{.type = 1, .spare = 2, .games = 3}}));
  EXPECT_EQ(player.findAll<LMVEarnShareDialog>().size(), 1u);
  EXPECT_TRUE(player.sees("次，可再玩3局！"));
  player.findAll<LMVEarnShareDialog>().front()->removeFromParent();

  // A way of type 2 offers no share, even with 5 to spare, so the day's limit is shown.
  dealWith(allowance(3, 3, {{.type = 2, .spare = 5}}));
  EXPECT_TRUE(player.find<LMVEarnMaxDialog>());
  EXPECT_TRUE(player.sees("您今天在赚豆场进行了3局游戏，"));
}

TEST_F(Earn, WithSharingOffEvenASpareShareLeavesOnlyTheLimit) {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kNever);
  dealWith(allowance(3, 3, {{.type = 1, .spare = 2, .games = 3}}));
  EXPECT_FALSE(player.find<LMVEarnShareDialog>());
  EXPECT_TRUE(player.find<LMVEarnMaxDialog>());
}

TEST_F(Earn, TheShareGuideShowsNoBeansWhenTheShareHasNoReward) {
  // A count of -1 appears as 0 beans in the text, not as a negative number.
  getModel<LMVShareModel>().setShareInfo({{.type = kShareEarnBeans, .cnt = -1, .spare = 1}});
  openView<LMVEarnOrShareGuideDialog>(LAYER::kDialog);
  EXPECT_TRUE(player.sees("您的豆子不足啦，分享一次得0豆，"));
  dispatchEvent(NTF_CLOSE_EARNORSHARE_DIALOG);
  player.wait(0.5f);
  EXPECT_FALSE(player.find<LMVEarnOrShareGuideDialog>());
}

TEST_F(Earn, TheUpgradeOffersTheHighestRoomThatTheBeansReach) {
  auto& users = getModel<LMVUserModel>();
  users.setMyUserId(kMe);
  getModel<LMVRoomModel>().setListRoomInfo(
      {room(1, PLAYTYPE::kQuorvel, 0, "新手场"), room(2, PLAYTYPE::kQuorvel, 5'000, "初级场"),
       room(3, PLAYTYPE::kQuorvel, 50'000, "中级场"), room(4, PLAYTYPE::kChangde, 5'000, "常德初级场")});
  const struct {
    std::int64_t beans;
    std::vector<KKRECOMMEND> stored;
    std::optional<int> room;
    bool named;
  } kCases[] = {
      {6'000, {}, 2, true},
      {60'000, {}, 3, true},
      {100, {}, 1, false},  // none is reached: the first, without a name
      {6'000, {{1, PLAYTYPE::kQuorvel}}, std::nullopt, false},
      {6'000, {{1, PLAYTYPE::kQuorvel}, {1, PLAYTYPE::kChangde}, {1, PLAYTYPE::kQuorvel}}, 4, true},
      {6'000, {{1, PLAYTYPE::kQuorvel}, {1, PLAYTYPE::kYueyang}, {1, PLAYTYPE::kQuorvel}}, std::nullopt, false},
  };
  // 6,000 beans reach room 2 at 5,000 but not room 3 at 50,000. With kChangde as the middle stored
  // entry the offer moves to room 4; kYueyang there gives no offer, as no room listed has that
  // play type.
  for (const auto& test : kCases) {
    users.setMygameInfo({.userId = kMe, .money = test.beans});
    // Saved for an empty list too, so that no case sees the entries of the one before.
    getModel<LMVLocalStorageModel>().saveRecommendTypeConfig(test.stored);
    const LMVEarnUpgradeDialog::Offer offer = LMVEarnUpgradeDialog::offer(false);
    EXPECT_EQ(offer.room ? std::optional(offer.room->roomid) : std::nullopt, test.room) << test.beans;
    EXPECT_EQ(offer.named, test.named) << test.beans;
  }
}

}  // namespace
}  // namespace quorvel
