#pragma once

#include "model/records/game_result.h"
#include "widgets/view.h"

namespace quorvel {

// The running score of a blood-flow match: a row per win, the newest first.
class LMVWaterListDialog : public Listening<Layer> {
 public:
  // The finished form stands in the middle of the screen, over the result of the match.
  static std::shared_ptr<LMVWaterListDialog> create(bool finished);
  // The rows of one player, as a result shows them.
  static std::shared_ptr<LMVWaterListDialog> create(bool finished, std::vector<KKWATERITTEM> rows);
  // The table's rows, as the game model holds them.
  explicit LMVWaterListDialog(bool finished);
  LMVWaterListDialog(bool finished, std::vector<KKWATERITTEM> rows);

  // Leaves the way it came.
  void onRemove();

 private:
  void onEnter() override;
  void placePanel();
  void initBg(Node& inner) const;
  void addTotal(Node& inner) const;
  void initWaterList(Node& inner);

  bool finished_;
  bool slides_;
  std::vector<KKWATERITTEM> rows_;
  NodePtr panel_;
};

}  // namespace quorvel
