/*
 * Turns events about the own hand into writes on the game model. Playing into a wei takes two
 * events: the first stores the wei's card id and opens the dialog, the second reads that id back
 * and plays the card. The handlers keep no state of their own, so the model is the only link
 * between the two.
 */
#include "table/controllers/hand_controller.h"

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "model/game_model.h"
#include "model/records/hand.h"
#include "table/views/cards/touch_card.h"
#include "widgets/prompts/table_dialogs.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

LMVGameModel& game() { return getModel<LMVGameModel>(); }

void askBeforePlaying(const KKWEIINFO& wei) {
  game().setWeiId(wei.cardId);
  openView<LMVTipPlayWeiDialog>(LAYER::kControllerDialog)
      ->setContent(wei.cardId, wei.nickname, wei.faceId, wei.avatarUrl);
}

// The card leaves from the wei's place, and the player may not take in the cards that the wei would have.
void playIntoWei() {
  LMVGameModel& model = game();
  const int cardId = model.getWeiId();
  model.setPlayFromWei(true);
  model.setCanntPlayByWei(true);
  // Set before the play event, because the flight of the own card takes its start from this
  // position.
  model.setPosWei(model.getWeiCardPos(cardId));
  dispatchEvent(EVT_OPTION_PLAY, cardId);
  dispatchEvent(NTF_ME_DECK_RESET, model.getCardIds());
}

// A fourth card chosen drops the first.
void chooseCardToChange(ChangeChoice choice) {
  LMVGameModel& model = game();
  if (!choice.chosen) return model.deleteSwitchCard(choice.cardId);
  // Dropping before the push keeps the list from growing past kCardsToChange.
  if (std::ssize(model.getSwitchCards()) >= kCardsToChange) model.removeFirstSwtichCard();
  model.pushSwitchCard(choice.cardId);
}

}  // namespace

void LMVHandController::listEventNames() {
  on(EVT_ARRANGE_HAND, [](Columns columns) { game().setCardIds(std::move(columns)); });
  on(EVT_DROP_HAND_CARD, [](Point drop) { game().setPlayPosition(drop); });
  on(EVT_PLAYED_FROM_HAND, [] { game().setMoveAndPlay(true); });
  on(EVT_ASK_TO_PLAY_INTO_WEI, askBeforePlaying);
  on(EVT_PLAY_INTO_WEI, playIntoWei);
  on(EVT_CHOOSE_CARD_TO_CHANGE, chooseCardToChange);
}

}  // namespace quorvel
