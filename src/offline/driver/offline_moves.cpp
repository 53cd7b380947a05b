/*
 * Plays out one option of an offline hand at the table. doOption logs the option, showMove picks
 * the handler for its type, and checkNeedUpdateTing then decides what happens to the player's
 * waiting cards. The handlers that lay cards go through layDown, which writes the meld to the game
 * model, and raise events that carry the seat and the cards. The waiting cards must come last,
 * because their check reads the block number that a laid four has just updated.
 */
#include "offline/driver/offline_moves.h"

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/game_model.h"
#include "model/records/table.h"
#include "model/seat_model.h"
#include "rules/legality.h"

namespace quorvel {
namespace {

LMVGameModel& game() { return getModel<LMVGameModel>(); }
UserId userOf(const __OPTION__& option) { return getModel<LMVSeatModel>().getUserIdBySeat(option.seat); }

void announce(const __OPTION__& option, ACTIONTYPE type) {
  dispatchEvent(NTF_ADD_ACTION, {.seat = option.seat, .type = type});
}

// The type is worked out from the cards passed in, not from the whole option, so an eat can call
// this once per column and get a type for each. The part tells the model which column of the eat
// it is; melds of equal cards pass kNoEat.
void layDown(const __OPTION__& option, const CardIds& cards, int source, LMVGameModel::ComTag part) {
  const CardType type = CardsUtil::checkTypeByOption(option.card, option.type, appModel->getPlayType(), cards);
  game().updateEnterCard(userOf(option), CardsType(cards, type, option.card), option.type, source, part);
}

// Three or four equal cards. Only a four has a source: the hand, a laid three, or the deal.
void layDownEqualCards(const __OPTION__& option, ACTIONTYPE flight,
                       Event<KKGAMEACTIONINFO> event = NTF_PLAYCARD_ACTION) {
  const bool isFour = option.cards.size() == 4;
  const int source = isFour ? option.show : 0;
  // Has to happen before checkNeedUpdateTing runs, which compares the block number with 2 and must
  // count this four.
  if (isFour) game().updateBlockNum(userOf(option));
  layDown(option, option.cards, source, LMVGameModel::kNoEat);
  dispatchEvent(event, {option.seat, userOf(option), source, option.cards, flight});
}

// A peng or a pao, which may cut the player's own choice short.
void takeCardInPlay(const __OPTION__& option, ACTIONTYPE type) {
  dispatchEvent(NTF_OPTION_CLEAR);
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  announce(option, type);
  layDownEqualCards(option, type);
  dispatchEvent(NTF_CLEAR_EAT_DIALOG);
}

// The word is what gets announced, the flight is what the card event carries. They differ for a
// chou wei, which is announced as kChouWei while its cards move as a kWei.
void takeOwnCard(const __OPTION__& option, ACTIONTYPE word, ACTIONTYPE flight) {
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  announce(option, word);
  layDownEqualCards(option, flight);
}

void doOptionTi(const __OPTION__& option) {
  // A ti of the dealt hand leaves the card in play where it is.
  if (game().getCurCardData().cardId == option.card) dispatchEvent(NTF_CLEAR_DEAL_CARD);
  announce(option, ACTIONTYPE::kTi);
  // A ti of the dealt hand goes out as NTF_BRIGHT_TI_ACTION instead of NTF_PLAYCARD_ACTION, and
  // counts as a light ti in the model when it is the player's own.
  const bool dealt = option.show == kSourceDeal;
  layDownEqualCards(option, ACTIONTYPE::kTi, dealt ? NTF_BRIGHT_TI_ACTION : NTF_PLAYCARD_ACTION);
  if (dealt && option.seat == kOwnSeat) game().addLightTi();
}

void doOptionEat(const __OPTION__& option) {
  dispatchEvent(NTF_OPTION_CLEAR);
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  // Only Yongzhou announces an eat with compared columns as a xia huo; other play types say chi,
  // with or without them.
  const bool xiaHuo = appModel->getPlayType() == PLAYTYPE::kYongzhou && !option.compare1.empty();
  announce(option, xiaHuo ? ACTIONTYPE::kXiaHuo : ACTIONTYPE::kChi);
  // The three columns go to the model one by one, and an empty one is skipped. An eat with cards
  // and compare1 but no compare2 therefore makes two entries, tagged kEatenSentence and
  // kFirstCompare.
  if (!option.cards.empty()) layDown(option, option.cards, 0, LMVGameModel::kEatenSentence);
  if (!option.compare1.empty()) layDown(option, option.compare1, 0, LMVGameModel::kFirstCompare);
  if (!option.compare2.empty()) layDown(option, option.compare2, 0, LMVGameModel::kSecondCompare);
  game().resetEatInfo();
  dispatchEvent(NTF_CLEAR_EAT_DIALOG);
  // The event takes the compared columns as one flat list, compare1 before compare2: two columns
  // of three cards become six ids. With no comparison the list is empty.
  CardIds compared = option.compare1;
  compared.insert(compared.end(), option.compare2.begin(), option.compare2.end());
  dispatchEvent(NTF_EAT_ACTION, {option.seat, userOf(option), option.cards, compared});
}

// Lays nothing down and touches no model; it only clears what the table still shows of the choice,
// the card in play, the eat dialog and the bright cards.
void doOptionHu() {
  for (const Event<>& event : {NTF_OPTION_CLEAR, NTF_CLEAR_DEAL_CARD, NTF_CLEAR_EAT_DIALOG, NTF_CLEAE_BRIGHT_CARD}) {
    dispatchEvent(event);
  }
}

// For the player's own seat it is the request to play.
void doOptionPlay(const __OPTION__& option) {
  // The card is recorded before either event goes out, so a handler that asks the model for the
  // current card finds this one.
  game().setCurCardId(option.card);
  if (option.seat == kOwnSeat) return dispatchEvent(NTF_OPTION_PLAY);
  dispatchEvent(NTF_DEAL_CARD, {.seat = option.seat, .cardId = option.card, .shown = true});
}

void doOptionDraw(const __OPTION__& option) {
  dispatchEvent(NTF_REFRESH_HEAP, 1);
  dispatchEvent(NTF_DEAL_CARD, {.seat = option.seat, .cardId = option.card, .drawn = true, .shown = option.show != 0});
  // Unlike a play, a draw reaches the model after its events, so a handler that runs during the
  // dispatch still finds the earlier card there.
  game().setCurCardId(option.card);
}

// Returns null for a type without an entry, such as kDraw, and doOption then logs nothing. The
// formats are used through fmt::runtime, which skips the compile-time check, so a new entry must
// fit exactly the seat and the card, in that order.
const char* logFormatOf(Option type) {
  static constexpr std::pair<Option, const char*> kFormats[]{
      {Option::kTi, "doOptionTi-seat={}, cardid={}"},         {Option::kPao, "doOptionPao-seat={}, cardid={}"},
      {Option::kHu, "doOptionHu-seat={}, cardid={}"},         {Option::kWei, "--doOptionWei-seat={}, cardid={}"},
      {Option::kChouWei, "--doOptionWei-seat={}, cardid={}"}, {Option::kPeng, "doOptionPeng-seat={}, cardid={}"},
      {Option::kEat, "doOptionEat-seat={}, cardid={}"},       {Option::kPlay, "doOptionPlay-seat={}, cardid={}"},
      {Option::kSleek, "doOptionSleek:seat={}, cardid={}"},   {Option::kCrook, "doOptionCrook:seat={},cardid={}"},
  };
  for (const auto& [logged, format] : kFormats) {
    if (logged == type) return format;
  }
  return nullptr;
}

void showMove(const __OPTION__& option) {
  switch (option.type) {
    case Option::kTi:
      return doOptionTi(option);
    case Option::kPao:
      return takeCardInPlay(option, ACTIONTYPE::kPao);
    case Option::kPeng:
      return takeCardInPlay(option, ACTIONTYPE::kPeng);
    case Option::kWei:
      return takeOwnCard(option, ACTIONTYPE::kWei, ACTIONTYPE::kWei);
    case Option::kChouWei:
      return takeOwnCard(option, ACTIONTYPE::kChouWei, ACTIONTYPE::kWei);
    case Option::kCrook:
      return takeOwnCard(option, ACTIONTYPE::kCrook, ACTIONTYPE::kCrook);
    case Option::kSleek:
      dispatchEvent(NTF_PLAY_TIPS_HIDE);
      return takeOwnCard(option, ACTIONTYPE::kSleek, ACTIONTYPE::kSleek);
    case Option::kEat:
      return doOptionEat(option);
    case Option::kHu:
      return doOptionHu();
    case Option::kPlay:
      return doOptionPlay(option);
    case Option::kDraw:
      return doOptionDraw(option);
    // A type without a handler, such as kPass, shows nothing, but doOption still goes on to the
    // waiting cards.
    default:
      return;
  }
}

// A player who has to play next has no waiting cards until he has; one who need not may be waiting already.
void refreshOwnTing(bool playsNext) {
  playsNext ? dispatchEvent(NTF_REMOVE_TING) : dispatchEvent(NTF_CHECK_TINGPAI, {.nSeat = kOwnSeat});
}

void checkNeedUpdateTing(const __OPTION__& option) {
  if (option.seat != kOwnSeat) return dispatchEvent(NTF_UPDATE_TING, false);
  // The number already includes the four just laid. At 1 the seat still has to play a card after
  // it, at 2 or more it does not.
  const bool firstFour = game().getBlockNum(userOf(option)) < 2;
  const bool isBanker = getModel<LMVSeatModel>().getTopoSeat(game().getFirstUserId()) == kOwnSeat;
  switch (option.type) {
    case Option::kTi:
      // A ti of the dealt hand makes only the banker play next, since he opens the hand. A ti made
      // later asks for a play from any seat, as long as it is the first four.
      return refreshOwnTing(firstFour && (isBanker || option.show != kSourceDeal));
    case Option::kPao:
      return refreshOwnTing(firstFour);
    case Option::kHu:
      return dispatchEvent(NTF_REMOVE_TING);
    case Option::kWei:
    case Option::kChouWei:
    case Option::kPeng:
    case Option::kEat:
      refreshOwnTing(!game().getEnterNotPlay());
      // When the model says that no play follows this meld, the waiting cards are checked at once
      // and one light ti is taken off the count.
      if (game().getEnterNotPlay()) game().delLightTiNum();
      return;
    case Option::kPlay:
      return;
    case Option::kSleek:
      // No play is expected after a sleek, so the waiting cards are checked first; the fall
      // through then raises NTF_UPDATE_TING as well.
      refreshOwnTing(false);
      [[fallthrough]];
    default:
      return dispatchEvent(NTF_UPDATE_TING, false);
  }
}

}  // namespace

void doOption(const __OPTION__& option) {
  if (const char* format = logFormatOf(option.type)) logInfo(fmt::runtime(format), option.seat, option.card);
  showMove(option);
  checkNeedUpdateTing(option);
}

}  // namespace quorvel
