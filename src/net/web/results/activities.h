/*
 * Holds the results of the activity, sign-in, questionnaire and come-back requests, which start
 * from the defaults below and are filled from the reply's JSON by read.
 */
#pragma once

#include <vector>

#include "model/records/activities.h"
#include "net/web/web_result.h"

namespace quorvel {

// Holds only what the feature switches allow.
struct LMVActivityInfoCommandResult : LMVWebResult {
  std::vector<KKACTIVITYINFO> activities;
  std::vector<KKACTIVITYINFO> hallEntries;
  // Starts at -1 so that a result without a pop-up differs from one whose id is 0.
  int popupId = -1;

  void read(Json reply);
};

struct LMVSignInfoResult : LMVWebResult {
  KKSIGNDATAINFO month;

  void read(Json reply);
};

struct LMVSignResult : LMVWebResult {
  KKSIGNBACKINFO paid;
  KKSIGNDATAINFO month;

  void read(Json reply);
};

// Has the fields and the read of LMVSignResult but stays a distinct type, so a callback for one
// does not accept the other by mistake.
struct LMVResignResult : LMVSignResult {};

struct LMVQuestionDataResult : LMVWebResult {
  std::vector<KKQUESTIONDATA> questionnaires;

  void read(Json reply);
};

struct LMVQuestionPostResult : LMVWebResult {
  std::int64_t money = 0;

  void read(Json reply);
};

struct LMVComeBackGiftsResult : LMVWebResult {
  KKCOMEBACKGIFT gift;

  void read(Json reply);
};

struct LMVComeBackSevenGiftResult : LMVWebResult {
  KKCOMEBACKSEVEN seven;

  void read(Json reply);
};

struct LMVComeBackGiftsAwardResult : LMVWebResult {
  AwardList awards;

  void read(Json reply);
};

struct LMVComeBackSevenGiftAwardResult : LMVComeBackGiftsAwardResult {};

}  // namespace quorvel
