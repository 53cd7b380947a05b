/*
 * Tests armatures and particle effects on small files that it writes itself, moving time on by
 * chosen frame lengths. The fixture's listeners put frame events and movement ends into one list,
 * heard, so a test can compare their exact order. Other tests cover listeners that change or
 * destroy the armature while it is calling them, files that cannot be used, and the reading of
 * each file just once.
 */
#include "engine/animation/armature.h"
#include "engine/animation/armature_data.h"
#include "engine/animation/particles.h"
#include "engine/base/files.h"
#include "engine/scene/stage.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

using Events = std::vector<std::string>;

constexpr const char* kWalker = R"({"name": "walker",
  "bones": [{"name": "body", "at": [10, 0]}, {"name": "hand", "parent": "body", "at": [0, 5]}],
  "movements": [
    {"name": "walk", "duration": 1, "events": [{"name": "end", "t": 1}, {"name": "step", "t": 0.5}],
     "tracks": {"body": [{"t": 0, "x": 0}, {"t": 0.25, "opacity": 0.5}, {"t": 1, "x": 100}]}},
    {"name": "rest", "duration": 1, "loop": true}]})";

class Animation : public StageTest {
 protected:
  Animation() {
    armature->onFrameEvent([this](const std::string& event) { heard.push_back(event); });
    armature->onMovementEvent([this](Armature::MovementEvent event, const std::string& movement) {
      heard.push_back(movement + (event == Armature::MovementEvent::kComplete ? " done" : " again"));
    });
  }

  // Each call writes to a new path, because a file once loaded is not read again and a reused name
  // would bring back the earlier content.
  std::string fileOf(const char* content) {
    const std::string path = files::writableFolder() + "effect" + std::to_string(++fileCount);
    files::write(path, content);
    return path;
  }

  // The order of these members matters: the armature's initialiser calls fileOf, which counts with
  // fileCount, and adds to scene, so both have to be declared before it.
  int fileCount = 0;
  Events heard;
  NodePtr scene = runEmptyScene();
  std::shared_ptr<Armature> armature = scene->add(Armature::create(fileOf(kWalker)));
};

TEST_F(Animation, CarriesADisplayAlongItsKeysAndStaysOnTheLast) {
  const NodePtr prop = Node::create();
  armature->setDisplay("hand", prop);
  armature->setSpeed(0.5f);
  armature->play("walk");
  // At half speed one second reaches 0.5 of the walk: 10 + 50 = 60. At the end the hand stays at
  // 10 + 100 = 110.
  player.frame(1);
  EXPECT_EQ(prop->toWorld({}), Point(60, 5));
  player.wait(3);
  EXPECT_EQ(prop->toWorld({}), Point(110, 5));
  EXPECT_EQ(heard, (Events{"step", "end", "walk done"}));
}

TEST_F(Animation, ALongFrameSkipsNoEvent) {
  armature->play(0, Armature::Repeat::kLoop);
  // 2.6 seconds hold two whole rounds and 0.6 of a third, which is past its step but not its end.
  player.frame(2.6f);
  EXPECT_EQ(heard, (Events{"step", "end", "walk again", "step", "end", "walk again", "step"}));
}

TEST_F(Animation, AListenerMayPlayAnotherMovementWhichBlendsIn) {
  armature->setBlendTime(0.5f);
  armature->onFrameEvent([this](const std::string&) { armature->play("rest"); });
  armature->play("walk");
  player.frame(1);
  player.frame(0.25f);
  // The walk's last pose has the body at 110 and rest has it at 10; after 0.25 of the 0.5 blend it
  // is halfway, at 60. The walk's own ending goes unreported, since rest replaced it.
  EXPECT_FLOAT_EQ(armature->childByName("body")->x(), 60);
  player.frame(1);
  EXPECT_EQ(heard, Events{"rest again"});
}

