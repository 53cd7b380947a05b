#pragma once

#include <map>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The activity centre's list, with the pictures that it names, and the returning player's gifts, ladder and tasks.
class ActivityReplies : public WebFeature {
 public:
  struct ComeBack {
    bool show = true;
    bool received = false;
    bool play = false;
    int today = 2;                              // of the seven days
    std::map<int, int> states{{1, 1}, {2, 2}};  // day, state; the others lie ahead
  };

  std::optional<std::string> answer(WebCall& call) override;

  int popupId = -1;
  // Off, nobody takes part.
  bool comeBackOffered = false;
  ComeBack& comeBackOf(std::int64_t user) { return comeBack_[user]; }

 private:
  std::string activities(const std::string& url) const;
  std::string comeBackGifts(const ComeBack& state) const;
  std::string sevenDays(const ComeBack& state) const;

  std::map<std::int64_t, ComeBack> comeBack_;
};

// The player's own invitation code and the code of whoever invited them.
class InvitationReplies : public WebFeature {
 public:
  struct Invitation {
    bool activated = false;
    std::int64_t inviter = 0;
    int games = 0;
    bool rewardsClaimed = false;
  };
  static constexpr int kNeededGames = 10;
  static constexpr std::int64_t kCodeBeans = 888;

  std::optional<std::string> answer(WebCall& call) override;
  Invitation& of(std::int64_t user) { return invitations_[user]; }
  // What a code pays; a test may set 0.
  std::int64_t codeBeans = kCodeBeans;

 private:
  std::map<std::int64_t, Invitation> invitations_;
};

}  // namespace quorvel::standin
