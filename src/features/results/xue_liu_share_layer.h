#pragma once

#include "app/util/modal_layer.h"
#include "model/records/total_result.h"
#include "widgets/view.h"

namespace quorvel {

// The poster of a very big blood-flow win, which hands itself over to be shared and goes when that is done.
class LMVXueLiuShareLayer : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVXueLiuShareLayer> create(const KKWATERITTEM& hand, std::int64_t beansWon);
  LMVXueLiuShareLayer(const KKWATERITTEM& hand, std::int64_t beansWon);

  // The patterns that count in fan, the highest first.
  static std::string getFanString(const KKWATERITTEM& hand);

 private:
  void onEnter() override;
  void onScreenShot();
};

// The poster of one match's result.
class SpecialShare {
 public:
  // Opens the poster a moment later, if the match was big enough to have one.
  void onCheckSpecialShare(const KKXLRESULT& result, Node& dialog);
  // For the share button. False if there is no poster, and the result itself is to be shared.
  bool share() const;

 private:
  void open() const;

  std::optional<KKWATERITTEM> bestHand_;
  std::int64_t beansWon_ = 0;
};

}  // namespace quorvel
