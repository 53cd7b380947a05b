/*
 * Ties the newcomer events to the model, the dialogs and the server. Offer events add a view to
 * the layer they carry, and guide events set flags in the model. Questions are fetched, stored and
 * then announced; answers are posted behind a waiting layer, and their reward is announced in
 * turn.
 */
#include "features/activities/newcomer/raradire_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "engine/scene/stage.h"
#include "features/activities/newcomer/feedback_dialog.h"
#include "features/activities/newcomer/guide_views.h"
#include "model/local_storage_model.h"
#include "model/raradire_model.h"
#include "net/web/results/activities.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

LMVRaradireModel& newcomer() { return getModel<LMVRaradireModel>(); }

// The table of the picked rule set speaks in its voice, and the click is reported as the guide's.
void pickRuleSet(int voice) {
  getModel<LMVLocalStorageModel>().setGameVoiceName(voice);
  newcomer().setIsRaradirePlay(true);
  newcomer().setIsRaradireClick(true);
}

}  // namespace

void LMVRaradireController::listEventNames() {
  on(NTF_GET_QUESTION, &LMVRaradireController::doGetQuestion);
  on(NTF_POST_QUESTION, &LMVRaradireController::doPostQuestion);
  on(EVT_OFFER_NEWCOMER_GUIDE, [](const DialogLayer& at) {
    // The panel is smaller than the stage and needs a position; the picker below takes the stage's
    // size itself.
    at.layer.add(std::make_shared<LMVRaradirePanel>(), {.at = stage().size().centre()});
  });
  on(EVT_OFFER_NEWCOMER_FEEDBACK, [](const DialogLayer& at) { at.layer.add(makeView<LMVRaradireFeedBackDialog>()); });
  on(EVT_OFFER_NEWCOMER_QUICK_GAME,
     [](const DialogLayer& at) { at.layer.add(std::make_shared<LMVRaradireQuickGameDialog>()); });
  on(EVT_NEWCOMER_GUIDE_PLAYS, [](bool plays) { newcomer().setIsRaradirePlay(plays); });
  on(EVT_NEWCOMER_GUIDE_OPENED, [] { newcomer().setInRaradireGuide(true); });
  // Type 0 makes the next feedback dialog ask the questions for a closed guide.
  on(EVT_NEWCOMER_GUIDE_CLOSED, [] { newcomer().setQuestionType(0); });
  on(EVT_NEWCOMER_GUIDE_PICKED, pickRuleSet);
}

void LMVRaradireController::doGetQuestion() {
  app->webManager().doGetQuestion(whileAlive(&LMVRaradireController::onGetQuestionComplete));
}

void LMVRaradireController::onGetQuestionComplete(const LMVQuestionDataResult& result) {
  // A reply that does not pass leaves the stored questions alone and opens no dialog.
  if (!finishWaiting(result)) return;
  // Must come before the event, since the feedback dialog reads its questions from the model while
  // it is built.
  getModel<LMVRaradireModel>().updateQuestionContent(result.questionnaires);
  dispatchEvent(NTF_SHOW_FEEDBACK);
}

void LMVRaradireController::doPostQuestion(const KKPOSTQUESTION& answers) {
  showWaiting();
  app->webManager().doPostQuestion(answers, whileAlive(&LMVRaradireController::onPostQuestionComplete));
}

void LMVRaradireController::onPostQuestionComplete(const LMVQuestionPostResult& result) {
  // Without a good reply no reward is announced, and the ticks and the text stay in the open
  // dialog.
  if (!finishWaiting(result)) return;
  dispatchEvent(NTF_GET_QUESTION_REWORD, result.money);
}

}  // namespace quorvel
