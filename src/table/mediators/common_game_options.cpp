/*
 * Turns an offer of options into buttons or an automatic reply, and the player's choice into an
 * EVT_OPTION event. Hu, peng and pass are answered at once. Eat and sleek first put their
 * candidate groups into the game model and open a panel; the matching complete event then reads
 * the chosen cards back from the model. Each answer goes through answer(), which closes the offer
 * before it sends anything.
 */
#include <algorithm>

#include "app/core/app_main.h"
#include "app/util/window_util.h"
#include "net/game/game_service.h"
#include "rules/legality.h"
#include "table/mediators/common_game_mediator.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/choice_panels.h"
#include "table/views/table/option_layer.h"

namespace quorvel {
namespace {

using namespace table;

// Seconds from showing an offer until auto hu may pass on it.
constexpr float kAutoPassDelay = 2;

// The more ways there are to eat, the further left their panel starts.
Point eatPanelPosition(std::size_t ways) {
  // Signed, because the x below goes negative. Up to 3 ways give -200, 4 give 100 - 400 = -300,
  // and 5 and 6 both give -400, since the base changes from 100 to 200 between them.
  const auto count = static_cast<int>(ways);
  const int landscapeX = count <= 3 ? -200 : (count <= 5 ? 100 : 200) - 100 * count;
  return oriented<Point>({landscapeX, 218}, {count > 5 ? 162 : 137, 103});
}

// In the second point half the width is taken off because the panel hangs from its top centre: its
// right edge stays at 360 whatever its width. A width of 200 gives x = 260.
Point sleekPanelPosition(float width) { return oriented<Point>({-200, 180}, {360 - width / 2, 73}); }

// On the player's own throw the whole hand is searched, so several cards can come back. Otherwise
// the current card is the one candidate, and -1 means that no laid meld can take it.
CardIds sleekableCards() {
  if (game().getMeThrow()) return CardsUtil::judgeCanSleek(game().getMyCardIds(), ownMelds());
  const int card = game().getCurCardId();
  return CardsUtil::judgeIsCanLiftFromEnterCards(card, ownMelds()) != -1 ? CardIds{card} : CardIds{};
}

}  // namespace

void LMVCommonGameMediator::listenToOptions() {
  on(NTF_OPTION_UPDATE, &LMVCommonGameMediator::onOptionUpdate);
  on(NTF_OPTION_CLEAR, &LMVCommonGameMediator::onOptionClear);
  on(NTF_AUTO_OPTION, &LMVCommonGameMediator::doAutohuOption);
  on(EVT_OPTION_HU, &LMVCommonGameMediator::onOptionHu);
  on(EVT_OPTION_PENG, &LMVCommonGameMediator::onOptionPeng);
  on(EVT_OPTION_PASS, &LMVCommonGameMediator::onOptionPass);
  on(EVT_OPTION_EAT, &LMVCommonGameMediator::onOptionEat);
  on(EVT_OPTION_EAT_COMPELETE, &LMVCommonGameMediator::onOptionEatCompelete);
  on(EVT_OPTION_SLEEK, &LMVCommonGameMediator::onOptionSleek);
  on(EVT_OPTION_SLEEK_COMPELETE, &LMVCommonGameMediator::onOptionSleekCompelete);
  on(NTF_CLEAR_EAT_DIALOG, &LMVCommonGameMediator::onClearEatDialog);
  on(NTF_CLEAR_COMPARE_DIALOG, [this] { eatPanel_.forget(); });
  on(NTF_CLEAR_SLEEK_DIALOG, [this] { sleekPanel_.forget(); });
}

void LMVCommonGameMediator::onOptionUpdate(const std::vector<OPTION>& options) {
  // A timer left from the offer before would otherwise pass on this one too early.
  unTick(&LMVCommonGameMediator::delayAutoHuPai);
  if (game().getClickAutoHu() && std::ranges::count(options, OPTION::kHu) > 0) return dispatchEvent(EVT_OPTION_HU);
  views_.options->update(options);
  // Started even when auto hu is off; the setting is read again when the time is up, so switching
  // it on meanwhile still counts.
  tickOnce(&LMVCommonGameMediator::delayAutoHuPai, kAutoPassDelay);
}

// Whatever could still answer ends with the offer; an answer that came later would be taken for the next card.
void LMVCommonGameMediator::onOptionClear() {
  unTick(&LMVCommonGameMediator::delayAutoHuPai);
  views_.options->clear();
  eatPanel_.reset();
  sleekPanel_.reset();
}

void LMVCommonGameMediator::delayAutoHuPai() {
  if (game().getClickAutoHu()) dispatchEvent(EVT_OPTION_PASS);
}

// Settles an offer that is already on show: hu if it is among the options, otherwise pass.
void LMVCommonGameMediator::doAutohuOption() {
  if (!views_.options->checkIsHasOption()) return;
  dispatchEvent(views_.options->checkAutoHuOption() ? EVT_OPTION_HU : EVT_OPTION_PASS);
}

// Clearing comes first, so that the pass timer cannot send a second answer. The seat is filled in
// here, and callers leave it out.
void LMVCommonGameMediator::answer(__OPTION__ option) {
  onOptionClear();
  option.seat = seats().getRealSeat(users().getMyUserId());
  dispatchEvent(EVT_OPTION, option);
}

void LMVCommonGameMediator::onOptionHu() {
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  answer({.card = game().getCurCardId(), .type = Option::kHu});
  game().setClickHu(true);
}

void LMVCommonGameMediator::onOptionPeng() {
  const int card = game().getCurCardId();
  // The parentheses matter: for card 7 they make {7, 7, 7}, while braces would make {3, 7}.
  answer({.card = card, .type = Option::kPeng, .cards = CardIds(3, card)});
}

void LMVCommonGameMediator::onOptionPass() {
  answer({.card = game().getCurCardId(), .type = Option::kPass});
  onBrightToOtherHand();
}

void LMVCommonGameMediator::onOptionEat() {
  game().setComNum(0);  // An eat that was outbid may have left its compare groups behind.
  game().setEatCardId(game().getCurCardId());
  // In crooked hu the ways depend on what was played before, so they come with the offer.
  if (!plays(PLAYTYPE::kYueyang)) {
    Columns ways;
    CardsUtil::judgeIsCanEat(game().getCurCardId(), ways, game().getMyHandCards(), appModel->getPlayType());
    game().setEatCardsVec(std::move(ways));
  }
  // Read back from the model, so that ways found here and ways that came with the offer take the
  // same path.
  const std::size_t ways = game().getEatCardsVec().size();
  // Eating was offered but no way to do it is known, so a reconnect is requested; no panel opens
  // and no answer is sent.
  if (ways == 0) {
    app->gameService().SendReconnGame();
    return;
  }
  eatPanel_.show(LAYER::kControllerDialog, makeView<LMVEatDialog>(),
                 {.at = eatPanelPosition(ways), .anchor = anchor::kTopLeft});
}

void LMVCommonGameMediator::onOptionEatCompelete() {
  // Everything is copied out of the model before the clear event goes out, so its listeners cannot
  // alter this answer. With one compare group just compare1 is filled, with two both are, and with
  // none both stay as they are by default.
  __OPTION__ eat{.card = game().getCurCardId(), .type = Option::kEat, .cards = game().getEatCards()};
  const int compares = game().getComNum();
  if (compares == 1 || compares == 2) eat.compare1 = game().getFirstComCards();
  if (compares == 2) eat.compare2 = game().getSecondComCards();
  dispatchEvent(NTF_OPTION_CLEAR);
  answer(std::move(eat));
}

void LMVCommonGameMediator::onOptionSleek() {
  game().setEatCardId(game().getCurCardId());
  Columns groups;
  // One column of four equal cards for each candidate: card 5 becomes {5, 5, 5, 5}.
  for (const int card : sleekableCards()) groups.emplace_back(4, card);
  if (groups.empty()) return;
  game().setSleekCardsVec(std::move(groups));
  // Made before it is shown, because its position depends on its width.
  const auto panel = makeView<LMVSleekDialog>();
  sleekPanel_.show(LAYER::kControllerDialog, panel, {.at = sleekPanelPosition(panel->width()), .anchor = anchor::kTop});
}

void LMVCommonGameMediator::onOptionSleekCompelete() {
  const CardIds chosen = game().getEatCards();
  const int card = chosen.empty() ? 0 : chosen.front();
  // Four copies in the hand mean that the group comes from there; with fewer, the card joins a
  // meld already laid. The choice arrives in the same model field as the cards of an eat.
  const bool fromHand = CardsUtil::getCardsCount(card, game().getMyCardIds()) == 4;
  answer({.card = card, .show = fromHand ? kSourceHand : kSourceLaid, .type = Option::kSleek, .cards = chosen});
}

}  // namespace quorvel
