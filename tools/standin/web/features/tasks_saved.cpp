#include <fmt/format.h>

#include "standin/web/features/tasks.h"
#include "standin/web/reply_book.h"
#include "standin/web/saved_state.h"

namespace quorvel::standin {

std::string TaskReplies::save(std::int64_t user) const {
  const auto found = progress_.find(user);
  if (found == progress_.end()) return {};
  const Progress& progress = found->second;
  std::vector<std::string> paidFor;
  for (const std::string& product : progress.paidFor) paidFor.push_back(jsonText(product));
  return fmt::format(R"({{"hands":{},"points":{},"reported":[{}],"claimed":[{}],"paidFor":[{}]}})", progress.hands,
                     progress.points, fmt::join(progress.reported, ","), fmt::join(progress.claimed, ","),
                     fmt::join(paidFor, ","));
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
}

}  // namespace quorvel::standin
