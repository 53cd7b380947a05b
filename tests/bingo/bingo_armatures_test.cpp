/*
 * Loads five armatures and compares them with a table of what is asked of their movements: name,
 * looping, greatest length and the one event awaited. ArmatureData::load supplies the data, find
 * picks each movement by name, and a missing file or movement ends the test at once because the
 * later checks read through the pointer. Facts that do not fit the table, such as a bone's name or
 * an event's exact time, are checked after the loop.
 */
#include <algorithm>

#include "engine/animation/armature_data.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

using BingoArmatures = StageTest;

// The looping flag must match exactly, while longest is an upper bound: a movement of 0.8 seconds
// passes a limit of 1.
struct Contract {
  const char* movement;
  const char* event;  // that the board waits for; empty for none
  bool loops;
  float longest;  // seconds
};

// The result points into data.movements, so it is valid just as long as the data is; an unknown
// name gives null.
const Movement* find(const ArmatureData& data, std::string_view name) {
  const auto found = std::ranges::find(data.movements, name, &Movement::name);
  return found == data.movements.end() ? nullptr : &*found;
}

bool hasBone(const ArmatureData& data, std::string_view name) {
  return std::ranges::any_of(data.bones, [&](const BoneData& bone) { return bone.name == name; });
}

// The board plays these by name and waits on their events: one that is missing stops a light's chain.
TEST_F(BingoArmatures, KeepTheMovementsEventsAndBonesThatTheBoardReliesOn) {
  const struct {
    const char* animation;
    Size size;
    std::vector<Contract> movements;
  } kContracts[] = {
      {"Ani_dizir_btn",
       {110, 100},
       {{"press", "end", false, 1},
        {"select", "selectEnd", false, 1},
        {"select_small", "change", false, 1},
        {"gxhd", "do", false, 2},
        {"nengliang", "", false, 1},
        {"autoPlay", "", true, 3},
        {"beiLv", "", true, 3},
        {"typeBtn", "", true, 3}}},
      {"Ani_dizir_bg", {940, 660}, {{"Animation1", "", true, 10}, {"Animation2", "", true, 3}}},
      {"Ani_dizir_box",
       {90, 80},
       {{"Animation1", "", true, 3},
        {"Animation2", "", true, 3},
        {"Animation3", "", true, 3},
        {"Animation4", "", true, 3},
        {"Animation5", "", true, 3}}},
      {"Ani_dizir_boxShine", {120, 120}, {{"Animation1", "", false, 1.5f}}},
      {"Ani_dizir_icon", {70, 70}, {}},
  };
  for (const auto& contract : kContracts) {
    const auto data = ArmatureData::load(contract.animation);
    ASSERT_TRUE(data) << contract.animation;
    EXPECT_EQ(data->size, contract.size) << contract.animation;
    for (const Contract& expected : contract.movements) {
      const Movement* movement = find(*data, expected.movement);
      ASSERT_TRUE(movement) << contract.animation << " " << expected.movement;
      EXPECT_EQ(movement->loops, expected.loops) << expected.movement;
      EXPECT_LE(movement->duration, expected.longest) << expected.movement;
      // With no awaited event, the movement's own events are left unchecked, so it may have some.
      if (*expected.event == '\0') continue;
      // Exactly one is demanded, as the next lines read entry 0.
      ASSERT_EQ(movement->events.size(), 1) << expected.movement;
      EXPECT_EQ(movement->events[0].name, expected.event);
      EXPECT_LE(movement->events[0].time, movement->duration) << expected.movement;
    }
  }
  const auto buttons = ArmatureData::load("Ani_dizir_btn");
  EXPECT_TRUE(hasBone(*buttons, "pt"));
  // The bone is reached by its position, so this relies on pt being last in the list.
  EXPECT_TRUE(buttons->bones.at(buttons->bones.size() - 1).picture.empty()) << "pt shows only what it is given";
  EXPECT_NEAR(find(*buttons, "gxhd")->events[0].time, 0.4f, 0.01f);
  // The icon's row in the table names no movements, so the first one is checked here whatever it
  // is called.
  EXPECT_TRUE(ArmatureData::load("Ani_dizir_icon")->movements.front().loops);
}

}  // namespace
}  // namespace quorvel
