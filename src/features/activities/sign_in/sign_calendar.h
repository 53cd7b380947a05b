#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/records/activities.h"
#include "widgets/view.h"

namespace quorvel {

// Where the calendar puts a day: the weekday of the 1st (0 Sunday) and the day. A day that would need a sixth row is
// drawn in the first, whose cells before the 1st are empty then.
Point calendarCell(int firstWeekday, int day, bool portrait);
// The day on which the next step gift is reached if the player signs in every day from today; none when every gift
// has been taken or the day lies beyond the month.
std::optional<int> giftDay(int today, int monthLength, int nextGift, int signedDays, bool signedToday);
// The weekday (0 Sunday) of the 1st of the month.
int firstWeekdayOf(int day, int weekday);

// The month of the server's date as a grid of days, with today, the days signed and the day of the next step gift.
class LMVSignCalendar : public Node {
 public:
  ~LMVSignCalendar() override;

  void setTime(const std::string& date);
  void setCircle(const std::vector<int>& days);
  void setGiftIcon(const std::string& date, int nextGift, int signedDays);
  Point getPosByDay(int day) const;

 private:
  int offset_ = 0;
  NodePtr labels_, marks_, giftIcon_;
};

// The bubble that lists what a step gift holds.
class LMVSignGiftAward : public Node {
 public:
  void setInfo(const std::optional<KKSIGNAWARDINFO>& gift);
  void clear() { removeAllChildren(); }

  // As wide as the gift's items.
  static float widthFor(const KKSIGNAWARDINFO& gift);

 private:
  static NodePtr getAwardMoney(int beans);
  static NodePtr getAwardProp(const KKAWARDPROPINFO& prop);
};

}  // namespace quorvel
