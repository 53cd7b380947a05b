/*
 * Draws a month of sign-ins and the bubble of a step gift. setTime comes first, because it works
 * out the offset_ from which the numbers, the ticks and the gift icon get their places. Each
 * setter clears what it drew before, so it can be called again with new data. The free functions
 * hold the date arithmetic and touch no nodes.
 */
#include "features/activities/sign_in/sign_calendar.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/util/props.h"
#include "app/util/time_util.h"
#include "model/sign_model.h"

namespace quorvel {

namespace {

constexpr Colour kDayColour{179, 124, 84};
constexpr Colour kTodayColour{94, 48, 22};
constexpr Colour kGiftColour{187, 90, 11};
// A tick or a gift sits in the corner of its day, so that the number stays readable.
constexpr Point kMarkOffset{15, 9};
constexpr float kMarkScale = 0.6f;
// Signed days needed for gifts 0, 1 and 2; gift 3 needs the whole month.
constexpr int kStepLengths[] = {5, 10, 15};
constexpr int kFullMonthGift = 3;

// wrapAt is the height of the sixth row: 465 - 5 * 41 = 260 in landscape and 928 - 5 * 44 = 708 in
// portrait. Change it together with y or pitchY.
struct Grid {
  float x, pitchX, y, pitchY, wrapAt;
};
constexpr Grid kLandscapeGrid{168, 60, 465, 41, 260};
constexpr Grid kPortraitGrid{96, 69, 928, 44, 708};

// What the month shows besides its grid.
struct MonthFace {
  float todayScale;
  float daySize;
  const char* title;
  Point titleAt, titleAnchor;
};
constexpr MonthFace kLandscapeFace{1, 26, "bg/bg_sign_time.png", {347.5f, 562}, anchor::kCentre};
constexpr MonthFace kPortraitFace{0.9f, 25, "vertical/bg/bg_sign_time_vertical.png", {302, 1075}, anchor::kTop};

Action giftShake() {
  return forever(sequence(delay(1), rotateTo(0.1f, 20), rotateTo(0.2f, -20), rotateTo(0.2f, 20), rotateTo(0.2f, -5),
                          rotateTo(0.1f, 0), delay(3)));
}

}  // namespace

Point calendarCell(int firstWeekday, int day, bool portrait) {
  const Grid grid = portrait ? kPortraitGrid : kLandscapeGrid;
  // With the 1st on a Saturday (6), day 31 is cell 36, so column 1 of row 5. Its height of 260
  // meets wrapAt, and in landscape it is drawn at (228, 465).
  const int cell = firstWeekday + day - 1;
  const int column = cell % 7;
  const int row = cell / 7;
  float y = grid.y - grid.pitchY * row;
  if (y <= grid.wrapAt) y = grid.y;
  return {grid.x + grid.pitchX * column, y};
}

std::optional<int> giftDay(int today, int monthLength, int nextGift, int signedDays, bool signedToday) {
  int length = 0;
  if (nextGift >= 0 && nextGift < 3) {
    length = kStepLengths[nextGift];
  } else if (nextGift == kFullMonthGift) {
    length = monthLength;
  } else {
    return std::nullopt;
  }
  // Today counts as one of the days still to sign unless it is signed already, in which case
  // signedDays includes it. On the 10th, with 6 of 10 days signed and today open, 10 + 10 - 6 - 1
  // = 13: the 10th to the 13th bring the missing four. For the full month a single missed day
  // pushes the result past the end, so there is none.
  const int day = std::max(1, today + length - signedDays - (signedToday ? 0 : 1));
  if (day > monthLength) return std::nullopt;
  return day;
}

// The 8 is one step for the 1st itself plus a week that keeps the sum from going negative: a
// Sunday the 6th gives (0 - 6 + 8) % 7 = 2, a Tuesday.
int firstWeekdayOf(int day, int weekday) { return (weekday - day % 7 + 8) % 7; }

LMVSignCalendar::~LMVSignCalendar() {
  // The shake repeats forever, so it has to be stopped by hand.
  if (giftIcon_) giftIcon_->stopAllActions();
}

Point LMVSignCalendar::getPosByDay(int day) const { return calendarCell(offset_, day, isPortraitLayout()); }

void LMVSignCalendar::setTime(const std::string& date) {
  if (!labels_) labels_ = add(Node::create());
  labels_->removeAllChildren();
  const std::tm time = util::LMVTimeUtil::GetDatetimeFromFormatString(date);
  // std::tm counts years from 1900 and months from 0.
  const int year = time.tm_year + 1900;
  const int month = time.tm_mon + 1;
  const int today = time.tm_mday;
  // Needed before the first getPosByDay below.
  offset_ = firstWeekdayOf(today, time.tm_wday);
  const MonthFace face = oriented(kLandscapeFace, kPortraitFace);
  // Added ahead of the numbers so that today's number is drawn over it.
  if (today > 0) labels_->add(sprite("icon/icon_sign_today.png"), {.at = getPosByDay(today), .scale = face.todayScale});
  const int days = util::LMVTimeUtil::GetDaysByYearAndMonth(year, month);
  for (int day = 1; day <= days; ++day) {
    labels_->add(util::GetZyLabel(face.daySize, std::to_string(day), day == today ? kTodayColour : kDayColour),
                 {.at = getPosByDay(day)});
  }
  const auto title = labels_->add(sprite(face.title), {.at = face.titleAt, .anchor = face.titleAnchor});
  title->add(util::GetZyLabel(26, fmt::format("{}年{}月", year, month)), {.at = title->centre()});
}

// Ticks are placed once, so after setTime moves to another month this has to be called again.
void LMVSignCalendar::setCircle(const std::vector<int>& days) {
  if (!marks_) marks_ = add(Node::create());
  marks_->removeAllChildren();
  for (const int day : days) {
    marks_->add(sprite("icon/icon_signed.png"), {.at = getPosByDay(day) + kMarkOffset, .scale = kMarkScale});
  }
}

void LMVSignCalendar::setGiftIcon(const std::string& date, int nextGift, int signedDays) {
  const std::tm time = util::LMVTimeUtil::GetDatetimeFromFormatString(date);
  const int length = util::LMVTimeUtil::GetDaysByYearAndMonth(time.tm_year + 1900, time.tm_mon + 1);
  // The old icon goes before the new day is known, so a month without a further gift shows none.
  if (giftIcon_) {
    giftIcon_->stopAllActions();
    giftIcon_->removeFromParent();
    giftIcon_.reset();
  }
  const std::optional<int> day =
      giftDay(time.tm_mday, length, nextGift, signedDays, getModel<LMVSignModel>().getSigned());
  if (!day) return;
  giftIcon_ = add(sprite("icon/icon_box.png"), {.at = getPosByDay(*day) + kMarkOffset, .scale = kMarkScale});
  giftIcon_->run(giftShake());
}

// Each prop takes 140, beans add 160, and without beans 20 is left as margin: two props with beans
// need 440, without them 300.
float LMVSignGiftAward::widthFor(const KKSIGNAWARDINFO& gift) {
  const float props = 140.f * static_cast<float>(gift.propinfo.size());
  return gift.money > 0 ? props + 160 : props + 20;
}

void LMVSignGiftAward::setInfo(const std::optional<KKSIGNAWARDINFO>& gift) {
  clear();
  if (!gift) return;
  const float width = widthFor(*gift);
  setSize({width, 110});
  add(util::GetScale9Sprite("bg/bg_gift_bubble.png", {width, 110}, {16, 16, 1, 1}),
      {.at = {205, 0}, .anchor = anchor::kBottomRight});
  // Starts so far left that the last prop lands at x 125 whatever their number. Two props put the
  // beans at -155 and the props at -15 and 125; with no props the beans stand at 125 themselves.
  float x = 125 - 140.f * static_cast<float>(gift->propinfo.size());
  if (gift->money > 0) add(getAwardMoney(gift->money), {.at = {x, 65}});
  for (const KKAWARDPROPINFO& prop : gift->propinfo) {
    x += 140;
    add(getAwardProp(prop), {.at = {x, 67}});
  }
  // x now belongs to the last item, so the tail sits over it. Flipped about its top edge at 105,
  // it points up out of the bubble, which is 110 high.
  add(sprite("bg/bg_gift_bubble_bottom.png"), {.at = {x, 105}, .anchor = anchor::kTop})->setScaleY(-1);
}

NodePtr LMVSignGiftAward::getAwardMoney(int beans) {
  const NodePtr item = Node::create();
  item->add(sprite("icon/icon_doudou1.png"), {.scale = 0.65f});
  item->add(util::GetZyLabel(26, fmt::format("{}豆", beans), kGiftColour), {.at = {0, -45}});
  return item;
}

NodePtr LMVSignGiftAward::getAwardProp(const KKAWARDPROPINFO& prop) {
  const NodePtr item = Node::create();
  item->add(sprite(config::getPropIcon(prop.propId)), {.scale = 0.6f});
  item->add(util::GetZyLabel(26, fmt::format("×{}", prop.count), kGiftColour), {.at = {0, -45}});
  return item;
}

}  // namespace quorvel
