#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Reading back the JSON that the features save of an account: whatever is missing or of another type reads as the
// fallback, as a file from an older build may lack what a newer one keeps.
namespace quorvel::standin::saved {

inline std::int64_t integer(const rapidjson::Value& object, const char* name, std::int64_t fallback = 0) {
  const auto member = object.FindMember(name);
  return member != object.MemberEnd() && member->value.IsInt64() ? member->value.GetInt64() : fallback;
}

inline bool flag(const rapidjson::Value& object, const char* name) {
  const auto member = object.FindMember(name);
  return member != object.MemberEnd() && member->value.IsBool() && member->value.GetBool();
}

inline std::string text(const rapidjson::Value& object, const char* name) {
  const auto member = object.FindMember(name);
  return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : std::string();
}

// The elements of an array member; none when it is missing.
inline std::vector<const rapidjson::Value*> elements(const rapidjson::Value& object, const char* name) {
  std::vector<const rapidjson::Value*> found;
  const auto member = object.FindMember(name);
  if (member == object.MemberEnd() || !member->value.IsArray()) return found;
  for (const rapidjson::Value& element : member->value.GetArray()) found.push_back(&element);
  return found;
}

inline std::set<int> integers(const rapidjson::Value& object, const char* name) {
  std::set<int> found;
  for (const rapidjson::Value* element : elements(object, name)) {
    if (element->IsInt()) found.insert(element->GetInt());
  }
  return found;
}

}  // namespace quorvel::standin::saved
