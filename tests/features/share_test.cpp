/*
 * Follows a share from the request through the recorded Java calls to the answer, the message and
 * the follow-up event, and then checks the pictures, cards and texts that are shared. Time is part
 * of most rules here: how long the player was away, how long a message or follow-up is held back,
 * and how long a card or picture takes to be ready. The tests therefore move the clock with
 * player.wait() between an action and its check.
 */
#include "app/events/offline.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "engine/draw/texture.h"
#include "features/social/share/screenshot_dialog.h"
#include "features/social/share/share_controller.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "support/app_test.h"
#include "widgets/share_picture.h"

namespace quorvel {
namespace {

class ShareTest : public AppTest {
 protected:
  ShareTest() { start(); }

  static LMVShareModel& shares() { return getModel<LMVShareModel>(); }

  // Answers a share that began `away` seconds ago.
  void answerAfter(float away, bool success = true, std::string event = "EVT_GET_COUNT") {
    // The stamp has to come before the wait, because the time away is measured from it; set
    // afterwards, every share would seem too short.
    shares().setShareTimeStamp();
    player.wait(away);
    dispatchEvent(EVT_SHARE_RESULT, {.success = success, .taskid = 7, .event = std::move(event)});
  }
};

TEST_F(ShareTest, AShareCountsOnlyAfterThePlayerWasAwayLongEnough) {
  const struct {
    bool first;
    float away;
    bool counts;
  } kCases[] = {{true, 2.9f, false},  {true, 3.0f, false},  {true, 3.1f, true},
                {false, 5.9f, false}, {false, 6.0f, false}, {false, 6.1f, true}};
  for (const auto& test : kCases) {
    shares().setFirstShare(test.first);
    Heard<ShareOutcome> followed(EVT_GET_COUNT);
    answerAfter(test.away);
    ASSERT_EQ(followed.count(), test.counts ? 1 : 0) << test.first << " " << test.away;
    if (test.counts) {
      EXPECT_EQ(followed.payloads.front().taskid, 7);
    }
    // Only a share that counts uses up the first-share allowance; after a failed one the shorter
    // limit still applies.
    EXPECT_EQ(shares().getFirstShare(), test.first && !test.counts);
    EXPECT_FALSE(player.sees("分享成功"));
    // The message comes about a second after the answer, so it is absent before this wait and
    // present after it.
    player.wait(1.05f);
    EXPECT_TRUE(player.sees(test.counts ? "分享成功" : "分享失败了，换个群试试吧")) << test.away;
    // Gives the message time to go, so that it cannot be taken for the one of the next case.
    player.wait(3);
  }
}

TEST_F(ShareTest, OnlyTheKnownFollowUpsAreRaised) {
  Heard<ShareOutcome> followed(EVT_GET_COUNT);
  Heard<std::string> detail(EVT_MAIL_DETAIL);
  answerAfter(4, false);
  player.wait(1.05f);
  EXPECT_TRUE(player.sees("分享失败"));
  answerAfter(4, true, "");
  // EVT_MAIL_DETAIL is a real event with a listener above, yet a share may not raise it: a name
  // has to be among the accepted follow-ups, not merely exist.
  answerAfter(4, true, "EVT_MAIL_DETAIL");
  dispatchEvent(NTF_SHARE_COMPLETED, {.success = true, .taskid = 3, .event = "EVT_MAIL_DETAIL"});
  player.wait(1.1f);
  EXPECT_EQ(followed.count(), 0);
  EXPECT_EQ(detail.count(), 0);

  // An outside completion follows a second later, once however often it is reported.
  dispatchEvent(NTF_SHARE_COMPLETED, {.success = true, .taskid = 3, .event = "EVT_GET_COUNT"});
  // The repeat arrives while the first report is still waiting and must not add a second
  // follow-up. Nothing has come after 0.9 seconds, and exactly one event after 1.1.
  dispatchEvent(NTF_SHARE_COMPLETED, {.success = true, .taskid = 3, .event = "EVT_GET_COUNT"});
  player.wait(0.9f);
  EXPECT_EQ(followed.count(), 0);
  player.wait(0.2f);
  EXPECT_EQ(followed.count(), 1);
  dispatchEvent(NTF_SHARE_COMPLETED, {.success = false, .taskid = 3, .event = "EVT_GET_COUNT"});
  // A failed completion is told at once, without the second's delay.
  EXPECT_TRUE(player.sees("微信调起失败，请重试！"));
}

TEST_F(ShareTest, TheMiniProgramShareTakesItsOwnPictureAndText) {
  profile::overrideLevel("isShareMiniGameEnabled", ProfileLevel::kAlways);
  dispatchEvent(EVT_SHARE,
                {.platform = 3, .link = "http://link", .text = "说", .title = "标题", .event = "EVT_GET_COUNT"});
  ASSERT_EQ(javaPart.count("shareMiniGame"), 1);
  const JavaCall call = javaPart.callsOf("shareMiniGame").front();
  EXPECT_EQ(std::get<int>(call.arguments.at(0)), 1);
  // The mini program call must not pass on the link and title of the request. The plain share
  // further down, given the same link, hands it over unchanged.
  EXPECT_NE(call.text(1), "http://link");
  EXPECT_NE(call.text(3), "标题");
  profile::overrideLevel("isShareMiniGameEnabled", ProfileLevel::kNever);
  dispatchEvent(EVT_SHARE, {.platform = 3, .link = "http://link", .text = "说", .title = "标题"});
  ASSERT_EQ(javaPart.count("share"), 1);
  EXPECT_EQ(javaPart.callsOf("share").front().text(1), "http://link");
}

// A throw costs 1 prop, times 10 for a tenfold throw and times 20 for a super one, so both
// together need 10 * 20 = 200 and 199 is refused. An empty text means there are enough. Owning
// none gives the general message whatever the throw would cost.
TEST_F(ShareTest, AThrowThatWaitedNeedsEnoughProps) {
  const struct {
    bool super, ten;
    int owned;
    const char* lacking;
  } kCases[] = {{false, false, 0, "道具不足，多领一些吧！"},
                {false, false, 1, ""},
                {false, true, 9, "10连发需要10个道具，多领一些吧！"},
                {false, true, 10, ""},
                {true, true, 199, "10连发+超级表情需要200个道具，多领一些吧！"},
                {true, true, 200, ""},
                {true, false, 19, "超级表情需要20个道具，多领一些吧！"},
                {true, false, 20, ""},
                {true, true, 0, "道具不足，多领一些吧！"}};
  for (const auto& test : kCases) {
    const KKSHAREEXPCHAT send{
        .propId = kPropEgg, .count = test.ten ? 10 : 1, .superExps = test.super, .tenSend = test.ten};
    EXPECT_EQ(LMVShareController::lackingProps(send, test.owned), test.lacking) << test.owned;
  }
}

TEST_F(ShareTest, TheScreenshotBarWaitsForThePictureItIsPreparing) {
  const std::string folder = dataFolder + "pictures";
  files::makeFolders(folder);
  // The Java side names the folder where the picture is looked for, so the answer and the file
  // must both be in place before the bar opens.
  javaPart.answer("getSaveWritePath", folder);
  profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
  const Image shot{.width = 4, .height = 4, .pixels = std::vector<Colour>(16, kWhite)};
  ASSERT_TRUE(shot.saveJpeg(folder + "/LmvScreenShot.jpg"));
  const auto bar = openView<LMVScreenshotDialog>(LAYER::kScreenshot);
  player.wait(6.05f);
  // The countdown is close to its end here, so the picture is still being prepared when the time
  // would run out.
  EXPECT_EQ(bar->countdown(), 1);
  player.tap("微信分享");
  EXPECT_FALSE(bar->isReady());
  // A second tap during the preparation changes nothing: one picture goes out and the bar then
  // leaves the stage.
  player.tap("QQ分享");
  player.wait(1);
  EXPECT_FALSE(bar->isOnStage());
  ASSERT_EQ(javaPart.count("shareImage"), 1);
  EXPECT_EQ(std::get<int>(javaPart.callsOf("shareImage").front().arguments.at(0)), 1);
}

TEST_F(ShareTest, WithoutSharingTheScreenshotBarOffersOnlyTheService) {
  for (const bool sharing : {true, false}) {
    // The level is set before the bar is opened, and the bar is cancelled at the end of each
    // round, so every round sees a new one.
    profile::overrideLevel("isShareEnabled", sharing ? ProfileLevel::kAlways : ProfileLevel::kNever);
    const auto bar = openView<LMVScreenshotDialog>(LAYER::kScreenshot);
    player.wait(0.5f);
    EXPECT_TRUE(player.sees("客服反馈"));
    EXPECT_TRUE(player.sees("取消"));
    EXPECT_EQ(player.sees("微信分享"), sharing);
    EXPECT_EQ(player.sees("朋友圈"), sharing);
    player.tap("取消");
    EXPECT_FALSE(bar->isOnStage());
  }
}

TEST_F(ShareTest, ALongNicknameIsCutInTheFrame) {
  const TextStyle style{.face = util::kAppFace, .size = 30};
  EXPECT_EQ(share::frameNickname("阿宝"), "阿宝");
  const std::string cut = share::frameNickname("湘江边上最会打字牌的老牌友阿宝");
  ASSERT_TRUE(cut.ends_with("..."));
  // The limit holds for the name without its three dots, so they are taken off before measuring.
  EXPECT_LE(textWidth(cut.substr(0, cut.size() - 3), style), share::kNicknameWidth);
  EXPECT_EQ(share::slogan(PLAYTYPE::kQidong, false), share::slogan(PLAYTYPE::kChangde, false));
  EXPECT_NE(share::slogan(PLAYTYPE::kQuorvel, true).find('\n'), std::string::npos);
}

TEST_F(ShareTest, TheBloodFlowCardClosesOnlyFromItsButtons) {
  const NodePtr caller = appView->getLayer(LAYER::kPage)->shared_from_this();
  std::vector<int> moments;
  // The layer is one shared instance, so each card has to be closed before the next is shown, and
  // the last before the test ends.
  auto& pictures = LMVShareImageLayer::getInstance();
  pictures.show(
      nullptr, caller, [&](int moment) { moments.push_back(moment); }, true, {}, kShareBloodFlow);
  player.wait(1.5f);
  ASSERT_TRUE(pictures.card());
  // The callback has been called with 0 and then 1 by the time the card is up.
  EXPECT_EQ(moments, (std::vector{0, 1}));
  player.tapAt({5, 5});
  EXPECT_TRUE(pictures.isShowing());
  player.tap("炫耀分享");
  EXPECT_FALSE(pictures.isShowing());
  ASSERT_EQ(javaPart.count("shareImage"), 1);
  EXPECT_TRUE(javaPart.reported("血流特色分享界面-点击分享"));

  // A card of another mode closes on a touch beside it, and one whose caller has gone ends at once.
  pictures.show(nullptr, caller, {}, true);
  player.wait(1.5f);
  player.tapAt({5, 5});
  EXPECT_FALSE(pictures.isShowing());
  NodePtr gone = Node::create();
  pictures.show(nullptr, gone, {}, true);
  EXPECT_TRUE(pictures.isShowing());
  // Drops the test's only reference to the caller. The layer must not keep the node alive itself,
  // or it could not notice that its caller has gone.
  gone.reset();
  player.wait(1.5f);
  EXPECT_FALSE(pictures.isShowing());
  // Still the one share from the first card: closing by a touch or losing the caller shares
  // nothing.
  EXPECT_EQ(javaPart.count("shareImage"), 1);
}

TEST_F(ShareTest, ACardWhosePictureIsMissingKeepsItsPanelInsideItsFrame) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    for (const ShareImageMode mode : {kShareLinkPicture, kShareView}) {
      // No picture exists under this name. A card must be built all the same, with a panel smaller
      // than its frame in both directions, so that the frame stays visible around it.
      const auto card = LMVShareImageContent::create(files::writableFolder() + "no_such_picture.png", mode);
      const NodePtr& frame = card->getShareBg();
      ASSERT_FALSE(frame->children().empty());
      const Size inner = frame->children().front()->size();
      EXPECT_LT(inner.width, frame->width()) << static_cast<int>(direction) << " " << mode;
      EXPECT_LT(inner.height, frame->height()) << static_cast<int>(direction) << " " << mode;
    }
  }
}

