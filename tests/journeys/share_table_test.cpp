/*
 * Shares from an online table in two ways: a hand's result as a picture of the window, and a share
 * that earns the props for a throw. The Java side is a recorder here, so the tests read the calls
 * made to it and, where the outcome matters, report the result themselves.
 */
#include "app/platform/java_callbacks.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "engine/draw/texture.h"
#include "engine/scene/stage.h"
#include "journeys/online_table.h"
#include "model/props_model.h"
#include "widgets/share_picture.h"

namespace quorvel {
namespace {

class TableShareJourney : public OnlineTableTest {};

TEST_F(TableShareJourney, AMatchedHandsResultIsSharedAsAPictureOfTheWindow) {
  sitDown(PLAYTYPE::kQuorvel);
  playToTheEnd();
  waitForResult();
  player.wait(1);
  player.tap("分 享");
  player.waitFor<LMVShareImageContent>();
  const std::string path = LMVShareImageLayer::getInstance().picturePath();
  EXPECT_TRUE(path.ends_with("/screenshot.jpg")) << path;
  const auto picture = Image::decode(files::read(path).value_or(""));
  ASSERT_TRUE(picture);
  // The picture has the stage's own size, so it is neither cropped nor scaled.
  EXPECT_EQ(picture->width, static_cast<int>(stage().size().width));
  EXPECT_EQ(picture->height, static_cast<int>(stage().size().height));

  player.wait(0.5f);
  player.tap("icon/icon_wechat.png");
  ASSERT_EQ(javaPart.count("shareImage"), 1);
  const JavaCall call = javaPart.callsOf("shareImage").front();
  EXPECT_EQ(std::get<int>(call.arguments.at(0)), 1);
  EXPECT_EQ(call.text(2), path);
  EXPECT_FALSE(player.find<LMVShareImageContent>());
}

TEST_F(TableShareJourney, AThrowWithNonePropsOwnedIsEarnedByAShareAndThenMade) {
  sitDown(PLAYTYPE::kQuorvel);
  getModel<LMVPropsModel>().updatePropNumByPropId(kPropEgg, 0);
  web.hold("/package");  // whose answer would replace the count
  player.tap("head1");
  player.tap(config::getPropIcon(kPropEgg));
  player.waitFor("互动表情");
  player.wait(0.5f);
  const std::int64_t eggs = web.findAccount(kMyUserId)->props[kPropEgg];
  player.tap("分享领取");
  ASSERT_EQ(javaPart.count("share"), 1);
  // The player must seem to have been away for a while before the share is reported as done.
  player.wait(3.1f);
  java::onShareResult(true, 0);
  player.expect([this] { return game.count("REQChat") > 0; }, "the throw");
  const auto claims = web.requests("/appgame/share/receive");
  ASSERT_EQ(claims.size(), 1);
  EXPECT_EQ(claims.front().value("type"), "10");
  EXPECT_EQ(claims.front().value("awardid"), "3");
  EXPECT_EQ(web.findAccount(kMyUserId)->props.at(kPropEgg), eggs + 10);
  web.release("/package");
}

}  // namespace
}  // namespace quorvel
