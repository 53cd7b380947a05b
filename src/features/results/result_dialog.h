#pragma once

#include "features/results/sliding_result.h"

namespace quorvel {

// How a hand has ended: who won, with which melds, what it scored and what everybody gained or lost. It shows the
// game model's result as it was when the dialog was made. Upright, as at a table of four, the score and the winner's
// cards share a panel below the players, a page each.
class LMVResultDialog : public SlidingResult {
 public:
  LMVResultDialog();

 protected:
  // Upright or lying down whatever the screen.
  explicit LMVResultDialog(bool upright);

  void initData() override;
  virtual void addPlayer(const KKPLAYINFO& player);
  void onEnter() override;

  // The ending of the pictures' names: red for a win and blue for a loss.
  const char* hue() const { return looksWon() ? "red" : "bule"; }

  NodePtr headOf(const KKPLAYINFO& player) const;
  void addMarks(Node& parent, const KKPLAYINFO& player, Point at, float scale) const;
  // Null for a player who has beans left.
  static NodePtr bankruptMark(const KKPLAYINFO& player);
  // In beans, or in hu-xi during a series.
  std::string gainOf(const KKPLAYINFO& player) const;

  KKGAMERESULT result_;

 private:
  void initBg() override;
  void initUprightBg();
  void initContent() override;
  void addHand();
  void addUprightHand();
  void turnPage();
  void onShareClick() override;
  void dismissTip() override { setShown({tip_}, false); }

  NodePtr panel(Size size) const;
  // The large title, and where that speaks of the streak a second one, which says who has won.
  NodePtr title() const;
  NodePtr secondTitle() const;
  // The rule set's name, or in an earn-bean room what a win brings in the room of that rule set.
  void addRoomCaption(Placement name, Point earnings, PLAYTYPE earnRoom);
  void addStreakNote(Point at);

  // 1 for the previous player, 2 for the next, 3 for the one opposite.
  int winnerWord() const;
  bool wasCutOut() const;
  void addCutWinDialog() const;
  void judgeShowWinLessBySeat(SEAT seat) const;
  void startCountdown();

  const bool upright_;
  int secondsLeft_ = 0;
  NodePtr tip_, scorePage_, cardsPage_, arrow_;
};

}  // namespace quorvel