// Upright a shared picture shrinks its frame to itself and keeps clear of the bar of the share buttons.
TEST_F(ShareTest, AnUprightLinkPictureStaysInsideItsCardAboveTheBar) {
  turnScreen(SCREENDIR::kPortrait);
  for (const char* shot : {"bg/bg_hall_vertical.jpg", "baseRes/bg_hall.jpg"}) {
    SCOPED_TRACE(shot);
    const auto card = LMVShareImageContent::create(files::bundleFolder() + shot, kShareLinkPicture);
    appView->addTo(LAYER::kDialog, card);
    const NodePtr& inner = card->getShareBg()->children().front();
    std::shared_ptr<Sprite> picture, divider;
    for (const NodePtr& child : inner->children()) {
      const auto each = std::dynamic_pointer_cast<Sprite>(child);
      // The shared shot is recognised by its ending, since both test pictures are JPEG files, and
      // the divider above the buttons by its own picture name.
      if (each && each->picture().ends_with(".jpg")) picture = each;
      if (each && each->picture() == "bg/bg_share_line.png") divider = each;
    }
    ASSERT_TRUE(picture && divider);
    const Rect box = picture->worldBox();
    EXPECT_LE(box.top(), inner->worldBox().top());
    // Positions grow upwards, so the picture's bottom edge at or above the divider's top edge
    // keeps it off the bar.
    EXPECT_GE(box.bottom(), divider->worldBox().top());
    // Both ends of the divider get one unit of slack against the panel's edges.
    EXPECT_GE(divider->worldBox().left(), inner->worldBox().left() - 1) << "the bar runs past the panel";
    EXPECT_LE(divider->worldBox().right(), inner->worldBox().right() + 1);
    card->removeFromParent();
  }
}

}  // namespace
}  // namespace quorvel
