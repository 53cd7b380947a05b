/*
 * Plays a thrown prop as a timed script of armature animations, a flying picture, sounds and a
 * hit. The constructor of a prop queues all its steps at once as separate actions that run side by
 * side, so only their delays keep the phases in step. hit() also ends the script by removing the
 * layer, which makes it the measure of how long the whole effect lives.
 */
#include "table/views/social/thrown_props.h"

#include <cmath>
#include <numbers>
#include <numeric>

#include "app/platform/platform_function.h"
#include "app/util/music.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr float kFlightTime = 1;

// The action captures the pointer and not the characters, so the name must outlive it, as string
// literals do.
Action sound(const char* file) {
  return call([file] { util::LMVMusicUtil::PlayEffectMusic(file); });
}

// The phases that all props share. Each prop scripts them in its constructor.
class LMVCIExpression : public Layer {
 public:
  explicit LMVCIExpression(const Throw& path) : path_(path) {}

 protected:
  NodePtr play(std::string_view animation, Point at) {
    const auto armature = add(Armature::create(animation), {.at = at});
    // An empty node stands in for a missing armature, so callers can run actions on the result or
    // rotate it without a check.
    if (!armature) return add(Node::create());
    armature->play();
    return armature;
  }

  // The picture flies in place of the wind-up.
  std::shared_ptr<Sprite> launch(float after, const NodePtr& windUp, std::string_view picture, float scale,
                                 Action flight) {
    // The picture waits unseen at the start and appears at the moment the wind-up is hidden. With
    // a delay of 0.5 and a flight of 1 second it vanishes at 1.5, which is when the brick and the
    // egg hit.
    const auto missile = add(util::GetSpriteFromFile(picture), {.at = path_.start, .scale = scale, .visible = false});
    windUp->run(sequence(delay(after), hide()));
    missile->run(sequence(delay(after), show(), std::move(flight), hide()));
    return missile;
  }

  // With after = 1.5 and hold = 1.9 the impact starts at 1.5, the quake comes at 1.8 and the layer
  // goes at 3.7. Sounds of the same prop have to be due before that, since their actions run on
  // this layer.
  void hit(float after, const char* animation, float hold) {
    run(sequence(delay(after), call([=, this] { impact_ = play(animation, path_.end); }), delay(0.3f),
                 call([this] { quakeIfSuper(); }), delay(hold), removeSelf()));
  }

  void soundAt(float seconds, const char* file) { run(sequence(delay(seconds), sound(file))); }

  // A throw straight up or down swings out to the side where there is room.
  Action moveWithParabola() const {
    const auto [start, end, isSuper] = path_;
    // This is the x of the curve's middle point. From (100, 100) to (500, 300) it is 100 + 0.3 *
    // 450 = 235, and its y is (100 + 450) / 2 + 200 = 475.
    const float x = start.x == end.x ? start.x + oriented(-250, 250) : std::lerp(start.x, end.x + 50, 0.3f);
    return bezierTo(kFlightTime, start, {x, std::midpoint(start.y, end.y + 150) + 200}, end);
  }

  // 1080 degrees make three full turns during the flight.
  Action tumble() const { return together(moveWithParabola(), rotateBy(kFlightTime, 1080)); }

 private:
  // hit() calls this 0.3 seconds after it has set impact_, so the node is there to be scaled. The
  // shake runs on the scene and therefore moves more than this layer.
  void quakeIfSuper() {
    if (!path_.isSuper) return;
    PlatformFunction::shake();
    stage().scene()->run(shake(0.5f, {10, 10}));
    impact_->run(scaleTo(0.5f, 2.5f));
  }

  Throw path_;
  NodePtr impact_;
};

struct LMVCIExpKiss : LMVCIExpression {
  explicit LMVCIExpKiss(const Throw& path) : LMVCIExpression(path) {
    soundAt(0, "music/intexp/lmv_kiss.mp3");
    // The kiss has no separate picture: the wind-up itself flies. Its 1.2 seconds of waiting and 1
    // of flight make the 2.2 at which it hits.
    play("feiwen_shang", path.start)->run(sequence(delay(1.2f), moveWithParabola(), hide()));
    hit(2.2f, "feiwen_xia", 1.35f);
  }
};

struct LMVCIExpBrick : LMVCIExpression {
  explicit LMVCIExpBrick(const Throw& path) : LMVCIExpression(path) {
    launch(0.5f, play("rengzhuantou_shang", path.start), "icon/icon_zhuantou_mohu.png", 0.8f, tumble());
    soundAt(0.5f, "music/intexp/lmv_brick.mp3");
    hit(1.5f, "rengzhuantou_xia", 1.9f);
  }
};

struct LMVCIExpRottenEgg : LMVCIExpression {
  explicit LMVCIExpRottenEgg(const Throw& path) : LMVCIExpression(path) {
    launch(0.5f, play("rengchoujidandonghuashang", path.start), "icon/icon_rotten_egg_blur.png", 1, tumble());
    soundAt(1.3f, "music/intexp/lmv_rotten_egg_fly.mp3");
    soundAt(1.5f, "music/intexp/lmv_rotten_egg_break.mp3");
    hit(1.5f, "rengchoujidandonghuaxia", 1.9f);
  }
};

struct LMVCIExpArrowHeart : LMVCIExpression {
  explicit LMVCIExpArrowHeart(const Throw& path) : LMVCIExpression(path) {
    const Point aim = path.end - path.start;
    // The y difference is negated for the rotation: an aim of (100, 100) gives -45 degrees.
    const float degrees = std::atan2(-aim.y, aim.x) * 180 / std::numbers::pi_v<float>;
    const bool leftwards = aim.x < 0;
    const NodePtr bow = play(leftwards ? "yijianchuanxindonghuashang1" : "yijianchuanxindonghuashang", path.start);
    const Action flight = easeExponentialIn(moveTo(kFlightTime, path.end));
    const auto arrow = launch(0.7f, bow, "icon/icon_arrow_heart_blur.png", 0.8f, flight);
    bow->setRotation(degrees);
    arrow->setRotation(degrees);
    // An aim to the left turns the picture by more than 90 degrees, to -135 for (-100, 100), which
    // would leave it upside down. The flip rights the arrow; the bow has an animation of its own
    // for this case.
    arrow->setFlippedY(leftwards);
    soundAt(1.6f, "music/intexp/lmv_arrow_fly.mp3");
    hit(1.7f, "yijianchuanxindonghuaxia", 1.4f);
    soundAt(2, "music/intexp/lmv_break_heart.mp3");
  }
};

}  // namespace

NodePtr thrownProp(int propId, const Throw& path) {
  switch (propId) {
    case kPropKiss:
      return std::make_shared<LMVCIExpKiss>(path);
    case kPropBrick:
      return std::make_shared<LMVCIExpBrick>(path);
    case kPropEgg:
      return std::make_shared<LMVCIExpRottenEgg>(path);
    case kPropArrow:
      return std::make_shared<LMVCIExpArrowHeart>(path);
    default:
      return nullptr;
  }
}

}  // namespace quorvel
