#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/core/scene_common.h"

namespace quorvel {

// Holds the screen that is showing, and the scrolling notice above it.
class LMVScrollNotice;

class LMVSceneMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVSceneMediator";

  void listEventNames() override;
  void onRegister() override {}
  void onRemove() override {}

 private:
  enum class NoticePlace { kLobby = 0, kTable = 2 };

  void clearScreen();
  void showScreen();
  void showNotice(NoticePlace place, bool visible);
  void removeNotice();

  std::shared_ptr<LMVSceneCommon> screen_;
  Held<LMVScrollNotice> notice_;
};

}  // namespace quorvel
