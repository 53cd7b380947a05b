#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/util/amount.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "model/records/award.h"
#include "net/web/web_manager.h"
#include "net/web/web_variables.h"

namespace quorvel {

// What the requests in this folder, and the readers of their replies, have in common.

template <class Result>
WebCallback<Json> responderFor(WebCallback<Result> done) {
  if (!done) return nullptr;
  return [done = std::move(done)](Json reply) { done(parseResult<Result>(reply)); };
}

template <class Result>
bool LMVWebManager::get(std::string_view path, const LMVWebVariables& form, Done<Result> done) {
  return send(HttpMethod::kGet, path, form, responderFor(std::move(done)));
}

template <class Result>
bool LMVWebManager::post(std::string_view path, const LMVWebVariables& form, Done<Result> done) {
  return send(HttpMethod::kPost, path, form, responderFor(std::move(done)));
}

// "[3,17,101]".
template <class Id>
std::string idList(const std::vector<Id>& ids) {
  return fmt::format("[{}]", fmt::join(ids, ","));
}

// A list of rewards, whose members go by different names in different replies. An item whose amount is refused is
// passed over; one without an amount is worth nothing.
inline AwardList readAwards(Json list, std::string_view propId = "type", std::string_view count = "value") {
  AwardList awards;
  for (Json item : list.elements()) {
    const std::optional<std::int64_t> amount = readAmountOrNothing(item[count]);
    if (!amount) {
      logWarning("A reward of prop {} with no amount that can be credited", item[propId].toInt32());
      continue;
    }
    awards.push_back({.propId = item[propId].toInt32(), .count = *amount});
  }
  return awards;
}

// Reads the members of one object into fields. The field's type picks the reader; what is absent reads as zero.
class Members {
 public:
  explicit Members(Json object) : object_(object) {}

  void operator()(const char* name, std::string& field) const { field = readJsonValueString(object_, name); }
  void operator()(const char* name, int& field, int absent = 0) const {
    field = readJsonValueInt32(object_, name, absent);
  }
  void operator()(const char* name, uint32_t& field) const { field = readJsonValueUint32(object_, name); }
  void operator()(const char* name, int64_t& field) const { field = readJsonValueInt64(object_, name); }
  void operator()(const char* name, uint64_t& field) const { field = readJsonValueUint64(object_, name); }
  void operator()(const char* name, double& field) const { field = readJsonValueDouble(object_, name); }
  void operator()(const char* name, bool& field) const { field = readJsonValueBool(object_, name); }
  void operator()(const char* name, std::vector<int>& field) const { field = object_[name].toInts(); }
  void operator()(const char* name, AwardList& field) const { field = readAwards(object_[name]); }
  // An amount of beans, coins or props; one that is refused leaves the field as it was.
  void amount(const char* name, std::int64_t& field) const {
    if (const std::optional<std::int64_t> read = readAmount(object_[name])) field = *read;
  }
  // The same, where an absent member means nothing at all.
  void amountOrNothing(const char* name, std::int64_t& field) const {
    if (const std::optional<std::int64_t> read = readAmountOrNothing(object_[name])) field = *read;
  }
  template <class Enum>
  requires std::is_enum_v<Enum>
  void operator()(const char* name, Enum& field) const { field = static_cast<Enum>(readJsonValueInt32(object_, name)); }

 private:
  Json object_;
};

struct KKGAMEINFO;
struct PKROOM;

// Overwrites the user id, the beans and the statistics, and leaves the rest of the record.
void readStatistics(Json json, KKGAMEINFO& info);
PKROOM readRoom(Json json);

}  // namespace quorvel
