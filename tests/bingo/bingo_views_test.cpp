/*
 * Opens the bingo layers on a stage and checks what a player would see and touch: when a reward
 * may be closed, what a board of unusual shape draws, and how the help picture gets its height. No
 * server answers here, so the tests fill the models directly, raise the notifications themselves
 * and put the one picture they need into the image cache. Opening and appearing take time, so most
 * steps wait for a state or for a second before they tap or count.
 */
#include "app/events/bingo.h"
#include "app/util/modal_layer.h"
#include "engine/base/files.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/stage.h"
#include "minigames/bingo/dizir_layer.h"
#include "minigames/bingo/dizir_panels.h"
#include "minigames/bingo/dizir_pieces.h"
#include "model/dizir_model.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "net/web/image_loader.h"
#include "standin/web/features/bingo.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

DizirModel& bingo() { return getModel<DizirModel>(); }

class BingoViews : public AppTest {
 protected:
  BingoViews() { start(); }

  // waitForTap marks a layer that something else is waiting for: only then does closing it raise
  // the notification that the tests count.
  std::shared_ptr<DizirRewardLayer> showReward(std::vector<KKPROPITEMNUM> awards, bool waitForTap) {
    return openView<DizirRewardLayer>(LAYER::kDialog, KKBENKOREWARD{.awards = std::move(awards)}, waitForTap);
  }
};

TEST_F(BingoViews, ARewardLayerClosesOnATapOnlyOnceItsAwardsAreThere) {
  const Heard<KKBENKOREWARD> hidden(NTF_HIDE_DIZIR_REWARD_LAYER);
  // The second amount is the largest unsigned 32-bit number; shown with 亿, it cannot have turned
  // negative.
  const auto reward = showReward({{800, 500, 0}, {2002, 4294967295u, 0}}, true);
  // One frame puts the layer on the stage but is too short for its awards, so the tap that follows
  // must be ignored.
  player.frame();
  player.tapAt(stage().centre());
  EXPECT_TRUE(reward->isOnStage()) << "a tap before the awards have appeared";
  player.expect([&] { return reward->isDismissable(); }, "the awards");
  player.expect([&] { return player.seesTextWith("亿"); }, "the amount of 4294967295");
  player.tapAt(stage().centre());
  EXPECT_FALSE(reward->isOnStage());
  EXPECT_EQ(hidden.count(), 1);
}

// With nothing to show, the layer would otherwise wait for ever, and the light's chain with it.
TEST_F(BingoViews, ARewardLayerWithoutAwardsClosesOnceItsBurstHasCome) {
  const Heard<KKBENKOREWARD> hidden(NTF_HIDE_DIZIR_REWARD_LAYER);
  const auto reward = showReward({}, true);
  player.expect([&] { return reward->isDismissable(); }, "the burst");
  // The back key closes the layer under the same condition as a tap.
  player.back();
  EXPECT_FALSE(reward->isOnStage());
  EXPECT_EQ(hidden.count(), 1);

  const auto quiet = showReward({}, false);
  player.expect([&] { return quiet->isDismissable(); }, "the burst");
  player.tapAt(stage().centre());
  EXPECT_FALSE(quiet->isOnStage());
  EXPECT_EQ(hidden.count(), 1) << "only a layer that the chain waits for tells of its end";
}

// The strip of money at the foot of the board hides what lies beneath it, such as the labels of the hall's footer.
TEST_F(BingoViews, NothingBeneathShowsThroughTheStripOfMoney) {
  bingo().setDizirCfg({KKBENKOCONFIG{.type = 1}, KKBENKOCONFIG{.type = 2}, KKBENKOCONFIG{.type = 3}});
  getModel<LMVPropsModel>().setPropInfos({{.propId = 2002, .count = 1000, .kind = 1}});
  // This layer lies behind the board and is painted white, then black. Where the two captures
  // differ, it shows through.
  const auto beneath = std::make_shared<util::LMVModalLayer>(kWhite);
  stage().scene()->add(beneath, {.z = -1});
  openView<DizirLayer>(LAYER::kDialog, false);
  // Whatever still moved between the captures would count as a difference too, so the board gets a
  // second to come to rest.
  player.wait(1);
  std::optional<Image> shown[2];
  for (const Colour colour : {kWhite, kBlack}) {
    beneath->initWithColor(colour);
    player.frame();
    // The comparison serves as the index: white goes to 0, black to 1.
    shown[colour == kBlack] = stage().capture();
    ASSERT_TRUE(shown[colour == kBlack]);
  }
  int most = 0;
  // Covers 36 rows, from height - 38 to height - 3, and leaves out the last two.
  for (int y = shown[0]->height - 38; y < shown[0]->height - 2; ++y) {
    for (int x = 0; x < shown[0]->width; ++x) {
      const Colour light = shown[0]->at(x, y), dark = shown[1]->at(x, y);
      // Keeps the largest difference of any colour channel: 0 for a fully opaque strip, 255 for a
      // fully clear one.
      most = std::max({most, std::abs(light.r - dark.r), std::abs(light.g - dark.g), std::abs(light.b - dark.b)});
    }
  }
  EXPECT_LE(most, 16) << "of 255";
}

