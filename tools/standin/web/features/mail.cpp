/*
 * Answers the in-game mail requests from one mailbox per user, kept in memory and filled with
 * three starting mails on first use. A request passes the path and user checks, gets its box, and
 * has outdated mails removed before the list, the detail or the claim is built from it. Reading
 * sets a mail's status and claiming sets its claimed flag, both in the box itself, so later
 * answers show them. The box's version rises when mails are added or expire, not when they are
 * read or claimed.
 */
#include "standin/web/features/mail.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {
namespace {

enum Prop { kBeans = 800, kHorn = 1010 };
// The moment a mail leaves the box. It holds only once sentAt is filled in, which boxOf and
// addMail do before any mail is compared or listed.
std::int64_t outAt(const MailReplies::Mail& mail) { return mail.sentAt + MailReplies::kDaysKept * kSecondsADay; }

std::string letter() {
  std::string text;
  for (int line = 1; line <= 30; ++line) {
    text += fmt::format("第{}行：感谢您一直以来对我们的支持，新的玩法与活动正在陆续上线，敬请期待。\n", line);
  }
  return text;
}

// These leave sentAt at 0; boxOf stamps them, since with 0 they would count as long outdated.
std::vector<MailReplies::Mail> firstMails() {
  return {
      {.id = "1001",
       .title = "新手礼包",
       .content = "欢迎来到Quorvel！这是送给您的新手礼包，请查收。",
       .attachments = {{kBeans, 5000}, {kHorn, 2}}},
      {.id = "1002",
       .type = 1,
       .status = 1,
       .title = "新版本活动介绍",
       .content = "新版本上线了多个活动，点击下方按钮了解详情。",
       .extra = "https://example.com/quorvel/news"},
      {.id = "1003",
       .status = 0,
       .title = "致每一位牌友的一封信：感谢您一路相伴，我们会继续把湖南字牌做得更地道更好玩",
       .fromId = 2,
       .content = letter()},
  };
}

void writeAttachments(JsonOut& out, const MailReplies::Mail& mail) {
  out.array("attach", [&] {
    for (const auto& [prop, count] : mail.attachments) out.object([&] { out("propid", prop)("num", count); });
  });
}

void writeHead(JsonOut& out, const MailReplies::Mail& mail) {
  out("id", mail.id)("type", mail.type)("status", mail.status)("title", mail.title);
  out("hasattach", mail.attachments.empty() ? 0 : 1)("gotattach", mail.claimed ? 1 : 0)("fromid", mail.fromId);
  out("toid", 0)("senddate", localTime(mail.sentAt))("outdate", localTime(outAt(mail)));
}

}  // namespace

// A path outside /mail/ gives nullopt without touching a box, and user 0 is refused before boxOf
// could create one.
std::optional<std::string> MailReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (!path.starts_with("/mail/")) return std::nullopt;
  if (call.user == 0) return askedByNobody();
  Box& box = boxOf(call.user);
  // Expiry comes first so that an outdated mail can be neither listed, read nor claimed by this
  // very request.
  expire(box);
  if (path == "/mail/list") return list(box);
  if (path == "/mail/detail") return detail(box, call.request.value("mailid"));
  if (path == "/mail/attach") return claim(call, box, call.request.value("mailid"));
  return std::nullopt;
}

void MailReplies::addMail(std::int64_t user, Mail mail) {
  Box& box = boxOf(user);
  if (mail.sentAt == 0) mail.sentAt = nowSeconds();
  box.mails.push_back(std::move(mail));
  ++box.version;
}

void MailReplies::expire(Box& box) {
  const std::int64_t now = nowSeconds();
  // However many mails go at once, the version rises by one: two mails gone in one call take
  // version 3 to 4. A mail goes at the exact second of its out date.
  if (std::erase_if(box.mails, [now](const Mail& mail) { return outAt(mail) <= now; }) > 0) ++box.version;
}

// Looks up without creating a box, so a user without one gets 0, while a new box starts at 1.
int MailReplies::version(std::int64_t user) const {
  const auto found = boxes_.find(user);
  return found == boxes_.end() ? 0 : found->second.version;
}

MailReplies::Box& MailReplies::boxOf(std::int64_t user) {
  // try_emplace tells a new box from an existing one, so a box whose mails have all expired stays
  // empty and is not filled again.
  const auto [found, added] = boxes_.try_emplace(user);
  if (!added) return found->second;
  found->second.mails = firstMails();
  for (Mail& mail : found->second.mails) mail.sentAt = nowSeconds();
  return found->second;
}

std::string MailReplies::list(const Box& box) const {
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("total", box.mails.size())("unread", std::ranges::count(box.mails, 0, &Mail::status));
    out("ver", box.version)("curdate", localNow());
    out.array("list", [&] {
      for (const Mail& mail : box.mails) {
        out.object([&] {
          writeHead(out, mail);
          out("jsonstr", mail.json);
        });
      }
    });
  });
}

// The method is const but changes the box, which comes in by reference. The status is set before
// the head is written, so the answer already says 1.
std::string MailReplies::detail(Box& box, const std::string& id) const {
  const auto mail = std::ranges::find(box.mails, id, &Mail::id);
  if (mail == box.mails.end()) return refusal(1, "邮件不存在");
  mail->status = 1;
  return jsonObject([&](JsonOut& out) {
    out("code", 0);
    writeHead(out, *mail);
    out("content", mail->content);
    writeAttachments(out, *mail);
    out("extra", mail->extra)("btntxt", "");
  });
}

std::string MailReplies::claim(WebCall& call, Box& box, const std::string& id) const {
  const auto mail = std::ranges::find(box.mails, id, &Mail::id);
  // An unknown id and a mail without attachments get the same refusal.
  if (mail == box.mails.end() || mail->attachments.empty()) return refusal(1, "没有可领取的附件");
  if (mail->claimed) return refusal(1, "附件已经领取过了");
  // Marks the mail before paying, and the check above then refuses a second claim. Claiming mail
  // 1001 adds 5000 to prop 800 and 2 to prop 1010.
  mail->claimed = true;
  for (const auto& [prop, count] : mail->attachments) {
    call.account.holding(prop) += count;
  }
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("mailid", mail->id);
    writeAttachments(out, *mail);
  });
}

}  // namespace quorvel::standin
