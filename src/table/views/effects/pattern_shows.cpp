/*
 * Builds the animation for one scoring pattern out of a table of descriptions. patternShow looks
 * the number up, falls back to a shared description, and has perform assemble the armature with
 * its looping figures, particles and optional front copy. Frame events of the leading armature
 * then drive the rest: they start cued particles, hide or show the word and finally report the
 * end. The result is placed and scaled for the seat, full size for the player's own and smaller
 * for the others.
 */
#include "table/views/effects/pattern_shows.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/util/window_util.h"
#include "engine/animation/armature.h"
#include "engine/animation/particles.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "model/seat_model.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

constexpr float kOthersScale = 0.7f;
// A negative factor flips an axis: the first mirrors left to right, the second flips both axes,
// which amounts to a half turn.
constexpr Point kMirrored{-1, 1}, kUpsideDown{-1, -1};

// A looping animation that stands in the main one.
struct Figure {
  std::string_view file;
  Point at;
  // Figures stay below the front copy, which perform adds at 10.
  int z = 5;
  std::string_view movement = "start";
  Point scale{1, 1};
};

// Particles on a bone: from the start, or from the frame event named as the cue.
struct Emitter {
  std::string_view bone, file;
  std::string_view cue = {};
  float scale = 1;
};

struct Show {
  int pattern = 0;
  std::string_view armature;
  std::string_view movement;  // Without one, the front copy leads the show.
  float othersScale = kOthersScale;
  float othersLift = 0;
  std::vector<Figure> figures = {};
  std::vector<Emitter> emitters = {};
  std::string_view front = {};  // What a second copy of the armature plays before the figures.
};

