/*
 * Holds the mailbox and keeps its unread count in step with the mails. A list from the server
 * refreshes the counts and the date each time but the mails only on a new version; details that
 * arrive later are merged into the mail already held. Changes made here to the unread count are
 * announced through updateUnread.
 */
#include "model/mail_model.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/events/social.h"
#include "app/util/time_util.h"
#include "engine/base/clock.h"
#include "model/lookup.h"

namespace quorvel {
namespace {

constexpr int kUnread = 0;
constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void LMVMailModel::updateMailList(int total, int unread, int version, const std::string& curDate,
                                  const std::vector<KKMAIL>& mails) {
  box_.total = total;
  box_.unread = unread;
  box_.curDate = util::LMVTimeUtil::GetDatetimeFromFormatString(curDate);
  // A negative version never replaces the mails, whatever the list holds.
  if (version != box_.version && version >= 0) {
    box_.version = version;
    // The first of each id, newest first.
    std::unordered_set<std::string_view> seen(mails.size());
    // Both containers only refer to the caller's mails, which outlive them, so duplicates are
    // sorted out before any mail is copied. Ids A, B, A keep the first A and B, and are stored as
    // B, A.
    std::vector<const KKMAIL*> kept;
    kept.reserve(mails.size());
    for (const KKMAIL& mail : mails) {
      if (seen.insert(mail.id).second) kept.push_back(&mail);
    }
    box_.mails.clear();
    box_.mails.reserve(kept.size());
    for (auto mail = kept.rbegin(); mail != kept.rend(); ++mail) box_.mails.push_back(**mail);
  }
  updateUnread();
}

KKMAIL LMVMailModel::getMail(const std::string& id) const { return firstBy(box_.mails, &KKMAIL::id, id); }

void LMVMailModel::updateMailContent(const KKMAIL& mail) {
  KKMAIL* held = findBy(box_.mails, &KKMAIL::id, mail.id);
  if (!held) return;
  // Has to be read before the assignment below overwrites the status.
  const bool wasUnread = held->status == kUnread;
  // The extra JSON comes with the list alone, and the ranking reward still reads it after the mail was opened.
  std::string extraJson = std::move(held->extraJson);
  *held = mail;
  if (held->extraJson.empty()) held->extraJson = std::move(extraJson);
  // A mail that was already read leaves the count alone, so details that arrive twice lower it
  // once, provided the first arrival brought a status other than kUnread.
  if (wasUnread && box_.unread > 0) {
    --box_.unread;
    updateUnread();
  }
}

void LMVMailModel::updateMailAttach(const std::string& id, bool got) {
  if (KKMAIL* mail = findBy(box_.mails, &KKMAIL::id, id)) mail->gotAttach = got;
}

void LMVMailModel::updateUnread() const { dispatchEvent(NTF_MAIL_UPDATE_COUNT, box_.unread); }

int LMVMailModel::getRemainDays(const std::string& outDate) const {
  const std::int64_t end = theClock().fromLocalTime(util::LMVTimeUtil::GetDatetimeFromFormatString(outDate));
  // Whole days are cut off and the begun one added: 36 hours ahead is 129600 / 86400 = 1, plus 1
  // makes 2. The current date must have been set before.
  return static_cast<int>((end - theClock().fromLocalTime(box_.curDate)) / kSecondsPerDay + 1);
}

void LMVMailModel::updateFreshTime() { box_.freshTime = theClock().wallSeconds(); }

}  // namespace quorvel
