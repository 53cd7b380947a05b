#pragma once

#include <vector>

#include "model/records/horn.h"
#include "widgets/view.h"

namespace quorvel {

class Clip;

// Where a message is shown: the ticker leaves out the runs that are meant for the board alone.
enum ENUM_SHOW_TYPE_MULTIPLE : int { kShowInTicker = 0, kShowOnBoard = 1 };

// One broadcast laid out as coloured text that wraps at a width, with its pictures and at most one button, which
// joins a friends' room, quick-joins a rule set, changes table or opens the bingo game.
class LMVMultipleLine : public Listening<Node> {
 public:
  static std::shared_ptr<LMVMultipleLine> create(float width, float fontSize, const std::vector<KKRICHTEXT>& runs,
                                                 ENUM_SHOW_TYPE_MULTIPLE showType);
  LMVMultipleLine(float width, float fontSize, ENUM_SHOW_TYPE_MULTIPLE showType);

  // Whether a button run is shown at all.
  static bool passesActionFilter(const KKRICHTEXTADDINFO& action);
  // The "i"s that take a node's width in the text that is measured.
  static std::string filler(float nodeWidth, float fontSize);
  const NodePtr& actionNode() const { return actionNode_; }

 private:
  void init(const std::vector<KKRICHTEXT>& runs);
  NodePtr makeActionNode(const KKRICHTEXTADDINFO& action) const;
  NodePtr makePicture(const std::string& picture) const;
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded();
  void act();
  void joinFriendRoom() const;
  void goToRuleSet() const;
  void openBingo();

  float width_, fontSize_;
  ENUM_SHOW_TYPE_MULTIPLE showType_;
  KKRICHTEXTADDINFO action_{.linkKind = -1, .linkTarget = {}, .gotoType = -1};
  NodePtr actionNode_;
  bool pressed_ = false;
};

// A window one line high through which a message scrolls upward, a line at a time, and then out.
class LMVSingleLine : public Listening<Node> {
 public:
  static constexpr float kPause = 2;  // seconds on each line
  static constexpr float kStep = 1;   // seconds from one line to the next

  static std::shared_ptr<LMVSingleLine> create(float width, float fontSize);
  LMVSingleLine(float width, float fontSize);

  // A message that is shown `idly`, as the line that runs over and over between broadcasts, moves at the rate of
  // the idle loops rather than at every frame.
  void showText(std::vector<KKRICHTEXT> runs, bool idly = false);
  // Starts the message again, laid out as it was. When it has scrolled out, SINGLELINE_DISPLAYED is raised.
  void showOneByOne();

  // The lines that a message of that height takes, counted as they are scrolled.
  static int lineCount(float messageHeight, float lineHeight);
  float lineHeight() const { return lineHeight_; }
  int lineCount() const { return lineCount_; }
  bool isPlaying() const { return playing_; }
  const std::shared_ptr<LMVMultipleLine>& message() const { return message_; }

 private:
  void nextLine();
  void move(Action step);

  float width_, fontSize_, lineHeight_;
  std::vector<KKRICHTEXT> runs_;
  std::shared_ptr<Clip> window_;
  std::shared_ptr<LMVMultipleLine> message_;
  int lineCount_ = 0, currentLine_ = 0;
  bool playing_ = false;
  bool idly_ = false;
};

}  // namespace quorvel
