#pragma once

#include <map>
#include <set>
#include <string>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The sign-in month, by the server's own date, which a test may set: by default today's sign-in reaches the 5-day gift,
// and the day before was missed.
class SignInReplies : public WebFeature {
 public:
  struct Month {
    std::set<int> signedDays{1, 2, 3, 4};
    int resignsLeft = 3;
  };
  static constexpr std::int64_t kDayBeans = 300;

  std::optional<std::string> answer(WebCall& call) override;
  std::optional<std::string> value(const std::string& name, std::int64_t user,
                                   const GameAccount& account) const override;

  // "%Y-%m-%d %H:%M:%S"; the day of the month counts.
  std::string date = "2026-02-06 09:30:00";
  // Whether the login says that today is still to be signed, so that the sign-in pops up after it. Off, it says that
  // today is signed, as for a player who has nothing waiting.
  bool announcedAtLogin = false;
  Month& monthOf(std::int64_t user) { return months_[user]; }

 private:
  int today() const;
  int monthLength() const;
  // The step gifts that so many signed days have reached.
  int giftsReached(int days) const;
  std::string record(const Month& month) const;
  // Pays the day's beans or none, and the step gifts that the new day reaches.
  std::string paid(Month& month, GameAccount& account, std::int64_t beans, int before);

  std::map<std::int64_t, Month> months_;
};

}  // namespace quorvel::standin
