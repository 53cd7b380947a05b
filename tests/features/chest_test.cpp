/*
 * Checks the chest activity from its model up to its screens. The first two tests call the model
 * and its helper functions directly; the others use the ChestViews fixture, which starts the app,
 * fills the shared LMVChestModel and then opens a layer that shows what the model holds. A
 * server's reply is imitated by writing prizes to the model and then dispatching NTF_SHOW_ACTION,
 * in that order. The waits in the draw tests pin down when cards turn and when the layer closes.
 */
#include <algorithm>
#include <cmath>
#include "app/events/activities.h"
#include "app/events/app.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/stage.h"
#include "features/activities/chest/chest_layer.h"
#include "features/activities/chest/chest_pieces.h"
#include "features/activities/chest/chest_record_layer.h"
#include "model/chest_model.h"
#include "support/app_test.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/error_dialogs.h"

namespace quorvel {
namespace {

// Gives a reference to the shared model, so what a test sets through it is what the layers go on
// to show.
LMVChestModel& chest() { return getModel<LMVChestModel>(); }

TEST(Chest, CanBeDrawnWithAChanceOrAtItsTarget) {
  const struct {
    KKCHESTPROGRESS progress;
    bool ready;
  } kCases[] = {
      {{}, true},  // no reply yet: 0 of 0
      {{.target = 10, .schedule = 7}, false},
      {{.target = 10, .schedule = 10}, true},
      {{.target = 10, .schedule = 3, .count = 1}, true},
      {{.target = 10, .schedule = 9, .count = 0}, false},
  };
  // A chance in hand is enough at 3 of 10, while 9 of 10 without one is not.
  for (const auto& test : kCases) {
    // A new model for this step, so no case inherits a chance from the one before.
    LMVChestModel model;
    model.setChessProgress(test.progress);
    EXPECT_EQ(model.judgeChestCanGet(), test.ready) << test.progress.schedule << "/" << test.progress.target;
  }
}

TEST(Chest, ShortensThePrizeTimeAndNamesItsShareAward) {
  // A full stamp loses its year and its seconds. Shorter input gives what is left of it instead of
  // failing: a date alone yields just the month, and seven characters or none yield an empty text.
  EXPECT_EQ(shortPrizeTime("2019-06-01 12:30:45"), "06/01 12:30");
  EXPECT_EQ(shortPrizeTime("2019-06-01"), "06");
  EXPECT_EQ(shortPrizeTime("1234567"), "");
  EXPECT_EQ(shortPrizeTime(""), "");
  const std::pair<int, int> kIds[] = {{800, 1},  {1006, 2}, {1015, 3}, {1016, 4}, {1020, 5},
                                      {1021, 6}, {1010, 7}, {2001, 8}, {1007, 1}, {0, 1}};
  // Props can share an award: 1007 and 0 give 1, just as 800 does.
  for (const auto& [prop, id] : kIds) EXPECT_EQ(chestAwardIdOf(prop), id) << prop;
}

class ChestViews : public AppTest {
 protected:
  explicit ChestViews(SCREENDIR direction = SCREENDIR::kLandscape) { start(direction); }

  // Fills the model before creating the layer, which takes its number of cards and of draws from
  // it. The schedule stays at 0 of 10, so a draw has to come from a chance. Holding the returned
  // pointer lets a test ask isOnStage() even after the layer has closed itself.
  std::shared_ptr<LMVChestLayer> openDraw(int cards, int chances) {
    chest().setChessProgress({.target = 10, .schedule = 0, .count = chances, .cards = cards});
    const auto layer = LMVChestLayer::create();
    appView->addTo(LAYER::kDialog, layer);
    return layer;
  }