// Built on first use and kept for the rest of the run, so the pointers that findSpecial hands out
// stay valid. A new entry needs a number that isNormalMingTang doesn't list, or initActionShowList
// would queue the pattern twice.
const std::vector<Show>& specialShows() {
  static const std::vector<Show> kShows{
      {.pattern = 1,
       .armature = "lmv_honghu",
       .movement = "Anim",
       .figures = {{"action/mingTang/honghu/spine/lmv_honghu.json", {0, -200}, 2}}},
      {.pattern = 4, .armature = "Anim_wuhu", .movement = "Animation1", .othersScale = 0.55f},
      {.pattern = 6,
       .armature = "lmv_dzh",
       .movement = "Anim_down",
       .othersScale = 0.55f,
       .othersLift = 25,
       .figures = {{"action/mingTang/dazihu/spine/lmv_dzh.json", {250, -130}},
                   {"action/mingTang/dazihu/spine/lmv_dzh.json", {-250, -130}, 5, "start", kMirrored}},
       .emitters = {{"effectA", "action/mingTang/dazihu/particale/lmv_dzh_effectA.plist"},
                    {"effectB", "action/mingTang/dazihu/particale/lmv_dzh_effectB.plist"}},
       .front = "Anim_up"},
      {.pattern = 7,
       .armature = "Anim_lmv_xzh",
       .movement = {},
       .othersScale = 0.55f,
       .figures = {{"action/mingTang/xiaozihu/spine/lmv_xzh_L.json", {0, 210}, 5, "animation"},
                   {"action/mingTang/xiaozihu/spine/lmv_xzh_R.json", {0, 210}, 5, "animation"},
                   {"action/mingTang/xiaozihu/spine/lmv_xzh_L.json", {0, -210}, 5, "animation", kUpsideDown},
                   {"action/mingTang/xiaozihu/spine/lmv_xzh_R.json", {0, -210}, 5, "animation", kUpsideDown}},
       .emitters = {{"part", "action/mingTang/xiaozihu/particale/particle_long_star.plist", "part", 0.9f}},
       .front = "Animation1"},
      {.pattern = 8,
       .armature = "Anim_lmv_hdly",
       .movement = "Animation1",
       .emitters = {{"part", "action/mingTang/haidihu/particale/particle_qipao.plist", "part"}}},
      {.pattern = 10,
       .armature = "lmv_shuahou",
       .movement = "Anim_down",
       .othersScale = 0.6f,
       .figures = {{"action/mingTang/shuahou/spine/lmv_shuahou.json", {0, -180}, 5, "landscape"},
                   {"action/mingTang/shuahou/spine/lmv_shuahou.json", {170, -180}, 5, "monkey"},
                   {"action/mingTang/shuahou/spine/lmv_shuahou.json", {-170, -180}, 5, "monkey", kMirrored}},
       .front = "Anim_up"},
      {.pattern = 11,
       .armature = "vobr_qsj",
       .movement = "Anim_down",
       .figures = {{"action/mingTang/qishoujiao/spine/vobr_qsj.json", {0, -150}, 2}},
       .front = "Anim_up"},
      {.pattern = 14, .armature = "Anim_lmv_dty", .movement = "Animation1"},
      {.pattern = 17, .armature = "Anim_lmv_xty", .movement = "Animation1"},
      {.pattern = 18, .armature = "vobr_sanak", .movement = "Anim"},
      {.pattern = 19, .armature = "lmv_hhx", .movement = "Anim"},
      {.pattern = 20,
       .armature = "vobr_sijg",
       .movement = "Anim_down",
       .figures = {{"action/mingTang/jiejiegao/spine/vobr_sijg.json", {0, -180}}},
       .emitters = {{"effectA", "action/mingTang/jiejiegao/particale/vobr_sijg_effectA.plist"},
                    {"effectB", "action/mingTang/jiejiegao/particale/vobr_sijg_effectB.plist"},
                    {"effectC", "action/mingTang/jiejiegao/particale/vobr_sijg_effectC.plist"}},
       .front = "Anim_up"},
      {.pattern = 21,
       .armature = "lmv_suhu",
       .movement = "Anim_down",
       .figures = {{"action/mingTang/suhu/spine/lmv_suhu.json", {0, -140}}},
       .front = "Anim_up"},
      {.pattern = 22,
       .armature = "vobr_qsk",
       .movement = "Anim_down",
       .figures = {{"action/mingTang/jinyumantang/spine/vobr_qsk.json", {0, -180}}},
       .emitters = {{"effect", "action/mingTang/jinyumantang/particale/vobr_qsk_effect.plist"}},
       .front = "Anim_up"},
      {.pattern = 23, .armature = "Anim_hydt", .movement = "Animation1"},
      {.pattern = 24,
       .armature = "vobr_sanjg",
       .movement = "Anim_down",
       .figures = {{"action/mingTang/yibangao/spine/vobr_sanjg.json", {0, -180}}},
       .front = "Anim_up"},
  };
  return kShows;
}

// Made afresh for each call because the armature depends on the seat. All four emitters wait for
// effect_start, and neither figures nor a front copy are involved.
Show commonShow(SEAT seat) {
  return {.armature = seat == kOwnSeat ? "lmv_hu" : "lmv_hu_others",
          .movement = "start",
          .emitters = {{"effect", "action/mingTang/common/particale/lmv_hu_effect.plist", "effect_start"},
                       {"effectA", "action/mingTang/common/particale/lmv_hu_effectA.plist", "effect_start"},
                       {"effectB", "action/mingTang/common/particale/lmv_hu_effectB.plist", "effect_start"},
                       {"effectC", "action/mingTang/common/particale/lmv_hu_effectC.plist", "effect_start"}}};
}

const Show* findSpecial(int pattern) {
  const auto found = std::ranges::find(specialShows(), pattern, &Show::pattern);
  return found == specialShows().end() ? nullptr : &*found;
}

// As for the announcements, but in landscape the side seats' larger shows stand further in.
Point getActionPos(SEAT seat) {
  // With three seats in landscape, seat 1 goes to 76% of the width and seat 2 to 24%, both at 71%
  // of the height. A table of four takes these places in either orientation, there with seats 1
  // and 3. Other cases use the common positions.
  const int seats = getModel<LMVSeatModel>().getSeats();
  const bool wide = seats == 4 || !isPortraitLayout();
  if (wide && seat == 1) return stage().size().at(0.76f, 0.71f);
  if (wide && seat == seats - 1) return stage().size().at(0.24f, 0.71f);
  return util::LMVPostionUtil::getActionPos(seat);
}

