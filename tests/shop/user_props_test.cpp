/*
 * Checks the list of a player's props in two layers. The first tests call the userprops functions
 * directly on hand-made prop records and compare row order, texts and button choices with fixed
 * tables. The later ones put the page on a stage and drive it with taps, drags and waiting. There
 * the data goes from the props model to the page: a test fills the model first, then shows the
 * page, and after a later change sends an event before it looks again. Outgoing requests are
 * caught by listeners, so no purchase has to be carried out.
 */
#include <algorithm>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "features/shop/props/prop_tip_dialog.h"
#include "features/shop/props/user_prop_layer.h"
#include "features/shop/props/user_prop_rows.h"
#include "model/props_model.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

using userprops::Effect;

// In seconds, the unit of secondsLeft.
constexpr int kDay = 86'400, kHour = 3'600;

// Sets no time, as timed() below sets no count, so each record carries only the amount that its
// kind is measured by.
KKPROPINFO counted(int propId, int count) { return {.propId = propId, .count = count, .kind = kCountedProp}; }
KKPROPINFO timed(int propId, int seconds) { return {.propId = propId, .kind = kTimedProp, .secondsLeft = seconds}; }

// Keeps the order of the rows, so comparing its result checks the ranking as well as the
// membership.
std::vector<int> idsOf(const std::vector<KKPROPINFO>& props) {
  std::vector<int> ids;
  for (const KKPROPINFO& prop : props) ids.push_back(prop.propId);
  return ids;
}

// Prop 2001 is owned in both calls because the ticket rows 2001, 2003 and 2002 belong to the full
// list; the next test shows a list without them.
TEST(UserPropRows, AreInRankOrderWhateverIsOwned) {
  const std::vector<int> all{1018, 1019, 2004, 2001, 2003, 2002, 1006, 1010, 1007, 1011, 1015, 1016, 1020, 1021, 2006};
  EXPECT_EQ(idsOf(userprops::shownProps({counted(2001, 1)}, true, true)), all);
  // Owning props in another order, and some that the page does not know, changes nothing.
  const std::vector<KKPROPINFO> owned{counted(2006, 9), counted(8000, 1), counted(2005, 2),
                                      counted(1006, 3), counted(2001, 2), timed(1019, 100)};
  // The owned 8000 and 2005 get no row, and 2006 stays last although it comes first among the
  // owned.
  EXPECT_EQ(idsOf(userprops::shownProps(owned, true, true)), all);
  EXPECT_EQ(userprops::sortProp(8000), 99);
}

// The 12 ids here are the full 15 without 2001, 2003 and 2002. Rows do not depend on being owned:
// with nothing owned these 12 are still listed, each with the text "0".
TEST(UserPropRows, TheSwitchesAndAnEmptyTicketPurseHideRows) {
  const std::vector<int> bare{1018, 1019, 2004, 1006, 1010, 1007, 1011, 1015, 1016, 1020, 1021, 2006};
  const auto shown = userprops::shownProps({}, false, true);
  EXPECT_EQ(idsOf(shown), bare);
  EXPECT_TRUE(std::ranges::all_of(shown, [](const KKPROPINFO& prop) { return userprops::countText(prop) == "0"; }));
  // The last argument governs 1018: with it off the list starts at 1019, the next in rank.
  EXPECT_EQ(idsOf(userprops::shownProps({counted(2001, 0)}, false, false)).front(), 1019);
  const auto tickets = idsOf(userprops::shownProps({counted(2001, 1)}, true, false));
  // Taking five from the start needs a list of at least five rows. With the ticket owned and the
  // first switch on, the three ticket rows follow 2004.
  EXPECT_EQ(std::vector<int>(tickets.begin(), tickets.begin() + 5), (std::vector<int>{1019, 2004, 2001, 2003, 2002}));
}

TEST(UserPropRows, CountsAndTimesComeFromWhatIsOwnedAndKindsFromTheCatalogue) {
  // The month card has both a count of 4 and seven days left; its text must be "x7天", so the count
  // plays no part for a timed prop.
  const auto shown = userprops::shownProps(
      {{.propId = 1018, .count = 4, .kind = 1, .secondsLeft = 7 * kDay}, {.propId = 1010, .count = 12, .kind = 2}},
      true, true);
  // Both ids are listed even when nothing is owned, as long as the last switch is on, so the
  // results can be used without comparing them with the end.
  const auto month = std::ranges::find(shown, 1018, &KKPROPINFO::propId);
  const auto horn = std::ranges::find(shown, 1010, &KKPROPINFO::propId);
  EXPECT_EQ(month->kind, kTimedProp);
  EXPECT_EQ(userprops::countText(*month), "x7天");
  EXPECT_EQ(horn->kind, kCountedProp);
  EXPECT_EQ(userprops::countText(*horn), "x12");
}

