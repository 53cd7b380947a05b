#pragma once

#include "engine/scene/node.h"

namespace quorvel {

struct ArmatureData;
struct Movement;

// A keyframe animation: named bones, each showing a picture, particles or any node, moved by named movements.
// It stands on the first frame of its first movement until one is played, and on the last frame of one that has ended.
class Armature : public Node {
 public:
  enum class Repeat { kAsDesigned, kOnce, kLoop };
  enum class MovementEvent { kComplete, kLoopComplete };
  using FrameListener = std::function<void(const std::string& event)>;
  using MovementListener = std::function<void(MovementEvent event, const std::string& movement)>;

  // By the animation's name or by its file; nothing needs loading first. Null, with one log line, if there is none.
  static std::shared_ptr<Armature> create(std::string_view nameOrFile);
  // Reads the file and its pictures ahead of their use.
  static bool preload(std::string_view nameOrFile);

  explicit Armature(std::shared_ptr<const ArmatureData> data);
  ~Armature() override;

  // Starts the movement afresh. An unknown one is logged and changes nothing.
  void play(std::string_view movement, Repeat repeat = Repeat::kAsDesigned);
  void play(int index = 0, Repeat repeat = Repeat::kAsDesigned);
  void stop();
  bool isPlaying() const { return playing_; }
  const std::string& movement() const;  // the last one played
  const std::string& animationName() const;

  void setSpeed(float speed) { speed_ = speed; }
  // For this long a new movement is mixed with the pose in which the one before it was left.
  void setBlendTime(float seconds) { blendTime_ = seconds; }

  // Listeners may remove the armature or play another movement. No event is skipped, however long a frame is.
  void onFrameEvent(FrameListener listener) { frameListener_ = std::move(listener); }
  void onMovementEvent(MovementListener listener) { movementListener_ = std::move(listener); }

  // What the bone shows becomes this node, or nothing. The node's position is relative to the bone.
  void setDisplay(std::string_view bone, const NodePtr& display);
  // Multiplies the opacity that the movement gives the bone.
  void setBoneOpacity(std::string_view bone, int opacity);

 protected:
  void update(float seconds) override;

 private:
  struct Bone;

  Bone* findBone(std::string_view name);
  void start(const Movement& movement, Repeat repeat);
  void showPose();
  bool raiseFrameEvents();

  std::shared_ptr<const ArmatureData> data_;
  std::vector<Bone> bones_;
  const Movement* movement_;
  FrameListener frameListener_;
  MovementListener movementListener_;
  float time_ = 0, speed_ = 1, blendTime_ = 0, blendLeft_ = 0;
  std::size_t nextEvent_ = 0;
  unsigned run_ = 0;  // changes with every play and stop, so that an update sees what its listeners did
  bool playing_ = false, looping_ = false;
};

}  // namespace quorvel
