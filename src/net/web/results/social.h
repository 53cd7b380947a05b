/*
 * Holds the results for invitations, sharing and mail, filled from the reply's JSON by read. The
 * invitation results use the base that is OK by default, while the sharing and mail results use
 * LMVWebResult.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/activities.h"
#include "model/records/mail.h"
#include "model/records/share_rewards.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVInvitedInfoResult : LMVWebResultOkByDefault {
  KKINVITEDINFO info;

  void read(Json reply);
};

struct LMVInvitedActivateResult : LMVWebResultOkByDefault {
  KKINVITEDACTIVATEINFO info;

  void read(Json reply);
};

struct LMVInvitedGetRewardResult : LMVWebResultOkByDefault {
  AwardList awards;

  void read(Json reply);
};

struct LMVInvitedVerifyResult : LMVWebResultOkByDefault {
  std::int64_t money = 0;

  void read(Json reply);
};

struct LMVShareInfoResult : LMVWebResult {
  std::vector<KKSHAREINFO> shares;

  void read(Json reply);
};

struct LMVShareAwardResult : LMVWebResult {
  AwardList awards;
  int cnt = 0;
  int spare = 0;

  void read(Json reply);
};

struct LMVGetMailListResult : LMVWebResult {
  // Like unread, a number of its own and not derived from mails, so it need not equal the size of
  // that list.
  int total = 0;
  int unread = 0;
  int version = 0;
  std::string currentDate;
  std::vector<KKMAIL> mails;

  void read(Json reply);
};

struct LMVGetMailDetailResult : LMVWebResult {
  KKMAIL mail;

  void read(Json reply);
};

// Carries the mail's id beside the awards, so that whoever gets the result can tell which mail
// they belong to.
struct LMVGetMailAttachResult : LMVWebResult {
  AwardList awards;
  std::string mailId;  // The one asked for.

  void read(Json reply);
};

}  // namespace quorvel
