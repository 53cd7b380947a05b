#pragma once

#include "app/util/modal_layer.h"
#include "widgets/view.h"

namespace quorvel {

// Fifteen built-in faces, the current one marked; choosing another asks the server for it.
class LMVSetFaceDialogs : public Listening<util::LMVModalLayer> {
 public:
  static constexpr int kFaces = 15;

  LMVSetFaceDialogs();

 private:
  void onEnter() override;
  void onTouchEnded(const Touch& touch) override;
  void menuCall(int index);
  void menuClose();
  void markCurrentFace();
  static int currentFace();

  NodePtr panel_;
  NodePtr marker_;
  std::vector<ButtonPtr> faces_;
  int lastChosen_ = 0;
};

}  // namespace quorvel
