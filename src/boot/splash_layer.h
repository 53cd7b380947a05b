#pragma once

#include "app/core/scene_layer.h"

namespace quorvel {

class Label;

// The loading page: the logo above a progress bar.
class LMVSplashLayer : public LMVSceneLayer {
 public:
  void updateProcess(float percent);
  void exitScene() override { exitComplete(); }

 private:
  void initView() override;
  void addLandscapeScenery();
  void addPortraitScenery();
  void addTip(Point at);
  void addBar(Point at);

  std::shared_ptr<Label> label_;
  NodePtr bar_;
  NodePtr glow_;
  Size fullBar_;
};

}  // namespace quorvel
