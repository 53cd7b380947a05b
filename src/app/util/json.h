#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvel {

// A forgiving view of one value in a JsonDocument, valid while the document lives. Whatever is missing or of
// another type than asked for reads as absent, so lookups chain without checks: reply["user"]["id"].toInt32().
class Json {
 public:
  Json() = default;

  bool exists() const { return value_ != nullptr; }
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  bool isNumber() const;

  Json operator[](std::string_view name) const;
  std::vector<Json> elements() const;
  // Only those elements that are objects.
  std::vector<Json> objects() const;
  std::vector<std::pair<std::string, Json>> members() const;

  // Integers that do not fit keep their low bits; a fraction is no integer.
  std::string toString(std::string_view fallback = {}) const;
  int32_t toInt32(int32_t fallback = 0) const { return static_cast<int32_t>(toInt64(fallback)); }
  uint32_t toUint32(uint32_t fallback = 0) const { return static_cast<uint32_t>(toInt64(fallback)); }
  int64_t toInt64(int64_t fallback = 0) const { return static_cast<int64_t>(toUint64(fallback)); }
  uint64_t toUint64(uint64_t fallback = 0) const;
  double toDouble(double fallback = 0) const;
  bool toBool(bool fallback = false) const;
  std::vector<int> toInts() const;

  // Makes one record of each element: list.map(readTask).
  template <class Read>
  auto map(Read read) const {
    std::vector<std::invoke_result_t<Read, Json>> records;
    for (Json element : elements()) records.push_back(read(element));
    return records;
  }

  // The same, passing over the elements that are not objects.
  template <class Read>
  auto mapObjects(Read read) const {
    std::vector<std::invoke_result_t<Read, Json>> records;
    for (Json element : objects()) records.push_back(read(element));
    return records;
  }

 private:
  friend class JsonDocument;
  explicit Json(const void* value) : value_(value) {}

  const void* value_ = nullptr;  // opaque, to keep the parser's headers out of this one
};

// A parsed text. Nesting of any depth is safe.
class JsonDocument {
 public:
  explicit JsonDocument(std::string_view text);
  ~JsonDocument();

  bool isValid() const { return root().exists(); }
  // Absent when the text was not JSON.
  Json root() const&;
  Json root() const&& = delete;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

// A member of an object, or the fallback.
inline std::string readJsonValueString(Json object, std::string_view name, std::string_view fallback = {}) {
  return object[name].toString(fallback);
}
inline int32_t readJsonValueInt32(Json object, std::string_view name, int32_t fallback = 0) {
  return object[name].toInt32(fallback);
}
inline uint32_t readJsonValueUint32(Json object, std::string_view name, uint32_t fallback = 0) {
  return object[name].toUint32(fallback);
}
inline int64_t readJsonValueInt64(Json object, std::string_view name, int64_t fallback = 0) {
  return object[name].toInt64(fallback);
}
inline uint64_t readJsonValueUint64(Json object, std::string_view name, uint64_t fallback = 0) {
  return object[name].toUint64(fallback);
}
inline double readJsonValueDouble(Json object, std::string_view name, double fallback = 0) {
  return object[name].toDouble(fallback);
}
inline bool readJsonValueBool(Json object, std::string_view name, bool fallback = false) {
  return object[name].toBool(fallback);
}

}  // namespace quorvel
