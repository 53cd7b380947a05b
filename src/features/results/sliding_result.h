#pragma once

#include "features/results/next_step.h"
#include "features/results/result_layer.h"
#include "features/results/win_streak_block.h"

namespace quorvel {

// The result of a hand or of a blood-flow match: a win, a loss or a draw, which slides away to show the table behind
// it. This class has the buttons and what they lead to; a subclass shows the hand.
class SlidingResult : public ResultLayer {
 public:
  void init();

 protected:
  enum class Outcome { kWin, kLoss, kDraw };

  // Where the controls stand; unless said otherwise, as in landscape.
  struct Controls {
    Size design{1280, 720};
    float rowY = 50, drawRowY = 108;
    float shareSpread = 213, keepStreakSpread = 172;
    Point close{1225, 668};
    Point viewTable, attachedGames, partnerGame, drawPartnerGame;
    // Where the way back to the result stands while the result is away: across, and below the top of the screen. It
    // keeps clear of the table's buttons there.
    Point wayBack{880, 65};
    Point drawPicture{640, 425};
    float drawNoteY = 254;
    StreakLayout streak;
    float riseInPicture = 35;
  };

  explicit SlidingResult(const Controls& controls) : controls_(controls) {}

  // Sets the outcome and what follows it below.
  virtual void initData() = 0;
  // Neither runs for a draw.
  virtual void initBg() = 0;
  virtual void initContent() = 0;
  virtual void onShareClick() = 0;
  // Runs whenever a button is pressed or the dialog is touched.
  virtual void dismissTip() {}

  void reportEvent(std::string_view room, bool portrait) const;
  // A link where that earns beans, and otherwise a picture. The link goes out under the title.
  void onShare(std::string_view title);
  // Closes the dialog while a series goes on.
  void closeInSeries();

  static bool isSeries();
  // A restored streak is celebrated like a win.
  bool looksWon() const { return outcome_ == Outcome::kWin || restored_; }
  bool showsBrokenStreak() const;
  bool showsStreak() const;

  const Controls controls_;
  Outcome outcome_ = Outcome::kDraw;
  bool heavyLoss_ = false;
  KKCONTINUEWINRESULTINFO protection_;
  bool restored_ = false;

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;

 private:
  enum class Slide { kInPlace, kMoving, kAway };

  void initView();
  void addDrawPicture();
  void initMenu();
  void addSlideButtons();
  void addShareRewardBubble();
  void addKeepStreakButton();
  void addPartnerGameButton();
  void addContiuneWin();
  Click press(std::string report, std::function<void()> action);

  void leave(ResultExit exit);
  void closeResult();
  void onClose();
  void slideAway();
  void slideBack();
  void noShowBtn(bool shown);
  void closeShareTips();
  void onRefreshDialog();
  void poseForPicture(bool posing) override;

  Slide slide_ = Slide::kInPlace;
  bool shareRewarded_ = false;
  NodePtr closeButton_, viewTableButton_, backButton_, keepStreakButton_, partnerGameButton_;
  NodePtr shareRewardBubble_, streakBlock_;
};

}  // namespace quorvel
