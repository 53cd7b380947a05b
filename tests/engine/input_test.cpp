/*
 * Drives the stage as a user would, with taps, drags, keys and typed text, and checks which nodes
 * respond. Handlers leave letters in the fixture's trace or raise its click count, and the tests
 * compare these once a gesture is over. Nodes at equal z are reached last added first, on which
 * several of the expected traces rest.
 */
#include "engine/controls/button.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/stage.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

class InputTest : public StageTest {
 protected:
  // Writes the mark in lower case when a touch begins and in upper case when it ends, so the trace
  // tells who was asked and who kept the touch.
  NodePtr addListener(char mark, bool claims, bool swallow, int z = 0) {
    const NodePtr node = scene->add(Node::create(), {.z = z});
    const auto began = [=, this](const Touch&) {
      trace += mark;
      return claims;
    };
    const auto ended = [=, this](const Touch&) { trace += static_cast<char>(std::toupper(mark)); };
    node->listenToTouches({.began = began, .ended = ended, .swallow = swallow});
    return node;
  }

  std::shared_ptr<Button> addButton(Node& parent, Point at) {
    return parent.add(Button::create({Node::create({100, 50})}, [this] { ++clicks; }), {.at = at});
  }

  const NodePtr scene = runEmptyScene();
  std::string trace;
  int clicks = 0;
};

TEST_F(InputTest, TouchesGoTopmostFirstUntilOneIsBothClaimedAndSwallowed) {
  addListener('a', true, false, 1)->setVisible(false);
  addListener('e', true, false, -1);
  addListener('d', true, true);
  addListener('c', false, true);
  addListener('b', true, false);
  // At z 1 a is asked first, though hidden, then b, c and d. Since d claims and swallows, e hears
  // nothing; c claimed nothing, so it hears no end.
  player.tapAt({});
  EXPECT_EQ(trace, "abcdABD");
}

TEST_F(InputTest, OnlyShownAndEnabledButtonsClick) {
  const auto menu = scene->add(Menu::create());
  const auto button = addButton(*menu, {100, 100});
  const auto clicksWhen = [&](auto&& change) {
    clicks = 0;
    change(true);
    player.tapAt({100, 100});
    change(false);
    return clicks;
  };
  EXPECT_EQ(clicksWhen([&](bool on) { button->setOpacity(on ? 0 : 255); }), 1);
  EXPECT_EQ(clicksWhen([&](bool on) { button->setEnabled(!on); }), 0);
  EXPECT_EQ(clicksWhen([&](bool on) { menu->setEnabled(!on); }), 0);
  EXPECT_EQ(clicksWhen([&](bool on) { menu->setVisible(!on); }), 0);
  // clicks is still 0 from the last case, and a press released 300 to the right adds none.
  player.drag({100, 100}, {400, 100});
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, AButtonMayRemoveItselfInItsHandlerAndGoOn) {
  const std::weak_ptr<Button> button = addButton(*scene, {100, 100});
  // The text is too long to lie inside the string object itself, so reading it after the removal
  // needs the handler's captures to be still alive.
  button.lock()->setOnClick([&, text = std::string(100, 'x')] {
    scene->removeAllChildren();
    trace = text;
  });
  player.tapAt({100, 100});
  EXPECT_EQ(trace.size(), 100u);
  EXPECT_TRUE(button.expired());
}

TEST_F(InputTest, ThePlayerCannotTapWhatIsCovered) {
  addButton(*scene, {100, 100})->setName("ok");
  player.tap("ok");
  addListener('m', true, true);
  EXPECT_THROW(player.tap("ok"), std::runtime_error);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, BackGoesTopmostFirstUntilItIsStopped) {
  for (const char mark : {'c', 'b', 'a'}) {
    scene->add(Node::create())->listenToBackKey([=, this] {
      trace += mark;
      return mark == 'b';
    });
  }
  player.back();
  EXPECT_EQ(trace, "ab");
}

TEST_F(InputTest, AButtonInAScrollViewClicksUnlessDraggedOrCutOff) {
  const auto view = scene->add(ScrollView::create({200, 200}), {.at = {0, 300}});
  view->setContentSize({200, 600});
  EXPECT_EQ(view->offset(), Point(0, -400));
  const auto top = addButton(*view->content(), {100, 500}), below = addButton(*view->content(), {100, 300});
  // At offset -400 the first button shows at 500 - 400 = 100 in the view; the second lies at -100,
  // below the edge.
  player.tapAt(centreOf(*top));
  player.tapAt(centreOf(*below));
  EXPECT_EQ(clicks, 1);

  player.drag({100, 400}, {100, 480});
  const float released = view->offset().y;
  player.wait(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(view->offset().y, released + 20) << "it glides on";

  player.drag({100, 480}, {100, 0});
  player.wait(3);
  EXPECT_EQ(view->offset(), view->minOffset()) << "it springs back";
}

TEST_F(InputTest, ATableReusesItsCells) {
  // built counts new cells, not fills: a cell gets a child on its first fill and is no longer
  // empty on the next.
  int built = 0, tapped = -1;
  const TableView::Source rows{
      .count = [] { return 1000; },
      .cellSize = [](int index) { return Size(200, index % 2 ? 40 : 60); },
      .fill = [&](Node& cell, int) { built += cell.children().empty() && cell.add(Node::create()); },
      .tapped = [&](Node&, int index) { tapped = index; }};
  const auto table = scene->add(TableView::create({200, 200}, rows));
  // Row 0 covers 200 down to 140 and row 1 the next 40, so 130 hits row 1.
  player.tapAt({100, 130});
  EXPECT_EQ(tapped, 1);
  table->scrollToEnd(1);
  player.wait(1);
  player.tapAt({100, 10});
  EXPECT_EQ(tapped, 999);
  EXPECT_LE(built, 6);
}

TEST_F(InputTest, AnEditBoxCountsCharactersAndCommitsOnLosingTheFocus) {
  const auto box = scene->add(EditBox::create({300, 50}), {.at = {200, 100}});
  box->setMaxLength(3);
  box->setOnEvent([&](EditEvent event) { trace += "bcer"[static_cast<int>(event)]; });
  player.tap(box);
  // The line break is dropped and 牌 would be a fourth character, so 湖南字 stays; left and backspace
  // then take out 南.
  player.type("湖南\n字牌");
  box->pressKey(EditKey::kLeft);
  box->pressKey(EditKey::kBackspace);
  player.tapAt({900, 600});
  EXPECT_EQ(box->text(), "湖字");
  EXPECT_EQ(trace, "bccer");

  box->setText("");
  box->setNumeric(true);
  box->setPassword(true);
  player.tap(box);
  player.type("1a2");
  EXPECT_EQ(box->text(), "12");
  EXPECT_TRUE(player.sees("••"));
}

}  // namespace
}  // namespace quorvel
