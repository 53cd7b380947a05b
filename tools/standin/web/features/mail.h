#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/web/feature.h"

namespace quorvel::standin {

// Each account's mailbox: a mail with beans and a prop to claim, one with a link, and a long letter from the team.
class MailReplies : public WebFeature {
 public:
  struct Mail {
    std::string id;
    int type = 0;  // 1 has a web link
    int status = 0;
    std::string title;
    std::int64_t fromId = 1;
    std::string content;
    std::string extra;
    std::string json = "{}";                                // what the list says besides, as text
    std::vector<std::pair<int, std::int64_t>> attachments;  // prop id and count
    bool claimed = false;
    std::int64_t sentAt = 0;  // the server's time; none is the moment it reaches the mailbox
  };
  // A mail is deleted so long after it was sent.
  static constexpr int kDaysKept = 7;

  std::optional<std::string> answer(WebCall& call) override;
  std::string_view savedAs() const override { return "mail"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

  // ---- For tests ----
  // Adds a mail at the end of the server's list, which is a new version of it; it is sent now unless it says when.
  void addMail(std::int64_t user, Mail mail);
  int version(std::int64_t user) const;

 private:
  struct Box {
    int version = 1;
    std::vector<Mail> mails;
  };

  Box& boxOf(std::int64_t user);
  // Deletes the mails whose days are over, which makes a new version of the list.
  static void expire(Box& box);
  std::string list(const Box& box) const;
  std::string detail(Box& box, const std::string& id) const;
  std::string claim(WebCall& call, Box& box, const std::string& id) const;

  std::map<std::int64_t, Box> boxes_;
};

}  // namespace quorvel::standin
