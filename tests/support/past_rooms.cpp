#include "support/past_rooms.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include <array>
#include <stdexcept>

#include "net/proto/lumvarProtocol.pb.h"
#include "standin/web/features/friend_records.h"
#include "standin/web/service.h"

namespace quorvel {
namespace {

// Goes through the parser so that a misspelt field fails at once, with the text as the error. Both
// the parsing and the serialising are of the partial kind, because the samples may leave out
// required fields.
template <class Message>
std::string serialised(const std::string& text) {
  Message message;
  google::protobuf::TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  if (!parser.ParseFromString(text, &message)) throw std::invalid_argument(text);
  return message.SerializePartialAsString();
}

// A self-drawn win: its scoring, the winner's card sets and the cards left in the stock.
constexpr const char* kWin = R"(
  type: 0 playtype: 7 base: 1 accrual: 21 base_tun: 3 total_tun: 4 total_fan: 1 total_mult: 1 self_draw: true
  curcard: 210 hu_cards: [202, 207, 210] remain_cards: [104, 108, 109, 110, 204, 208]
  mt_list { type: 213 describe: '自摸' add_type: 0 add_value: 1 }
  card_list { type: 11 value: 6 cards: [205, 205, 205] }
  card_list { type: 1 value: 3 cards: [105, 105, 105] }
  card_list { type: 6 value: 3 cards: [101, 102, 103] }
  card_list { type: 16 value: 6 cards: [202, 207, 210] }
  card_list { type: 9 value: 3 cards: [201, 201, 201] }
  card_list { type: 8 value: 0 cards: [107, 108, 109] }
  card_list { type: 19 value: 0 cards: [110, 110, 210] })";

// One player's score in a hand: what the hand changed and where it left him. The totals carry over
// from hand to hand, so the user's 8 from the first hand and -4 from the second make 4.
struct Score {
  std::int64_t user;
  int change;
  int total;
};

// The card values in kWin, 6 + 3 + 3 + 6 + 3, add up to its accrual of 21, so the two have to be
// changed together.
std::string hand(std::int64_t winner, const std::array<Score, 3>& scores) {
  std::string text = fmt::format("win: {} {}", winner, kWin);
  for (const Score& score : scores) {
    text += fmt::format(" player_list {{ userid: {} friend_score_chg: {} friend_score_total: {} }}", score.user,
                        score.change, score.total);
  }
  return serialised<NTFGameResult>(text);
}

// The order of the totals matters: the first entry must be the user, who also becomes the owner,
// and the next two are written out as 9001 and 9002 whatever user they name. Of each entry only
// the running total is used. The table announces 2 games in either case, so a dissolved room may
// hold fewer hands than that.
standin::PlayedFriendRoom room(int number, bool dissolved, std::vector<standin::PlayedFriendRoom::Hand> hands,
                               std::array<Score, 3> totals, const std::string& nick) {
  const std::int64_t user = totals[0].user;
  return {
      .seats = {user, 9001, 9002},
      .playType = 7,
      .dissolved = dissolved,
      .table = serialised<NTFFriendTableInfo>(fmt::format(
          "table_no: {} owner: {} playinfo {{ playtype: 7 playname: 'Quorvel' players: 3 games: 2 }}", number, user)),
      .hands = std::move(hands),
      .totals = serialised<NTFTotalResult>(fmt::format(R"(
              results {{ userid: {} nick: '{}' total_score: {} }}
              results {{ userid: 9001 nick: '岳麓山人' total_score: {} }}
              results {{ userid: 9002 nick: '橘子洲头' total_score: {} }})",
                                                       user, nick, totals[0].total, totals[1].total, totals[2].total))};
}

}  // namespace

void keepPastRooms(standin::WebServer& web, std::int64_t user) {
  // The changes of a hand sum to nothing, and so do the totals: after the second hand they are 4,
  // 4 and -8.
  const std::array<Score, 3> userWins{{{user, 8, 8}, {9001, -4, -4}, {9002, -4, -4}}};
  const std::array<Score, 3> thenTheFirstOther{{{user, -4, 4}, {9001, 8, 4}, {9002, -4, -8}}};
  const std::array<Score, 3> firstOtherWins{{{user, -4, -4}, {9001, 8, 8}, {9002, -4, -4}}};
  web.edit([&](standin::WebService& service) {
    // Throws if the user has no account yet, hence the login beforehand.
    const std::string& nick = service.accounts.at(user).nick;
    auto& records = *service.feature<standin::FriendRecordReplies>();
    records.keep(room(308215, true, {{1, {}, hand(9001, firstOtherWins)}}, firstOtherWins, nick), service.accounts);
    records.keep(room(641207, false, {{1, {}, hand(user, userWins)}, {2, {}, hand(9001, thenTheFirstOther)}},
                      thenTheFirstOther, nick),
                 service.accounts);
  });
}

}  // namespace quorvel
