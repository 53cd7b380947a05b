/*
 * Lays out messages made of text, pictures and an action button, and scrolls them through a
 * ticker. LMVMultipleLine builds one wrapped message from its runs, remembers the action of its
 * button and carries it out when a touch on the button ends. LMVSingleLine puts such a message
 * behind a window one line high and moves it up line by line, each step starting the next through
 * nextLine(). When the last line has left, it raises SINGLELINE_DISPLAYED.
 */
#include "widgets/horn_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "app/core/app_model.h"
#include "app/events/bingo.h"
#include "app/events/rooms.h"
#include "app/events/social.h"
#include "app/util/profile.h"
#include "engine/scene/shapes.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "model/remote_model.h"

namespace quorvel {
namespace {

enum RunKind { kText = 0, kPicture = 1, kButton = 2, kBoardText = 3 };
enum LinkKind { kNoLink = -1, kFriendRoom = 0, kLastRoomLink = 2, kBingo = 5 };
constexpr int kNoRuleSet = -1;

constexpr Colour kPressedTint{166, 166, 166};
constexpr const char* kJoinPicture = "button/btn_txt_join.png";
constexpr const char* kBingoPicture = "button/btn_dizir_link.png";
constexpr const char* kBackToHall = "请退回到大厅后再加入吧";
// A scrolling message is drawn a little faded, but not so far that a bright colour fades into the bar.
constexpr int kTickerOpacity = 140;

// Accepts 0, 1 and 2, although 1 has no name in LinkKind.
bool joinsRoom(int linkKind) { return linkKind >= kFriendRoom && linkKind <= kLastRoomLink; }
bool atTable() { return currentScene() == SCENE::kGame; }

TextStyle textStyle(float size, Colour colour = kWhite) { return {.size = size, .fill = colour}; }

bool isMark(char32_t c) {
  static const std::u32string kMarks = U" \t.,:;!?)、，。：；！？）》」』】…·";
  return kMarks.find(c) != std::u32string::npos;
}

// Whether the last of two or more lines of text holds a single character, whatever pictures stand beside it.
bool endsWithALoneCharacter(const RichText& text) {
  if (text.children().empty()) return false;
  // Labels at the same rounded height count as one line, so a line split into several labels is
  // put together again before its characters are counted.
  std::map<float, std::u32string> lines;  // by height, the lowest first
  for (const NodePtr& piece : text.children().front()->children()) {
    const auto label = std::dynamic_pointer_cast<Label>(piece);
    if (label) lines[std::round(piece->y())] += decodeUtf8(label->text());
  }
  if (lines.size() < 2) return false;
  // Marks do not count: a last line of "好！" is a lone character, while one of "！" alone is not.
  return std::ranges::count_if(lines.begin()->second, [](char32_t c) { return !isMark(c); }) == 1;
}

}  // namespace

std::shared_ptr<LMVMultipleLine> LMVMultipleLine::create(float width, float fontSize,
                                                         const std::vector<KKRICHTEXT>& runs,
                                                         ENUM_SHOW_TYPE_MULTIPLE showType) {
  auto line = std::make_shared<LMVMultipleLine>(width, fontSize, showType);
  line->init(runs);
  return line;
}

LMVMultipleLine::LMVMultipleLine(float width, float fontSize, ENUM_SHOW_TYPE_MULTIPLE showType)
    : width_(width), fontSize_(fontSize), showType_(showType) {}

// Decides whether init() builds a button at all: the action needs a room link, a bingo link or a
// rule set.
bool LMVMultipleLine::passesActionFilter(const KKRICHTEXTADDINFO& action) {
  return joinsRoom(action.linkKind) || action.linkKind == kBingo || action.gotoType != kNoRuleSet;
}

// Gives the longest row of "i"s that is no wider than the node. If an "i" is 6 wide and the node
// 50, the loop stops at nine (54) and one is taken off, leaving eight (48). A node narrower than
// one "i" gives an empty text.
std::string LMVMultipleLine::filler(float nodeWidth, float fontSize) {
  std::string text;
  while (textWidth(text, textStyle(fontSize)) < nodeWidth) text += 'i';
  if (textWidth(text, textStyle(fontSize)) > nodeWidth && !text.empty()) text.pop_back();
  return text;
}

void LMVMultipleLine::init(const std::vector<KKRICHTEXT>& runs) {
  listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                   .moved = [this](const Touch& touch) { touchMoved(touch); },
                   .ended = [this](const Touch&) { touchEnded(); },
                   .cancelled = [this](const Touch&) { touchEnded(); },
                   .swallow = true});

  // The text is measured with a stand-in of as many "i"s as each picture or button is wide.
  std::string measured;
  // An entry stays null for text and for runs that are left out. The second loop relies on this to
  // tell nodes from text.
  std::vector<NodePtr> nodes(runs.size());
  for (std::size_t index = 0; index < runs.size(); ++index) {
    const KKRICHTEXT& run = runs[index];
    // The second loop repeats this condition, and the two must agree, or the size would be
    // measured from other text than is shown.
    if (run.kind == kText || (run.kind == kBoardText && showType_ == kShowOnBoard)) measured += run.text;
    if (run.kind == kPicture && !run.picture.empty()) nodes[index] = makePicture(run.picture);
    if (run.kind == kButton && passesActionFilter(run.action)) {
      // With several buttons the last one wins: the earlier ones are still drawn, but touches are
      // tested against actionNode_ alone.
      action_ = run.action;
      nodes[index] = actionNode_ = makeActionNode(run.action);
    }
    if (nodes[index]) measured += filler(nodes[index]->width(), fontSize_);
  }
  const auto measure = Label::create(measured, textStyle(fontSize_));
  measure->setBox({width_, 0});
  // This height is what LMVSingleLine later divides into lines.
  setSize(measure->size());

  const auto text = RichText::create(width_);
  for (std::size_t index = 0; index < runs.size(); ++index) {
    const KKRICHTEXT& run = runs[index];
    if (nodes[index]) {
      text->append(nodes[index]);
    } else if (run.kind == kText || (run.kind == kBoardText && showType_ == kShowOnBoard)) {
      text->append(run.text, textStyle(fontSize_, {run.r, run.g, run.b}));
    }
  }
  // A last line of one character takes the one before it along; the lines still start at the left.
  const bool narrowed = endsWithALoneCharacter(*text);
  if (narrowed) text->setWrapWidth(width_ - fontSize_);
  // Moving the centre by half of what was cut keeps the left edge: at width 400 and font size 20
  // the text wraps at 380 and is centred 10 further left, so it still begins 200 left of the
  // middle.
  add(text, {.at = centre() - Point{narrowed ? fontSize_ / 2 : 0, 0}, .anchor = anchor::kCentre});
}

