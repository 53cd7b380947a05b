#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/core/scene_layer.h"

namespace quorvel {

// The ways to play besides the matched rooms: with friends, offline, and for beans.
class LMVPlayCollectionLayer : public LMVSceneLayer {
 public:
  void exitScene() override { exitComplete(); }

 private:
  void initView() override;
  void initMenu();
};

// Of the page's three entries it serves the earn-bean room. The top bar's mediator, which hears a click first, serves
// the other two.
class LMVPlayCollectionMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVPlayCollectionMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override { page_.reset(); }

 private:
  Held<LMVPlayCollectionLayer> page_;
};

}  // namespace quorvel
