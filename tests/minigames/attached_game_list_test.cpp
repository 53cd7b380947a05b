/*
 * Checks where LMVAttachedGameList puts its game buttons, when the strip scrolls, which game opens
 * by itself and which games take touches. The fixture's show() gives the same records to
 * LMVAttachedGameModel and to the view, and the tests then read positions back from the scroll
 * view inside the list. A game that opens is observed as EVT_GET_UPDATE_CONFIG carrying its id, so
 * a listener has to exist before the action it is to count.
 */
#include "minigames/script/attached_game_list.h"
#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/minigames.h"
#include "app/util/profile.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "model/attached_game_model.h"
#include "net/web/online_params.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

class AttachedGameListTest : public AppTest {
 protected:
  AttachedGameListTest() {
    start();
    app->onlineParams().setReview(false);
    profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways);
  }

  // The model is filled before the view opens, so whatever the view reads there while it is built
  // agrees with the list it is handed.
  std::shared_ptr<LMVAttachedGameList> show(std::vector<KKATTACHEDGAMEINFO> games) {
    getModel<LMVAttachedGameModel>().setAttachedGameConfig(games);
    return openView<LMVAttachedGameList>(LAYER::kPage, games);
  }

  // The left edge of each button in the strip, and the strip's width and whether it scrolls.
  static std::vector<float> lefts(const LMVAttachedGameList& list) {
    std::vector<float> xs;
    // An item's x is its centre, so half the width is taken off: a button 288 wide at x 144 has
    // its left edge at 0.
    for (const NodePtr& item : scroll(list).content()->children()) xs.push_back(item->x() - item->width() / 2);
    return xs;
  }
  static ScrollView& scroll(const LMVAttachedGameList& list) {
    // Relies on the scroll view being the list's last child; with another kind of node there the
    // cast would give null.
    return *std::dynamic_pointer_cast<ScrollView>(list.children().back());
  }

  // The name is the id in digits, which is how a test finds or taps a button, as in
  // player.tap("3").
  static KKATTACHEDGAMEINFO game(int id, bool active = true) {
    return {.id = id, .name = std::to_string(id), .active = active};
  }
};

TEST_F(AttachedGameListTest, ButtonsStandEightyApartAndAShortStripDoesNotScroll) {
  const auto list = show({game(3), game(4)});
  // A button is 288 wide and the gap 80, so the second starts at 368 and the strip ends at 368 +
  // 288 = 656.
  EXPECT_EQ(lefts(*list), (std::vector<float>{0, 368}));
  EXPECT_EQ(scroll(*list).content()->width(), 656);
  EXPECT_EQ(scroll(*list).width(), 656);
}

TEST_F(AttachedGameListTest, WithH5GamesFirstButSwitchedOffTheScriptGamesStartAtEighty) {
  getModel<LMVAttachedGameModel>().setFirstShow(1);
  getModel<LMVAttachedGameModel>().setH5GameConfig({{.id = "h5"}});
  const auto list = show({game(3)});
  EXPECT_EQ(lefts(*list), std::vector<float>{80});
}

// Upright the buttons stand two to a row at their full size, and the strip scrolls down once the rows outgrow it.
TEST_F(AttachedGameListTest, UprightTheButtonsStandTwoToARowAtFullSize) {
  turnScreen(SCREENDIR::kPortrait);
  // Three games make two rows, 318 + 60 + 318 = 696 high. Six make three rows, 3 * 318 + 2 * 60 =
  // 1074, which is more than the window's 1000, so that case scrolls.
  const struct {
    int games;
    Size window;
    bool scrolls;
  } kCases[] = {{1, {288, 318}, false}, {3, {656, 696}, false}, {6, {656, 1000}, true}};
  for (const auto& test : kCases) {
    std::vector<KKATTACHEDGAMEINFO> list;
    for (int id = 3; id < 3 + test.games; ++id) list.push_back(game(id));
    const auto strip = show(list);
    EXPECT_EQ(strip->scale(), 1) << test.games;
    EXPECT_EQ(scroll(*strip).size(), test.window) << test.games;
    EXPECT_EQ(scroll(*strip).maxOffset() != scroll(*strip).minOffset(), test.scrolls) << test.games;
    const Rect box = strip->worldBox();
    EXPECT_TRUE(box.left() >= 0 && box.right() <= stage().size().width) << test.games;
    // Left and right in turn, each row 60 below the one before, and a lone last button in the middle.
    const auto& buttons = scroll(*strip).content()->children();
    // Integer division drops an odd last button: 3 games give 2 paired, 6 give 6.
    const std::size_t paired = buttons.size() / 2 * 2;
    for (std::size_t i = 0; i + 1 < paired; ++i) {
      const Point next = buttons[i + 1]->position() - buttons[i]->position();
      // From an even index the next button is to the right in the same row; from an odd one it is
      // back at the left and one row down, 318 + 60 = 378.
      EXPECT_EQ(next, i % 2 == 0 ? Point(368, 0) : Point(-368, -378)) << test.games << " " << i;
    }
    if (paired < buttons.size()) {
      EXPECT_EQ(buttons.back()->x(), scroll(*strip).content()->width() / 2) << test.games;
      if (paired > 0) {
        EXPECT_EQ(buttons.back()->y(), buttons[paired - 1]->y() - 378) << test.games;
      }
    }
    // The loop opens a new strip for each case, so the old one has to go first.
    strip->removeFromParent();
  }
}

TEST_F(AttachedGameListTest, TheEntryToOpenIsOpenedOnceIfItExistsAndIsActive) {
  struct Case {
    int index;
    int opened;  // the game id, or 0
  };
  // The index is a place in the list and not a game id: 0 is game 3, 1 is the inactive game 5, and
  // 5, 150 and -1 name no entry.
  for (const Case c : {Case{0, 3}, Case{1, 0}, Case{5, 0}, Case{150, 0}, Case{-1, 0}}) {
    const Heard<int> opened(EVT_GET_UPDATE_CONFIG);
    getModel<LMVAttachedGameModel>().setToOpenGameListIndex(c.index);
    const auto list = show({game(3), game(5, false)});
    EXPECT_EQ(opened.count(), c.opened ? 1 : 0) << c.index;
    if (c.opened) {
      EXPECT_EQ(opened.payloads[0], c.opened);
    }
    // The request is used up even when nothing opened, so a bad index cannot linger until the list
    // is next shown.
    EXPECT_EQ(getModel<LMVAttachedGameModel>().getToOpenGameListIndex(), LMVAttachedGameModel::kNoGame);
    list->removeFromParent();
  }
}

TEST_F(AttachedGameListTest, AnInactiveGameTakesNoTouch) {
  const Heard<int> opened(EVT_GET_UPDATE_CONFIG);
  show({game(3), game(5, false)});
  EXPECT_FALSE(std::dynamic_pointer_cast<Button>(player.find("5"))->takesTouches());
  player.tap("3");
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened.payloads[0], 3);
}

}  // namespace
}  // namespace quorvel
