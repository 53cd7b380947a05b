#pragma once

#include <map>
#include <set>
#include <utility>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The activity centre's list, with the pictures that it names, the lobby notice, and the returning player's gifts,
// ladder and tasks.
class ActivityReplies : public WebFeature {
 public:
  // The return starts on the local day of the first returning login; the seven days of the ladder are its first
  // seven, and a day that passed unclaimed is missed.
  struct ComeBack {
    bool show = true;
    bool received = false;
    bool play = false;
    std::int64_t firstDay = -1;  // none yet
    std::set<int> claimed{};     // days of the ladder

    // Of the return, from 1.
    int today() const;
    // 1 claimed, 2 to claim, 3 missed, 0 ahead.
    int stateOf(int day) const;
  };

  std::optional<std::string> answer(WebCall& call) override;
  std::string_view savedAs() const override { return "come back"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;
  // The entries' pictures.
  std::optional<WebFile> file(const WebRequest& request) const override;
  std::optional<std::string> value(const std::string& name, std::int64_t user,
                                   const GameAccount& account) const override;

  int popupId = -1;
  // A notice that the player has not read opens the activity centre after the login, so tests go without one.
  bool noticeShown = false;
  // Off, nobody takes part.
  bool comeBackOffered = false;
  ComeBack& comeBackOf(std::int64_t user) { return comeBack_[user]; }

 private:
  std::string activities(const std::string& url) const;
  static std::pair<std::string, std::string> comeBackDates(const ComeBack& state);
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
  std::string_view savedAs() const override { return "invitation"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;
  Invitation& of(std::int64_t user) { return invitations_[user]; }
  // What a code pays; a test may set 0.
  std::int64_t codeBeans = kCodeBeans;

 private:
  std::map<std::int64_t, Invitation> invitations_;
};

}  // namespace quorvel::standin
