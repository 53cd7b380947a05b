#pragma once

#include "features/activities/sign_in/sign_calendar.h"
#include "model/records/activities.h"
#include "widgets/view.h"

namespace quorvel {

// How much of the bar shows for the days signed this month: a few percent at least, all of it on the month's last day.
float signProgressPercent(int signedDays, int monthLength);

// The sign-in page's content: the weekday grid, the bar of days signed, the counters, today's panel with the sign-in
// or re-sign buttons and the four step gifts with their bubble. It is rebuilt from the sign-in model.
class LMVSignNode : public Node {
 public:
  enum BUTTON_TYPE : int { kFiveDays = 1, kTenDays, kFifteenDays, kFullMonth };

  LMVSignNode();

  void resetBySignInfo();
  void clearRwardInfo();

 private:
  void initView();
  void setAdContent();
  void setTodaySign(bool signedToday);
  // What the day offers: the sign-in before it is signed, a resign after.
  void offerSign();
  void offerResign();
  void setSignNumMonth(int days);
  void setSignProgress(int days);
  void setRewardedBtn(int received);
  void onClick(int box);
  float addRow(Node& panel, Point start, const std::vector<std::pair<std::string, Colour>>& parts, float size);
  void addActionButton(std::string_view caption, Click click, bool withIcon);

  static void onSign();
  static void onResign();
  static void onBuyResignCard();
  static void onShareResign();

  KKSIGNDATAINFO month_;
  int monthLength_ = 0;
  std::shared_ptr<LMVSignCalendar> calendar_;
  std::shared_ptr<LMVSignGiftAward> bubble_;
  NodePtr progress_, today_, counters_, boxes_;
  std::vector<Point> boxPositions_;
  int openBox_ = 0;
};

}  // namespace quorvel
