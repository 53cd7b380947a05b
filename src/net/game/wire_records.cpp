/*
 * Converts protobuf messages into the app's records and tests beforehand whether their lists are
 * of a size that a table can hold. The two halves complement each other: the fitsATable overloads
 * look only at lengths and give a yes or no for the whole frame, while the readers look at single
 * values and drop, clamp or replace those that are out of range. The result readers also take
 * names, faces and screen seats from the models, so they give the right rows only while the
 * players are still known there.
 */
#include "net/game/wire_records.h"

#include <algorithm>

#include "model/user_model.h"
#include "net/game/table_updates.h"
#include "net/proto/lumvarProtocol.pb.h"

namespace quorvel {
namespace {

constexpr std::size_t kLargestDeck = CardDeck.size() + 2;
constexpr int kMostSeats = 4;
// Far below the limit of a 32-bit int, so that more than twenty thousand such counts can be added
// before the sum overflows.
constexpr int kLargestCount = 99'999;
// A 64-bit sum has room for about nine thousand amounts of this size.
constexpr std::int64_t kMostBeans = 1'000'000'000'000'000;

// Unlike countOf, this keeps the sign: -5 stays -5 here but becomes 0 there.
int pointsOf(int number) { return std::clamp(number, -kLargestCount, kLargestCount); }

CardType meldTypeOf(int number) {
  // The upper bound is the enumerator kBig1510, so a type added after it reads as kNone until this
  // line is changed too.
  const bool known = number >= 0 && number <= static_cast<int>(CardType::kBig1510);
  return known ? static_cast<CardType>(number) : CardType::kNone;
}

KKCARDINFO scoredMeldOf(const CardInfo& meld) {
  return {.type = static_cast<int>(meldTypeOf(meld.type())), .value = meld.value(), .cards = cardsOf(meld.cards())};
}

__KKFANXINGDATA__ fanxingOf(const FanXingInfo& info) {
  const auto hitOf = [](const FanXingItem& item) { return KKFANXINGCARD{item.cardid(), countOf(item.addtun())}; };
  return {static_cast<KKFanXingType>(info.type()), cardsOf(info.all_cards()), readAll(info.fanxing_cards(), hitOf)};
}

// The row joins two sources: amounts and cards come from the message, while the name, face and
// seat come from the models. A player without a seat gets kNoSeat.
KKPLAYINFO rowOf(const ResultPlayerInfo& player) {
  const UserId userId = player.userid();
  const KKUSERINFO user = getModel<LMVUserModel>().getUserInfo(userId);
  return {.userId = userId,
          .faceId = user.faceId,
          .avatarUrl = user.avatarUrl,
          .moneyChange = beansOf(player.money_chg64()),
          .moneyTotal = beansOf(player.money_total64()),
          .scoreChange = player.score_chg(),
          .scoreTotal = player.score_total(),
          .remainCards = handOf(player.remain_cards()),
          .nickname = user.nickname,
          .seat = seatOf(userId),
          .fangPao = player.fangpao(),
          .limit = player.limit(),
          .shouldPay = beansOf(player.should64()),
          .actuallyPaid = beansOf(player.actual64()),
          .accrualChange = player.accrual_chg(),
          .accrualTotal = player.accrual_total(),
          .loseCondition = player.lose_condition()};
}

template <class List>
bool fitsADeck(const List& cards) {
  // A repeated field gives its size as an int, so the limit is cast to keep the comparison signed.
  return cards.size() <= static_cast<int>(kLargestDeck);
}

template <class List>
bool fitsASeat(const List& players) {
  return players.size() <= kMostSeats;
}

// Limits the number of melds and, separately, the cards in each one.
bool meldsFitADeck(const google::protobuf::RepeatedPtrField<CardInfo>& melds) {
  return fitsADeck(melds) && std::ranges::all_of(melds, [](const CardInfo& meld) { return fitsADeck(meld.cards()); });
}

}  // namespace

bool fitsATable(const NTFGameDeal& message) { return fitsADeck(message.cards()); }

bool fitsATable(const NTFGameSwitchCard& message) { return fitsADeck(message.switchcards()); }

bool fitsATable(const NTFGameSwitchCardEnd& message) {
  return fitsADeck(message.switchbegin()) && fitsADeck(message.switchend()) && fitsADeck(message.handcards());
}

bool fitsATable(const NTFGameAllOption& message) { return meldsFitADeck(message.eat_list()); }

bool fitsATable(const NTFGameResult& message) {
  // If the message carries no bonus, protobuf hands out a default instance with empty lists, which
  // passes the tests below.
  const FanXingInfo& bonus = message.fanxinginfo();
  return meldsFitADeck(message.card_list()) && fitsADeck(message.remain_cards()) && fitsADeck(message.hu_cards()) &&
         fitsADeck(bonus.all_cards()) && fitsADeck(bonus.fanxing_cards()) && fitsASeat(message.player_list()) &&
         std::ranges::all_of(message.player_list(),
                             [](const ResultPlayerInfo& row) { return fitsADeck(row.remain_cards()); });
}

bool fitsATable(const ACKGameWater& message) {
  return std::ranges::all_of(message.water(), [](const GameWater& hand) { return fitsATable(hand.ntf()); });
}

bool fitsATable(const NTFXLGameResult& message) {
  return fitsASeat(message.result()) && std::ranges::all_of(message.result(), [](const XLGameResult& row) {
           return fitsADeck(row.remain_cards()) &&
                  std::ranges::all_of(row.water(), [](const GameWater& hand) { return fitsATable(hand.ntf()); });
         });
}

bool fitsATable(const NTFReconnInfo& message) {
  const auto playerFits = [](const GamePlayerInfo& player) {
    return fitsADeck(player.handcards()) && fitsADeck(player.discards()) && meldsFitADeck(player.entercards()) &&
           fitsADeck(player.hucards()) && fitsADeck(player.switchcards()) && fitsADeck(player.subswitchcards());
  };
  // The number of players is tested first, so an oversized list is refused without walking through
  // its players' cards.
  return fitsASeat(message.player_list()) && std::ranges::all_of(message.player_list(), playerFits) &&
         fitsADeck(message.graycards()) && meldsFitADeck(message.eat_list());
}

bool fitsATable(const NTFClassicalTotalResult& message) {
  return fitsASeat(message.results()) && std::ranges::all_of(message.results(), [](const ClassicalTotalResult& row) {
           // The items within a row are held to the number of seats as well, not to the size of a
           // deck.
           return fitsASeat(row.resultitems());
         });
}

bool fitsATable(const NTFTotalResult& message) { return fitsASeat(message.results()); }

bool isCardOrBack(int card) { return card == 0 || card == kWildCard || std::ranges::count(kCardKinds, card) > 0; }

CardIds cardsOf(const WireInts& ids) {
  CardIds cards;
  for (const int id : ids) {
    // Unknown ids are dropped without using up room. Once the list holds kLargestDeck cards, the
    // rest of the ids are ignored.
    if (isCardOrBack(id) && cards.size() < kLargestDeck) cards.push_back(id);
  }
  return cards;
}

CardIds handOf(const WireInts& ids) {
  CardIds cards = cardsOf(ids);
  // Backs are removed only after cardsOf has applied its limit, so they count towards it. The wild
  // card stays.
  std::erase(cards, 0);
  return cards;
}

// For example, -5 becomes 0 and 100,000 becomes 99,999.
int countOf(int number) { return std::clamp(number, 0, kLargestCount); }

std::int64_t beansOf(std::int64_t amount) { return std::clamp(amount, -kMostBeans, kMostBeans); }

std::vector<Option> optionsOf(const WireInts& codes) {
  return readAll(codes, [](int code) { return static_cast<Option>(code); });
}

// An unknown number gives no value instead of a default, which leaves the choice of a fallback to
// the caller; onDealResult takes PLAYTYPE{}.
std::optional<PLAYTYPE> playTypeOf(int number) {
  if (number < 0 || number > static_cast<int>(PLAYTYPE::kBloodFlow)) return std::nullopt;
  return static_cast<PLAYTYPE>(number);
}

// Uses cardsOf and so keeps the backs: a meld with face-down cards keeps its full length.
// eatChoiceOf uses handOf and drops them.
CardsType meldOf(const CardInfo& meld) { return CardsType(cardsOf(meld.cards()), meldTypeOf(meld.type())); }

CardIds eatChoiceOf(const CardInfo& choice) { return handOf(choice.cards()); }

KKREASONWINTYPE patternOf(const MTInfo& pattern) {
  return {.id = pattern.type(),
          .value = pointsOf(pattern.add_value()),
          .name = pattern.describe(),
          .kind = pattern.add_type()};
}

KKCONTINUEWINRESULTINFO streakOutcomeOf(const PropUseResult& use) {
  return {.code = use.code(), .propId = use.prop_id(), .useNum = use.use_num(), .reason = use.reason()};
}

KKGAMERESULT onDealResult(const NTFGameResult& message) {
  const UserId winner = message.win();
  return {.win = winner,
          .cost = message.cost(),
          .base = message.base(),
          .type = message.type(),
          .winSeat = seatOf(winner),
          .accrual = pointsOf(message.accrual()),
          .base_tun = message.base_tun(),
          .total_tun = message.total_tun(),
          .total_fan = message.total_fan(),
          .total_mult = message.total_mult(),
          .fanxing = fanxingOf(message.fanxinginfo()),
          .card_list = readAll(message.card_list(), scoredMeldOf),
          .remain_cards = cardsOf(message.remain_cards()),
          .mt_list = readAll(message.mt_list(), patternOf),
          .player_list = readAll(message.player_list(), rowOf),
          .hu_cards = cardsOf(message.hu_cards()),
          .curcard = isCardOrBack(message.curcard()) ? message.curcard() : 0,
          .playtype = playTypeOf(message.playtype()).value_or(PLAYTYPE{}),
          .over = message.over()};
}

// Lines made for different players from one result differ only in userId and moneyChange. If the
// rows say +30 for one player and -30 for another, each line gets its own amount; a player without
// a row gets 0.
KKWATERITTEM waterOf(const KKGAMERESULT& result, UserId player) {
  const auto row = std::ranges::find(result.player_list, player, &KKPLAYINFO::userId);
  return {.mt_list = result.mt_list,
          .total_mult = result.total_mult,
          .moneyChange = row == result.player_list.end() ? 0 : row->moneyChange,
          .userId = player,
          .winSeat = result.winSeat,
          .card_list = result.card_list,
          .hu_cards = result.hu_cards,
          .curcard = result.curcard,
          .anyFangPao = std::ranges::any_of(result.player_list, &KKPLAYINFO::fangPao),
          .total_tun = result.total_tun,
          .total_fan = result.total_fan};
}

}  // namespace quorvel