TEST_F(Animation, AListenerMayDestroyTheArmature) {
  armature->onFrameEvent([this](const std::string& event) {
    // The member is emptied before the armature leaves the scene, so the references held here are
    // gone while its listener is still running. The frame covers the end event too, which must no
    // longer come.
    std::exchange(armature, nullptr)->removeFromParent();
    heard.push_back(event);
  });
  armature->play("walk");
  player.frame(2);
  EXPECT_EQ(heard, Events{"step"});
}

TEST_F(Animation, ABuiltOneIsFoundByItsNameAndRaisesItsEvents) {
  const auto burst = scene->add(Armature::create("sample_burst"));
  ASSERT_TRUE(burst);
  burst->onFrameEvent([this](const std::string& event) { heard.push_back(event); });
  burst->play();
  player.wait(2);
  EXPECT_EQ(heard, Events{"end"});
  EXPECT_EQ(files::takeUnusable(), Events{});
}

TEST_F(Animation, BadFilesAndNamesAreReportedAndHarmless) {
  for (const char* content : {"", "{", "[1]", R"({"bones": 3, "movements": [], "picture": 4})"}) {
    EXPECT_FALSE(Armature::create(fileOf(content))) << content;
    EXPECT_FALSE(Particles::create(fileOf(content))) << content;
    // One report comes from each of the two loaders. Taking the reports also clears them, so each
    // round starts from none.
    EXPECT_EQ(files::takeUnusable().size(), 2u) << content;
  }
  armature->play("fly");
  // The walker has movements 0 and 1, so index 2 is as unknown as the name fly.
  armature->play(2);
  armature->setDisplay("tail", Node::create());
  EXPECT_FALSE(armature->isPlaying());
}

TEST_F(Animation, AFileIsReadOnceButAMissingOneIsLookedForAgain) {
  const std::string path = files::writableFolder() + "later";
  EXPECT_FALSE(ArmatureData::load(path));
  EXPECT_EQ(files::takeUnusable().size(), 1u);
  files::write(path, kWalker);
  const auto first = ArmatureData::load(path);
  ASSERT_TRUE(first);
  files::write(path, "{");
  // The same data comes back although the file is now broken: success is remembered, while the
  // earlier miss was not.
  EXPECT_EQ(ArmatureData::load(path), first);
  EXPECT_TRUE(Armature::create(path));
  EXPECT_EQ(files::takeUnusable(), Events{});
}

TEST_F(Animation, AParticlesFileIsReadOnceButAMissingOneIsLookedForAgain) {
  const std::string path = files::writableFolder() + "later";
  EXPECT_FALSE(Particles::create(path));
  EXPECT_EQ(files::takeUnusable().size(), 1u);
  files::write(path, R"({"picture": "action/shared/scrap.png", "count": 5})");
  const auto first = Particles::create(path);
  ASSERT_TRUE(first);
  files::write(path, "{");
  const auto again = Particles::create(path);
  ASSERT_TRUE(again);
  // Particles share what was read but not the node, so each call gives one that can be placed on
  // its own.
  EXPECT_NE(again, first);
  scene->add(again);
  player.frame(0.1f);
  EXPECT_EQ(again->count(), 5);
  EXPECT_EQ(files::takeUnusable(), Events{});
}

TEST_F(Animation, ParticlesComeInABurstThenAtTheirRateAndLeaveWhenSpent) {
  const auto particles = scene->add(Particles::create(
      fileOf(R"({"picture": "action/shared/scrap.png", "count": 5, "rate": 8, "duration": 1, "life": [2, 2]})")));
  particles->setRemoveWhenFinished(true);
  player.frame(0.75f);
  player.frame(0.75f);
  // The 5 of the burst plus 8 in the one second of emission make 13. Time stands at 1.5, so a rate
  // that ran on would have given 17, and a life of 2 seconds keeps the first ones alive.
  EXPECT_EQ(particles->count(), 13);
  player.wait(2);
  // The last particles, born by second 1, are spent by second 3; the wait ends at 3.5.
  EXPECT_EQ(particles->parent(), nullptr);
}

}  // namespace
}  // namespace quorvel
