#pragma once

#include "app/core/scene_layer.h"
#include "widgets/view.h"

namespace quorvel {

// The cloth, with the name of the rule set and what it takes to win. A touch that nothing else wants ends here.
class LMVGameLayer : public Listening<LMVSceneLayer> {
 public:
  static std::shared_ptr<LMVGameLayer> create(std::function<void()> onExit);

  void exitScene() override { exitComplete(); }
  void updateGameDesc();
  void onUpdateRoomId(int roomNumber);
  void onUpdateSchedual(int total, int current);

 private:
  void initView() override;
  void addTexts();
  void updateBack();
  void colourTexts(const std::string& cloth);
  static void updateBackBlend(bool blend);
  static void onPressKeyBack();

  NodePtr cloth_;
  std::shared_ptr<Label> description_, ruleSetName_, roomNumber_, handCounter_;
};

}  // namespace quorvel
