#pragma once

#include <deque>

#include "model/records/horn.h"
#include "widgets/view.h"

namespace quorvel {

class LMVSingleLine;

// Where a ticker stands: under the hall's top bar, in a dialog, or at the top of the table.
enum SCROLLNOTICEPOSITION : int { kNoticeInLobby = 0, kNoticeInDialog = 1, kNoticeAtTable = 2 };

// The ticker: a strip with a horn that plays the broadcasts one after another as they arrive, and opens the board of
// recent ones when touched. Between broadcasts it rests: at the table as a horn alone, elsewhere running a line of
// its own.
class LMVScrollNotice : public Listening<Layer> {
 public:
  static constexpr int kHornTag = 100;

  static std::shared_ptr<LMVScrollNotice> create(SCROLLNOTICEPOSITION position);
  explicit LMVScrollNotice(SCROLLNOTICEPOSITION position);

  bool isPlaying() const { return playing_; }
  bool isResting() const { return resting_; }
  std::size_t queued() const { return queue_.size(); }
  const std::shared_ptr<LMVSingleLine>& line() const { return line_; }

 private:
  void onEnter() override;
  void addHorn(const KKHORNINFO& horn);
  void showNext();
  void onLineDisplayed();
  void becomeIdle();
  void openBoard() const;

  SCROLLNOTICEPOSITION position_;
  std::deque<KKHORNINFO> queue_;
  bool playing_ = false;  // a broadcast is on its way through
  bool resting_ = false;  // the line of its own is
  NodePtr frameHolder_, idleHorn_;
  std::shared_ptr<LMVSingleLine> line_;
};

}  // namespace quorvel
