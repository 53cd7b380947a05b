/*
 * Keeps the seats of one table full and carries it from readiness to a hand and back. onReady sets
 * a pause, introduce tells everybody who sits there and, once all are ready, sets another, and
 * deal makes the hand. The hand's end makes only the computer players ready again, so people
 * decide when play goes on. These pauses share timer_, where a new call replaces the one waiting.
 * hand_ keeps a finished hand, so hand() is what tells whether one is in play.
 */
#include "standin/game/table.h"

#include <fmt/format.h>

#include "standin/game/hand.h"

namespace quorvel::standin {
namespace {

enum TableStatus { kWaiting = 1, kInPlay = 2 };
enum ChatType { kTypedText = 3, kThrownProp = 4 };

// Ids count up from here without reuse, because seatOf tells users apart by id.
constexpr std::int64_t kFirstComputerId = 900'001;
constexpr int kFirstNumberedFace = 15, kNumberedFaces = 9;  // of the app's built-in ones
constexpr std::array kComputerNicks{"洞庭渔翁", "湘江小妹", "岳麓书生", "桃花源主", "衡山道长", "凤凰阿姐"};

}  // namespace

void describe(const KKREASONWINTYPE& pattern, MTInfo& info) {
  info.set_type(pattern.id);
  info.set_describe(pattern.name);
  info.set_add_type(pattern.kind);
  info.set_add_value(pattern.value);
}

Table::Table(const GameOptions& options, std::uint32_t seed, int number, GameRoom room)
    : options_(options), random_(seed), number_(number), room_(room) {
  const int seats = CardsUtil::getPlayerCount(room.playType);
  for (int seat = 0; seat < seats; ++seat) seats_.push_back(makeComputer(seat));
}

// Defined here, where Hand is a complete type, as the unique_ptr needs to delete it.
Table::~Table() = default;

std::shared_ptr<User> Table::makeComputer(int seat) {
  const int index = computersMade_++;
  // With a minimum of 1000, a base of 10 and a draw ending in 250, this gives 1000 + 10 * 750 =
  // 8500 beans.
  const std::int64_t beans = room_.minBeans + room_.base * static_cast<std::int64_t>(500 + random_() % 1000);
  const std::string address = fmt::format("192.0.2.{}", options_.computersShareAddress ? 1 : seat + 1);
  return std::make_shared<User>(User{.id = kFirstComputerId + index,
                                     .nick = kComputerNicks[index % kComputerNicks.size()],
                                     .gender = index % 2,
                                     .beans = beans,
                                     .address = address,
                                     .computer = true,
                                     .ready = true});
}

void Table::advance(double seconds) {
  // The timer goes first, so a hand that it deals is already advanced by this same step.
  timer_.advance(seconds);
  if (hand_) hand_->advance(seconds);
}

void Table::sit(const std::shared_ptr<User>& user, int firstSeat) {
  // Needs a computer player at firstSeat or later. The notice goes out before the seat changes
  // hands, so it names the old player and does not reach the new one.
  auto& seat = *std::ranges::find(seats_.begin() + firstSeat, seats_.end(), true, &User::computer);
  NTFKicked madeRoom;
  madeRoom.set_userid(seat->id);
  broadcast(madeRoom);
  seat = user;
  user->table = weak_from_this();
  user->ready = user->trustee = false;
}

void Table::stand(User& user) {
  const int seat = seatOf(user);
  NTFKicked left;
  left.set_userid(user.id);
  user.table.reset();
  // The notice already has the id, since this may drop the last reference to the user; it is sent
  // afterwards, so the one who left does not get it.
  seats_[seat] = makeComputer(seat);
  broadcast(left);
  // The new computer player is ready, so this may start a deal if the others were only waiting for
  // the one who left. Without people it is skipped, or the computers would play alone.
  if (people() > 0) introduce();
}

void Table::close() {
  // Otherwise a waiting call could still deal a hand to the emptied table.
  timer_.cancel();
  if (hand_) hand_->abandon();
  for (int seat = 0; seat < seats(); ++seat) {
    at(seat).table.reset();
    seats_[seat] = makeComputer(seat);
  }
}

int Table::people() const { return static_cast<int>(std::ranges::count(seats_, false, &User::computer)); }

// Gives seats() for a user who does not sit here.
int Table::seatOf(const User& user) const {
  return static_cast<int>(std::ranges::find(seats_, user.id, &User::id) - seats_.begin());
}

Hand* Table::hand() const { return hand_ && !hand_->isOver() ? hand_.get() : nullptr; }

void Table::broadcast(const WireMessage& message) const {
  for (const auto& user : seats_) user->send(message);
}

void Table::onReady(User& user) {
  if (hand()) return user.reply<ACKUserReady>(kAlreadyPlaying);
  user.reply<ACKUserReady>();
  user.ready = true;
  // The pause also lets a client that has only just joined build its table first.
  timer_.set(pace().seating, [this, id = user.id] {
    // Timer clears its call before running it, so introduce can set timer_ for the deal from
    // within this one. The id is captured because the user may have stood up by now.
    introduce();
    NTFReadyInfo ready;
    ready.set_userid(id);
    ready.set_ready(true);
    broadcast(ready);
  });
}

void Table::introduce() {
  for (const auto& user : seats_) Table::describeTo(*user);
  if (!hand() && std::ranges::all_of(seats_, &User::ready)) timer_.set(pace().seating, [this] { deal(); });
}

void Table::deal() {
  for (const auto& user : seats_) user->ready = user->trustee = false;
  ++handsDealt_;
  const auto person = std::ranges::find(seats_, false, &User::computer);
  // With a stacked deck the first person is banker whoever won last, or seat 0 if only computers
  // sit here.
  const int stackedBanker = person == seats_.end() ? 0 : static_cast<int>(person - seats_.begin());
  hand_ = Hand::make(*this, rules(), options_.stackedDeck.empty() ? nextBanker_ : stackedBanker, random_());
  // Sent once hand_ is set, because tablestatus is read from hand(), and before start, so it comes
  // ahead of what start sends.
  broadcast(tableInfo());
  hand_->start();
}

void Table::onHandOver() {
  ++handsFinished_;
  // A drawn hand has no winner and leaves nextBanker_ as it was.
  if (const auto winner = hand_->winner()) nextBanker_ = *winner;
  for (const auto& user : seats_) user->ready = user->computer;
  for (const auto& user : seats_) {
    const HandReport::Reply reply = report(newsOf(*user, HandReport::Moment::kOver));
    if (user->computer || reply.tasksCompleted.empty()) continue;
    NTFTaskCompleted completed;
    fill(completed.mutable_tasks(), reply.tasksCompleted);
    user->send(completed);
  }
}

HandReport Table::newsOf(const User& user, HandReport::Moment moment) const {
  return {.moment = moment,
          .userId = user.id,
          .computer = user.computer,
          .matched = playsForBeans(),
          .room = room_,
          .protectStreak = user.protectStreak};
}

HandReport::Reply Table::report(HandReport news) const {
  if (options_.reportHand) options_.reportHand(news);
  return news.reply;
}

void Table::onRejoin(User& user) {
  const std::optional<NTFReconnInfo> play = playFor(seatOf(user));
  ACKUserReconn reply;
  reply.set_playtype(static_cast<int>(room_.playType));
  reply.set_game_state(play ? kInPlay : kWaiting);
  user.reply(0, "", reply);
  describeTo(user);
  if (!play) return;
  user.send(*play);
  // The flag is already set, so this only repeats the notice; the hand is not told of a change.
  if (hand() && user.trustee) setTrustee(user, true);
}

std::optional<NTFReconnInfo> Table::playFor(int seat) const {
  if (!hand()) return std::nullopt;
  return hand_->stateFor(seat);
}

void Table::describeTo(const User& user) const {
  user.send(tableInfo());
  for (const auto& player : seats_) user.send(moneyOf(*player));
}

void Table::onChat(User& user, const REQChat& request) {
  user.reply<ACKChat>();
  NTFChat chat;
  chat.set_type(request.type());
  chat.set_fromuser(user.id);
  chat.set_touser(request.touser());
  chat.set_id(request.id());
  chat.set_num(request.num());
  chat.set_superexps(request.superexps());
  chat.set_usenum(request.type() == kThrownProp ? request.num() : 0);
  if (request.type() == kTypedText) {
    SelfChat text;
    text.set_origin(request.chat_buffer());
    text.set_filter(request.chat_buffer());
    chat.set_chat_buffer(text.SerializePartialAsString());
  }
  broadcast(chat);
}

void Table::setTrustee(User& user, bool on) {
  const bool changed = std::exchange(user.trustee, on) != on;
  NTFUserAuto notice;
  notice.set_userid(user.id);
  notice.set_auto_(on);
  broadcast(notice);
  if (changed && hand()) hand_->onTrusteeChanged(seatOf(user));
}

void Table::onWaterRequest(User& user) { user.reply<ACKGameWater>(kRefused, "这个玩法没有流水"); }

// A refusal is the default; SeriesTable overrides this and onNextHandReady.
void Table::onRaise(User& user, bool) { user.reply<ACKPlayTuo>(kRefused, "这个玩法不打坨"); }

void Table::onNextHandReady(User& user) { user.reply<ACKNextRoundReady>(kRefused, "这个玩法不连局"); }

void Table::onDissolve(User& user, const REQUserDissolve&) {
  user.reply<ACKUserDissolve>(kRefused, "只有好友房可以解散");
}

void Table::describePlayers(google::protobuf::RepeatedPtrField<PlayerInfo>& list) const {
  for (int seat = 0; seat < seats(); ++seat) {
    const User& user = at(seat);
    PlayerInfo& info = *list.Add();
    info.set_userid(user.id);
    info.set_nick(user.nick);
    info.set_gender(user.gender);
    // Gives faces 15 to 23: id 900001 leaves 1 when divided by 9, so it shows face 16.
    info.set_avatar(std::to_string(kFirstNumberedFace + user.id % kNumberedFaces));
    info.set_seat(seat);
    info.set_ready(user.ready);
    info.set_ip(user.address);
    info.set_money64(user.beans);
    info.set_curconwinweek(streakOf(user));
  }
}

NTFTableInfo Table::tableInfo() const {
  NTFTableInfo info;
  info.set_roomid(number_);
  info.set_base(room_.base);
  info.set_playtype(static_cast<int>(room_.playType));
  info.set_playernum(seats());
  info.set_tablestatus(hand() ? kInPlay : kWaiting);
  describePlayers(*info.mutable_player_list());
  info.mutable_timeinfo()->set_play(pace().turn);
  info.mutable_timeinfo()->set_option(pace().turn);
  return info;
}

NTFMoneyChange Table::moneyOf(const User& user) const {
  NTFMoneyChange money;
  money.set_userid(user.id);
  money.set_total64(user.beans);
  return money;
}

TableState Table::stateFor(const User& user) const {
  const int own = seatOf(user);
  // inPlay can be true while inHand is false: a series still has something to tell between two
  // hands.
  TableState state{.number = number_,
                   .handsFinished = handsFinished_,
                   .movesMade = movesMade_,
                   .inHand = hand() != nullptr,
                   .inPlay = playFor(own).has_value()};
  for (int step = 0; step < seats(); ++step) {
    // Seats are listed from the user's own: own seat 2 of 3 gives 2, 0, 1.
    const int seat = (own + step) % seats();
    TableState::Seat& row = state.seats.emplace_back(hand_ ? hand_->cardsOf(seat, own) : TableState::Seat{});
    row.userId = at(seat).id;
    row.beans = at(seat).beans;
    row.score = scoreOf(seat);
    row.trustee = at(seat).trustee;
    row.raised = raised(seat);
  }
  if (hand()) hand_->describeTurn(own, state);
  return state;
}

}  // namespace quorvel::standin
