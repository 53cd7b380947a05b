/*
 * Answers the sign-in requests: it shows the month's record, signs today, or makes up a missed
 * day. answer() counts the signed days before it changes the set, and paid() compares that count
 * with the new one to find the step gifts just reached. Everything rests on months_, keyed by user
 * and month number, so a new month starts with a fresh record while runOf() can still look into
 * the earlier ones.
 */
#include "standin/web/features/sign_in.h"

#include <cstdlib>
#include <vector>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {

namespace {

constexpr int kResignCard = 1006;

struct Step {
  int step;
  std::int64_t beans;
  std::vector<std::pair<int, int>> props;  // prop id, count
};
// Indexed by step number in paid(), so each row must stay at the position that its step names. Row
// 0 is the state before any gift.
const Step kSteps[] = {
    {0, 0, {}}, {1, 1000, {{kResignCard, 1}}}, {2, 2000, {{2001, 2}}}, {3, 3000, {}}, {4, 5000, {{1010, 2}}}};

void writeSteps(JsonOut& out) {
  out.array("moneylist", [&] {
    for (const Step& step : kSteps) {
      out.object([&] {
        out("step", step.step)("money", step.beans).array("propinfo", [&] {
          for (const auto& [id, count] : step.props) out.object([&] { out("propid", id)("num", count); });
        });
      });
    }
  });
}

}  // namespace

std::optional<std::string> SignInReplies::value(const std::string& name, std::int64_t user, const GameAccount&) const {
  if (name != "signedtoday") return std::nullopt;
  if (!announcedAtLogin) return "1";
  const auto month = months_.find({user, thisMonth()});
  // Searched with find(), since this method is const and monthOf() would add a record. No record
  // means nothing signed.
  const std::set<int> days = month == months_.end() ? Month{}.signedDays : month->second.signedDays;
  return days.contains(today()) ? "1" : "0";
}

std::string SignInReplies::date() { return localTime(nowSeconds()); }

// Cuts the year and the month out of the date text by position: "2026-02-06" gives 2026 * 100 + 2
// = 202602.
int SignInReplies::thisMonth() {
  const std::string now = date();
  return std::atoi(now.substr(0, 4).c_str()) * 100 + std::atoi(now.substr(5, 2).c_str());
}

int SignInReplies::today() { return std::atoi(date().substr(8, 2).c_str()); }

int SignInReplies::monthLength() {
  const int year = thisMonth() / 100;
  const int month = thisMonth() % 100;
  constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // (month + 11) % 12 is the month's index from zero: 2 gives 1, and 12 gives 11.
  return month == 2 && leap ? 29 : kLengths[(month + 11) % 12];
}

int SignInReplies::giftsReached(int days) {
  // The last gift needs every day of the current month, so 28 days reach step 4 in a common
  // February but only step 3 in April.
  if (days >= monthLength()) return 4;
  return days >= 15 ? 3 : days >= 10 ? 2 : days >= 5 ? 1 : 0;
}

int SignInReplies::runOf(std::int64_t user) const {
  const auto isSigned = [&](std::int64_t day) {
    const std::string date = dateOfDay(day);  // "2026-02-06"
    const int monthKey = std::atoi(date.substr(0, 4).c_str()) * 100 + std::atoi(date.substr(5, 2).c_str());
    const auto month = months_.find({user, monthKey});
    return month != months_.end() && month->second.signedDays.contains(std::atoi(date.substr(8, 2).c_str()));
  };
  std::int64_t day = localDay(nowSeconds());
  // Today unsigned does not break the run; counting then starts from yesterday. With 31 January
  // and 1 February signed, the run on 2 February is 2.
  if (!isSigned(day)) --day;
  int run = 0;
  for (; isSigned(day); --day) ++run;
  return run;
}

void SignInReplies::writeRecord(JsonOut& out, std::int64_t user, const Month& month) const {
  const int days = static_cast<int>(month.signedDays.size());
  out.object("signinfo", [&] {
    out("time", nowSeconds())("date", date()).list("signdetail", month.signedDays)("signdays", days);
    out("resignleftday", month.resignsLeft)("maxreward", giftsReached(days))("money", kDayBeans);
    out("runningdays", runOf(user))("tmoney", 0);
  });
  writeSteps(out);
}

// The new day must already be in the month, and `before` must be the count without it. Going from
// 4 to 5 days moves giftsReached() from 0 to 1, so step 1 pays 1000 beans and a card.
std::string SignInReplies::paid(std::int64_t user, Month& month, GameAccount& account, std::int64_t beans, int before) {
  account.beans += beans;
  std::vector<int> reached;
  for (int step = giftsReached(before) + 1; step <= giftsReached(static_cast<int>(month.signedDays.size())); ++step) {
    reached.push_back(step);
    account.beans += kSteps[step].beans;
    for (const auto& [id, count] : kSteps[step].props) account.props[id] += count;
  }
  return jsonObject([&](JsonOut& out) {
    // "money" is the day's pay alone; the beans of the steps are told only through "rewardlist".
    out("code", 0)("money", beans)("signday", today()).list("rewardlist", reached);
    writeRecord(out, user, month);
  });
}

std::optional<std::string> SignInReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  Month& month = monthOf(call.user);
  const int before = static_cast<int>(month.signedDays.size());
  if (path == "/signinfo") return jsonObject([&](JsonOut& out) { writeRecord(out("code", 0), call.user, month); });
  if (path == "/sign") {
    // insert() reports false for a day already there, so a second sign on the same day pays
    // nothing.
    if (!month.signedDays.insert(today()).second) return refusal(1, "今天已经签到了");
    // runOf() comes after the insert and so counts today: the third day in a row pays 300 + 5 * 3
    // = 315.
    return paid(call.user, month, call.account, kDayBeans + kRunDayBeans * runOf(call.user), before);
  }
  if (path == "/retroactive") {
    int missed = 0;
    // Finds the earliest gap before today in this month. With 1, 2 and 4 signed on the 6th, that
    // is 3; on the 1st there is none.
    for (int day = 1; day < today() && missed == 0; ++day) {
      if (!month.signedDays.contains(day)) missed = day;
    }
    if (missed == 0 || month.resignsLeft < 1) return refusal(2, "没有可以补签的日子");
    --month.resignsLeft;
    month.signedDays.insert(missed);
    // The month's count of re-signs decides whether one is allowed; a card is used up only if the
    // player has one.
    if (call.account.props[kResignCard] > 0) --call.account.props[kResignCard];
    // A made-up day pays the plain 300 without run beans, but it can still reach a step gift.
    return paid(call.user, month, call.account, kDayBeans, before);
  }
  return std::nullopt;
}

}  // namespace quorvel::standin
