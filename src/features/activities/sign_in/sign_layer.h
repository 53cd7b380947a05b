#pragma once

#include "app/util/modal_layer.h"
#include "widgets/view.h"

namespace quorvel {

class LMVSignNode;

// The kinds of sign-in page; there is one.
enum SIGN_TYPE : int { kSignMonth = 0 };

// The sign-in page over the hall. Closing it lets the hall's next pop-up follow.
class LMVSignLayer : public Listening<util::LMVModalLayer> {
 public:
  explicit LMVSignLayer(SIGN_TYPE type = kSignMonth);

  void resetSign();

 private:
  void initView();
  void onClose();
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;

  SIGN_TYPE type_;
  NodePtr background_;
  std::shared_ptr<LMVSignNode> content_;
};

}  // namespace quorvel
