/*
 * Builds a seat's nodes and decides where they stand, in an upright panel layout or a landscape
 * one chosen at construction. Construction runs in a fixed order, since each step places or
 * measures nodes made by the one before. Most nodes are placed relative to the head's centre, but
 * the banker and da-tuo marks are placed in table coordinates and need the head's position added.
 * Later changes of name, money or total move or resize the same nodes.
 */
#include "app/core/app_model.h"
#include "app/events/offline.h"
#include "engine/text/digit_strip.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "rules/play_type.h"
#include "table/views/table/role.h"
#include "table/views/table_positions.h"
#include "widgets/head.h"
#include "widgets/label_button.h"

namespace quorvel {
namespace {

using Side = LMVRole::Side;

// Offsets from the head's centre.
struct Marks {
  // Empty counters mean that the place is set elsewhere: for the player's own seat in
  // updateBankerPos, and for the other upright seats in the panel.
  Point banker, tuo, ready, counters, status;
};
// In the order of Side. The player's own counters lie on the table's centre line instead.
constexpr Marks kLandscape[]{
    {{-38, 28}, {38, -30}, {120, 20}, {}, {160, 0}},
    {{-38, 42}, {-38, -30}, {-120, 0}, {0, 60}, {-420, 0}},
    {{-38, 32}, {38, -30}, {-120, 0}, {130, -20}, {160, 0}},
    {{-38, 42}, {38, -30}, {120, 0}, {0, 60}, {160, 0}},
};
constexpr Marks kPortrait[]{
    {{-22, 44}, {42, 57}, {66, 90}, {}, {20, -95}},
    {{22, 44}, {-42, 57}, {-66, -90}, {}, {-280, -95}},
    {{-22, 44}, {42, 57}, {66, -90}, {}, {20, -95}},
    {{-22, 44}, {42, 57}, {66, -90}, {}, {20, -95}},
};

const Marks& marksOf(Side side, bool upright) { return (upright ? kPortrait : kLandscape)[static_cast<int>(side)]; }

constexpr float kNicknameSize = 25;
constexpr float kPanelTextWidth = 130;

bool hasFourSeats() { return getModel<LMVSeatModel>().getSeats() == 4; }
// This play type shows a running total beside the score of the hand, which changes box sizes,
// backgrounds and visibility below.
bool keepsTotals() { return appModel->getPlayType() == PLAYTYPE::kXiangxiang; }

// With four seats the sides are numbered 0 to 3. With fewer, the left side takes seat 2, so a
// three-player table uses bottom 0, right 1 and left 2.
SEAT seatAt(Side side) { return side == Side::kLeft && !hasFourSeats() ? 2 : static_cast<SEAT>(side); }

// A caption with a number to its right.
std::shared_ptr<DigitStrip> addCounter(Node& box, const char* caption, Point at) {
  const auto words = box.add(util::GetSpriteFromFile(caption), {.at = at, .anchor = anchor::kLeft});
  return box.add(DigitStrip::create("0", "num/num_big_yellow.png", {32, 41}, '-'),
                 {.at = at + Point{words->width() + 5, 0}, .anchor = anchor::kLeft, .scale = 0.585f});
}

}  // namespace

LMVRole::LMVRole(Side side, bool fixedLayout, bool portrait)
    : side_(side), seat_(seatAt(side)), upright_(fixedLayout ? portrait : isPortraitLayout()) {
  initView();
}

void LMVRole::initView() {
  // addHead creates the name and money nodes, and the next step attaches them. addCounters then
  // needs the panel and the name's x, and initPoses needs everything.
  addHead();
  upright_ ? initVerticalView() : initNormalView();
  addCounters();
  addMarks();
  initPoses();
  addEventListener(NTF_UPDATE_ACTIVIE_ACCRUAL, &LMVRole::onUpdateActiveAccurl);
}

void LMVRole::addHead() {
  head_ =
      add(LMVHead::create(LMVHead::kNoFace, "", {83, 83}), {.anchor = anchor::kCentre, .scale = upright_ ? 0.95f : 1});
  // The button is an empty node of the head's size laid over it, so the picture itself handles no
  // clicks.
  add(Button::create({Node::create(head_->size())}, [this] { onHeadClick(); }), {.name = fmt::format("head{}", seat_)});
  nickname_ = LMVNickname::create("", kNicknameSize);
  moneyIcon_ = util::GetSpriteFromFile("icon/icon_money_small.png");
  money_ = util::GetZyLabel(28, "", {255, 199, 78});
}

void LMVRole::initNormalView() {
  add(nickname_, {.at = {0, -65}, .anchor = anchor::kCentre});
  add(moneyIcon_, {.at = {0, -95}, .anchor = anchor::kLeft, .scale = 0.8f, .visible = false});
  add(money_, {.at = {0, -95}, .anchor = anchor::kLeft, .visible = false});
}

// The panel lies behind the head and reaches towards the middle of the screen.
void LMVRole::initVerticalView() {
  const Size size{keepsTotals() && side_ != Side::kBottom ? 308 : 230, 100};
  // The panel always extends 49 past the head's centre on the outer side. For a width of 230 the
  // reach is 66, and 66 - 115 = -49; for 308 it is 105, and 105 - 154 = -49.
  const float reach = size.width / 2 - 49;
  panel_ = add(util::GetScale9Sprite("vertical/bg/bg_head_vertical.png", size, {14, 14, 1, 1}),
               {.at = {side_ == Side::kRight ? -reach : reach, 0}, .z = -1, .visible = false});
  // On the right side the head covers the panel's right end, so the text starts near the left
  // edge. Elsewhere it starts beyond the head.
  const float left = side_ == Side::kRight ? 8 : 100;
  panel_->add(nickname_, {.at = {left, side_ == Side::kBottom ? 50 : 70}, .anchor = anchor::kLeft});
  panel_->add(moneyIcon_, {.at = {left, 0}, .anchor = anchor::kLeft, .scale = 0.7f, .visible = false});
  panel_->add(money_, {.at = {left, 0}, .anchor = anchor::kLeft, .visible = false});

  panelLines_ = panel_->add(Node::create(), {.at = {left - 5, 0}, .visible = false});
  for (const float y : side_ == Side::kBottom ? std::vector{50.f} : std::vector{67.f, 34.f}) {
    panelLines_->add(util::GetScale9Sprite("vertical/bg/bg_head_line_vertical.png", {kPanelTextWidth, 1}),
                     {.at = {0, y}, .anchor = anchor::kLeft});
  }
}

void LMVRole::addCounters() {
  if (upright_ && side_ != Side::kBottom) {
    // Score and total share one row under the name, with the total 96 further right. This reads
    // the name's x, so the name must have been placed already.
    const Point at{nickname_->x(), 28};
    scoreBox_ = panel_->add(Node::create(), {.at = at});
    totalBox_ = panel_->add(Node::create(), {.at = at});
    score_ = addCounter(*scoreBox_, "txt/txt_score.png", {});
    total_ = addCounter(*totalBox_, "txt/txt_leiji.png", {96, 0});
  } else {
    totalBox_ = add(util::GetScale9Sprite("bg/bg_huxi.png", {kCounterWidth, 68}), {.anchor = anchor::kBottom});
    // With totals, both boxes have the same width and foot, and the score at height 48 stands
    // above the total at 18. Without them the score gets a smaller box of its own. The total's
    // nodes are made in either case, so the methods that set them need no null check.
    scoreBox_ = add(keepsTotals() ? util::GetScale9Sprite("bg/bg_lucency.png", {kCounterWidth, 70})
                                  : util::GetScale9Sprite("bg/bg_score_other.png", {120, 35}),
                    {.anchor = anchor::kBottom});
    score_ = addCounter(*scoreBox_, "txt/txt_score.png", {10, keepsTotals() ? 48 : 17.5});
    total_ = addCounter(*totalBox_, "txt/txt_leiji.png", {10, 18});
  }
  scoreBox_->setVisible(false);
  totalBox_->setVisible(false);
}

void LMVRole::addMarks() {
  const auto overTheChin = [this](const char* picture, int z) {
    // The foot lies just inside the head's lower edge: for a head 80 high in landscape, at -40 + 7
    // = -33.
    const Point foot{0, -head_->height() / 2 + (upright_ ? 8 : 7)};
    return add(util::GetSpriteFromFile(picture),
               {.at = foot, .anchor = anchor::kBottom, .scale = head_->scale(), .z = z, .visible = false});
  };
  offline_ = overTheChin("icon/icon_offline.png", 2);
  giveUp_ = overTheChin("icon/icon_giveup.png", 2);
  // The streak lies one level lower than the offline and give-up icons, which cover it when they
  // are shown.
  streakBox_ = overTheChin("bg/bg_continuewin_num_bg.png", 1);
  streak_ = streakBox_->add(styledLabel("fonts/fnt_lmv_33.fnt", ""), {.at = streakBox_->centre()});
  streak_->setSkew({10, 0});

  ready_ = add(util::GetSpriteFromFile("txt/txt_ready.png"), {.visible = false});
  status_ = add(Node::create(), {.visible = false});
  statusText_ = status_->add(util::GetSpriteFromFile("txt/txt_xueliu_thinking.png"),
                             {.anchor = anchor::kLeft, .name = "statusTxt"});
  secondsLeft_ = status_->add(DigitStrip::create("", "num/num_xueliu_countdown.png", {31, 48}, '.'),
                              {.at = {statusText_->width(), 0}, .anchor = anchor::kLeft, .name = "leftTime"});

  // These marks are not children of the role, so hiding or moving the role does not affect them.
  bankerMark_.show(LAYER::kAboveCards, util::GetSpriteFromFile("icon/icon_bank.png"), {.visible = false});
  tuoMark_.show(LAYER::kAboveCards, util::GetSpriteFromFile("txt/txt_datuo.png"), {.visible = false});
}

void LMVRole::initPoses() {
  const Marks& marks = marksOf(side_, upright_);
  ready_->setPosition(marks.ready);
  status_->setPosition(marks.status);
  if (!upright_) {
    scoreBox_->setPosition(marks.counters);
    totalBox_->setPosition(marks.counters);
  }
  // This comes last because it also places the player's own counters, replacing the empty offset
  // set above.
  updateBankerPos();
}

Point LMVRole::headPosition() const {
  // The number of seats is asked for at each call while seat_ is fixed, so the index is held to 2
  // for the table without four seats.
  return hasFourSeats() ? util::LMVPostionUtil::posSeatsFour[seat_]
                        : util::LMVPostionUtil::posSeats[std::min(seat_, 2)];
}

void LMVRole::updateBankerPos() {
  const Marks& marks = marksOf(side_, upright_);
  for (const auto& [mark, offset] : {std::pair{bankerMark_.get(), marks.banker}, {tuoMark_.get(), marks.tuo}}) {
    if (!mark) continue;
    // A move still running would carry the mark away from the place set here, and a stopped one
    // may leave it at half size.
    mark->stopAllActions();
    mark->setScale(1);
    mark->setPosition(headPosition() + offset);
  }
  if (side_ != Side::kBottom) return;
  const Point onCentreLine{stage().centre().x, upright_ ? 440 : stage().centre().y - 60};
  // The boxes are children of the role, so the head's position is taken off again. With the
  // stage's centre at (640, 360) and the head at (80, 100), a landscape box goes to (560, 200).
  scoreBox_->setPosition(onCentreLine - headPosition());
  totalBox_->setPosition(onCentreLine - headPosition());
}

// A long name is kept from running over the edge of the screen.
void LMVRole::placeNickname(const std::string& nickname) {
  // The width below is measured from the full name, not from this shortened one.
  nickname_->update(nickname, upright_ ? 4 : LMVNickname::kUsualLength);
  if (upright_) return;
  const bool isMine = seat_ == kOwnSeat;
  const float width = util::GetZyLabel(isMine ? 28 : kNicknameSize, nickname)->width();
  const bool startsAtEdge = isMine && width >= 168;
  // A name that is shortened is about as wide as one of 150, and would touch the melds beside the head just as well.
  const bool isNudged = !isMine && width >= 150;
  const float nudge = side_ == Side::kLeft ? -7 : side_ == Side::kRight ? 7 : 0;
  nickname_->setAnchor(startsAtEdge ? anchor::kLeft : anchor::kCentre);
  // A player's own name of 168 or wider starts at -72 and grows to the right. Another's of 150 or
  // wider moves 7 outwards, to the left or the right by side; at the top it stays centred.
  nickname_->setX(startsAtEdge ? -72 : isNudged ? nudge : 0);
}

void LMVRole::placeMoney() {
  constexpr float kWidestUpright = 95;
  // A hidden icon takes no room. In landscape, an icon 30 wide and a text 66 wide start at -(34 +
  // 66) / 2 = -50, with the text at -16.
  const float iconWidth = moneyIcon_->isVisible() ? moneyIcon_->boundingBox().size.width + 4 : 0;
  const float left = upright_ ? nickname_->x() : -(iconWidth + money_->width()) / 2;
  moneyIcon_->setX(left);
  money_->setX(left + iconWidth);
  // A text 190 wide is halved to fit. The lower bound of 1 avoids dividing by zero for an empty
  // text.
  if (upright_) money_->setScale(std::min(1.f, kWidestUpright / std::max(money_->width(), 1.f)));
}

void LMVRole::setBeanVisible(bool visible) {
  moneyIcon_->setVisible(visible && appModel->getRoomType() != ROOMTYPE::kFriend);
  money_->setVisible(visible);
  // The icon's visibility has to be settled first, because the row is measured with or without it.
  placeMoney();
  if (!upright_) return;
  const bool own = side_ == Side::kBottom;
  panelLines_->setVisible(visible);
  // Showing the money opens a row for it. The player's own name rises from 50 to 75 with the money
  // at 25. At other seats the name rises from 70 to 82, the money takes 50 and the counters drop
  // from 28 to 16.
  nickname_->setY(own ? (visible ? 75 : 50) : (visible ? 82 : 70));
  for (Node* money : {moneyIcon_.get(), static_cast<Node*>(money_.get())}) money->setY(own ? 25 : 50);
  if (own) return;
  for (const NodePtr& box : {scoreBox_, totalBox_}) box->setY(visible ? 16 : 28);
}

void LMVRole::setCounterWidth(float width) {
  // In the other layouts the boxes have fixed sizes or no background, so a wide total changes
  // nothing there.
  if (upright_ || !keepsTotals()) return;
  for (const NodePtr& box : {scoreBox_, totalBox_}) box->setSize({width, box->height()});
}

void LMVRole::setAccrualVisible(bool visible) {
  scoreBox_->setVisible(visible);
  totalBox_->setVisible(visible && keepsTotals());
}

}  // namespace quorvel
