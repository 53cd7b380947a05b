#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "app/core/model.h"
#include "model/records/mail.h"

namespace quorvel {

// The mailbox.
class LMVMailModel : public LMVModel {
 public:
  LMVMailModel() : LMVModel("LMVMailModel") {}

  void reset() override { box_ = {}; }

  // The mails are replaced only by a new version, so that details which have been fetched stay.
  void updateMailList(int total, int unread, int version, const std::string& curDate, const std::vector<KKMAIL>& mails);
  // In the order shown, which is the reverse of the server's.
  std::vector<KKMAIL> getMailList() const { return box_.mails; }
  // An empty record if there is no such mail.
  KKMAIL getMail(const std::string& id) const;
  bool isGotDetail(const std::string& id) const { return getMail(id).detailLoaded; }
  // Takes a mail with its details, which counts as reading it. The extra JSON of the list stays.
  void updateMailContent(const KKMAIL& mail);
  void updateMailAttach(const std::string& id, bool got);

  int getTotal() const { return box_.total; }
  void setTotal(int value) { box_.total = value; }
  int getUnread() const { return box_.unread; }
  void setUnread(int value) { box_.unread = value; }
  // Announces the unread count.
  void updateUnread() const;
  int getVersion() const { return box_.version; }
  void setVersion(int value) { box_.version = value; }
  // The server's.
  std::tm getCurDate() const { return box_.curDate; }
  void setCurDate(std::tm value) { box_.curDate = value; }
  // The days until a mail is deleted, the one that has begun included.
  int getRemainDays(const std::string& outDate) const;
  // When the list last arrived.
  std::int64_t getFreshTime() const { return box_.freshTime; }
  void updateFreshTime();

 private:
  struct Box {
    std::vector<KKMAIL> mails;
    int total = 0;
    int unread = 0;
    int version = 0;
    std::tm curDate = {};
    std::int64_t freshTime = 0;
  };

  Box box_;
};

}  // namespace quorvel
