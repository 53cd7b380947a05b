// What a rejoining client and a test are told about a hand.

#include "standin/game/hand.h"

namespace quorvel::standin {
namespace {

// NTFReconnInfo::status and ::cardtype
enum Status { kBrightCardUp = 2, kPlaying = 4, kDrawing = 5, kOffering = 6, kSwitching = 16 };
enum CardSource { kBright = 0, kDrawn = 1, kPlayed = 2 };

}  // namespace

// The value is what this one meld counts in the accrual. Results use this too, through addMelds.
void describe(const CardsType& meld, CardInfo& info) {
  info.set_type(static_cast<int>(meld.type));
  info.set_value(CardsUtil::getAccrualByCardType(meld));
  fill(info.mutable_cards(), meld.cards);
}

// Melds that lie face down count only in their owner's eyes.
int Hand::accrualOf(int seat, int viewer) const {
  // A copy, so that dropping melds below leaves the referee's own list alone.
  Melds melds = rules_.getPlayerEnterCardsInfo(seat);
  const bool showsTi = CardsUtil::checkShowLift(rules_.getPlayType());
  // For another viewer a wei is always dropped, and a ti unless checkShowLift holds for the play
  // type. For the owner nothing is dropped.
  std::erase_if(melds, [&](const CardsType& meld) {
    return seat != viewer && (CardsUtil::isWei(meld.type) || (CardsUtil::isTi(meld.type) && !showsTi));
  });
  return CardsUtil::getAccrualByEnterCards(melds);
}

// Reads the referee until freezeCards has run, and the kept cards from then on. The viewer affects
// only the melds: the hand comes back in full for anyone, so the caller must not pass it on to
// another seat.
TableState::Seat Hand::cardsOf(int seat, int viewer) const {
  const PlayerCardsInfo& player = rules_.getPlayer(seat);
  if (!lastCards_) {
    return {
        .hand = player.getHandsCardIds(), .melds = player.getPlayerEnterCards(), .discards = player.getDiscardIds()};
  }
  TableState::Seat cards = (*lastCards_)[seat];
  // The result lays another player's winning melds out.
  if (seat != viewer) cards.melds = player.getPlayerEnterCards();
  return cards;
}

void Hand::describeTurn(int seat, TableState& state) const {
  state.stock = static_cast<int>(rules_.getHeapCards().size());
  // A seat that is not awaited learns only the size of the stock; awaited, playable and offered
  // stay as the caller set them.
  if (!awaits(seat)) return;
  if (phase_ == Phase::kSwitch) {
    state.awaited = TableState::Awaited::kSwitch;
  } else if (phase_ == Phase::kPlay) {
    state.awaited = TableState::Awaited::kPlay;
    state.playable = rules_.getPlayerUseCards(seat);
  } else {
    state.awaited = TableState::Awaited::kOption;
    state.offered = buttonsOf(seat);
  }
}

NTFReconnInfo Hand::stateFor(int viewer) const {
  // Ends as soon as the viewer is no longer awaited, even if the phase goes on for others. The
  // token, the buttons and the ways to eat hang on it.
  const bool asked = phase_ == Phase::kOptions && awaits(viewer);
  // While options are open the card counts as on the table, unless it has gone into a ti or wei;
  // the status then falls to kDrawing, with no card displayed.
  const bool cardOnTable = phase_ == Phase::kCardOnTable || (phase_ == Phase::kOptions && !cardMelded_);
  NTFReconnInfo state;
  state.set_status(phase_ == Phase::kSwitch ? kSwitching
                   : phase_ == Phase::kPlay ? kPlaying
                   : !cardOnTable           ? kDrawing
                   : brightOnTable_         ? kBrightCardUp
                                            : kOffering);
  state.set_remaincards(static_cast<int>(rules_.getHeapCards().size()));
  state.set_banker(at(rules_.getFirst()).id);
  // A viewer who is asked sees the token at their own seat; anyone else sees it at the seat whose
  // turn the referee has.
  state.set_token(at(asked ? viewer : rules_.getTurn()).id);
  // The time left on the timer is told only to a viewer it runs for; others get the full length of
  // a turn.
  state.set_remaintime(awaits(viewer) ? timer_.secondsLeft() : pace().turn);
  state.set_seqid(offerNumber_);
  state.set_display(cardOnTable);
  state.set_curcard(rules_.getCurCard());
  state.set_cardtype(brightOnTable_ ? kBright : rules_.getIsDrawCard() ? kDrawn : kPlayed);
  state.set_show(cardIsShownTo(viewer));
  state.set_curuserid(at(cardOwner_).id);

  for (int seat = 0; seat < seats(); ++seat) {
    const TableState::Seat cards = cardsOf(seat, viewer);
    GamePlayerInfo& info = *state.add_player_list();
    info.set_userid(at(seat).id);
    fill(info.mutable_discards(), cards.discards);
    // Runs before the common fields, so the setters below have the last word on any field that
    // both write.
    describeSeat(seat, viewer, info);
    for (const CardsType& meld : cards.melds) describe(meld, *info.add_entercards());
    info.set_accrual(accrualOf(seat, viewer));
    info.set_auto_(at(seat).trustee);
    info.set_bsishou(rules_.getPlayer(seat).getDefend());
    info.set_accumulate(table_.seriesHuXi(seat));
    info.set_playtuo(table_.raised(seat));
  }

  // Rows are in seat order, so the viewer's seat finds its own row. Only this row gets hand cards
  // and options.
  GamePlayerInfo& own = *state.mutable_player_list(viewer);
  fill(own.mutable_handcards(), cardsOf(viewer, viewer).hand);
  for (const Option button : asked ? buttonsOf(viewer) : std::vector<Option>{})
    own.add_options(static_cast<int>(button));
  if (asked) describeEatWays(viewer, *state.mutable_eat_list());
  return state;
}

}  // namespace quorvel::standin
