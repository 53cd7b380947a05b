#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "standin/web/feature.h"

namespace quorvel::standin {

class JsonOut;

// The sign-in month, by the server's own clock. Each month starts with nothing signed and three re-signs.
class SignInReplies : public WebFeature {
 public:
  struct Month {
    std::set<int> signedDays{};
    int resignsLeft = 3;
  };
  static constexpr std::int64_t kDayBeans = 300;
  // What a sign pays besides, for each day of the run that it makes.
  static constexpr std::int64_t kRunDayBeans = 5;

  std::optional<std::string> answer(WebCall& call) override;
  std::string_view savedAs() const override { return "sign-in"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;
  std::optional<std::string> value(const std::string& name, std::int64_t user,
                                   const GameAccount& account) const override;

  // Whether the login says that today is still to be signed, so that the sign-in pops up after it. Off, it says that
  // today is signed, as for a player who has nothing waiting.
  bool announcedAtLogin = false;
  // This month's.
  Month& monthOf(std::int64_t user) { return months_[{user, thisMonth()}]; }

 private:
  // The server's local time, "%Y-%m-%d %H:%M:%S"; the month as 202602.
  static std::string date();
  static int thisMonth();
  static int today();
  static int monthLength();
  // The step gifts that so many signed days have reached.
  static int giftsReached(int days);
  // The days signed one after another up to today, or up to yesterday while today is still to be signed, across the
  // months.
  int runOf(std::int64_t user) const;
  void writeRecord(JsonOut& out, std::int64_t user, const Month& month) const;
  // Pays the day's beans or none, and the step gifts that the new day reaches.
  std::string paid(std::int64_t user, Month& month, GameAccount& account, std::int64_t beans, int before);

  std::map<std::pair<std::int64_t, int>, Month> months_;  // by user and month
};

}  // namespace quorvel::standin