TEST(UserPropRows, TimeTextsInTheGridAndInThePane) {
  // The two texts round differently. The grid rounds days up but hours down, while the pane rounds
  // everything down: 3 days and 5 hours give "x4天" beside "3天5小时", and one second over a day gives
  // "x2天" beside "1天0小时". One second less than a day is already told in hours, 23 in the grid and
  // 23时59分 in the pane. Under an hour the grid gives no number, and at nought it shows a bare "0".
  // A negative count loses the "x" too.
  const struct {
    KKPROPINFO prop;
    const char* grid;
    const char* pane;
  } kCases[] = {
      {timed(1018, 3 * kDay + 5 * kHour), "x4天", "剩余时间：3天5小时"},
      {timed(1018, 30 * kDay - 60), "x30天", "剩余时间：29天23小时"},
      {timed(1019, 3 * kDay), "x3天", "剩余时间：3天0小时"},
      {timed(1018, kDay), "x1天", "剩余时间：1天0小时"},
      {timed(1018, kDay + 1), "x2天", "剩余时间：1天0小时"},
      {timed(1018, kDay - 1), "x23小时", "剩余时间：23时59分"},
      {timed(1019, kHour), "x1小时", "剩余时间：1小时"},
      {timed(1019, kHour - 1), "不足1小时", "剩余时间：59分"},
      {timed(1019, 30 * 60), "不足1小时", "剩余时间：30分"},
      {timed(1019, 1), "不足1小时", "剩余时间：0分"},
      {timed(1019, 0), "0", "剩余时间：0分"},
      {counted(1010, 1), "x1", "剩余数量：1个"},
      {counted(1010, 0), "0", "剩余数量：0个"},
      {counted(1010, -2), "-2", "剩余数量：-2个"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(userprops::countText(test.prop), test.grid) << test.prop.secondsLeft;
    // The seconds are passed apart from the prop; here they are the prop's own.
    EXPECT_EQ(userprops::detailText(test.prop, test.prop.secondsLeft), test.pane) << test.prop.secondsLeft;
  }
}

TEST(UserPropRows, TheButtonByPropAndWhetherItIsOwned) {
  // Every row that opens a tip is an owned prop, and only those rows name a tip button. Owning is
  // not enough, though: 1015 is offered for buying even when owned. Unowned tickets differ among
  // themselves: 2001 and 2004 are to be got, 2002 exchanged and 2003 bought.
  const struct {
    int propId;
    bool owned;
    Effect effect;
    const char* button;
    const char* tipButton;
  } kCases[] = {
      {1006, true, Effect::kTip, "使 用", "补 签"}, {1006, false, Effect::kBuy, "购 买", ""},
      {1007, true, Effect::kTip, "使 用", "使 用"}, {1015, true, Effect::kBuy, "购 买", ""},
      {1021, false, Effect::kBuy, "购 买", ""},     {1018, true, Effect::kTip, "使 用", "使 用"},
      {1019, false, Effect::kBuy, "购 买", ""},     {2001, false, Effect::kTicketLess, "获 取", ""},
      {2002, true, Effect::kTip, "使 用", "使 用"}, {2002, false, Effect::kQuickExchange, "兑 换", ""},
      {2003, false, Effect::kBuy, "购 买", ""},     {2004, false, Effect::kTicketLess, "获 取", ""},
      {2006, true, Effect::kTip, "使 用", "使 用"}, {2006, false, Effect::kBuy, "购 买", ""},
  };
  for (const auto& test : kCases) {
    const userprops::PropAction action = userprops::actionFor(test.propId, test.owned);
    EXPECT_EQ(action.effect, test.effect) << test.propId << " " << test.owned;
    EXPECT_EQ(action.button, test.button) << test.propId << " " << test.owned;
    EXPECT_EQ(action.tipButton, test.tipButton) << test.propId << " " << test.owned;
  }
}

// The page by itself on the stage.
class UserPropLayerTest : public AppTest {
 protected:
  UserPropLayerTest() {
    start();
    profile::overrideLevel("isBetEnabled", ProfileLevel::kNever);
  }
  // GoogleTest makes a new fixture for each test, so the level set in the constructor is taken
  // back before the next one starts.
  ~UserPropLayerTest() override { profile::clearOverrides(); }

  // Call own() first: the page takes in its data here, before it joins the stage.
  void show() {
    page = LMVUserPropLayer::create();
    page->onUpdateInfo();
    appView->addTo(LAYER::kControllerDialog, page);
    player.wait(0.1f);
  }
  // Changes the model only. Once the page is shown, the tests follow this with
  // NTF_USERINFO_UPDATADAOJU to have the page read it.
  static void own(std::vector<KKPROPINFO> props) { getModel<LMVPropsModel>().setPropInfos(std::move(props)); }
  // Looks over the whole screen and not just at the button, so the text must not stand anywhere
  // else.
  bool buttonSays(std::string_view text) const { return player.sees(text); }
  // The middle of the prop's icon in the grid.
  Point iconOf(int propId) const { return iconIn(*page, config::getPropIcon(propId)).value_or(Point{-1, -1}); }
  // Searches depth first. The tag is asked of the picture's parent, not of the picture, so the
  // same icon under a node without tag 100 is passed over. If nothing matches, iconOf gives (-1,
  // -1).
  static std::optional<Point> iconIn(const Node& node, const std::string& icon) {
    for (const NodePtr& child : node.children()) {
      const auto picture = std::dynamic_pointer_cast<Sprite>(child);
      if (picture && picture->picture() == icon && node.tag() == 100) return child->worldBox().centre();
      if (const auto found = iconIn(*child, icon)) return found;
    }
    return std::nullopt;
  }

  // Null until show() has run.
  std::shared_ptr<LMVUserPropLayer> page;
};

// Lying down the divider between the grid and the detail runs down most of the panels' height.
TEST_F(UserPropLayerTest, TheDividerRunsDownThePanels) {
  show();
  const NodePtr divider = player.find("icon/icon_line.png");
  const NodePtr pane = player.find("bg/bg_proplayer_right.png");
  ASSERT_TRUE(divider && pane);
  EXPECT_GE(divider->worldBox().size.height, pane->worldBox().size.height * 0.9f);
}

// A prop's tip keeps its frame off the screen's sides both ways round: upright it ran from edge to edge.
TEST_F(UserPropLayerTest, APropsTipKeepsOffTheScreensSides) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    const auto tip = openView<LMVPropTipDialog>(LAYER::kDialog, kPropEgg);
    player.wait(0.5f);
    const NodePtr frame = player.find("baseRes/bg_dialog_bg0.png");
    ASSERT_TRUE(frame) << static_cast<int>(direction);
    EXPECT_GE(frame->worldBox().left(), 24.f) << static_cast<int>(direction);
    EXPECT_LE(frame->worldBox().right(), stage().size().width - 24.f) << static_cast<int>(direction);
    EXPECT_TRUE(player.sees("减少对方的魅力值-1"));
    // Taken away before the screen turns, so the next round's search finds the frame of its own
    // tip.
    tip->removeFromParent();
  }
}

