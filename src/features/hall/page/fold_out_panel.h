#pragma once

#include "app/core/menu_id.h"
#include "widgets/view.h"

namespace quorvel {

// A panel that a button folds out and in again. A touch anywhere else folds it too, and still reaches what lies below.
class FoldOutPanel : public Listening<NineSlice> {
 public:
  static constexpr const char* kPortraitPicture = "vertical/bg/bg_hall_more_vertical.png";
  static constexpr const char* kPortraitArrow = "vertical/bg/bg_hall_morearrow_vertical.png";

  FoldOutPanel(std::string_view picture, const NodePtr& opener, Event<> toggle, Event<> fold);

 private:
  bool onTouchBegan(const Touch& touch);

  std::weak_ptr<Node> opener_;
};

}  // namespace quorvel
