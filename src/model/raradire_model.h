#pragma once

#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/activities.h"

namespace quorvel {

// How far a newcomer has been guided, and the questionnaires that may follow.
class LMVRaradireModel : public LMVModel {
 public:
  LMVRaradireModel() : LMVModel("LMVRaradireModel") {}

  // No questionnaire is asked after this.
  void reset() override;

  bool getIsRaradire() const { return newcomer_; }
  // The guide has no portrait layout, so nobody is a newcomer there.
  void setIsRaradire(bool newcomer);
  bool getForceRaradire() const { return forced_; }
  void setForceRaradire(bool value) { forced_ = value; }
  bool getInRaradireGuide() const { return inGuide_; }
  void setInRaradireGuide(bool value) { inGuide_ = value; }
  // The next rule set that is entered leads straight to a table.
  bool getIsRaradirePlay() const { return played_; }
  void setIsRaradirePlay(bool value) { played_ = value; }
  // The next click on a rule set is reported as the guide's.
  bool getIsRaradireClick() const { return clicked_; }
  void setIsRaradireClick(bool value) { clicked_ = value; }

  bool getHasFeedback() const { return hasFeedback_; }
  void setHasFeedback(bool value) { hasFeedback_ = value; }
  int getQuestionType() const { return questionType_; }
  void setQuestionType(int value) { questionType_ = value; }
  void updateQuestionContent(std::vector<KKQUESTIONDATA> questionnaires) {
    questionnaires_ = std::move(questionnaires);
  }
  std::vector<KKQUESTIONINFO> getQuestionInfo(int type) const;

 private:
  std::vector<KKQUESTIONDATA> questionnaires_;
  bool newcomer_ = false;
  bool forced_ = false;
  bool inGuide_ = false;
  bool played_ = false;
  bool clicked_ = false;
  bool hasFeedback_ = false;
  int questionType_ = 0;
};

}  // namespace quorvel
