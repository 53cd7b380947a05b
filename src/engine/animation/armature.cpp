/*
 * Plays keyframe movements on a tree of bones built once from shared animation data. play picks a
 * movement and start resets the clock; each update then advances the time, poses the bones and
 * raises the frame and movement events that have come due. Listeners may change the armature in
 * the middle of an update, so run_ is compared after each call to them.
 */
#include "engine/animation/armature.h"

#include <algorithm>

#include "engine/animation/armature_data.h"
#include "engine/animation/particles.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace quorvel {

// The joint is what a movement moves, and carries the bone's children. The slot in it holds the display.
struct Armature::Bone {
  // Points into the data that the armature shares and keeps through data_.
  const BoneData* data;
  NodePtr joint = Node::create();
  NodePtr slot = joint->add(Node::create());
  std::shared_ptr<Particles> particles;
  Point origin;
  Pose pose, blendFrom;

  void showOwnDisplay() {
    if (!data->particles.empty()) particles = slot->add(Particles::create(data->particles));
    // Particles rest until start restarts them with a movement.
    if (particles) particles->stop();
    if (data->picture.empty()) return;
    if (const auto picture = slot->add(sprite(data->picture))) {
      picture->setColour(data->tint);
      picture->setAdditive(data->additive);
    }
  }

  // The pose is an offset from the bone's design: positions and rotations are added, scales
  // multiplied. A design scale of 2 with a pose scale of 0.5 gives 1. Only the joint is changed,
  // so the opacity that setBoneOpacity puts on the slot survives every frame.
  void show(const Pose& next) {
    pose = next;
    const float scale = data->scale * pose[Pose::kScale];
    joint->setPosition(origin + Point{pose[Pose::kX], pose[Pose::kY]});
    joint->setScale(scale * pose[Pose::kScaleX], scale * pose[Pose::kScaleY]);
    joint->setRotation(data->rotation + pose[Pose::kRotation]);
    joint->setOpacity(static_cast<int>(std::clamp(pose[Pose::kOpacity], 0.f, 1.f) * 255));
  }
};

std::shared_ptr<Armature> Armature::create(std::string_view nameOrFile) {
  auto data = ArmatureData::load(nameOrFile);
  return data ? std::make_shared<Armature>(std::move(data)) : nullptr;
}

bool Armature::preload(std::string_view nameOrFile) { return create(nameOrFile) != nullptr; }

Armature::Armature(std::shared_ptr<const ArmatureData> data)
    : data_(std::move(data)), movement_(&data_->movements.front()) {
  setSize(data_->size);
  setAnchor(anchor::kCentre);
  for (const BoneData& boneData : data_->bones) {
    // findBone sees only the bones built so far, so a parent must stand before its children in the
    // data. If it is not found, that is logged and the bone hangs on the armature itself.
    const Bone* parent = boneData.parent.empty() ? nullptr : findBone(boneData.parent);
    Bone bone{.data = &boneData, .origin = parent ? boneData.position : centre() + boneData.position};
    (parent ? *parent->joint : *this).add(bone.joint, {.name = boneData.name});
    bone.showOwnDisplay();
    bones_.push_back(std::move(bone));
  }
  setCascading(true);
  setUpdating(true);
  showPose();
}

Armature::~Armature() = default;

const std::string& Armature::movement() const { return movement_->name; }

const std::string& Armature::animationName() const { return data_->name; }

void Armature::play(std::string_view movement, Repeat repeat) {
  const auto found = std::ranges::find(data_->movements, movement, &Movement::name);
  if (found == data_->movements.end()) return logWarning("Animation {} has no movement {}", data_->name, movement);
  start(*found, repeat);
}

void Armature::play(int index, Repeat repeat) {
  if (index < 0 || index >= std::ssize(data_->movements)) {
    return logWarning("Animation {} has no movement {}", data_->name, index);
  }
  start(data_->movements[index], repeat);
}

