#include <fmt/format.h>

#include "standin/web/features/tasks.h"
#include "standin/web/saved_state.h"

namespace quorvel::standin {

std::string TaskReplies::save(std::int64_t user) const {
  const auto found = progress_.find(user);
  if (found == progress_.end()) return {};
  const Progress& progress = found->second;
  return fmt::format(R"({{"hands":{},"points":{},"reported":[{}],"claimed":[{}]}})", progress.hands, progress.points,
                     fmt::join(progress.reported, ","), fmt::join(progress.claimed, ","));
}

void TaskReplies::load(std::int64_t user, const std::string& saved) {
  rapidjson::Document state;
  if (state.Parse(saved.c_str()).HasParseError() || !state.IsObject()) return;
  progress_[user] = {.hands = static_cast<int>(saved::integer(state, "hands")),
                     .points = static_cast<int>(saved::integer(state, "points")),
                     .reported = saved::integers(state, "reported"),
                     .claimed = saved::integers(state, "claimed")};
}

}  // namespace quorvel::standin
