#include "engine/scene/stage.h"

#include <utility>

#include "engine/backend/renderer.h"
#include "engine/draw/canvas.h"
#include "engine/scene/input_router.h"

namespace quorvel {
namespace {

constexpr Size kInitialSize{1280, 720};

}  // namespace

Stage::Stage() : size_(kInitialSize), input_(std::make_unique<InputRouter>()) {}

Stage::~Stage() = default;

void Stage::runScene(NodePtr scene) {
  if (const NodePtr old = scene_) {
    old->exit();
    old->stopTree();
  }
  scene_ = scene;
  if (scene) scene->enter();
}

void Stage::collectActive(Node& node, std::vector<std::weak_ptr<Node>>& active) {
  if (node.updating_ || !node.actions_.empty()) active.push_back(node.weak_from_this());
  for (const NodePtr& child : node.children_) collectActive(*child, active);
}

void Stage::advance(float seconds) {
  if (paused_) return;
  std::vector<std::weak_ptr<Node>> active;
  if (scene_) collectActive(*scene_, active);
  for (const auto& entry : active) {
    const NodePtr node = entry.lock();
    if (node && node->onStage_) node->advance(seconds);
  }
  scheduler().update(seconds);
}

void Stage::draw(Canvas& canvas, float pixelsPerUnit) {
  canvas.begin(size_, pixelsPerUnit);
  if (scene_) canvas.drawNode(*scene_);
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
  *input_ = {};
  textures::clear();
  scheduler().clear();
  size_ = kInitialSize;
  paused_ = quitting_ = false;
}

Stage& stage() {
  // Never destroyed, like the scheduler: nodes with static lifetime use it as they die.
  static Stage* const instance = new Stage;
  return *instance;
}

}  // namespace quorvel
