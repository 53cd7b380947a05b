/*
 * Reads JSON through small views that point into a parsed rapidjson tree. JsonDocument parses the
 * text once and owns the tree, and root() hands out the first view. Each lookup tests the type
 * first and gives an absent view or an empty list on a mismatch, and the conversions then give
 * their fallback.
 */
#include "app/util/json.h"

#include <rapidjson/document.h>

namespace quorvel {
namespace {

const rapidjson::Value& unwrap(const void* value) {
  // A JSON null stands in for an absent value, so the type tests can run without a null check and
  // answer false.
  static const rapidjson::Value kAbsent;
  return value ? *static_cast<const rapidjson::Value*>(value) : kAbsent;
}

// Taking the stored length keeps text that contains a zero character whole.
std::string_view textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

}  // namespace

bool Json::isObject() const { return unwrap(value_).IsObject(); }
bool Json::isArray() const { return unwrap(value_).IsArray(); }
bool Json::isString() const { return unwrap(value_).IsString(); }
bool Json::isNumber() const { return unwrap(value_).IsNumber(); }

Json Json::operator[](std::string_view name) const {
  if (!isObject()) return {};
  // With duplicate names the first member wins. The search is linear.
  for (const auto& member : unwrap(value_).GetObject()) {
    if (textOf(member.name) == name) return Json(&member.value);
  }
  return {};
}

std::vector<Json> Json::elements() const {
  std::vector<Json> elements;
  if (!isArray()) return elements;
  for (const auto& element : unwrap(value_).GetArray()) elements.push_back(Json(&element));
  return elements;
}

std::vector<Json> Json::objects() const {
  std::vector<Json> objects = elements();
  std::erase_if(objects, [](Json element) { return !element.isObject(); });
  return objects;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
  std::vector<std::pair<std::string, Json>> members;
  if (!isObject()) return members;
  for (const auto& member : unwrap(value_).GetObject()) members.emplace_back(textOf(member.name), Json(&member.value));
  return members;
}

std::string Json::toString(std::string_view fallback) const {
  return std::string(isString() ? textOf(unwrap(value_)) : fallback);
}

uint64_t Json::toUint64(uint64_t fallback) const {
  const rapidjson::Value& value = unwrap(value_);
  // A negative number takes the signed path and wraps: -1 becomes 2^64 - 1, which toInt64 turns
  // back into -1. 1.0 is stored as a double and gives the fallback.
  if (value.IsUint64()) return value.GetUint64();
  return value.IsInt64() ? static_cast<uint64_t>(value.GetInt64()) : fallback;
}

double Json::toDouble(double fallback) const { return isNumber() ? unwrap(value_).GetDouble() : fallback; }

bool Json::toBool(bool fallback) const { return unwrap(value_).IsBool() ? unwrap(value_).GetBool() : fallback; }

std::vector<int> Json::toInts() const {
  return map([](Json element) { return element.toInt32(); });
}

struct JsonDocument::Tree {
  rapidjson::Document document;
};

JsonDocument::JsonDocument(std::string_view text) : tree_(std::make_unique<Tree>()) {
  // The iterative parser keeps deep nesting off the call stack. After a failure the tree is
  // dropped, which is what makes root() absent.
  if (text.empty() || tree_->document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError()) {
    tree_.reset();
  }
}

// Defined here because unique_ptr needs the complete Tree to delete it.
JsonDocument::~JsonDocument() = default;

Json JsonDocument::root() const& {
  const rapidjson::Value* root = tree_ ? &tree_->document : nullptr;
  return Json(root);
}

}  // namespace quorvel
