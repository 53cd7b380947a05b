/*
 * Checks how nodes are placed, ordered, removed and animated, in an empty scene whose time passes
 * by single frames or whole seconds. Actions and timers leave marks in a trace, which tells the
 * steps that ran and their order. Several tests change the tree or a node's actions from within a
 * step or hook, while the engine is still at work on them.
 */
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

class SceneTest : public StageTest {
 protected:
  const NodePtr scene = runEmptyScene();
  std::string trace;

  Action note(char mark) {
    return call([this, mark] { trace += mark; });
  }
};

void expectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(SceneTest, RotationIsClockwiseAboutTheAnchorAndLayersScaleAboutTheirCentre) {
  // Anchored at the middle of its lower edge, the card has (20, 100) right above the anchor; a
  // clockwise quarter turn swings that point 100 to the right.
  const NodePtr card = scene->add(Node::create({40, 100}), {.at = {200, 300}, .anchor = anchor::kBottom});
  card->setRotation(90);
  expectNear(card->toWorld({20, 100}), {300, 300});
  expectNear(card->toLocal({300, 300}), {20, 100});
  // The corner lies 640 and 360 from the centre, and half as far once scaled.
  expectNear(scene->add(Layer::create(), {.scale = 0.5f})->toWorld({}), {320, 180});
}

TEST_F(SceneTest, EqualZKeepsTheOrderOfAdding) {
  for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}}) {
    scene->add(Node::create(), {.z = z, .name = name});
  }
  // d joins those at z 1 as the last of them, although it was added before e.
  scene->childByName("d")->setZ(1);
  for (const NodePtr& child : scene->children()) trace += child->name();
  EXPECT_EQ(trace, "beacd");
}

TEST_F(SceneTest, AnExitHookMayAddToTheParentThatIsBeingEmptied) {
  struct Successor : Node {
    void onExit() override { parent()->add(Node::create(), {.name = "heir"}); }
  };
  scene->add(std::make_shared<Successor>());
  scene->add(Node::create());
  scene->removeAllChildren();
  ASSERT_EQ(scene->children().size(), 1u);
  EXPECT_TRUE(scene->childByName("heir")->isOnStage());
}

TEST_F(SceneTest, AStepAfterRemoveSelfStillRunsAndThenTheNodeDies) {
  const std::weak_ptr<Node> node = scene->add(Node::create(), {.visible = false});
  // a runs in the same frame as the removal. The delay after it needs further frames, which the
  // node no longer gets, and the timer at 1.5 goes with the node.
  node.lock()->run(sequence(delay(1), removeSelf(), note('a'), delay(1), note('b')));
  node.lock()->after("late", 1.5f, [this] { trace += 'c'; });
  player.wait(1);
  EXPECT_TRUE(node.expired());
  player.wait(3);
  EXPECT_EQ(trace, "a");
}

TEST_F(SceneTest, ANodeThatAnotherRemovesInTheSameFrameActsNoMore) {
  const NodePtr first = scene->add(Node::create()), second = scene->add(Node::create());
  // Removal drops the actions of second for good, so adding it again revives nothing; detach, used
  // further down, keeps them.
  first->run(call([&] { second->removeFromParent(); }));
  second->run(note('a'));
  player.wait(1);
  scene->add(second);
  player.wait(1);
  EXPECT_EQ(trace, "");
}

// Even where the step stops the node's actions and starts more than it had.
TEST_F(SceneTest, WhatAStepStartsWaitsForTheNextFrame) {
  for (const int running : {1, 2}) {
    trace.clear();
    const NodePtr node = scene->add(Node::create());
    node->run(call([this, target = node.get()] {
      target->stopAllActions();
      for (const char mark : {'a', 'b', 'c'}) target->run(note(mark));
    }));
    if (running == 2) node->run(delay(5));
    player.frame(0.1f);
    EXPECT_EQ(trace, "") << running << " running";
    player.frame(0.1f);
    EXPECT_EQ(trace, "abc") << running << " running";
  }
}

TEST_F(SceneTest, ALongFrameSkipsNoStepAndRunsNoneTwice) {
  const NodePtr node = scene->add(Node::create());
  node->run(sequence(together(note('a'), moveBy(0.1f, {10, 0})), repeat(sequence(moveBy(0.1f, {0, 5}), note('b')), 3),
                     easeOut(moveBy(0.1f, {1, 1}), 2), note('c')));
  player.frame(0.05f);
  // Now at 0.25: the first move ended at 0.1 and the first round of the repeat at 0.2, so one b is
  // written.
  player.frame(0.2f);
  EXPECT_EQ(trace, "ab");
  player.frame(5);
  EXPECT_EQ(trace, "abbbc");
  // x is 10 + 1 and y is 3 * 5 + 1.
  expectNear(node->position(), {11, 16});
  EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(SceneTest, ANodeMovesWhileOnTheStageWhenEverItsActionsOrUpdatesStarted) {
  struct Ticking : Node {
    Ticking() { setUpdating(true); }
    void update(float seconds) override { ticked += seconds; }
    float ticked = 0;
  };
  const auto ticking = std::make_shared<Ticking>();
  const NodePtr early = Node::create();
  // Started off the stage, the move waits: the second that passes next counts for nothing, and the
  // two halves spent on the stage make up the 100.
  early->run(moveBy(1, {100, 0}));
  player.wait(1);
  scene->add(early);
  scene->add(ticking);
  player.wait(0.5f);
  expectNear(early->position(), {50, 0});
  early->detach();
  ticking->detach();
  player.wait(1);
  scene->add(early);
  scene->add(ticking);
  player.wait(0.5f);
  expectNear(early->position(), {100, 0});
  EXPECT_NEAR(ticking->ticked, 1, 0.02f);
  early->detach();
  // Started off the stage once more, and taken up by a new scene after the reset.
  early->run(moveBy(1, {0, 100}));
  stage().reset();
  runEmptyScene()->add(early);
  player.wait(1);
  expectNear(early->position(), {100, 100});
}

TEST_F(SceneTest, RotationGoesTheStatedWayRound) {
  const NodePtr node = scene->add(Node::create());
  node->run(rotateTo(1, 270));
  // The shorter way round would stand at -45 here.
  player.wait(0.5f);
  EXPECT_NEAR(node->rotation(), 135, 0.1f);
}

TEST_F(SceneTest, AShakeDoesNotDisturbAMove) {
  const NodePtr node = scene->add(Node::create());
  // The shake ends halfway through the move, and an offset it left behind would show at the end.
  node->run(together(moveBy(1, {100, 0}), shake(0.5f, {8, 8})));
  player.wait(1);
  expectNear(node->position(), {100, 0});
}

}  // namespace
}  // namespace quorvel
