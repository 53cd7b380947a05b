#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/core/layer_id.h"

namespace quorvel {

class LMVMediator;
class Node;

// The view root: the one scene with its numbered layers, and the registered mediators.
class AppView {
 public:
  using LAYER = quorvel::LAYER;

  // Makes the root on first use and stores it in `appView`.
  static AppView* getInstance();
  // Removes the mediators, youngest first, and takes the scene down.
  static void destroyInstance();

  // Builds the layers and registers the scene mediator.
  void initialize();
  // Builds the layers and puts them on the stage: all that a view under test needs.
  void createLayers();
  // Gives the scene and its layers the size of the stage, after a rotation.
  void fitToStage();

  // Null for a number without a layer.
  Node* getLayer(LAYER layer) const;
  void addTo(LAYER layer, const std::shared_ptr<Node>& node);
  void addTo(LAYER layer, const std::shared_ptr<Node>& node, int zOrder);

  // Does nothing if a mediator of that name is registered already.
  void registerMediator(const std::shared_ptr<LMVMediator>& mediator);
  void removeMediator(std::string_view name);
  bool hasMediator(std::string_view name) const;

  template <class Mediator>
  void registerMediator() {
    const auto mediator = std::make_shared<Mediator>();
    mediator->initialize(Mediator::NAME);
    registerMediator(mediator);
  }

 private:
  std::shared_ptr<Node> scene_;
  std::vector<std::shared_ptr<Node>> layers_;
  std::vector<std::shared_ptr<LMVMediator>> mediators_;
};

extern AppView* appView;

}  // namespace quorvel
