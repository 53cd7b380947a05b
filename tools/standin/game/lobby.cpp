/*
 * Takes each request from a connection to whatever answers it: the login, the lobby itself, the
 * user's table or the hand played there. serve finds the user by the link, and serveUser tries the
 * lobby's own requests before it turns to serveSeated or refuseUnseated. The calls that put
 * someone at a table check the request, acknowledge it and end in seat. The lobby's list owns the
 * tables, while a user holds just a weak pointer to theirs. advance moves time on, and balances
 * the purses with the web side both before and after the tables run.
 */
#include "standin/game/lobby.h"

#include <fmt/format.h>

#include "standin/game/blood_flow_table.h"
#include "standin/game/friend_series_table.h"
#include "standin/game/friend_table.h"
#include "standin/game/hand.h"
#include "standin/game/matched_table.h"
#include "standin/game/series_table.h"

namespace quorvel::standin {
namespace {

// The value of REQUserAuto's type that hands the seat over; any other value takes it back.
constexpr int kTrusteeshipOn = 0;
constexpr int kHorn = 1010;  // the prop that each horn spends

using MakeTable = std::shared_ptr<Table> (*)(const GameOptions&, std::uint32_t, int, const GameRoom&);

template <class Kind>
std::shared_ptr<Table> make(const GameOptions& options, std::uint32_t seed, int number, const GameRoom& room) {
  return std::make_shared<Kind>(options, seed, number, room);
}

// The kind of matched table at which each rule set is played.
constexpr std::array<MakeTable, kPlayTypeCount> kMatchedTables{
    make<MatchedTable>, make<MatchedTable>, make<MatchedTable>,  make<MatchedTable>, make<MatchedTable>,
    make<MatchedTable>, make<MatchedTable>, make<MatchedTable>,  make<MatchedTable>, make<MatchedTable>,
    make<SeriesTable>,  make<MatchedTable>, make<BloodFlowTable>};

// The two arrays of makers are indexed by play type with no bounds check of their own, so a number
// that comes from a client has to pass here first.
bool isRuleSet(int playType) { return playType >= 0 && playType < kPlayTypeCount; }

using MakeFriendTable = std::shared_ptr<FriendTable> (*)(const GameOptions&, std::uint32_t, int,
                                                         const REQCreateFriendTable&);

template <class Kind>
std::shared_ptr<FriendTable> makeFriends(const GameOptions& options, std::uint32_t seed, int number,
                                         const REQCreateFriendTable& choice) {
  return std::make_shared<Kind>(options, seed, number, choice);
}

// The kind of friends' room in which each rule set is played.
constexpr std::array<MakeFriendTable, kPlayTypeCount> kFriendTables{
    makeFriends<FriendTable>, makeFriends<FriendTable>, makeFriends<FriendTable>,       makeFriends<FriendTable>,
    makeFriends<FriendTable>, makeFriends<FriendTable>, makeFriends<FriendTable>,       makeFriends<FriendTable>,
    makeFriends<FriendTable>, makeFriends<FriendTable>, makeFriends<FriendSeriesTable>, makeFriends<FriendTable>,
    makeFriends<FriendTable>};

// Calls `handler` if the request is a `Message`.
template <class Message, class Handler>
void when(const GameRequest& request, Handler handler) {
  Message message;
  // Requests are told apart by type name alone, so in a run of when calls for different messages
  // at most one acts. The partial parse lets a body that lacks required fields through to the
  // handler.
  if (request.name != message.GetTypeName()) return;
  message.ParsePartialFromString(request.body());
  if constexpr (std::is_invocable_v<Handler>) {
    handler();
  } else {
    handler(message);
  }
}

template <class Reply>
void leave(User& user, Table& table) {
  // An objection leaves the user seated and the table untouched. Otherwise onLeave has to run
  // before stand, while the user still has a seat: a MatchedTable settles an escape there, and
  // with a base of 100 takes up to 1000 beans if a hand is on.
  const std::string objection = table.objectionToLeaving();
  if (!objection.empty()) return user.reply<Reply>(kRefused, objection);
  table.onLeave(user);
  table.stand(user);
  user.reply<Reply>();
}

}  // namespace

std::shared_ptr<User> Lobby::findUser(std::int64_t id) const {
  const auto found = users_.find(id);
  return found == users_.end() ? nullptr : found->second;
}

// The first pass over the purses lets the tables see beans that were bought or spent elsewhere,
// and the second reports what this step won or lost. A table that everyone has left is dropped
// before it can take another step.
void Lobby::advance(double seconds) {
  announce(seconds);
  std::erase_if(tables_, [](const auto& table) { return table->people() == 0; });
  for (const auto& [id, user] : users_) syncBeans(*user);
  for (const auto& table : tables_) table->advance(seconds);
  for (const auto& [id, user] : users_) syncBeans(*user);
}

std::optional<GameAccount> Lobby::accountOf(std::int64_t id) const {
  // With no findAccount, each id gets a default account. With one, an empty result means that the
  // id is unknown, and logIn refuses it.
  return options_.findAccount ? options_.findAccount(id) : GameAccount{};
}

// Both sides change a user's beans: we at the table, the web side in its shop and for the streaks.
void Lobby::syncBeans(User& user) {
  // Only the difference since the last sync is sent, so neither side overwrites the other. Say
  // 1000 was stored, the table raised the purse to 1300 and the shop took 50: addBeans gets 300
  // and returns 1250, which becomes both the purse and the new stored figure. With no addBeans,
  // the purse here is the only record.
  if (!options_.addBeans) return;
  std::int64_t& stored = storedBeans_[user.id];
  const std::int64_t won = user.beans - stored;
  stored = user.beans = options_.addBeans(user.id, won).value_or(won);
}

void Lobby::serve(const std::shared_ptr<Link>& link, const GameRequest& request) {
  // Answered before any user is looked up, so a connection that has not logged in gets its reply
  // too.
  when<REQHold>(request, [&] { link->send(ACKIsTimeout()); });
  when<REQUserLogin>(request, [&](const auto& login) { logIn(link, login); });
  for (const auto& [id, user] : users_) {
    // A link that belongs to no user falls out of the loop, and its request goes unanswered. A
    // login that was just accepted does find its user here, but none of the later handlers takes
    // that message.
    if (user->link.lock() == link) return serveUser(user, request);
  }
}

void Lobby::logIn(const std::shared_ptr<Link>& link, const REQUserLogin& request) {
  const auto account = accountOf(request.user_id());
  const bool accepted = account && (account->sessionKey.empty() || account->sessionKey == request.session_key());
  ACKUserLogin reply;
  reply.set_result_id(accepted ? 0 : kRefused);
  link->send(reply);
  if (!accepted) return;

  // A reference into the map, so that a first login fills the slot in place. Beans are read from
  // the account only then; later logins keep the purse, which syncBeans looks after. The stored
  // figure must start out equal to it, or the whole purse would be reported as winnings.
  UserPtr& user = users_[request.user_id()];
  if (!user) {
    user = std::make_shared<User>(User{.id = request.user_id(), .beans = account->beans, .address = "127.0.0.1"});
    storedBeans_[user->id] = user->beans;
  }
  // Has to come before the new link is set, after which the earlier connection can no longer be
  // reached through the user. Logging in again over the same link gives no notice.
  if (user->link.lock() != link) user->send(NTFMultipleLogin());
  user->link = link;
  user->nick = account->nick;
  user->gender = account->gender;
  if (options_.hornSeconds > 0) sendSystemHorn(*user);
}

// Two coloured runs and a button to the rule set of the options; every third one is of the other system kind.
void Lobby::sendSystemHorn(const User& user) {
  constexpr int kSystemHorn = 2, kOtherSystemHorn = 3;
  SystemHorn content;
  RichLabelItem* head = content.add_rich_content();
  head->mutable_color()->set_r(249);
  head->mutable_color()->set_g(234);
  head->mutable_color()->set_b(2);
  head->set_content("【系统】");
  RichLabelItem* body = content.add_rich_content();
  body->mutable_color()->set_r(255);
  body->mutable_color()->set_g(255);
  body->mutable_color()->set_b(255);
  const PLAYTYPE invited = options_.hornPlayType;
  body->set_content(fmt::format("{}{}火热开局中，快来和牌友一较高下！", PlayTypeCity[invited], PlayTypeKind[invited]));
  NTFHorn horn;
  // The count belongs to the lobby, not to a user: with two users, the first round sends horns 1
  // and 2, and the second sends 3, of the other kind, and 4. It goes up here, so the id below is
  // the new number.
  horn.set_horn_type(++hornsSent_ % 3 == 0 ? kOtherSystemHorn : kSystemHorn);
  horn.set_goto_type(static_cast<int>(invited));
  horn.set_id(hornsSent_);
  horn.set_horn_content(content.SerializeAsString());
  user.send(horn);
}

void Lobby::announce(double seconds) {
  // Time past the mark is dropped, not carried over: with hornSeconds at 10 and steps of 4
  // seconds, horns go out at 12 and 24. With horns switched off, no time is gathered at all.
  if (options_.hornSeconds <= 0 || (sinceHorn_ += seconds) < options_.hornSeconds) return;
  sinceHorn_ = 0;
  for (const auto& [id, user] : users_) sendSystemHorn(*user);
}

void Lobby::serveUser(const UserPtr& user, const GameRequest& request) {
  when<REQJoinRoom>(request, [&](const auto& join) { joinRoom(user, join); });
  when<REQCreateFriendTable>(request, [&](const auto& choice) { createFriendTable(user, choice); });
  when<REQFriendTableInfo>(request, [&](const auto& query) { describeFriendTable(*user, query.table_no()); });
  when<REQJoinFriendTable>(request, [&](const auto& join) { joinFriendTable(user, join.table_no()); });
  when<REQGetBean>(request, [&] { user->reply<ACKGetBean>(); });
  when<AttachedMsg>(request, [&](const auto& message) { answerAttached(*user, message); });
  when<REQUseHorn>(request, [&](const auto& horn) {
    ACKUseHorn reply;
    reply.set_horn_type(horn.horn_type());
    // takeProp both asks and spends, so it is called once for each horn. Without it, horns cost
    // nothing.
    if (options_.takeProp && !options_.takeProp(user->id, kHorn)) return user->reply(kRefused, "喇叭不足", reply);
    user->reply(0, "", reply);
  });
  // The lock also keeps the table alive for the whole call, even if the request makes its last
  // person leave.
  if (const auto table = user->table.lock()) {
    serveSeated(*user, *table, request);
  } else {
    refuseUnseated(*user, request.name);
  }
}

// The mini-games' side: a message comes back as it was, except that msgid 2 ends a game: its winnings go into the
// purse, which comes back as the beans and the coins in two varints.
void Lobby::answerAttached(User& user, AttachedMsg message) {
  constexpr int kPurse = 2;
  constexpr std::int64_t kWinnings = 100;
  const auto varint = [](std::uint64_t value) {
    std::string bytes;
    // Seven bits to a byte, lowest first, with the top bit set on each byte but the last: 300
    // becomes AC 02. Zero still gives one byte.
    for (; value >= 0x80; value >>= 7) bytes.push_back(static_cast<char>((value & 0x7f) | 0x80));
    bytes.push_back(static_cast<char>(value));
    return bytes;
  };
  if (message.msgid() == kPurse) {
    syncBeans(user);
    user.beans += kWinnings;
    // The figures sent back are read from the account and not from the purse, so the winnings must
    // be handed over before accountOf is asked.
    syncBeans(user);
    const GameAccount account = accountOf(user.id).value_or(GameAccount{});
    message.set_msg(varint(static_cast<std::uint64_t>(account.beans)) +
                    varint(static_cast<std::uint64_t>(account.coins)));
  }
  user.send(message);
}

void Lobby::serveSeated(User& user, Table& table, const GameRequest& request) {
  when<REQUserReady>(request, [&](const REQUserReady& ready) {
    // Stored before the table hears of it, so that the choice is already in place for whatever
    // onReady sets going.
    user.protectStreak = ready.openconwin();
    table.onReady(user);
  });
  when<REQUserQuit>(request, [&] { leave<ACKUserQuit>(user, table); });
  when<REQUserEscape>(request, [&] { leave<ACKUserEscape>(user, table); });
  when<REQUserReconn>(request, [&] { table.onRejoin(user); });
  when<REQUserDissolve>(request, [&](const auto& vote) { table.onDissolve(user, vote); });
  when<REQChat>(request, [&](const auto& chat) { table.onChat(user, chat); });
  when<REQGameWater>(request, [&] { table.onWaterRequest(user); });
  when<REQPlayTuo>(request, [&](const auto& choice) { table.onRaise(user, choice.playtuo()); });
  when<REQNextRoundReady>(request, [&] { table.onNextHandReady(user); });
  when<REQUserAuto>(request, [&](const auto& change) {
    user.reply<ACKUserAuto>();
    table.setTrustee(user, change.type() == kTrusteeshipOn);
  });

  Hand* hand = table.hand();
  // Between hands there is nothing to play on, so a late card or option is dropped without a
  // reply.
  if (!hand) return;
  const int seat = table.seatOf(user);
  when<REQGameSwitchCard>(request, [&](const auto& choice) { hand->onSwitch(seat, choice); });
  when<REQGamePlay>(request, [&](const auto& play) { hand->onPlay(seat, play.cardid()); });
  when<REQGameOption>(request, [&](const auto& option) { hand->onOption(seat, option); });
}

void Lobby::refuseUnseated(const User& user, const std::string& requestName) {
  if (requestName == "REQUserReady") user.reply<ACKUserReady>(kNotInRoom);
  if (requestName == "REQUserReconn") user.reply<ACKUserReconn>(kNoTable, "牌局已经结束");
  if (requestName == "REQUserDissolve") user.reply<ACKUserDissolve>(kRoomDissolved, "房间已解散");
  // Someone whose table is already gone may still ask to leave, and gets the same plain reply that
  // leave gives.
  if (requestName == "REQUserQuit") user.reply<ACKUserQuit>();
  if (requestName == "REQUserEscape") user.reply<ACKUserEscape>();
}

void Lobby::joinRoom(const UserPtr& user, const REQJoinRoom& request) {
  const auto id = static_cast<int>(request.roomid());
  // Without findRoom the room id is itself the rule set: 10 opens a SeriesTable and 12 a
  // BloodFlowTable.
  const auto room = options_.findRoom ? options_.findRoom(id) : GameRoom{.playType = static_cast<PLAYTYPE>(id)};
  if (!room || !isRuleSet(static_cast<int>(room->playType))) return user->reply<ACKJoinRoom>(kRoomClosed, "房间不存在");
  // Each check sends its own refusal, and the short circuit keeps a user from getting two replies
  // to one request.
  if (refuseWhileInPlay<ACKJoinRoom>(*user) || refuseForBeans<ACKJoinRoom>(*user, *room, options_)) return;
  user->reply<ACKJoinRoom>();
  // Not always seat 0, so that the client's turning of the table is put to use.
  const std::uint32_t seed = nextTableSeed();
  // Seeds step by 7919, so at a table of four, from a seed of 0, the first seats run 0, 3, 2, 1.
  const auto table = kMatchedTables[static_cast<std::size_t>(room->playType)](options_, seed, id, *room);
  seat(user, table, static_cast<int>(seed % table->seats()));
}

void Lobby::createFriendTable(const UserPtr& user, const REQCreateFriendTable& request) {
  const int playType = request.playtype();
  if (!isRuleSet(playType)) return user->reply<ACKCreateFriendTable>(kRefused, "没有这个玩法");
  if (request.players() != CardsUtil::getPlayerCount(static_cast<PLAYTYPE>(playType))) {
    return user->reply<ACKCreateFriendTable>(kRefused, "这个玩法没有这么多人");
  }
  // Being at a table where nothing is in play is no bar: seat takes the user away from it.
  if (refuseWhileInPlay<ACKCreateFriendTable>(*user)) return;
  user->reply<ACKCreateFriendTable>();
  const auto make = kFriendTables[static_cast<std::size_t>(playType)];
  seat(user, make(options_, nextTableSeed(), nextRoomNumber_++, request), 0);
}

std::shared_ptr<FriendTable> Lobby::findFriendTable(int number) {
  for (const auto& table : tables_) {
    auto found = std::dynamic_pointer_cast<FriendTable>(table);
    // A room that was just abandoned stays on the list until the next advance, and must not be
    // found in the meantime.
    if (found && found->number() == number && found->people() > 0) return found;
  }
  // The open room exists for whoever asks. This table is not on the list yet: joining keeps it
  // through seat, while describing it lets it go again, though a seed is used up either way.
  if (number != GameServer::kOpenRoomNumber) return nullptr;
  const PLAYTYPE playType = options_.openRoomPlayType;
  REQCreateFriendTable choice;
  choice.set_playtype(static_cast<int>(playType));
  choice.set_players(CardsUtil::getPlayerCount(playType));
  choice.set_games(options_.openRoomHands);
  choice.set_limit_value(-1);
  return kFriendTables[static_cast<std::size_t>(playType)](options_, nextTableSeed(), number, choice);
}

void Lobby::describeFriendTable(const User& user, int number) {
  const auto table = findFriendTable(number);
  if (!table) return user.reply<ACKFriendTableInfo>(kRefused, "房间不存在");
  ACKFriendTableInfo reply;
  reply.set_table_no(number);
  reply.set_extra(table->playInfo().SerializePartialAsString());
  user.reply(0, "", reply);
}

void Lobby::joinFriendTable(const UserPtr& user, int number) {
  const auto table = findFriendTable(number);
  if (!table) return user->reply<ACKJoinFriendTable>(kRefused, "房间不存在");
  // Comes before the other checks, which would turn away someone returning to their own room
  // because it is in play or takes no more guests.
  if (user->table.lock() == table) {
    user->reply<ACKJoinFriendTable>();
    return table->welcomeSoon();
  }
  if (refuseWhileInPlay<ACKJoinFriendTable>(*user)) return;
  if (!table->takesGuests()) return user->reply<ACKJoinFriendTable>(kRefused, "房间已满或牌局已经开始");
  user->reply<ACKJoinFriendTable>();
  seat(user, table, 1);
}

template <class Reply>
bool Lobby::refuseWhileInPlay(const User& user) {
  const auto table = user.table.lock();
  if (!table || !table->stateFor(user).inPlay) return false;
  user.reply<Reply>(kLogInAgain, "您还有未结束的牌局，正在为您回到牌桌");
  return true;
}

void Lobby::seat(const UserPtr& user, const std::shared_ptr<Table>& table, int firstSeat) {
  // Standing up first keeps the user from being counted at two tables. onLeave is not called, so
  // nothing is charged; the callers have already refused anyone with play left.
  if (const auto previous = user->table.lock()) previous->stand(*user);
  // Without a place on the list a new table would die when the caller returns. A room that is
  // already there must not be added again, or advance would step it twice.
  if (std::ranges::count(tables_, table) == 0) tables_.push_back(table);
  table->sit(user, firstSeat);
}

}  // namespace quorvel::standin
