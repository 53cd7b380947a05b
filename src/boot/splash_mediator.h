#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"

namespace quorvel {

class LMVSplashLayer;

// The loading screen. Preloading starts when the page has shown for a second and the archive is unpacked.
class LMVSplashMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVSplashMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void onDelayElapsed();
  void preloadIfReady();
  void showProgress();
  void showResourceError();

  Held<LMVSplashLayer> page_;
  Held<> accountBar_;
  bool delayElapsed_ = false;
};

}  // namespace quorvel
