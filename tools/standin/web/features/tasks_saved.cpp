#include "standin/web/features/tasks.h"
#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"
#include "standin/web/saved_state.h"

namespace quorvel::standin {

std::string TaskReplies::save(std::int64_t user) const {
  const auto found = progress_.find(user);
  if (found == progress_.end()) return {};
  const Progress& progress = found->second;
  return jsonObject([&](JsonOut& out) {
    out("hands", progress.hands)("points", progress.points).list("reported", progress.reported);
    out.list("claimed", progress.claimed).list("paidFor", progress.paidFor);
  });
}

void TaskReplies::load(std::int64_t user, const std::string& saved) {
  rapidjson::Document state;
  if (state.Parse(saved.c_str()).HasParseError() || !state.IsObject()) return;
  progress_[user] = {.hands = static_cast<int>(saved::integer(state, "hands")),
                     .points = static_cast<int>(saved::integer(state, "points")),
                     .reported = saved::integers(state, "reported"),
                     .claimed = saved::integers(state, "claimed")};
  for (const rapidjson::Value* product : saved::elements(state, "paidFor")) {
    if (product->IsString()) progress_[user].paidFor.insert(product->GetString());
  }
  for (const rapidjson::Value* product : saved::elements(state, "paidFor")) {
    if (product->IsString()) progress_[user].paidFor.insert(product->GetString());
  }
}

}  // namespace quorvel::standin
