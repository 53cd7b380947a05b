/*
 * Places single widgets on the page layer and checks them through touches, passing time and what
 * can be seen, along with helpers for random numbers, QR codes and saved pictures. The Widgets
 * fixture starts the app, put adds a node to the page, and buttons from countingButton add to one
 * shared counter, which shows whether a touch got through. Platform state, stored settings and
 * models are set before the widget or event that reads them. Many expected numbers follow from
 * sizes given in the same test.
 */
#include <set>

#include "app/core/menu_id.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/util/random.h"
#include "app/util/reader_writer.h"
#include "app/util/save_image.h"
#include "engine/base/files.h"
#include "model/scene_model.h"
#include "model/user_model.h"
#include "support/app_test.h"
#include "widgets/currency_panel.h"
#include "widgets/hall_buttons.h"
#include "widgets/head.h"
#include "widgets/mascot.h"
#include "widgets/night_mode_layer.h"
#include "widgets/node_move_anim.h"
#include "widgets/shield_layer.h"
#include "widgets/slide_module.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

class Widgets : public AppTest {
 protected:
  Widgets() { start(); }

  // The default position is worked out at each call, so it is the centre of the stage as it is
  // then. The node comes back with its own type, ready for direct checks.
  template <class T>
  static std::shared_ptr<T> put(std::shared_ptr<T> node, Point at = stage().centre()) {
    return appView->getLayer(LAYER::kPage)->add(std::move(node), {.at = at});
  }

