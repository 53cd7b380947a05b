#pragma once

#include "features/results/sliding_result.h"

namespace quorvel {

// How a hand has ended: who won, with which melds, what it scored and what everybody gained or lost. It shows the
// game model's result as it was when the dialog was made.
class LMVResultDialog : public SlidingResult {
 public:
  LMVResultDialog();

 protected:
  explicit LMVResultDialog(const Controls& controls) : SlidingResult(controls) {}

  void initData() override;
  void initBg() override;
  virtual void addHand();
  virtual void addPlayer(const KKPLAYINFO& player);
  void onEnter() override;

  // The ending of the pictures' names: red for a win and blue for a loss.
  const char* hue() const { return looksWon() ? "red" : "bule"; }
  NodePtr panel(Size size) const;
  // The large title, and where that speaks of the streak a second one, which says who has won.
  NodePtr title() const;
  NodePtr secondTitle() const;
  // The rule set's name, or in an earn-bean room what a win brings in the room of that rule set.
  void addRoomCaption(Placement name, Point earnings, PLAYTYPE earnRoom);
  void addStreakNote(Point at);

  NodePtr headOf(const KKPLAYINFO& player) const;
  void addMarks(const KKPLAYINFO& player, Point at, float scale);
  // Null for a player who has beans left.
  static NodePtr bankruptMark(const KKPLAYINFO& player);
  // In beans, or in hu-xi during a series.
  std::string gainOf(const KKPLAYINFO& player) const;

  KKGAMERESULT result_;
  NodePtr tip_;

 private:
  void initContent() override;
  void onShareClick() override;
  void dismissTip() override { setShown({tip_}, false); }

  // 1 for the previous player, 2 for the next, 3 for the one opposite.
  int winnerWord() const;
  bool wasCutOut() const;
  void addCutWinDialog() const;
  void judgeShowWinLessBySeat(SEAT seat) const;
  void startCountdown();

  int secondsLeft_ = 0;
};

}  // namespace quorvel