  // No server answers here, so the draw that a tap asks for ends in the network's error prompt.
  void closeTheNetworkError() {
    player.waitFor<LMVNetErrorDialog>();
    for (const auto& prompt : player.findAll<LMVNetErrorDialog>()) prompt->removeFromParent();
  }
};

TEST_F(ChestViews, TheProgressGrowsBeforeAnyReplyAndTheEntryFollowsIt) {
  chest().setChessProgress({.target = 10, .schedule = 7, .count = 0, .cards = 6});
  appView->getLayer(LAYER::kDialog)->add(LMVChestMenu::create(), {.at = stage().size().centre()});
  EXPECT_TRUE(player.sees("7/10"));
  // Starts listening after the model is set, so the count covers just the three hands below.
  const Heard updates(NTF_UPDATE_CHEST_PROGRESS);
  // A hand adds one to the schedule and sends one update: 7 + 3 = 10. At 10 of 10 the open menu
  // swaps its closed card for the open one.
  for (int hand = 0; hand < 3; ++hand) dispatchEvent(EVT_ONPLAY_ONE_GAME);
  EXPECT_EQ(updates.count(), 3);
  EXPECT_EQ(chest().getChessProgress().schedule, 10);
  EXPECT_TRUE(player.sees("icon/icon_card_open.png"));
  EXPECT_FALSE(player.sees("icon/icon_card_close.png"));
}

TEST_F(ChestViews, LaysOutEveryCountOfCardsInsideTheWindow) {
  for (int cards = 1; cards <= 6; ++cards) {
    const auto layer = openDraw(cards, 1);
    ASSERT_EQ(std::ssize(layer->cardButtons()), cards);
    // Half a card's width, 95, since x() is taken as the card's middle.
    const float half = 190 / 2;
    for (const auto& card : layer->cardButtons()) {
      EXPECT_GE(card->x() - half, 0) << cards;
      EXPECT_LE(card->x() + half, stage().size().width) << cards;
    }
    // Evenly spaced, 4 units to the right: the gaps at the ends are those between the cards.
    const float first = layer->cardButtons().front()->x() - half;
    const float last = stage().size().width - layer->cardButtons().back()->x() - half;
    // With end gaps of 50, first is 54 and last is 46; moving 4 from one to the other makes both
    // 50. A difference of up to 7 passes.
    EXPECT_NEAR(first - 4, last + 4, 7) << cards;
    layer->removeFromParent();
  }
}

TEST_F(ChestViews, ADrawTurnsTheChosenCardThenTheOthersAndClosesAfterTheLastChance) {
  const auto layer = openDraw(3, 1);
  const Heard asked(EVT_GET_CHEST_AWARD);
  // One tap sends one request and locks the whole row, untouched cards included, so no second draw
  // can start before the answer.
  player.tap(layer->cardButtons()[1]);
  EXPECT_EQ(asked.count(), 1);
  for (const auto& card : layer->cardButtons()) EXPECT_FALSE(card->isEnabled());

  // As the controller does with the reply.
  chest().setChestAward({.type = 800, .value = 500});
  chest().setChestNoGetAwardList({{.type = 1010, .value = 1}});  // one prize short
  // Takes the chances from 1 to 0, which is why the layer closes in the end instead of turning its
  // cards back.
  chest().decreaseBox();
  // Comes last, because the cards turn to what the model holds by now.
  dispatchEvent(NTF_SHOW_ACTION);
  // Long enough for the chosen card to turn, too short for the others. The open card takes the
  // place of its button, which is hidden.
  player.wait(0.35f);
  ASSERT_EQ(layer->openCards().size(), 1u);
  EXPECT_FALSE(layer->cardButtons()[1]->isVisible());
  player.waitFor<LMVGetAwardsAction>();
  // The prompt has to be gone before the tap on the next line, which is meant for the awards
  // popup.
  closeTheNetworkError();
  player.tap("确 定");
  player.wait(0.5f);
  // The chosen card and one more: the single spare prize goes to card 0, the first of those left.
  EXPECT_EQ(layer->openCards().size(), 2u);
  EXPECT_FALSE(layer->cardButtons()[0]->isVisible());
  EXPECT_TRUE(layer->cardButtons()[2]->isVisible());  // the server sent nothing for it: it stays face down
  // Brackets the closing time: 0.5 + 2.7 = 3.2 seconds after the popup is confirmed the layer is
  // still up, and at 3.4 it is gone.
  player.wait(2.7f);
  EXPECT_FALSE(layer->canDrawAgain());
  EXPECT_TRUE(layer->isOnStage());
  player.wait(0.2f);
  EXPECT_FALSE(layer->isOnStage());
}

TEST_F(ChestViews, WithChancesLeftTheCardsTurnBackAndCanBeDrawnAgain) {
  const auto layer = openDraw(2, 2);
  player.tap(layer->cardButtons()[0]);
  chest().setChestAward({.type = 800, .value = 500});
  chest().setChestNoGetAwardList({{.type = 800, .value = 1000}});
  // Two chances become one, so this time the layer has a reason to stay.
  chest().decreaseBox();
  dispatchEvent(NTF_SHOW_ACTION);
  player.waitFor<LMVGetAwardsAction>();
  closeTheNetworkError();
  player.tap("确 定");
  // Later than the 3.4 seconds by which a layer without chances has closed, so finding it on stage
  // shows that it stays.
  player.wait(3.6f);
  EXPECT_TRUE(layer->isOnStage());
  EXPECT_TRUE(layer->openCards().empty());
  for (const auto& card : layer->cardButtons()) {
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->isEnabled());
  }
  EXPECT_TRUE(player.sees("txt/txt_chest.png"));
}

TEST_F(ChestViews, TheRecordPageShowsTheGamesStillNeededOrTheGrids) {
  chest().setChessProgress({.target = 10, .schedule = 7});
  // The two lists feed different tabs: this empty one belongs to kMyRewards, where the page opens,
  // and the seven records below to kRewardList.
  chest().setChestAwardList({});
  chest().setChestRecordList(std::vector<KKCHESTAWARD>(7, {.type = 800, .value = 123456}));
  const auto page = LMVChestRecordLayer::create();
  appView->addTo(LAYER::kDialog, page);
  EXPECT_EQ(page->currentTab(), LMVChestRecordLayer::kMyRewards);
  ASSERT_TRUE(page->emptyState());
  // The target less the schedule: 10 - 7 = 3 games to go.
  EXPECT_TRUE(player.sees("3"));
  EXPECT_TRUE(player.sees("局就可以抽奖哦！"));

  player.tap("奖励列表");
  EXPECT_EQ(page->currentTab(), LMVChestRecordLayer::kRewardList);
  EXPECT_FALSE(page->emptyState());
  EXPECT_EQ(page->scroll().content()->size(), (Size{836, 330}));
  EXPECT_TRUE(player.sees("123456"));

  player.tapAt({5, 5});
  EXPECT_FALSE(page->isOnStage());
}

// The selected tab hangs past the list's top; the first row's tile is drawn over its foot, not under it.
TEST_F(ChestViews, TheFirstRowsTileLiesOverTheSelectedTabsFoot) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    chest().setChestAwardList(std::vector<KKCHESTAWARD>(3, {.type = 800, .value = 500}));
    const auto page = LMVChestRecordLayer::create();
    appView->addTo(LAYER::kDialog, page);
    const NodePtr tab = player.find("button/btn_new_click.png");
    const NodePtr tile = player.find("bg/bg_shop_item_back.png");
    ASSERT_TRUE(tab && tile);
    // World y grows upwards. These two lines make sure that the tab rises above the tile and also
    // reaches down past its top; without that overlap the order checked below would prove nothing.
    ASSERT_GT(tab->worldBox().top(), tile->worldBox().top());
    ASSERT_LT(tab->worldBox().bottom(), tile->worldBox().top());
    const std::vector<NodePtr> shown = player.shownNodes();
    // shownNodes() lists the frontmost node first, so the smaller position is the one on top.
    EXPECT_LT(std::ranges::find(shown, tile), std::ranges::find(shown, tab));
    page->removeFromParent();
  }
}

