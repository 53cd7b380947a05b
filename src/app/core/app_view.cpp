/*
 * Holds the one scene, its layers and the registered mediators behind a single root.
 * `createLayers` has to run before `fitToStage`, which needs the scene; `addTo` quietly drops a
 * node whose layer does not exist. A mediator listens from registration until removal, and
 * teardown retires the mediators before it empties the layers they draw in.
 */
#include "app/core/app_view.h"

#include <algorithm>

#include "app/core/immortal.h"
#include "app/core/mediator.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

Immortal<std::unique_ptr<AppView>> root;

// By value, because what follows may register and remove other mediators.
void retire(std::shared_ptr<LMVMediator> mediator) {
  // Listeners go first, so that no event reaches the mediator while `onRemove` takes its views
  // away.
  mediator->removeObservser();
  mediator->onRemove();
  mediator->unTickAll();
}

}  // namespace

AppView* appView = nullptr;

AppView* AppView::getInstance() {
  if (!root.value) root.value = std::make_unique<AppView>();
  return appView = root.value.get();
}

// The last mediator is looked up afresh in each round, so one that an `onRemove` registers is
// removed too.
void AppView::destroyInstance() {
  if (!root.value) return;
  while (!appView->mediators_.empty()) appView->removeMediator(appView->mediators_.back()->getName());
  for (const NodePtr& layer : appView->layers_) layer->removeAllChildren();
  if (appView->scene_) {
    appView->scene_->removeAllChildren();
    stage().runScene(Node::create());
  }
  root.value.reset();
  appView = nullptr;
}

void AppView::createLayers() {
  scene_ = Layer::create();
  layers_.clear();
  for (int number = 1; number <= kLayerCount; ++number)
    layers_.push_back(scene_->add(Layer::create(), {.tag = number}));
  stage().runScene(scene_);
}

void AppView::fitToStage() {
  scene_->setSize(stage().size());
  for (const NodePtr& layer : layers_) layer->setSize(stage().size());
}

Node* AppView::getLayer(LAYER layer) const {
  // Layers count from 1: `kPage` gives index 0. A 0 wraps round to the largest `size_t`, so the
  // one comparison rejects it as well.
  const auto index = static_cast<std::size_t>(layer) - 1;
  return index < layers_.size() ? layers_[index].get() : nullptr;
}

void AppView::addTo(LAYER layer, const NodePtr& node) {
  if (Node* parent = getLayer(layer)) parent->add(node);
}

void AppView::addTo(LAYER layer, const NodePtr& node, int zOrder) {
  if (Node* parent = getLayer(layer)) parent->add(node, {.z = zOrder});
}

void AppView::registerMediator(const std::shared_ptr<LMVMediator>& mediator) {
  if (!mediator || hasMediator(mediator->getName())) return;
  mediator->addObserver();
  mediator->onRegister();
  mediators_.push_back(mediator);
}

void AppView::removeMediator(std::string_view name) {
  const auto found = std::ranges::find(mediators_, name, &LMVMediator::getName);
  if (found == mediators_.end()) return;
  // Moved out and erased before it is retired, so `onRemove` may change the list and finds this
  // name free.
  auto mediator = std::move(*found);
  mediators_.erase(found);
  retire(std::move(mediator));
}

bool AppView::hasMediator(std::string_view name) const {
  return std::ranges::find(mediators_, name, &LMVMediator::getName) != mediators_.end();
}

}  // namespace quorvel