void Armature::start(const Movement& movement, Repeat repeat) {
  // The first run has no earlier movement to blend from. The increment also tells an update in
  // progress that its run is over.
  blendLeft_ = run_++ > 0 ? blendTime_ : 0;
  movement_ = &movement;
  looping_ = repeat == Repeat::kAsDesigned ? movement.loops : repeat == Repeat::kLoop;
  playing_ = true;
  time_ = 0;
  nextEvent_ = 0;
  for (Bone& bone : bones_) {
    // Taken from the pose last shown, so a movement that interrupts a blend starts from the
    // mixture on screen, without a jump.
    bone.blendFrom = bone.pose;
    if (bone.particles) bone.particles->restart();
  }
  showPose();
}

void Armature::stop() {
  playing_ = false;
  ++run_;
}

Armature::Bone* Armature::findBone(std::string_view name) {
  const auto found = std::ranges::find_if(bones_, [&](const Bone& bone) { return bone.data->name == name; });
  if (found != bones_.end()) return &*found;
  logWarning("Animation {} has no bone {}", data_->name, name);
  return nullptr;
}

void Armature::setDisplay(std::string_view name, const NodePtr& display) {
  Bone* bone = findBone(name);
  // A display that is already in the slot stays untouched, so setting it again does not remove and
  // add it.
  if (!bone || (display && display->parent() == bone->slot.get())) return;
  bone->particles = nullptr;
  bone->slot->removeAllChildren();
  bone->slot->add(display);
  bone->slot->setCascading(true);
}

void Armature::setBoneOpacity(std::string_view name, int opacity) {
  if (const Bone* bone = findBone(name)) bone->slot->setOpacity(opacity);
}

void Armature::showPose() {
  // A movement that loops is an idle loop, and its poses are decoration.
  std::optional<Changes::Decorating> decorating;
  if (looping_) decorating.emplace();
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    // Tracks are matched to bones by index. Time can run past the end before update wraps it, and
    // the last frame is shown then.
    const Pose pose = movement_->tracks[i].poseAt(std::min(time_, movement_->duration));
    const bool blending = blendLeft_ > 0 && blendTime_ > 0;
    // The share of the old pose falls from 1 to 0: with a blend time of 0.2 and 0.15 left, it is
    // 0.75.
    bones_[i].show(blending ? pose.towards(bones_[i].blendFrom, blendLeft_ / blendTime_) : pose);
  }
}

// False if a listener has ended this run of the movement. Listeners are copied because they may replace themselves.
bool Armature::raiseFrameEvents() {
  const unsigned run = run_;
  while (nextEvent_ < movement_->events.size() && movement_->events[nextEvent_].time <= time_) {
    // The index moves on before the listener runs, so the event is not raised twice.
    const std::string& event = movement_->events[nextEvent_++].name;
    if (const FrameListener listener = frameListener_) listener(event);
    if (run_ != run || !isOnStage()) return false;
  }
  return true;
}

void Armature::update(float seconds) {
  if (!playing_) return;
  // A listener may drop the last other reference to the armature, and the members are still used
  // after it returns.
  const NodePtr keepAlive = shared_from_this();
  const unsigned run = run_;
  time_ += seconds * speed_;
  // Blending runs on unscaled time; speed_ affects only the movement.
  blendLeft_ -= seconds;
  showPose();
  // Each pass ends one round. With a looping movement of 1 second at time 0.9, a frame of 2.3
  // seconds gives 3.2: three passes raise the remaining events and three kLoopComplete, then the
  // time is 0.2 and the condition raises what is due by then.
  while (raiseFrameEvents() && time_ >= movement_->duration) {
    // Set before the listener is called, so that isPlaying is already false when it hears
    // kComplete, and a play from within it is not undone.
    playing_ = looping_;
    if (looping_) {
      time_ -= movement_->duration;
      nextEvent_ = 0;
      showPose();
    }
    if (const MovementListener listener = movementListener_) {
      listener(looping_ ? MovementEvent::kLoopComplete : MovementEvent::kComplete, movement_->name);
    }
    if (!playing_ || run_ != run || !isOnStage()) return;
  }
}

}  // namespace quorvel
