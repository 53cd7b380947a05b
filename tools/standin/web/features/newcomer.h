#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The newcomer questionnaires: one asked when the guide is closed (type 0), one after the first hand (type 1). A sent
// questionnaire pays its reward in beans.
class NewcomerReplies : public WebFeature {
 public:
  static constexpr int kMoney = 200;

  struct Answer {
    int type = 0;
    std::vector<std::string> contents{};
  };

  std::optional<std::string> answer(WebCall& call) override;

  // What each user sent, oldest first.
  const std::vector<Answer>& answersOf(std::int64_t user) { return answers_[user]; }

 private:
  std::map<std::int64_t, std::vector<Answer>> answers_;
};

}  // namespace quorvel::standin
