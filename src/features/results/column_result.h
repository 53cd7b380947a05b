#pragma once

#include "features/results/next_step.h"
#include "features/results/player_column.h"
#include "features/results/result_layer.h"
#include "model/records/game_result.h"

namespace quorvel {

// The total of a series or of a blood-flow match, with a column for each player, the local player first. It takes the
// orientation that the screen has whenever it is built.
class ColumnResult : public ResultLayer {
 public:
  void init();

 protected:
  // The heights in a column, and the sizes of its texts.
  struct Lines {
    float banner, name, upperRule, first, second, lowerRule, gain, foot;
    float nameSize, figureSize, gainSize, beanScale;
  };

  ColumnResult();

  // Also sets `protection_`.
  virtual void initData() = 0;
  virtual void initContent() = 0;
  virtual void onShareClick() = 0;
  virtual void onClose();

  static const Lines& lines();
  // The next column, with everything but its two figures.
  PlayerColumn& addColumn(const std::string& nickname, int faceId, const std::string& avatarUrl, std::string_view gain,
                          bool winner);
  // For the local player's column. False if there is nothing to say about the streak.
  bool addStreakBanner(PlayerColumn& column, bool winner) const;
  // The lines in the top left corner, counted from 0.
  void addStake(std::string_view text, int line);

  KKCONTINUEWINRESULTINFO protection_;

 private:
  void initView();
  void initMenu();
  void leave(ResultExit exit);
  void onRefreshDialog();

  std::vector<NodePtr> columns_;
  bool restored_ = false;
};

}  // namespace quorvel