TEST_F(UserPropLayerTest, WhenTheTimeRunsOutTheButtonTurnsToBuying) {
  // Three seconds already read as 0 minutes in the pane while the prop still counts as owned.
  // After four seconds the button offers buying although the count is still 1: the time decides.
  own({{.propId = 1018, .count = 1, .kind = kTimedProp, .secondsLeft = 3}});
  show();
  EXPECT_EQ(page->selectedProp(), 1018);
  EXPECT_TRUE(buttonSays("使 用"));
  EXPECT_TRUE(player.sees("剩余时间：0分"));
  player.wait(4);
  EXPECT_TRUE(buttonSays("购 买"));
  EXPECT_FALSE(buttonSays("使 用"));
}

TEST_F(UserPropLayerTest, ATapSelectsButADragThatStartsAtOnceOnlyScrolls) {
  own({});
  show();
  player.tapAt(iconOf(1010));
  EXPECT_EQ(page->selectedProp(), 1010);

  const Point start = iconOf(1006);
  // 150 units in 0.03 seconds is movement from the very start, which must scroll and leave 1010
  // selected.
  player.drag(start, start + Point{0, 150}, 0.03f);
  player.wait(0.5f);
  EXPECT_EQ(page->selectedProp(), 1010);

  // A tap that leaves its item selects nothing.
  const Point horn = iconOf(1007);
  // Slower and sideways: the finger rests long enough on 1007 to be no quick scroll, but is let go
  // 400 units away.
  player.drag(horn, horn + Point{400, 0}, 0.5f);
  EXPECT_EQ(page->selectedProp(), 1010);
}