  // The handler keeps a pointer to the fixture, and all such buttons share one count.
  ButtonPtr countingButton() {
    return button(kYellowButton, "按钮", [this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(Widgets, ALongCaptionIsSqueezedAndAMarginWidensTheTouchArea) {
  const ButtonPtr item = put(countingButton());
  const NodePtr caption = player.find("按钮");
  EXPECT_EQ(caption->scaleX(), 1);
  setCaption(*item, "很长很长很长很长的文字");
  // The caption is narrowed until 20 units of the button's width stay free; its height is left
  // alone.
  EXPECT_NEAR(caption->boundingBox().size.width, item->width() - 20, 0.1);
  EXPECT_EQ(caption->scaleY(), 1);

  // The margin of 10 is shared by two sides. Around (100, 100) the area reaches 50 + 5 to the side
  // and 20 + 5 upwards, so (154, 124) hits and (156, 100) misses.
  const ButtonPtr roomy = put(button(
                                  Node::create({100, 40}), [this] { ++clicks; }, 10),
                              {100, 100});
  player.tapAt({154, 124});
  player.tapAt({156, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASecondToastReplacesTheFirstAndHasItsFullTime) {
  toast("第一条");
  player.wait(2.9f);
  toast("第二条");
  blackToast("旁边的", 10);
  // By now 5.8 seconds have passed since the first toast but only 2.9 since the second. Full
  // opacity shows that the first one's timer did not carry over.
  player.wait(2.9f);
  EXPECT_FALSE(player.sees("第一条"));
  EXPECT_EQ(player.find("第二条")->parent()->opacity(), 255);
  player.wait(0.7f);
  EXPECT_FALSE(player.sees("第二条"));
  EXPECT_TRUE(player.sees("旁边的"));
}

TEST_F(Widgets, AToastFollowsTheScreenWhenItTurns) {
  const std::string text = "竖版暂不支持四人玩法，请切换为横屏再试，竖版暂不支持四人玩法";
  toast(text);
  javaPart.portrait = true;
  // The window is turned before the notice goes out, so the toast finds the new size: 360 is the
  // middle of 720.
  util::LMVWindowUtil::resetInit(true);
  dispatchEvent(NTF_PROMPT_SCREEN_CHANGE);

  const Node& bar = *player.find(text)->parent();
  EXPECT_EQ(bar.position(), Point(360, 620));
  EXPECT_GE(bar.worldBox().left(), 0);
}

TEST_F(Widgets, TheSpinnerBlocksInputAndOnlyItsLastTimeOutCounts) {
  Heard<int> errors(EVT_COMMON_ERROR);
  onBackKey(*put(countingButton()), [this] { ++clicks; });
  LMVWaitingLayer* waiting = LMVWaitingLayer::sharedInstance();

  waiting->show(1);
  // The second call replaces the first one's time. Nothing may fire at 1 second, and the single
  // error comes after 3.
  waiting->show(3);
  player.tapAt(stage().centre());
  player.back();
  player.wait(2);
  EXPECT_EQ(clicks + errors.count(), 0);
  player.wait(1.1f);
  EXPECT_EQ(errors.payloads, std::vector{-10});
  EXPECT_FALSE(waiting->isShown());

  waiting->show(1);
  waiting->hide();
  // A time of 0 sets no time-out, so the spinner stays. The error count also shows that hiding
  // cancelled the earlier one.
  waiting->show(0);
  player.wait(2);
  EXPECT_EQ(errors.count(), 1);
  EXPECT_TRUE(waiting->isShown());
}

TEST_F(Widgets, NamesAreCutAtWholeCharacters) {
  EXPECT_EQ(LMVNickname::create("洞庭湖麻雀", 28)->text(), "洞庭湖麻雀");
  // Seven characters are too wide, so five stay and the dots follow. With a limit of 10, as below,
  // not even one character fits and no dots are added.
  EXPECT_EQ(LMVNickname::create("洞庭湖的老麻雀", 28)->text(), "洞庭湖的老...");
  EXPECT_EQ(LMVNickname::create("", 28)->text(), "");
  EXPECT_EQ(util::getCutStringByLength("洞庭", 28, 10), "");
}

TEST_F(Widgets, AFaceCoversItsAreaAndReplacesTheOneBefore) {
  const auto head = put(LMVHead::create(3, "", {100, 100}));
  // To cover a square of 100, a 200 by 100 face needs the larger of 0.5 and 1, which is then
  // enlarged by 1.07.
  EXPECT_FLOAT_EQ(head->getFitScale({200, 100}), 1.07f);
  EXPECT_TRUE(player.sees("face/face_lmv_3.png"));
  head->updateFaceId(LMVHead::kNoFace);
  EXPECT_FALSE(player.sees("face/face_lmv_3.png"));
  EXPECT_TRUE(player.sees(kDefaultHead));
}

TEST_F(Widgets, ACurrencyPanelFollowsTheModelAndGrowsUnlessItIsFixed) {
  auto& users = getModel<LMVUserModel>();
  users.setMyUserInfo({.userId = 1});
  users.setMygameInfo({.userId = 1, .money = 5});
  const auto fixed =
      put(LMVCurrencyPanel::create({.background = "bg/bg_hall_bottom.png", .minWidth = 165, .fixedSize = true}));
  const auto growing = put(LMVCurrencyPanel::create({.background = "bg/bg_hall_bottom.png", .minWidth = 165}));
  EXPECT_EQ(growing->width(), 165);

  Heard<> resized(CurrencyPanelSizeChange);
  // The amount does not fit into 32 bits, so it also shows that the money is kept in a wider type
  // on its way to the panel.
  users.updateMyMoney(12'345'678'901);
  EXPECT_EQ(growing->width(), player.find("12345678901")->width() + 115);
  EXPECT_EQ(fixed->width(), 165);
  // Only the growing panel announces a new size; the fixed one stays at 165 and is silent.
  EXPECT_EQ(resized.count(), 1);
}

TEST_F(Widgets, NightModeStartsAsItWasStoredAndTakesNoTouches) {
  // Stored before the layer is opened, because the layer takes its starting opacity from it.
  util::LMVReaderWriter::SaveBooleanToXML(LMVNightModeLayer::kSettingKey, true);
  put(countingButton());
  const NodePtr overlay = openView<LMVNightModeLayer>(LAYER::kNightMode)->children().front();
  EXPECT_EQ(overlay->opacity(), 127);
  player.tapAt(stage().centre());
  EXPECT_EQ(clicks, 1);
  dispatchEvent(NTF_CLOSE_NIGHTMODE);
  player.wait(0.9f);
  EXPECT_EQ(overlay->opacity(), 0);
}

TEST_F(Widgets, AShieldBlocksOnlyInsideItselfAndWhileVisible) {
  // The button straddles the shield's right edge at x = 200, so one button serves for a touch
  // inside at 150 and one outside at 250.
  put(countingButton(), {200, 100});
  const auto shield = put(LMVShieldLayer::create({200, 200}), {0, 0});
  player.tapAt({150, 100});
  EXPECT_EQ(clicks, 0);
  player.tapAt({250, 100});
  shield->setVisible(false);
  player.tapAt({150, 100});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, TheAttachedGamesButtonLeavesOnlyAMatchedTable) {
  Heard<MENU> menus(NTF_MENU_CLICK);
  Heard<std::optional<SCENE>> left(EVT_LEAVE_GAME);
  put(LMVSkeletonAttach::create());
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  // One tap in each kind of room gives one menu click and one departure in all, so neither room
  // causes both.
  for (const ROOMTYPE room : {ROOMTYPE::kFriend, ROOMTYPE::kMatched}) {
    appModel->setRoomType(room);
    player.tapAt(stage().centre());
  }
  EXPECT_EQ(menus.payloads, std::vector{MENU::kAttachedGames});
  EXPECT_EQ(left.payloads, std::vector{std::optional(SCENE::kAttached)});
}

TEST_F(Widgets, DraggingAListMovesItsIndicatorAndPressesNoButton) {
  const auto list = put(ScrollView::create({300, 400}), {0, 0});
  list->setContentSize({300, 1000});
  // The view shows the top 400 of 1000, so content height 700 appears at 100, just where the drag
  // below begins.
  list->content()->add(countingButton(), {.at = Point{150, 700}});
  const auto indicator = put(LMVSlideModule::create("", "bg/bg_gray.png", 400, list), {310, 200});
  // 600 is what the view cannot show, 1000 - 400. The thumb's lower edge starts at 250 and comes
  // down to 0 at the end of the list.
  indicator->setSlideView(600, 60, 250, 150);
  const Node& thumb = indicator->thumb();
  EXPECT_EQ(thumb.boundingBox().bottom(), 250);
  EXPECT_FALSE(thumb.isVisible());

  player.drag({150, 100}, {150, 130});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(thumb.isVisible());
  list->scrollToEnd();
  // The thumb shows only around movement, so it has to be hidden again after this rest.
  player.wait(3);
  EXPECT_NEAR(thumb.boundingBox().bottom(), 0, 0.5);
  EXPECT_FALSE(thumb.isVisible());
}

TEST_F(Widgets, TheMascotWavesWhenTouchedAndByHerself) {
  const auto mascot = put(LMVSkeletonGirl::create(), {800, 0});
  player.tapAt({100, 100});
  EXPECT_FALSE(mascot->isWaving());
  player.tapAt({570, 320});
  EXPECT_TRUE(mascot->isWaving());
  EXPECT_TRUE(player.waitUntil([&] { return !mascot->isWaving(); }));
  // No touch comes before this second wave; she starts it herself.
  EXPECT_TRUE(player.waitUntil([&] { return mascot->isWaving(); }));
}

TEST_F(Widgets, AShakenNodeEndsWhereItStood) {
  const NodePtr node = put(Node::create(), {50, 60});
  LMVNodeMoveAnim::doAnimShakeY(*node, 200, 0.1f);
  // The node jumps by the full 200 at once, from 60 to 260, before it settles back.
  EXPECT_EQ(node->y(), 260);
  player.wait(1);
  EXPECT_NEAR((node->position() - Point{50, 60}).length(), 0, 0.01);
}

TEST_F(Widgets, RandomNumbersCoverBothEndsInEitherOrder) {
  std::set<int> drawn;
  // The bounds are given in reverse. With 200 draws from three numbers, missing one by chance is
  // practically impossible.
  for (int i = 0; i < 200; ++i) drawn.insert(util::LMVRandomUtil::RandomNumber(3, 1));
  EXPECT_EQ(drawn, (std::set{1, 2, 3}));
}

TEST_F(Widgets, AQrCodeIsUprightAndRefusesWhatItCannotHold) {
  EXPECT_EQ(util::GetQRNodeWithIcon(""), nullptr);
  // A QR code holds at most 2953 bytes, so 4000 must be refused.
  EXPECT_EQ(util::GetQRNodeWithIcon(std::string(4000, 'x')), nullptr);

  const NodePtr code = util::GetQRNodeWithIcon("quorvel");
  ASSERT_EQ(code->size(), Size(115, 115));
  const Image picture = *stage().capture(code.get(), code->size());
  // A finder's outer ring, seven modules long, stands in every corner but the bottom right.
  const auto hasRing = [&](int column, int row) {
    for (int i = 0; i < 7; ++i) {
      // 21 modules of 5 pixels and a border of 5 on each side make 115. The 7 is the border plus
      // 2, the middle of a module.
      if (picture.at((column + i) * 5 + 7, row * 5 + 7).r > 0) return false;
    }
    return true;
  };
  // Column 14 is 21 - 7. Row 20 is the lowest, so a code that was flipped would miss a ring here.
  EXPECT_TRUE(hasRing(0, 0) && hasRing(14, 0) && hasRing(0, 20));
  EXPECT_FALSE(hasRing(14, 20));
}

TEST_F(Widgets, ASavedPictureReplacesTheOneBefore) {
  for (const Size size : {Size(40, 30), Size(20, 10)}) {
    ASSERT_TRUE(LMVSaveImage::saveImage(ColourLayer::create(kWhite, size).get(), size));
    // The second size differs, so an old file or a picture still held in memory would be noticed.
    EXPECT_EQ(textures::load(files::writableFolder() + LMVSaveImage::kFile)->size(), size);
  }
  EXPECT_EQ(javaPart.count("onSaveImage"), 2);
}

}  // namespace
}  // namespace quorvel