NodePtr LMVMultipleLine::makePicture(const std::string& picture) const {
  const auto look = sprite(picture);
  // A null result makes init() skip the run in both passes, so it takes up no room.
  if (!look) return nullptr;
  const NodePtr holder = Node::create({look->width() + 5, look->height()});
  holder->add(look, {.at = Point{5 + holder->width() / 2, 4 + holder->height() / 2}});
  return holder;
}

NodePtr LMVMultipleLine::makeActionNode(const KKRICHTEXTADDINFO& action) const {
  std::vector<NodePtr> pictures;
  if (joinsRoom(action.linkKind) || action.gotoType != kNoRuleSet) pictures.push_back(sprite(kJoinPicture));
  if (action.linkKind == kBingo && showType_ == kShowOnBoard) pictures.push_back(sprite(kBingoPicture));
  Size size;
  for (const NodePtr& picture : pictures) {
    // The largest width and height are taken, not the sum, because the pictures share one left
    // edge.
    if (picture) size = {std::max(size.width, picture->width() + 10), std::max(size.height, picture->height())};
  }
  // The ticker scrolls by lines of the text's height: a taller button would reach up into the line above it.
  float scale = 1;
  if (showType_ == kShowInTicker && size.height > 0) {
    // Shrinks but does not enlarge: a text height of 24 and a picture of 48 give 0.5, while a
    // picture of 20 stays at 1.
    scale = std::min(1.f, Label::create("label", textStyle(fontSize_))->height() / size.height);
  }
  const NodePtr holder = Node::create({size.width * scale, size.height * scale});
  holder->setCascading(true);
  for (const NodePtr& picture : pictures) {
    holder->add(picture, {.at = Point{0, holder->height() / 2}, .anchor = anchor::kLeft, .scale = scale});
  }
  return holder;
}

