#pragma once

#include "standin/game/table.h"

namespace quorvel::standin {

// A friends' room: so many hands for points, unless a vote dissolves it first. Seat 0 is the owner's.
class FriendTable : public Table {
 public:
  FriendTable(const GameOptions& options, std::uint32_t seed, int number, const REQCreateFriendTable& choice);

  void advance(double seconds) override;
  void sit(const std::shared_ptr<User>& user, int firstSeat) override;
  // Describes the room to everybody, once a newcomer has had the time to build its table.
  void welcomeSoon();
  bool takesGuests() const;
  std::string objectionToLeaving() const override;
  FriendPlayInfo playInfo() const;

  void onDissolve(User& user, const REQUserDissolve& request) override;
  void onResult(NTFGameResult result) override;
  void onHandOver() override;

 protected:
  void deal() override;
  int games() const { return choice_.games(); }
  // Whether play has begun, after which nobody joins or leaves.
  virtual bool hasBegun() const { return handsDealt_ > 0; }
  // Sets what the room's totals give the seat in the place of its score.
  void settle(int seat, int score) { totals_[seat].set_total_score(score); }
  virtual void sendTotalsAndClose(bool dissolved);

 private:
  KKRULECONFIGE rules() const override;
  NTFFriendTableInfo friendTableInfo() const;
  void describeTo(const User& user) const override;
  NTFTableInfo tableInfo() const override;
  int scoreOf(int seat) const override { return totals_[seat].total_score(); }
  bool playsForBeans() const override { return false; }
  NTFFriendScore scoreNotice(int seat) const;
  void welcome();

  void dissolveUnplayed(User& user);
  void openVote(int proposer);
  void castVote(int seat, bool agree);
  void voteForTheSilent(bool peopleToo);
  void count(int seat, const NTFGameResult& result);
  void keepRecord(const NTFTotalResult& total, bool dissolved);

  using RecordedHand = PlayedFriendRoom::Hand;

  REQCreateFriendTable choice_;
  Timer welcomeTimer_;
  std::vector<TotalResultItem> totals_;
  std::vector<int> winsInARow_;
  std::optional<NTFUserDissolve> vote_;
  Timer computerVotes_, voteDeadline_;
  std::int64_t began_ = 0;
  std::vector<RecordedHand> handsPlayed_;
};

}  // namespace quorvel::standin