void addFigure(Armature& main, const Figure& figure) {
  const auto armature = main.add(Armature::create(figure.file), {.at = figure.at, .z = figure.z});
  // A figure that can't be created is left out, and the show goes on without it.
  if (!armature) return;
  armature->setScale(figure.scale.x, figure.scale.y);
  armature->play(figure.movement, Armature::Repeat::kLoop);
}

void startEmitters(Armature& main, const std::vector<Emitter>& emitters, std::string_view cue) {
  for (const Emitter& emitter : emitters) {
    // perform passes an empty cue for the particles that start at once; later the names of frame
    // events come through here. An event that occurs again puts fresh particles on the bone.
    if (emitter.cue != cue) continue;
    const auto particles = Particles::create(emitter.file);
    if (particles) particles->setScale(emitter.scale);
    main.setDisplay(emitter.bone, particles);
  }
}

std::shared_ptr<Armature> perform(const Show& show, std::function<void()> onEnd) {
  const auto main = Armature::create(show.armature);
  if (!main) return nullptr;
  for (const Figure& figure : show.figures) addFigure(*main, figure);
  startEmitters(*main, show.emitters, {});
  const auto front = show.front.empty() ? nullptr : main->add(Armature::create(show.armature), {.z = 10});
  if (front) front->play(show.front);
  if (!show.movement.empty()) main->play(show.movement);

  // Only one copy is listened to. An entry without a movement must name a front, as pattern 7
  // does, because the reference is then taken from that copy.
  Armature& lead = show.movement.empty() ? *front : *main;
  // The armature is captured by plain reference: the lead is the armature itself or its child, and
  // a shared pointer kept in the handler would hold the node alive. The emitters are copied
  // because the caller's Show is gone by the time later events arrive.
  lead.onFrameEvent([&main = *main, emitters = show.emitters, onEnd = std::move(onEnd)](const std::string& event) {
    // An end event goes no further, so it can't serve as an emitter's cue.
    if (event == "end" || event == "end_1") return onEnd();
    if (event == "transparent_1" || event == "transparent_2") main.setBoneOpacity("word", 0);
    if (event == "opaque_1" || event == "opaque_2") main.setBoneOpacity("word", 255);
    startEmitters(main, emitters, event);
  });
  return main;
}

}  // namespace

bool isSpecialMingTang(int pattern) { return findSpecial(pattern) != nullptr; }

bool isNormalMingTang(int pattern) {
  // binary_search needs ascending order, so a new number has to go in at its sorted place.
  constexpr int kNormalMingTang[]{0, 2, 5, 9, 12, 13};
  return std::ranges::binary_search(kNormalMingTang, pattern);
}

NodePtr patternShow(int pattern, SEAT seat, std::function<void()> onEnd) {
  const Show* special = findSpecial(pattern);
  const Show show = special ? *special : commonShow(seat);
  const auto armature = perform(show, std::move(onEnd));
  // Null here means that onEnd will never be called, so the caller has to move on by itself, as
  // playNextAction does.
  if (!armature) return nullptr;
  // Only the shared animation needs its word filled in: pattern 5 puts txt_mingtang_5.png on the
  // bone that the transparent and opaque events hide and show.
  if (!special) armature->setDisplay("word", sprite(fmt::format("txt/MingTangAction/txt_mingtang_{}.png", pattern)));
  const bool own = seat == kOwnSeat;
  // At another player's seat pattern 6 is raised by 25 and shrunk to 0.55; at the player's own it
  // gets neither.
  armature->setPosition(getActionPos(seat) + Point{0, own ? 0 : show.othersLift});
  armature->setScale(own ? 1 : show.othersScale);
  return armature;
}

}  // namespace quorvel
