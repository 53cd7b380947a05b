#pragma once

#include <map>
#include <string>

#include "standin/web/account_store.h"
#include "standin/web/feature.h"

namespace quorvel::standin {

// The real-name record, the allowed play time and the profile of each account, as the login tells them; and the
// accounts by mobile number and password, made by registration or by a guest's upgrade.
class AccountReplies : public WebFeature {
 public:
  // Every code by text message is this one.
  static constexpr const char* kVerifyCode = "246810";

  std::optional<std::string> answer(WebCall& call) override;
  std::optional<std::int64_t> accountFor(const WebRequest& login) const override;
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
  void refuseGenderChanges(bool refuse) { refuseGender_ = refuse; }
  int secondsLeft(std::int64_t user) const;
  std::vector<int> reportedSeconds() const { return reported_; }

  // An account's mobile number and password, with the real name that its registration gave.
  std::string_view savedAs() const override { return "mobile"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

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
    std::string avatar = "17";
  };

  struct Mobile {
    PasswordDigest password;
    std::int64_t user = 0;
  };
  struct Pending {
    std::string mobile, password;
  };

  Player& playerOf(std::int64_t user, const GameAccount& account);
  std::optional<std::string> answerMobiles(WebCall& call);
  std::string commit(WebCall& call, std::int64_t user);
  const Player* find(std::int64_t user) const;
  std::string registerRealName(WebCall& call, Player& player);
  static std::string allowanceJson(const Allowance& allowance);

  std::map<std::int64_t, Player> players_;
  std::map<std::string, Mobile> mobiles_;
  std::map<std::string, Pending> pending_;  // by authorisation code
  std::int64_t nextUser_ = WebServer::kFirstUserId + 50'000;
  int registrationState_ = 1;
  std::string registrationReason_;
  std::vector<int> reported_;
  int resultPops_ = 0, hallPops_ = 0;
  bool refuseGender_ = false;
};

}  // namespace quorvel::standin
