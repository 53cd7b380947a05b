#pragma once

#include <map>
#include <string>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The real-name record and the allowed play time of each account, as the login and "/gameinfo" tell them.
class AccountReplies : public WebFeature {
 public:
  std::optional<std::string> answer(WebCall& call) override;
  std::optional<std::string> value(const std::string& name, std::int64_t user,
                                   const GameAccount& account) const override;

  // ---- For tests ----
  // What the next registrations of a real name come to: 1 under review, 2 registered, 3 failed, with the reason.
  void answerRegistrationsWith(int state, std::string reason = {}) {
    registrationState_ = state;
    registrationReason_ = std::move(reason);
  }
  // How often the reminder to register may come after a hand's result and back in the hall.
  void setReminders(int afterResults, int inTheHall) {
    resultPops_ = afterResults;
    hallPops_ = inTheHall;
  }
  int secondsLeft(std::int64_t user) const;
  std::vector<int> reportedSeconds() const { return reported_; }

 private:
  struct RealName {
    int level = 0;
    int state = 2;
    std::string name, id, freshTime, reason;
    bool adult = true;
  };
  struct Allowance {
    int status = 1;
    int seconds = 0;
  };
  struct Player {
    RealName realName;
    Allowance allowance;
  };

  Player& playerOf(std::int64_t user, const GameAccount& account);
  const Player* find(std::int64_t user) const;
  std::string registerRealName(WebCall& call, Player& player);
  static std::string allowanceJson(const Allowance& allowance);

  std::map<std::int64_t, Player> players_;
  int registrationState_ = 1;
  std::string registrationReason_;
  std::vector<int> reported_;
  int resultPops_ = 0, hallPops_ = 0;
};

}  // namespace quorvel::standin
