#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct KKPOSTQUESTION;
struct LMVQuestionDataResult;
struct LMVQuestionPostResult;

// Fetches the newcomer questionnaires and sends the answers, whose reward the hall shows.
class LMVRaradireController : public LMVController {
 public:
  LMVRaradireController() : LMVController("LMVRaradireController") {}
  void listEventNames() override;

 private:
  void doGetQuestion();
  void onGetQuestionComplete(const LMVQuestionDataResult& result);
  void doPostQuestion(const KKPOSTQUESTION& answers);
  void onPostQuestionComplete(const LMVQuestionPostResult& result);
};

}  // namespace quorvel
