/*
 * Runs a room through its agreed number of hands, adding every result to totals_ and keeping it
 * for the record. A room that has dealt ends in sendTotalsAndClose, after the last hand or after a
 * vote that passes; before the first deal the owner simply closes it. While vote_ holds a value
 * the table's own clock stands still, and only the timers of this class go on.
 */
#include "standin/game/friend_table.h"

#include "engine/base/clock.h"
#include "standin/game/hand.h"

namespace quorvel::standin {
namespace {

constexpr int kProposal = 0;
// These go out as the type of NTFUserDissolve. A vote moves from kVoting to kPassed or kFailed;
// kDissolved tells the guests that the owner closed a room before its first hand.
enum VoteState { kDissolved = 0, kVoting = 1, kPassed = 2, kFailed = 3 };

// The rules that the room's panel lists, one between each two commas: what the rule line on the table's cloth says.
const char* ruleDescription(PLAYTYPE playType) {
  switch (playType) {
    case PLAYTYPE::kChenzhou:
      return "9胡息起胡，放炮必胡";
    case PLAYTYPE::kShaoyang:
      return "10胡息起胡，胡摸的牌";
    case PLAYTYPE::kYueyang:
      return "8胡息起胡，胡摸的牌";
    case PLAYTYPE::kHengyangTen:
    case PLAYTYPE::kQuorvel:
      return "10胡息起胡，放炮必胡";
    case PLAYTYPE::kQidong:
      return "红黑自摸，无一五十";
    case PLAYTYPE::kHengyangSix:
      return "6胡息起胡，放炮必胡";
    case PLAYTYPE::kXiangxiang:
      return "15胡息起胡，百胡结算，放炮必罚";
    case PLAYTYPE::kBloodFlow:
      return "15胡息起胡，血流到底";
    default:
      return "15胡息起胡，胡摸的牌";
  }
}

}  // namespace

// totals_ and winsInARow_ get one entry for each seat here, and the rest of the class indexes them
// by seat without a check.
FriendTable::FriendTable(const GameOptions& options, std::uint32_t seed, int number, const REQCreateFriendTable& choice)
    : Table(options, seed, number,
            {.playType = static_cast<PLAYTYPE>(choice.playtype()), .base = 1, .maxMultiple = choice.limit_value()}),
      choice_(choice),
      totals_(seats()),
      winsInARow_(seats()) {}

// The hand stands still during a vote.
void FriendTable::advance(double seconds) {
  // These timers must run during a vote too, or a silent voter would hold up the room for good.
  // vote_ is tested after them, so a vote that fails at its deadline lets the hand move on in the
  // same call.
  welcomeTimer_.advance(seconds);
  computerVotes_.advance(seconds);
  voteDeadline_.advance(seconds);
  if (!vote_) Table::advance(seconds);
}

void FriendTable::sit(const std::shared_ptr<User>& user, int firstSeat) {
  // Cancelled before the base class seats the user, so that a timer which that call may set is
  // left alone.
  timer_.cancel();
  Table::sit(user, firstSeat);
  welcomeSoon();
}

void FriendTable::welcomeSoon() {
  welcomeTimer_.set(pace().seating, [this] { welcome(); });
}

void FriendTable::welcome() {
  NTFUserJoin joined;
  describePlayers(*joined.mutable_player());
  for (int seat = 0; seat < seats(); ++seat) describeTo(at(seat));
  broadcast(joined);
}

// A computer's seat counts as free, but seat 0 does not, being the owner's. With a computer in
// seat 2 the room takes a guest until play begins.
bool FriendTable::takesGuests() const {
  bool free = false;
  for (int seat = 1; seat < seats(); ++seat) free |= at(seat).computer;
  return !hasBegun() && free;
}

std::string FriendTable::objectionToLeaving() const { return hasBegun() ? "牌局已经开始，请申请解散房间" : ""; }

FriendPlayInfo FriendTable::playInfo() const {
  FriendPlayInfo info;
  info.set_playtype(static_cast<int>(room().playType));
  info.set_playname(PlayTypeName[room().playType]);
  info.set_players(seats());
  info.set_games(choice_.games());
  info.set_ruledesc(ruleDescription(room().playType));
  return info;
}

void FriendTable::deal() {
  // Stamped once, while handsDealt_ is still 0, for the record of the whole room.
  if (handsDealt_ == 0) began_ = theClock().wallSeconds();
  Table::deal();
}

// With no pattern ticked, all of them count.
KKRULECONFIGE FriendTable::rules() const {
  FriendCreateChangde ticked;
  ticked.ParsePartialFromString(choice_.extra());
  const auto& ids = ticked.wintype_list();
  KKRULECONFIGE config = Table::rules();
  // If ids 3 and 5 are ticked, patterns 1, 3 and 5 shrink to 3 and 5. A ticked id that matches no
  // pattern adds nothing.
  std::erase_if(config.patterns, [&](const KKREASONWINTYPE& pattern) {
    return !ids.empty() && std::count(ids.begin(), ids.end(), pattern.id) == 0;
  });
  return config;
}

NTFFriendTableInfo FriendTable::friendTableInfo() const {
  NTFFriendTableInfo info;
  info.set_table_no(number());
  info.set_owner(at(0).id);
  *info.mutable_playinfo() = playInfo();
  for (const KKREASONWINTYPE& pattern : rules().patterns) describe(pattern, *info.add_mt_list());
  info.set_limit_type(choice_.limit_type());
  info.set_limit_value(choice_.limit_value());
  return info;
}

void FriendTable::describeTo(const User& user) const {
  user.send(friendTableInfo());
  user.send(tableInfo());
  for (int seat = 0; seat < seats(); ++seat) user.send(scoreNotice(seat));
  // Whoever is told about the room during a vote gets the vote as it stands, and can still answer
  // it.
  if (vote_) user.send(*vote_);
}

NTFFriendScore FriendTable::scoreNotice(int seat) const {
  NTFFriendScore score;
  score.set_userid(at(seat).id);
  score.set_friend_score_total(scoreOf(seat));
  return score;
}

NTFTableInfo FriendTable::tableInfo() const {
  NTFTableInfo info = Table::tableInfo();
  info.set_curgames(handsDealt_);
  info.set_games(choice_.games());
  return info;
}

void FriendTable::onResult(NTFGameResult result) {
  result.set_base(room().base);
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    // count must come before scoreOf, which reads the sum that it updates: a seat at 12 that
    // scores -5 is told a total of 7. The points also fill the money change, while the beans are
    // sent as they stand.
    count(seat, result);
    row.set_money_chg64(row.score_chg());
    row.set_money_total64(at(seat).beans);
    row.set_friend_score_chg(row.score_chg());
    row.set_friend_score_total(scoreOf(seat));
  }
  broadcast(result);
  for (int seat = 0; seat < seats(); ++seat) broadcast(scoreNotice(seat));
  handsPlayed_.push_back({.number = handsDealt_, .result = result.SerializePartialAsString()});
}

