#include "features/activities/newcomer/raradire_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "features/activities/newcomer/raradire_model.h"
#include "net/web/results/activities.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

using Self = LMVRaradireController;

void Self::listEventNames() {
  on(NTF_GET_QUESTION, &Self::doGetQuestion);
  on(NTF_POST_QUESTION, &Self::doPostQuestion);
}

void Self::doGetQuestion() { app->webManager().doGetQuestion(whileAlive(&Self::onGetQuestionComplete)); }

void Self::onGetQuestionComplete(const LMVQuestionDataResult& result) {
  if (!finishWaiting(result)) return;
  getModel<LMVRaradireModel>().updateQuestionContent(result.questionnaires);
  dispatchEvent(NTF_SHOW_FEEDBACK);
}

void Self::doPostQuestion(const KKPOSTQUESTION& answers) {
  showWaiting();
  app->webManager().doPostQuestion(answers, whileAlive(&Self::onPostQuestionComplete));
}

void Self::onPostQuestionComplete(const LMVQuestionPostResult& result) {
  if (!finishWaiting(result)) return;
  dispatchEvent(NTF_GET_QUESTION_REWORD, result.money);
}

}  // namespace quorvel
