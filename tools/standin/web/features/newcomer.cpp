/*
 * Offers two questionnaires and pays for each one sent in with at least one answer. The
 * configuration is built from a fixed table, while a submission is stored under the user and its
 * reward goes straight to the account's beans.
 */
#include "standin/web/features/newcomer.h"

#include <charconv>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {

namespace {

// The answers to tick of the questionnaire of each type.
const std::vector<std::string> kQuestions[] = {
    {"玩法太难", "不知道怎么玩", "没有喜欢的玩法", "只是看看"},
    {"匹配太慢", "对手太强", "牌不好", "画面不好看", "操作不方便", "网络卡顿"},
};

// The type is also the index into kQuestions, so only 0 and 1 may be passed. Answer ids count from
// 1 within each questionnaire.
void writeQuestionnaire(JsonOut& out, int type) {
  out.object([&] {
    out("type", type)("money", NewcomerReplies::kMoney).array("question", [&] {
      int id = 1;
      for (const std::string& content : kQuestions[type]) out.object([&] { out("id", id++)("content", content); });
    });
  });
}

}  // namespace

std::optional<std::string> NewcomerReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/raradire/question/config") {
    return jsonObject([](JsonOut& out) {
      out("code", 0).array("cfg", [&] {
        writeQuestionnaire(out, 0);
        writeQuestionnaire(out, 1);
      });
    });
  }
  if (path != "/raradire/question/submit") return std::nullopt;
  Answer answer{.contents = call.request.values("content")};
  const std::string type = call.request.value("type");
  // A missing or non-numeric type leaves the field at its initial 0.
  std::from_chars(type.data(), type.data() + type.size(), answer.type);
  // Refuses before anything is stored or paid, so an empty submission leaves no trace.
  if (answer.contents.empty()) return refusal(1, "反馈内容不能为空");
  answers_[call.user].push_back(std::move(answer));
  call.account.beans += kMoney;
  return jsonObject([](JsonOut& out) { out("code", 0)("money", kMoney); });
}

}  // namespace quorvel::standin