TEST_F(BingoViews, CellsLightOnceAndSegmentsWhenBothEndsAre) {
  const KKBENKOITEM lit{.cellId = 1, .propId = 800, .count = 15000, .line = 1, .lit = true};
  const KKBENKOITEM dark{.cellId = 2, .propId = 1010, .count = 2, .line = 1};
  const auto cell = std::make_shared<DizirItem>(dark, 5);
  // The second call must add nothing, which the count of children shows.
  cell->updateLight();
  cell->updateLight();
  EXPECT_TRUE(cell->getDizirInfo().lit);
  EXPECT_EQ(cell->children().size(), 2);
  EXPECT_TRUE(std::make_shared<DizirLine>(lit, lit, 2)->isLit());
  EXPECT_FALSE(std::make_shared<DizirLine>(lit, dark, 2)->isLit());
}

// Odd boards draw what they can: rows of any line, any number of boxes, no cells at all.
TEST_F(BingoViews, ABoardOfOddShapeOpensAndAnUnknownCellStillPays) {
  KKBENKOCONFIG board{.type = 2};
  board.info.costPropId = 2002, board.info.costCount = 10, board.info.multiples = {1, 2, 5, 10};
  // id % 3 gives the statuses 1, 2, 0, 1, 2, 0, so each of the three is drawn twice.
  for (int id = 1; id <= 6; ++id) board.info.boxes.push_back({id, id % 3});
  board.cells = {{.cellId = 1, .propId = 800, .count = 10, .line = 0},
                 {.cellId = 2, .propId = 800, .count = 10, .line = 7}};
  bingo().setDizirCfg({board, KKBENKOCONFIG{.type = 3}});
  // Chooses the board with cells before the layer opens; the one of type 3 is reached by a tap at
  // the end.
  bingo().setDizirType(2);
  // Enough silver tickets that no exchange of them is offered, which would ask a server that is not there.
  getModel<LMVPropsModel>().setPropInfos({{.propId = 2002, .count = 1000, .kind = 1}});
  const auto layer = openView<DizirLayer>(LAYER::kDialog, false);
  player.wait(1);
  EXPECT_EQ(player.findAll<DizirItem>().size(), 2);
  EXPECT_EQ(player.findAll<DizirBox>().size(), 6);
  // The board was given four multiples and offers the first three.
  EXPECT_FALSE(player.sees("multiple10")) << "a fourth multiple";
  EXPECT_TRUE(player.sees("multiple5"));

  getModel<LMVUserModel>().setMyUserInfo({.userId = 7});
  getModel<LMVUserModel>().setMygameInfo({.userId = 7, .money = 100});
  // Cell 99 is not on the board, so there is nothing to light, yet the award is booked at once:
  // 107 is the total, reached from 100 by the change of 7.
  dispatchEvent(NTF_DIZIR_LIGHT_FINISH, KKBENKOREWARD{.type = 2, .cellId = 99, .awards = {{800, 7, 107}}});
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().money, 107);
  const auto reward = player.waitFor<DizirRewardLayer>();
  // The reward has to be closed before the tap on type3, which is meant for the board beneath it.
  player.expect([&] { return reward->isDismissable(); }, "the awards");
  player.tapAt(stage().centre());

  player.tap("type3");
  player.wait(1);
  EXPECT_TRUE(player.findAll<DizirItem>().empty());
  EXPECT_EQ(layer->currentType(), 3);
}

// The picture's height is known only once it has come; the first touch on the panel measures it.
TEST_F(BingoViews, TheHelpPictureScrollsOnceATouchHasMeasuredIt) {
  const std::string url = "http://127.0.0.1:1/dizir/help.png";
  // With the file already at its cache path, the picture is there without a download. Its folder
  // may not exist yet, so it is made first.
  const std::string cached = ImageLoader::cachePath(url);
  files::makeFolders(cached.substr(0, cached.rfind('/')));
  files::write(cached, standin::BingoReplies::helpPicture());
  bingo().setHelpUrl(url);
  const auto help = openView<DizirHelpDialog>(LAYER::kDialog);
  player.wait(1);
  const auto scroll = player.find<ScrollView>();
  ASSERT_TRUE(scroll);
  // Until the touch, the content has a height of 420 that does not depend on the picture; the tap
  // then sets it to the picture's 1100.
  EXPECT_FLOAT_EQ(scroll->content()->height(), 420);
  player.tapAt(stage().centre());
  EXPECT_FLOAT_EQ(scroll->content()->height(), 1100);
  EXPECT_TRUE(help->isOnStage());

  // Nothing is cached for this one, so the tap finds no picture to measure.
  bingo().setHelpUrl("http://127.0.0.1:1/never.png");
  const auto empty = openView<DizirHelpDialog>(LAYER::kDialog);
  player.wait(1);
  player.tapAt(stage().centre());
  EXPECT_TRUE(empty->isOnStage()) << "a picture that never comes leaves the panel as it was";
}

}  // namespace
}  // namespace quorvel