void FriendTable::count(int seat, const NTFGameResult& result) {
  const ResultPlayerInfo& row = result.player_list(seat);
  const bool won = row.userid() == result.win();
  // A hand won by nobody at the table ends every streak. After two wins a third makes 3 and a loss
  // makes 0, while max_con_win stays at 3.
  winsInARow_[seat] = won ? winsInARow_[seat] + 1 : 0;
  TotalResultItem& total = totals_[seat];
  total.set_win(total.win() + won);
  total.set_self_draw(total.self_draw() + (won && result.self_draw()));
  total.set_fangpao(total.fangpao() + row.fangpao());
  total.set_max_score(std::max(total.max_score(), row.score_chg()));
  total.set_max_con_win(std::max(total.max_con_win(), winsInARow_[seat]));
  total.set_total_score(total.total_score() + row.score_chg());
}

void FriendTable::onHandOver() {
  Table::onHandOver();
  // handsFinished_ is read after the base call, since nothing in this class raises it.
  if (handsFinished_ >= choice_.games()) sendTotalsAndClose(false);
}

void FriendTable::sendTotalsAndClose(bool dissolved) {
  NTFTotalResult total;
  total.set_playtype(static_cast<int>(room().playType));
  total.set_table_no(number());
  total.set_owner(at(0).id);
  for (int seat = 0; seat < seats(); ++seat) {
    // The row is a copy, so id and nick go into the message and not into totals_. A series has
    // already put its settlement there through settle.
    TotalResultItem& row = *total.add_results() = totals_[seat];
    row.set_userid(at(seat).id);
    row.set_nick(at(seat).nick);
  }
  keepRecord(total, dissolved);  // before anybody can ask for it
  broadcast(total);
  close();
}

