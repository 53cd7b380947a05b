#include "features/activities/newcomer/raradire_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "model/raradire_model.h"
#include "net/web/results/activities.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

void LMVRaradireController::listEventNames() {
  on(NTF_GET_QUESTION, &LMVRaradireController::doGetQuestion);
  on(NTF_POST_QUESTION, &LMVRaradireController::doPostQuestion);
}

void LMVRaradireController::doGetQuestion() {
  app->webManager().doGetQuestion(whileAlive(&LMVRaradireController::onGetQuestionComplete));
}

void LMVRaradireController::onGetQuestionComplete(const LMVQuestionDataResult& result) {
  if (!finishWaiting(result)) return;
  getModel<LMVRaradireModel>().updateQuestionContent(result.questionnaires);
  dispatchEvent(NTF_SHOW_FEEDBACK);
}

void LMVRaradireController::doPostQuestion(const KKPOSTQUESTION& answers) {
  showWaiting();
  app->webManager().doPostQuestion(answers, whileAlive(&LMVRaradireController::onPostQuestionComplete));
}

void LMVRaradireController::onPostQuestionComplete(const LMVQuestionPostResult& result) {
  if (!finishWaiting(result)) return;
  dispatchEvent(NTF_GET_QUESTION_REWORD, result.money);
}

}  // namespace quorvel
