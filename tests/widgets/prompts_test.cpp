/*
 * Puts the app into the state that calls for a prompt, opens the prompt and checks which events,
 * log lines and model changes the player's answer causes. The helpers of the Prompts fixture fill
 * the shared models first, because the dialogs take their figures from them: offerRelief for the
 * relief dialog, reachSignInStep for the gift behind a reward, celebrate for the reward itself.
 * Notices are recorded by listeners that a test creates before it acts. Some tests repeat their
 * checks with the screen both ways round.
 */
#include "app/core/menu_id.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/text/digit_strip.h"
#include "model/game_model.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "model/sign_model.h"
#include "model/user_model.h"
#include "support/app_test.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/error_dialogs.h"
#include "widgets/prompts/relief_dialogs.h"
#include "widgets/prompts/table_dialogs.h"

namespace quorvel {
namespace {

// The amount equals the relief money in offerRelief, so the relief tests meet 3000 whichever of
// the two is read.
const AwardList kBeans{{kPropBean, 3000}};

class Prompts : public AppTest {
 protected:
  Prompts() { start(); }

  // With no shares left the relief dialog shows no text about sharing; with one left it offers a
  // double share beside the plain claim.
  static void offerRelief(int sharesLeft) {
    profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
    getModel<LMVUserModel>().setBankRupt(true);
    getModel<LMVUserModel>().setFreeCharge({.current = 1, .total = 3, .money = 3000});
    getModel<LMVShareModel>().setShareInfo({{.type = kShareRelief, .spare = sharesLeft, .award = kBeans}});
  }

  // The step gifts are out of order, so that a step cannot pass for an index.
  static void reachSignInStep(int step) {
    auto& signIn = getModel<LMVSignModel>();
    KKSIGNDATAINFO month;
    // Step 1 stands at index 0. A lookup by index would land on the second entry and show 1
    // instead of 500 and two horns.
    month.moneylist = {{.step = 1, .money = 500, .propinfo = {{kPropHorn, 2}}}, {.step = 0, .money = 1}};
    signIn.setSignDataInfo(month);
    signIn.setSignBackInfo({.rewardlist = {step}});
    signIn.setIsShowGift(true);
  }

  // Without a share the reward closes by itself in time; with one it stays until something closes
  // it.
  static void celebrate(const AwardList& awards, KKGETAWARDACTIONSHARE share = {},
                        GETAWARDSEXTARDATA extra = GETAWARDSEXTARDATA::kNone) {
    appView->addTo(LAYER::kDialog, LMVGetAwardsAction::create(awards, std::move(share), extra));
  }