// A hand that the vote cut short is kept without a winner, and nobody's score changed in it.
void FriendTable::keepRecord(const NTFTotalResult& total, bool dissolved) {
  // A room that dealt no hand leaves no record, and without a receiver for reports there is no
  // need to build one.
  if (handsDealt_ == 0 || !options_.reportHand) return;
  PlayedFriendRoom record{.playType = static_cast<int>(room().playType),
                          .dissolved = dissolved,
                          .began = began_,
                          .table = friendTableInfo().SerializePartialAsString(),
                          .hands = handsPlayed_,
                          .totals = total.SerializePartialAsString()};
  if (hand()) {
    NTFGameResult cut;
    cut.set_type(Hand::kNoWinner);
    cut.set_win(-1);
    cut.set_playtype(record.playType);
    for (int seat = 0; seat < seats(); ++seat) {
      ResultPlayerInfo& row = *cut.add_player_list();
      row.set_userid(at(seat).id);
      row.set_friend_score_total(scoreOf(seat));
    }
    record.hands.push_back({handsDealt_, PlayedFriendRoom::HandEnd::kDissolved, cut.SerializePartialAsString()});
  }
  for (int seat = 0; seat < seats(); ++seat) record.seats.push_back(at(seat).id);
  // The report points at a local record, which is gone when this function returns: a receiver must
  // copy what it wants to keep.
  HandReport news{.moment = HandReport::Moment::kRoomEnded, .matched = false, .room = room(), .friendRoom = &record};
  report(news);
}

void FriendTable::onDissolve(User& user, const REQUserDissolve& request) {
  if (handsDealt_ == 0) return dissolveUnplayed(user);
  user.reply<ACKUserDissolve>();
  // A proposal made while a vote is open counts as a vote in it. Any other request without an open
  // vote is acknowledged, and castVote then ignores it.
  if (!vote_ && request.type() == kProposal) openVote(seatOf(user));
  castVote(seatOf(user), request.agree());
}

void FriendTable::dissolveUnplayed(User& user) {
  if (seatOf(user) != 0) return user.reply<ACKUserDissolve>(kRefused, "只有房主可以解散房间");
  user.reply<ACKUserDissolve>(kRoomDissolved, "房间已解散");
  NTFUserDissolve notice;
  notice.set_userid(user.id);
  notice.set_type(kDissolved);
  for (int seat = 1; seat < seats(); ++seat) at(seat).send(notice);
  close();
}

void FriendTable::openVote(int proposer) {
  vote_.emplace();
  vote_->set_userid(at(proposer).id);
  vote_->set_type(kVoting);
  // The list follows the seats, because castVote finds a voter's entry by its seat number.
  for (int seat = 0; seat < seats(); ++seat) vote_->add_list()->set_userid(at(seat).id);
  computerVotes_.set(2 * pace().think, [this] { voteForTheSilent(false); });
  voteDeadline_.set(pace().vote, [this] { voteForTheSilent(true); });
}

// A person who says nothing agrees.
void FriendTable::voteForTheSilent(bool peopleToo) {
  for (int seat = 0; seat < seats(); ++seat) {
    // The first call, with false, speaks for the computers alone; the second, at the deadline,
    // also for the people. castVote skips those who have voted, and whatever is left of the loop
    // once the vote is closed.
    if (at(seat).computer || peopleToo) castVote(seat, !at(seat).computer || options_.computersAgree);
  }
}

void FriendTable::castVote(int seat, bool agree) {
  if (!vote_ || vote_->list(seat).hasopt()) return;
  vote_->mutable_list(seat)->set_hasopt(true);
  vote_->mutable_list(seat)->set_agree(agree);
  vote_->set_time(voteDeadline_.secondsLeft());
  const auto& votes = vote_->list();
  // The vote stays open until everybody has answered, even when a majority is already certain.
  if (!std::all_of(votes.begin(), votes.end(), std::mem_fn(&DissolvePlayer::hasopt))) return broadcast(*vote_);

  // More than half must agree: 2 of 3 pass, since 4 > 3, but 2 of 4 fail, since 4 is not more than
  // 4.
  const bool passed = 2 * std::count_if(votes.begin(), votes.end(), std::mem_fn(&DissolvePlayer::agree)) > seats();
  vote_->set_type(passed ? kPassed : kFailed);
  broadcast(*vote_);
  // votes refers into vote_, so it must not be used from here on. Clearing vote_ lets the hand go
  // on after a failed vote and a new proposal open another; a deadline left over finds no vote and
  // does nothing.
  vote_.reset();
  if (passed) sendTotalsAndClose(true);
}

}  // namespace quorvel::standin