bool LMVMultipleLine::touchBegan(const Touch& touch) {
  // touchMoved() and touchEnded() use actionNode_ without a check, so they depend on being called
  // only for a touch that was accepted here.
  if (!actionNode_ || !actionNode_->isShown() || !actionNode_->contains(touch.position)) return false;
  actionNode_->setColour(kPressedTint);
  playClickSound();
  pressed_ = true;
  return true;
}

void LMVMultipleLine::touchMoved(const Touch& touch) {
  if (actionNode_->contains(touch.position)) return;
  // Moving back onto the button does not set this again. It matters for bingo alone, as act() does
  // not ask for it with rooms and rule sets.
  pressed_ = false;
  actionNode_->setColour(kWhite);
}

// The button acts wherever the touch ends, once it has begun on the button.
void LMVMultipleLine::touchEnded() {
  // The events raised by act() may lead a listener to drop this message. The extra owner keeps the
  // object alive until the method returns, which requires it to be held by a shared pointer.
  const NodePtr alive = shared_from_this();
  actionNode_->setColour(kWhite);
  act();
}

void LMVMultipleLine::act() {
  // A room link without a target falls through to the rule set, if there is one. The bingo test
  // below stands apart, so one action can both go to a rule set and open bingo.
  if (!action_.linkTarget.empty() && joinsRoom(action_.linkKind)) {
    joinFriendRoom();
  } else if (action_.gotoType != kNoRuleSet) {
    goToRuleSet();
  }
  if (pressed_ && action_.linkKind == kBingo) openBingo();
}

void LMVMultipleLine::joinFriendRoom() const {
  if (atTable()) return toast(kBackToHall);
  int tableNo = 0;
  const std::string& target = action_.linkTarget;
  // Reads the leading digits: "1234ab" gives 1234. Text without leading digits, or a number too
  // large for an int, leaves tableNo at 0, and the event is raised with that.
  std::from_chars(target.data(), target.data() + target.size(), tableNo);
  dispatchEvent(EVT_GET_FRIEND_ROOMINFO, tableNo);
  reportClick("加入好友房");
}

void LMVMultipleLine::goToRuleSet() const {
  const auto playType = static_cast<PLAYTYPE>(action_.gotoType);
  if (atTable()) {
    const GameStatus status = getModel<LMVRemoteModel>().getGameStatus();
    // A player at a table can change only when no hand is under way; in any other state the toast
    // is all that happens, without a report.
    if (status != GameStatus::kOver && status != GameStatus::kCleared && status != GameStatus::kNone) {
      return toast(kBackToHall);
    }
    dispatchEvent(EVT_CHANGE_TABLE, playType);
  } else {
    if (!getModel<LMVRemoteModel>().getIsOnline()) return;
    // EVT_QUICK_JOIN_ROOM carries no arguments, so the rule set and the room type are announced
    // before it.
    dispatchEvent(EVT_PICK_RULE_SET, playType);
    dispatchEvent(EVT_PICK_ROOM_TYPE, ROOMTYPE::kMatched);
    dispatchEvent(EVT_QUICK_JOIN_ROOM);
  }
  reportClick(fmt::format("喇叭-点击{}", PlayTypeName[playType]));
}

