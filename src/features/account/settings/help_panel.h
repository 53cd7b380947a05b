#pragma once

#include "app/util/modal_layer.h"
#include "widgets/view.h"

namespace quorvel {

// The page "关于&反馈": it slides in from the right over whatever is showing, holds the about content, and slides out
// again on its back button or the back key. Nothing below it takes a touch meanwhile.
class LMVHelpPanel : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVHelpPanel> create();
  LMVHelpPanel();

 private:
  void initView();
  void initLandscape();
  void initPortrait();
  void doMoveToScene();
  void doBackToScene();

  NodePtr content_;
  bool leaving_ = false;
};

// Contact with customer service, and the product's title, rights, credits and channel.
class LMVAboutDialog : public Listening<Layer> {
 public:
  LMVAboutDialog();

 private:
  void initLeftView();
  void initRightView();
  void onMenuCall(int tag);

  NodePtr content_;
};

}  // namespace quorvel
