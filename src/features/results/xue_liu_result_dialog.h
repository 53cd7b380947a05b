#pragma once

#include "features/results/sliding_result.h"
#include "features/results/xue_liu_share_layer.h"

namespace quorvel {

// How a blood-flow match has ended: the local player's beans, the wins that led to them, and the other players' beans.
class LMVXueLiuResultDialog : public SlidingResult {
 public:
  LMVXueLiuResultDialog();

 private:
  void initData() override;
  void initBg() override;
  void initContent() override;
  void onShareClick() override;

  NodePtr title() const;
  void addScoreFlow();
  void addLocalPlayer(const KKXLRESULTITEM& me);
  NodePtr otherPlayer(const KKXLRESULTITEM& player) const;

  KKXLRESULT result_;
  SpecialShare specialShare_;
};

// One win of the score flow.
class LMVResultWaterItemCell : public Node {
 public:
  static constexpr Size kSize{780, 42};

  explicit LMVResultWaterItemCell(const KKWATERITTEM& win);
};

}  // namespace quorvel