  bool isCelebrating() const { return player.find<LMVGetAwardsAction>() != nullptr; }
};

TEST_F(Prompts, OnlyAPlainNetworkErrorCanBeDismissed) {
  const auto dialog = openView<LMVNetErrorDialog>(LAYER::kDialog);
  dialog->showLogin("请重新登录");
  player.back();
  EXPECT_TRUE(dialog->isOnStage());

  // The same dialog changes from locked to dismissible when its content changes. The back key then
  // closes it although no close button is drawn.
  dialog->showError("出错了");
  EXPECT_FALSE(player.sees("close"));
  player.back();
  EXPECT_FALSE(dialog->isOnStage());
}

// The go-online prompt brings a close of its own; both ways round it stands where the other prompts have theirs
// (upright it hung past the frame's corner).
TEST_F(Prompts, TheGoOnlinePromptsCloseStandsWhereTheOtherPromptsHaveTheirs) {
  // Measures from the far corner of the frame to the middle of the close button, so prompts of
  // different sizes can be compared. The dialog type cannot be deduced from arguments, hence the
  // explicit operator() calls below.
  const auto closeFromCorner = [this]<typename Dialog>() {
    const auto dialog = openView<Dialog>(LAYER::kDialog);
    player.frame();
    const NodePtr frame = player.find("baseRes/bg_dialog_bg0.png");
    const NodePtr close = player.find("close");
    EXPECT_TRUE(frame && close);
    // EXPECT lets the code go on after a failure, and ASSERT cannot be used where a value is
    // returned, so a missing node has to be ruled out again before it is read.
    const Point offset = frame && close
                             ? frame->worldBox().size.at(1, 1) + frame->worldBox().origin - close->worldBox().centre()
                             : Point{};
    // The next call searches the whole stage by the same names, so this dialog must be gone by
    // then.
    dialog->removeFromParent();
    player.frame();
    return offset;
  };
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    const Point plain = closeFromCorner.operator()<LMVCannotEscapeDialog>();
    const Point online = closeFromCorner.operator()<LMVGotoOnlineGameDialog>();
    EXPECT_NEAR(online.x, plain.x, 1.f);
    EXPECT_NEAR(online.y, plain.y, 1.f);
  }
}

TEST_F(Prompts, AnAnswerToTheEscapePromptIsNotReportedAsADismissal) {
  Heard<std::optional<SCENE>> left(EVT_LEAVE_GAME);
  openView<LMVEscapeDialog>(LAYER::kDialog);
  player.tap("继续打牌");
  EXPECT_FALSE(javaPart.reported("逃跑离开弹窗-点击关闭"));

  openView<LMVEscapeDialog>(LAYER::kDialog);
  // Only the back key counts as a dismissal. It is reported but does not leave the game, whereas
  // the leaving answer below does so once.
  player.back();
  EXPECT_TRUE(javaPart.reported("逃跑离开弹窗-点击关闭"));
  EXPECT_EQ(left.count(), 0);

  openView<LMVEscapeDialog>(LAYER::kDialog);
  player.tap("逃跑离开");
  EXPECT_EQ(left.count(), 1);
  EXPECT_EQ(player.find<LMVEscapeDialog>(), nullptr);
}

// No server answers here, so the relief is refused.
TEST_F(Prompts, ReliefIsAskedForAtOnceAndARefusedOneLeavesThePlayerBankrupt) {
  Heard<int> asked(EVT_GET_ALMS);
  Heard<MENU> menus(NTF_MENU_CLICK);
  offerRelief(0);
  const auto dialog = openView<LMVCharityDialog>(LAYER::kDialog, false);
  // The key does not dismiss the relief here, as the claim button is still there to be tapped
  // afterwards.
  player.back();
  EXPECT_FALSE(player.seesTextWith("分享"));

  player.tap("立即领取");
  // The refusal comes after the tap, not within it, so the test waits for the dialog to go.
  player.expect([&] { return !dialog->isOnStage(); }, "the refusal");
  EXPECT_TRUE(getModel<LMVUserModel>().getBankRupt());
  EXPECT_FALSE(player.find<LMVGetAwardsAction>());
  // The request carries the 3000 that offerRelief put into the model.
  EXPECT_EQ(asked.payloads, std::vector{3000});
  EXPECT_TRUE(menus.payloads.empty());
}

TEST_F(Prompts, SharingForReliefKeepsTheDialogUntilTheShareHasCounted) {
  Heard<KKSHAREDATA> shares(EVT_SHARE);
  offerRelief(1);
  const auto dialog = openView<LMVCharityDialog>(LAYER::kDialog, false);
  EXPECT_TRUE(player.sees("普通领取"));
  player.tap("分享领双倍");

  // ASSERT stops the test here, since the next line reads the first payload.
  ASSERT_EQ(shares.count(), 1);
  EXPECT_EQ(shares.payloads[0].event, "EVT_QUERY_SHAREAWARD");
  EXPECT_EQ(getModel<LMVShareModel>().getShareParameter().addbean, 3000);
  // Opening the share closes nothing; the dialog goes when the notice below arrives.
  EXPECT_TRUE(dialog->isOnStage());
  dispatchEvent(NTF_CLOSE_CHARITY_DIALOG);
  EXPECT_FALSE(dialog->isOnStage());
}

TEST_F(Prompts, InAMatchOnlyDismissingTheReliefDeclinesIt) {
  // Searches the whole log, which keeps its earlier lines. That is why the absence of type 0 is
  // checked before the second dialog is opened and dismissed.
  const auto sent = [this](const std::string& type) {
    return log().find("SendGetBean >>> nType=" + type) != std::string::npos;
  };
  offerRelief(0);
  openView<LMVCharityDialog>(LAYER::kDialog, true);
  player.tap("领 取");
  EXPECT_TRUE(sent("1"));
  EXPECT_FALSE(sent("0"));

  openView<LMVCharityDialog>(LAYER::kDialog, true);
  player.back();
  EXPECT_TRUE(sent("0"));
}

TEST_F(Prompts, TheMatchCountdownStopsAtZero) {
  offerRelief(0);
  getModel<LMVGameModel>().setXueLiuThinkTime(62);
  openView<LMVCharityDialog>(LAYER::kDialog, true);
  const auto countdown = player.find<DigitStrip>();
  // 62 is one minute and two seconds.
  EXPECT_EQ(countdown->text(), "01/02");
  // The advance of 70 goes past the 62 that was set, so a countdown without a floor would show
  // something other than zeros.
  player.frame(70);
  player.wait(0.5f);
  EXPECT_EQ(countdown->text(), "00/00");
}

TEST_F(Prompts, ARewardOpensItsBagsAndClosesByItselfUnlessItOffersAShare) {
  getModel<LMVPropsModel>().setExpBagInfo({{.propId = kPropEgg, .count = 10}, {.propId = kPropKiss, .count = 1}});
  celebrate({{kPropExpressionPack, 2}, {kPropCoin, 3000}});
  // Two packs of ten eggs and one kiss each are shown as their contents, 20 and 2.
  EXPECT_TRUE(player.seesTextWith(config::getPropName(kPropEgg) + "x20、" + config::getPropName(kPropKiss) + "x2、"));
  EXPECT_TRUE(player.sees("icon/icon_kestubi4.png"));
  player.wait(5);
  EXPECT_FALSE(isCelebrating());

  celebrate(kBeans, {.type = kShareTask, .awards = {{kPropBean, 500}}});
  player.wait(5);
  // The 500 comes from the awards of the share, not from the 3000 that was won.
  EXPECT_TRUE(player.sees("再领500"));
}

// A count as long as "x120000" stays inside its cell's rim, and a full row of six stands off the screen's sides, both
// ways round (the count ran wall to wall, and upright the row from 20 to 700 of 720).
TEST_F(Prompts, ARewardsLongCountsStayInsideTheirCellsAndTheRowOffTheSides) {
  const AwardList six{{kPropBean, 120000}, {kPropCoin, 3000}, {kPropHorn, 2},
                      {kPropEgg, 10},      {kPropKiss, 5},    {kPropCharmCard, 1}};
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    celebrate(six);
    const NodePtr count = player.find("x120000");
    ASSERT_TRUE(count);
    // The count's parent is its cell, and the parent of that cell is the row measured below.
    const Rect cell = count->parent()->worldBox();
    const float inside = 0.07f * cell.size.width;
    EXPECT_GE(count->worldBox().left() - cell.left(), inside);
    EXPECT_GE(cell.right() - count->worldBox().right(), inside);
    const Rect row = count->parent()->parent()->worldBox();
    EXPECT_GE(row.left(), 40);
    EXPECT_LE(row.right(), stage().size().width - 40);
    // Cleared by hand, so the search in the next direction cannot find this reward's count.
    player.find<LMVGetAwardsAction>()->removeFromParent();
  }
}

