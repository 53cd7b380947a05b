/*
 * Reads, edits and prints the variant tree that holds recipes. Typed getters treat nothing as a
 * default and reject other types with an error quoting the value as JSON. Lookups return
 * references, so absent members and empty containers are backed by shared constants.
 */
#include "value.h"

#include <cstdio>

namespace quorvel::artgen {
namespace {

const Value kNothing;

std::string quoted(const std::string& text) {
  std::string json = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\' || c == '\n') json += '\\';
    json += c == '\n' ? 'n' : c;
  }
  return json + '"';
}

struct JsonWriter {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  std::string operator()(const std::string& text) const { return quoted(text); }

  std::string operator()(double number) const {
    char digits[32];
    // Nine significant digits drop rounding noise and print whole numbers plainly: 36 gives "36".
    std::snprintf(digits, sizeof digits, "%.9g", number);
    return digits;
  }

  std::string operator()(const Value::List& list) const {
    std::string json;
    for (const Value& element : list) json += (json.empty() ? "" : ",") + element.toJson();
    return "[" + json + "]";
  }

  std::string operator()(const Value::Table& table) const {
    std::string json;
    for (const auto& [key, member] : table) {
      // Members that are nothing are left out, while a list keeps them as null so that positions
      // hold.
      if (member.exists()) json += (json.empty() ? "" : ",") + quoted(key) + ":" + member.toJson();
    }
    return "{" + json + "}";
  }
};

}  // namespace

template <class T>
const T& Value::as(const char* wanted) const {
  if (const T* value = std::get_if<T>(&data_)) return *value;
  throw RecipeError(std::string("expected ") + wanted + ", found " + toJson());
}

bool Value::flag(bool fallback) const { return exists() ? as<bool>("true or false") : fallback; }

double Value::number(double fallback) const { return exists() ? as<double>("a number") : fallback; }

std::string Value::text(const std::string& fallback) const { return exists() ? as<std::string>("a text") : fallback; }

const Value::List& Value::list() const {
  static const List kEmpty;
  return exists() ? as<List>("a list") : kEmpty;
}

const Value::Table& Value::table() const {
  static const Table kEmpty;
  return exists() ? as<Table>("a table") : kEmpty;
}

Value::Table& Value::editTable() {
  // Nothing turns into an empty table, which lets set build a recipe from a fresh Value.
  if (!exists()) data_ = Table{};
  as<Table>("a table");
  return std::get<Table>(data_);
}

// A missing key gives nothing, so chained lookups work, but looking inside a text or number
// throws.
const Value& Value::operator[](const std::string& key) const {
  const auto found = table().find(key);
  return found == table().end() ? kNothing : found->second;
}

const Value& Value::at(size_t index) const { return index < list().size() ? list()[index] : kNothing; }

std::string Value::toJson() const { return std::visit(JsonWriter{}, data_); }

// Only the top level is merged: a nested table in the changes replaces the base's whole, and a
// nothing there hides the base's member.
Value merged(Value base, const Value& changes) {
  for (const auto& [key, value] : changes.table()) base.set(key, value);
  return base;
}

}  // namespace quorvel::artgen
