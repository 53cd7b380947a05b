// A hand of blood flow: the change of three, the big win's stacked deck, and play that goes on after each win.

#include "standin/game/blood_flow_hand.h"

#include <algorithm>

#include "rules/hand_layout.h"
#include "rules/scoring.h"
#include "rules/win.h"

namespace quorvel::standin {
namespace {

constexpr std::size_t kCardsExchanged = 3;
constexpr int kToTheNextPlayer = -1;  // NTFGameSwitchCardEnd::order

// Five times four of a kind, all small black cards: a win as dealt, of patterns that multiply, whichever three cards
// are changed.
CardIds bigWinDeck(const Table& table, PLAYTYPE playType, std::mt19937& random) {
  CardIds deck = Rules::deckOf(playType);
  deck.insert(deck.end(), table.room().wildCards, kWildCard);
  const CardIds big{101, 101, 101, 101, 103, 103, 103, 103, 104, 104, 104, 104, 105, 105, 105, 105, 106, 106, 106, 106};
  for (const int card : big) CardsUtil::yzDeletOneCardId(card, deck);
  std::ranges::shuffle(deck, random);
  CardIds dealt;
  bool given = false;
  for (int seat = 0; seat < table.seats(); ++seat) {
    const bool person = !given && !table.at(seat).computer;
    given = given || person;
    const auto share = person ? big : CardIds(deck.end() - static_cast<std::ptrdiff_t>(big.size()), deck.end());
    if (!person) deck.resize(deck.size() - big.size());
    dealt.insert(dealt.end(), share.begin(), share.end());
  }
  dealt.insert(dealt.end(), deck.begin(), deck.end());
  return dealt;
}

}  // namespace

BloodFlowHand::BloodFlowHand(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed)
    : Hand(table, config, banker, seed, std::make_unique<OnlineRules<Rules>>(),
           table.options().dealsBigWin ? &bigWinDeck : nullptr),
      exchanges_(table.seats()),
      huCards_(table.seats()) {}

bool BloodFlowHand::awaits(int seat) const {
  return phase_ == Phase::kSwitch ? !exchanges_[seat].confirmed : Hand::awaits(seat);
}

void BloodFlowHand::actFor(int seat) {
  if (phase_ == Phase::kSwitch) return confirmSwitch(seat);
  Hand::actFor(seat);
}

// ---- Change three ----

void BloodFlowHand::openSwitch() {
  for (int seat = 0; seat < seats(); ++seat) {
    // The last columns of a sorted hand are the loosest. A wild card is worth keeping.
    CardIds held = rules_.getPlayerCards(seat);
    std::erase(held, kWildCard);
    const Columns columns = CardsUtil::sortHandCardsByOrder(held, rules_.getPlayType());
    CardIds& cards = exchanges_[seat].cards;
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
      if (!CardsUtil::isOfAKind(*column, 3) && !CardsUtil::isOfAKind(*column, 4)) {
        cards.insert(cards.end(), column->begin(), column->end());
      }
    }
    if (cards.size() < kCardsExchanged) cards = held;
    if (cards.size() < kCardsExchanged) cards = rules_.getPlayerCards(seat);
    cards.resize(kCardsExchanged);

    NTFGameSwitchCard proposal;
    fill(proposal.mutable_switchcards(), cards);
    proposal.set_times(pace().turn);
    at(seat).send(proposal);
  }
  await(Phase::kSwitch);
}

void BloodFlowHand::onSwitch(int seat, const REQGameSwitchCard& request) {
  const CardIds cards = listOf(request.switchcards());
  const bool open = phase_ == Phase::kSwitch && awaits(seat);
  const bool complete = cards.size() == kCardsExchanged && holds(rules_.getPlayerCards(seat), cards);
  const bool confirms = request.type() == kSwitchConfirmed;
  if (confirms && !(open && complete)) return at(seat).reply<ACKGameSwitchCard>(kRefused);

  ACKGameSwitchCard reply;
  reply.set_type(request.type());
  at(seat).reply(0, "", reply);
  if (open && complete) exchanges_[seat].cards = cards;
  if (confirms) confirmSwitch(seat);
}

void BloodFlowHand::confirmSwitch(int seat) {
  exchanges_[seat].confirmed = true;
  NTFGameSwitchCardChoose chosen;
  chosen.set_userid(at(seat).id);
  table_.broadcast(chosen);
  std::ranges::all_of(exchanges_, &Exchange::confirmed) ? timer_.set(pace().move, [this] { finishSwitch(); })
                                                        : armDeadline();
}

void BloodFlowHand::finishSwitch() {
  for (int seat = 0; seat < seats(); ++seat) {
    const CardIds& received = exchanges_[(seat + seats() - 1) % seats()].cards;
    online_.exchange(seat, exchanges_[seat].cards, received);
    NTFGameSwitchCardEnd done;
    done.set_order(kToTheNextPlayer);
    fill(done.mutable_switchbegin(), exchanges_[seat].cards);
    fill(done.mutable_switchend(), received);
    fill(done.mutable_handcards(), rules_.getPlayerCards(seat));
    at(seat).send(done);
  }
  after(pace().exchange, Phase::kBetweenMoves, &BloodFlowHand::turnUpBrightCard);
}

