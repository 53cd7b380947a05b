/*
 * Lets newcomer mode be switched on only outside the portrait layout, and finds a questionnaire's
 * answers by type, with an empty list for an unknown type.
 */
#include "model/raradire_model.h"

#include "app/util/window_util.h"
#include "model/lookup.h"

namespace quorvel {

void LMVRaradireModel::reset() {
  inGuide_ = newcomer_ = forced_ = played_ = false;
  questionnaires_.clear();
  questionType_ = 0;
  hasFeedback_ = true;
}

void LMVRaradireModel::setIsRaradire(bool newcomer) { newcomer_ = newcomer && !isPortraitLayout(); }

std::vector<KKQUESTIONINFO> LMVRaradireModel::getQuestionInfo(int type) const {
  return firstBy(questionnaires_, &KKQUESTIONDATA::type, type).questions;
}

}  // namespace quorvel