// The prizes won stand on the shop's tile, whose rim runs to its picture's edge: tiles side by side keep apart.
TEST_F(ChestViews, TheTilesOfPrizesWonStandApart) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    chest().setChestAwardList(std::vector<KKCHESTAWARD>(2, {.type = 800, .value = 500}));
    const auto page = LMVChestRecordLayer::create();
    appView->addTo(LAYER::kDialog, page);
    std::vector<Rect> backs;  // each tile's picture, drawn first
    for (const auto& tile : player.findAll<LMVRecordItem>()) backs.push_back(tile->children().front()->worldBox());
    ASSERT_EQ(backs.size(), 2U);
    // Puts the left tile first, whatever order findAll gives.
    std::ranges::sort(backs, {}, &Rect::left);
    EXPECT_GE(backs[1].left() - backs[0].right(), 6);
    page->removeFromParent();
  }
}

// As many prizes as a reply can hold, on either tab: only the rows in view are made, and the last is there at the end.
TEST_F(ChestViews, AFullRecordPageMakesOnlyTheRowsInView) {
  constexpr int kPrizes = 10000;
  std::vector<KKCHESTAWARD> prizes;
  // The values run from 100000 to 109999 without repeats, so a number on screen tells which prize
  // its tile holds.
  for (int index = 0; index < kPrizes; ++index) prizes.push_back({.type = 800, .value = 100000 + index});
  chest().setChestAwardList(prizes);
  chest().setChestRecordList(prizes);
  const auto page = LMVChestRecordLayer::create();
  appView->addTo(LAYER::kDialog, page);
  const auto view = player.find<TableView>();
  ASSERT_TRUE(view);
  // Rows are 163 high with five tiles each, and one extra row allows for rows cut by the view's
  // edges. A view 489 high gives (3 + 1) * 5 = 20 tiles at most.
  const auto most = (static_cast<std::size_t>(std::ceil(view->height() / 163)) + 1) * 5;
  // Runs once per tab on the same view. The second run also shows that changing tabs returns to
  // the top, since the first run leaves the list at its end.
  const auto check = [&](const char* tab) {
    EXPECT_LE(player.findAll<LMVRecordItem>().size(), most) << tab;
    EXPECT_TRUE(player.sees("100000")) << tab;
    view->scrollToEnd();
    // Gives the view a frame to make the rows at its new position before they are counted.
    player.frame();
    EXPECT_LE(player.findAll<LMVRecordItem>().size(), most) << tab;
    EXPECT_FALSE(player.sees("100000")) << tab;
    EXPECT_TRUE(player.sees(std::to_string(100000 + kPrizes - 1))) << tab;
  };
  check("奖励记录");
  player.tap("奖励列表");
  check("奖励列表");
}

}  // namespace
}  // namespace quorvel