// ---- Play after a win ----

void BloodFlowHand::narrowOptions() {
  if (rules_.getCurCard() == kWildCard) keepWildCardForItsDrawer();
}

// The app has taken a drawn wild card into its drawer's hand, and play goes on after a win, with no word
// that would take the card out of that hand again: so only the drawer may win on it.
void BloodFlowHand::keepWildCardForItsDrawer() {
  for (int seat = 0; seat < seats(); ++seat) {
    if (seat == cardOwner_) continue;
    rules_.doQueneClearBySeat(seat);
    while (rules_.deletQueneOption({.seat = seat, .type = Option::kHu})) {
    }
  }
}

// On the road to the big win's poster the computers win nothing back: the match ends with the person's win.
bool BloodFlowHand::winsNothing(int seat) const { return table_.options().dealsBigWin && at(seat).computer; }

// The winner plays on with what it held before the win.
void BloodFlowHand::keepCardsOf(int seat) {
  beforeWin_ = {rules_.getPlayerHandCards(seat), rules_.getPlayerEnterCardsInfo(seat)};
}

// The patterns multiply the tun.
void BloodFlowHand::reportWin() {
  const int seat = rules_.getWinSeat();
  const bool atStart = rules_.getIsTianHu();
  const bool onDiscard = !atStart && !rules_.getIsDrawCard();
  const KKResultType startType = seat == rules_.getFirst() ? KKResultType::kHeavenly : KKResultType::kEarthly;
  const WinSituation win{.hand = rules_.getPlayerHandCards(seat),
                         .laid = rules_.getPlayerEnterCardsInfo(seat),
                         .preHand = rules_.getPreHand(),
                         .preLaid = rules_.getPreEnter(),
                         .resultType = atStart ? startType : KKResultType::kOrdinary,
                         .seaBottom = rules_.getHeapCards().empty(),
                         .selfDraw = !onDiscard && seat == cardOwner_,
                         .fangPao = onDiscard,
                         .tiAtDeal = rules_.getBrightTi(seat),
                         .wildWin = rules_.getYZWangBa(),
                         .discards = rules_.getCurPlay()};
  const Scoring scoring = CardsUtil::getScoring(win, rules_.getRuleInfo());
  const int huXi = CardsUtil::getAccrualByHandCards(win.hand) + CardsUtil::getAccrualByEnterCards(win.laid);

  NTFGameResult result = resultFrame();
  // A hand that wins as dealt, before the bright card, was completed by no card: one of its own stands for it.
  if (result.curcard() == 0) result.set_curcard(standInForWinningCard(rules_.getPlayerCards(seat)));
  result.set_type(static_cast<int>(win.resultType));
  result.set_self_draw(win.selfDraw);
  result.set_accrual(huXi);
  addMelds(win.hand, kInHand, result);
  addMelds(win.laid, kOnTable, result);
  fill(result.mutable_hu_cards(), rules_.getHuCards());
  for (const KKREASONWINTYPE& pattern : scoring.patterns) describe(pattern, *result.add_mt_list());
  const int tun = std::max(CardsUtil::getTotalStoreCount(huXi, win.selfDraw, rules_.getPlayType()), 1);
  result.set_base_tun(std::max(CardsUtil::getStoreCount(huXi, rules_.getPlayType()), 1));
  result.set_total_tun(tun);
  result.set_total_fan(scoring.multiplier);
  result.set_total_mult(tun * result.total_fan());
  chargeEachLoser(table_.room(), seats(), seat, onDiscard ? std::optional(cardOwner_) : std::nullopt, result);
  huCards_[seat].push_back(result.curcard());
  table_.onResult(result);
  atStart ? goOnFromDeal() : goOn();
}

// The next player draws once the win has been shown.
void BloodFlowHand::goOn() {
  online_.goOnAfterWin(beforeWin_.first, beforeWin_.second);
  after(pace().deal, Phase::kBetweenMoves, &BloodFlowHand::nextTurn);
}

// A win at the deal, on the bright card or before it: the deal goes on from where it was.
void BloodFlowHand::goOnFromDeal() {
  const bool turnedUp = rules_.getBrightCard() != 0;
  online_.goOnAfterWin(beforeWin_.first, beforeWin_.second);
  brightOnTable_ = false;
  after(pace().deal, Phase::kBetweenMoves, turnedUp ? &BloodFlowHand::layDealtTis : &BloodFlowHand::showBrightCard);
}

void BloodFlowHand::describeSeat(int seat, int viewer, GamePlayerInfo& info) const {
  fill(info.mutable_hucards(), huCards_[seat]);
  if (seat != viewer) return;
  const Exchange& exchange = exchanges_[seat];
  fill(exchange.confirmed ? info.mutable_switchcards() : info.mutable_subswitchcards(), exchange.cards);
}

void BloodFlowHand::settleGrantedWin(int seat, const NTFGameResult& result) {
  huCards_[seat].push_back(result.curcard());
  table_.onResult(result);
}

// The totals wait for the last win to be shown.
void BloodFlowHand::close() { winner() ? after(pace().deal, Phase::kClosing, &BloodFlowHand::end) : end(); }

}  // namespace quorvel::standin