TEST_F(Prompts, TheSignInGiftIsFoundByItsStep) {
  reachSignInStep(1);
  celebrate(kBeans);
  player.tap("确 定");
  // With a gift waiting, confirming the reward leads to the gift, which a touch beside it then
  // closes.
  EXPECT_TRUE(player.seesTextWith("x500、" + config::getPropName(kPropHorn) + "x2"));
  player.tapAt({10, 10});
  EXPECT_FALSE(isCelebrating());

  // No gift has step 99, so confirming simply closes the reward.
  reachSignInStep(99);
  celebrate(kBeans);
  player.tap("确 定");
  EXPECT_FALSE(isCelebrating());
}

TEST_F(Prompts, ARewardThatAShareClosesLeavesItsFollowUpsToTheNext) {
  Heard<> otherCards(NTF_SHOW_OTHER_CORD);
  Heard<MENU> menus(NTF_MENU_CLICK);
  celebrate(kBeans, {.type = kShareChest}, GETAWARDSEXTARDATA::kReadyOnClose);
  dispatchEvent(NTF_CLOSE_GETAWARD_PANEL);
  // Counts cannot be negative, so a sum of zero means that neither notice was sent.
  EXPECT_EQ(otherCards.count() + menus.count(), 0);

  reachSignInStep(1);
  celebrate(kBeans, {.type = kShareSignIn});
  dispatchEvent(NTF_CLOSE_GETAWARD_PANEL);
  EXPECT_FALSE(isCelebrating());
  // The flag survives, so the gift is still there for the next reward to show.
  EXPECT_TRUE(getModel<LMVSignModel>().getIsShowGift());
}

}  // namespace
}  // namespace quorvel