TEST_F(UserPropLayerTest, ANewListKeepsTheSelectionAndTheScrollUnlessItIsFirstAfterABuy) {
  own({});
  show();
  const Point from = iconOf(1006);
  player.drag(from, from + Point{0, 200}, 0.5f);
  player.wait(1);
  player.tapAt(iconOf(2006));
  ASSERT_EQ(page->selectedProp(), 2006);
  // The height of the icon on the stage stands for the scroll position here and below.
  const float scrolled = iconOf(2006).y;

  // 2001 ranks ahead of 2006, yet 2006 must stay where it was.
  own({counted(2006, 3), counted(2001, 1)});
  dispatchEvent(NTF_USERINFO_UPDATADAOJU);
  EXPECT_EQ(page->selectedProp(), 2006);
  EXPECT_FLOAT_EQ(iconOf(2006).y, scrolled);
  EXPECT_TRUE(player.sees("x3"));
  EXPECT_TRUE(player.sees("剩余数量：3个"));

  // The first purchase after the page came back shows the top again, keeping the selection; later ones keep the place.
  dispatchEvent(NTF_GET_INT_EXP_INFO_FINISH);
  EXPECT_EQ(page->selectedProp(), 2006);
  // Heights grow upwards, so the first prop lies above the last.
  EXPECT_GT(iconOf(1018).y, iconOf(2006).y);
  const float top = iconOf(2006).y;
  const Point again = iconOf(1006);
  player.drag(again, again + Point{0, 200}, 0.5f);
  player.wait(1);
  const float down = iconOf(2006).y;
  // Makes sure that the drag moved the list; otherwise the check after the second event would
  // prove nothing.
  EXPECT_NE(down, top);
  dispatchEvent(NTF_GET_INT_EXP_INFO_FINISH);
  EXPECT_FLOAT_EQ(iconOf(2006).y, down);

  // A prop that is no longer listed gives the selection to the first.
  page->onUpdateInfo();
  player.tapAt(iconOf(2001));
  ASSERT_EQ(page->selectedProp(), 2001);
  // Without the ticket 2001 loses its row, and the selection falls to 1018, the first in rank.
  own({});
  dispatchEvent(NTF_USERINFO_UPDATADAOJU);
  EXPECT_EQ(page->selectedProp(), 1018);
}

// The rows are made as they come into view; the selection's frame finds its prop again when its row is made anew.
TEST_F(UserPropLayerTest, TheLastRowScrolledIntoViewIsTappedAndKeepsItsFrame) {
  own({});
  show();
  const auto view = player.find<TableView>();
  ASSERT_TRUE(view);
  view->scrollToEnd();
  player.wait(0.5f);
  player.tapAt(iconOf(2006));
  ASSERT_EQ(page->selectedProp(), 2006);
  // Going to the start and back takes the last row out of view, so that it has to be made again.
  view->scrollToStart();
  player.wait(0.5f);
  view->scrollToEnd();
  player.wait(0.5f);
  const NodePtr frame =
      player.find(oriented("bg/bg_proplayer_select.png", "vertical/bg/bg_proplayer_select_vertical.png"));
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->worldBox().contains(iconOf(2006)));
}

TEST_F(UserPropLayerTest, TheButtonAsksBuysOrExchanges) {
  own({counted(1007, 1)});
  show();
  // The listeners start after the page is up, so they count only what the taps cause.
  const Heard<TipRequest> asked(NTF_HALL_TIPDIALOG);
  const Heard<std::string> bought(NTF_SHOP_BUYPROPS);
  const Heard<QuickExchange> exchanged(NTF_GET_QUICK_ECHANGE_INFO);

  player.tapAt(iconOf(1007));
  player.tap("使 用");
  // Stops the test when nothing was heard, since back() on an empty list is undefined.
  ASSERT_EQ(asked.count(), 1);
  EXPECT_EQ(asked.payloads.back().tag, 1007);
  EXPECT_EQ(asked.payloads.back().rightbtnname, "使 用");
  EXPECT_EQ(asked.payloads.back().leftbtnname, "");
  EXPECT_EQ(asked.payloads.back().tip, config::getPropDes(1007));

  // 1020 is not owned, so its button asks to buy at once, with the product id in place of the prop
  // id and no tip in between.
  player.tapAt(iconOf(1020));
  player.tap("购 买");
  ASSERT_EQ(bought.count(), 1);
  EXPECT_EQ(bought.payloads.back(), config::getProductId(1020));
  EXPECT_EQ(exchanged.count(), 0);
}

}  // namespace
}  // namespace quorvel