void LMVMultipleLine::openBingo() {
  pressed_ = false;
  // In the hall the offline room type does not matter, and the next test decides.
  if (appModel->getRoomType() == ROOMTYPE::kOffline && currentScene() != SCENE::kHall) {
    toast("单机场暂不支持Tessolo喔");
  } else if (profile::isBetEnabled()) {
    dispatchEvent(EVT_DIZIR_CONFIG, 1);
  } else {
    toast("客官，您的游戏局数不够10局，还不能打开喔");
  }
  // Raised in all three cases, even when bingo was refused with a toast.
  dispatchEvent(NTF_REMOVE_NOTICE_DIALOG);
}

std::shared_ptr<LMVSingleLine> LMVSingleLine::create(float width, float fontSize) {
  return std::make_shared<LMVSingleLine>(width, fontSize);
}

LMVSingleLine::LMVSingleLine(float width, float fontSize)
    : width_(width), fontSize_(fontSize), lineHeight_(Label::create("label", textStyle(fontSize))->height()) {
  // The window is centred on the node's origin and one line high, which the positions in
  // showOneByOne() and nextLine() are reckoned from.
  window_ = add(Clip::create(Rect(-width / 2, -lineHeight_ / 2, width, lineHeight_)));
}

int LMVSingleLine::lineCount(float messageHeight, float lineHeight) {
  int lines = static_cast<int>(messageHeight / lineHeight);
  // A remainder of more than half a line counts as a line: with lines of 24, a height of 40 gives
  // 2 and one of 50 also gives 2. A message lower than one line gives 0 and is not rounded up.
  if (lines >= 1 && messageHeight - static_cast<float>(lines) * lineHeight > lineHeight / 2) ++lines;
  return lines;
}

void LMVSingleLine::showText(std::vector<KKRICHTEXT> runs, bool idly) {
  runs_ = std::move(runs);
  idly_ = idly;
  if (message_) message_->removeFromParent();
  message_ = LMVMultipleLine::create(width_, fontSize_, runs_, kShowInTicker);
  message_->setCascading(true);
  message_->setOpacity(kTickerOpacity);
  lineCount_ = lineCount(message_->height(), lineHeight_);
  // Anchored at its bottom, so the y of the message is that of its lowest edge in all the steps
  // below.
  window_->add(message_, {.anchor = anchor::kBottom});
  showOneByOne();
}

void LMVSingleLine::showOneByOne() {
  if (!message_) return;
  // Ends a run that is still going, so that two chains of nextLine() do not move the message at
  // once.
  message_->stopAllActions();
  currentLine_ = 0;
  playing_ = true;
  const float h = lineHeight_;
  // Starts with the top of the message at the window's lower edge. With 3 lines of 20 the bottom
  // is at -70 and the top at -10; the first move up by 20 brings line one into the window, which
  // spans -10 to 10.
  message_->setPosition({0, h / 2 - static_cast<float>(lineCount_ + 1) * h});
  move(sequence(moveBy(kStep, {0, h}), call([this] { nextLine(); })));
}

// Each later line moves one unit more than a line, as the first ones did.
void LMVSingleLine::nextLine() {
  if (currentLine_ >= lineCount_) {
    // Cleared before the event, so that a listener which calls showText() at once does not have
    // its new state overwritten.
    playing_ = false;
    dispatchEvent(SINGLELINE_DISPLAYED);
    return;
  }
  const float h = lineHeight_;
  // Matches where the last move ended. With 3 lines of 20 the stops are -50, -29 and -8, and the
  // final move to 13 lifts the last line out of the window.
  const float y = h / 2 + static_cast<float>(currentLine_ - lineCount_) * h + static_cast<float>(currentLine_);
  message_->setY(y);
  ++currentLine_;
  move(sequence(delay(kPause), moveTo(kStep, {0, y + h + 1}), call([this] { nextLine(); })));
}

void LMVSingleLine::move(Action step) { message_->run(idly_ ? asDecoration(std::move(step)) : std::move(step)); }

}  // namespace quorvel
