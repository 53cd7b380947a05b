#include "engine/scene/stage.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/animation/armature_data.h"
#include "engine/animation/particles.h"
#include "engine/backend/renderer.h"
#include "engine/base/clock.h"
#include "engine/draw/canvas.h"
#include "engine/scene/input_router.h"

namespace quorvel {
namespace {

constexpr Size kInitialSize{1280, 720};
// While only decoration moves, a frame is laid out at most this often; a little less, so that every fourth frame of 60
// a second is.
constexpr float kDecorationFrame = 1.f / 15 - 1e-3f;
// A picture that nothing has shown for this long gives its memory back; it is decoded again if it shows again.
constexpr double kIdlePictureSeconds = 30;
constexpr double kPictureSweepSeconds = 5;
// Giving memory back also gives back what the frames free and take again, which they then fault in afresh: it is done
// only once pictures have let go of more than that.
constexpr std::size_t kWorthGivingBack = 8 << 20;

// What is freed lies all over the heap, and goes back to the system only when asked.
void giveMemoryBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

Stage::Stage() : size_(kInitialSize), input_(std::make_unique<InputRouter>()) {
#ifdef __GLIBC__
  // A backdrop's pixels come and go in blocks of megabytes, which have mappings of their own that go back to the system
  // as they are freed. Smaller blocks stay in the heap: a mapping of its own for each of those is faulted in afresh
  // every time, and the driver makes many in each frame. What they leave free goes back when pictures are released.
  constexpr int kOwnMappingFrom = 4 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  // Nor does the free end of the heap go back whenever it passes a few blocks: a frame frees blocks of megabytes there
  // and takes them again in the next.
  constexpr int kKeptAtTheEnd = 16 * 1024 * 1024;
  mallopt(M_TRIM_THRESHOLD, kKeptAtTheEnd);
#endif
}

Stage::~Stage() = default;

void Stage::setSize(Size size) {
  if (std::exchange(size_, size) != size) Changes::mark();
}

void Stage::runScene(NodePtr scene) {
  if (const NodePtr old = scene_) {
    old->exit();
    old->stopTree();
  }
  scene_ = scene;
  Changes::mark();
  if (scene) scene->enter();
}

// Nodes that start to move during the frame do so in the next one.
void Stage::advance(float seconds) {
  if (paused_) return;
  sinceDrawn_ += seconds;
  const std::size_t moving = active_.size();
  for (std::size_t i = 0; i < moving; ++i) {
    const NodePtr node = active_[i].lock();
    if (node && node->onStage_) node->advance(seconds);
  }
  std::erase_if(active_, [](const std::weak_ptr<Node>& entry) {
    const NodePtr node = entry.lock();
    if (node && node->onStage_ && node->isActive()) return false;
    if (node) node->listedActive_ = false;
    return true;
  });
  scheduler().update(seconds);
  if (const double now = theClock().steadySeconds(); now - lastSweep_ >= kPictureSweepSeconds || now < lastSweep_) {
    lastSweep_ = now;
    unreturned_ += textures::releaseIdle(now, kIdlePictureSeconds);
    if (unreturned_ >= kWorthGivingBack) {
      unreturned_ = 0;
      giveMemoryBack();
    }
  }
}

void Stage::draw(Canvas& canvas, float pixelsPerUnit) {
  Changes::clear();
  sinceDrawn_ = 0;
  canvas.begin(size_, pixelsPerUnit);
  if (scene_) canvas.drawNode(*scene_);
}

bool Stage::drawIfDue(Canvas& canvas, float pixelsPerUnit, bool afresh) {
  const bool due = afresh || Changes::ofScene() || (Changes::ofDecoration() && sinceDrawn_ >= kDecorationFrame);
  if (due) draw(canvas, pixelsPerUnit);
  return due;
}

std::optional<Image> Stage::capture(Node* node, std::optional<Size> size, float pixelsPerUnit) {
  Renderer* renderer = Renderer::any();
  if (!node) node = scene_.get();
  if (!renderer || !node) return std::nullopt;
  Canvas canvas;
  canvas.begin(size.value_or(size_), pixelsPerUnit);
  canvas.drawNode(*node);
  return renderer->drawToImage(canvas);
}

void Stage::reset() {
  runScene(nullptr);
  for (const std::weak_ptr<Node>& entry : std::exchange(active_, {})) {
    if (const NodePtr node = entry.lock()) node->listedActive_ = false;
  }
  *input_ = {};
  textures::clear();
  ArmatureData::forgetLoaded();
  Particles::forgetLoaded();
  scheduler().clear();
  size_ = kInitialSize;
  paused_ = quitting_ = false;
  lastSweep_ = 0;
  unreturned_ = 0;
}

Stage& stage() {
  // Never destroyed, like the scheduler: nodes with static lifetime use it as they die.
  static Stage* const instance = new Stage;
  return *instance;
}

}  // namespace quorvel
