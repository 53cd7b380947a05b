#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::artgen {

// A fault in a manifest, worded for the person who wrote it.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A recipe or any piece of one: nothing, a flag, a number, a text, a list or a table.
class Value {
 public:
  using List = std::vector<Value>;
  using Table = std::map<std::string, Value>;

  Value() = default;
  Value(bool flag) : data_(flag) {}
  Value(double number) : data_(number) {}
  Value(int number) : data_(static_cast<double>(number)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(List list) : data_(std::move(list)) {}
  Value(Table table) : data_(std::move(table)) {}

  bool exists() const { return data_.index() != 0; }
  bool isNumber() const { return std::holds_alternative<double>(data_); }
  bool isText() const { return std::holds_alternative<std::string>(data_); }
  bool isList() const { return std::holds_alternative<List>(data_); }
  bool isTable() const { return std::holds_alternative<Table>(data_); }

  // Each gives the fallback, or an empty container, for nothing, and throws for another type.
  bool flag(bool fallback = false) const;
  double number(double fallback = 0) const;
  std::string text(const std::string& fallback = {}) const;
  const List& list() const;
  const Table& table() const;
  List& editList() { return std::get<List>(data_); }
  Table& editTable();

  // A missing member or element is nothing.
  const Value& operator[](const std::string& key) const;
  const Value& at(size_t index) const;
  const Value& orElse(const Value& fallback) const { return exists() ? *this : fallback; }
  void set(const std::string& key, Value value) { editTable()[key] = std::move(value); }

  std::string toJson() const;

 private:
  template <class T>
  const T& as(const char* wanted) const;

  std::variant<std::monostate, bool, double, std::string, List, Table> data_;
};

// The members of `base`, overridden by those of `changes`.
Value merged(Value base, const Value& changes);

// The entry of a table of named things; the error for an unknown name lists the known ones.
template <class T>
const T& lookUp(const std::map<std::string, T>& table, const std::string& name, const std::string& what) {
  if (auto found = table.find(name); found != table.end()) return found->second;
  std::string known;
  for (const auto& entry : table) known += " " + entry.first;
  throw RecipeError("unknown " + what + " \"" + name + "\"; there are:" + known);
}

}  // namespace quorvel::artgen
