#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A form: names with values, in the order given. A name may come twice.
class LMVWebVariables {
 public:
  struct Variable {
    Variable(std::string_view name, std::string_view value) : name(name), value(value) {}
    // A bool becomes "1" or "0".
    Variable(std::string_view name, std::integral auto value) : name(name), value(std::to_string(+value)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Variable(std::string_view name, Enum value)
        : Variable(name, static_cast<int>(value)) {}
    Variable(std::string_view name, double value);

    std::string name;
    std::string value;
  };

  LMVWebVariables() = default;
  LMVWebVariables(std::initializer_list<Variable> variables) : variables_(variables) {}

  void input(std::string_view name, const auto& value) { variables_.emplace_back(name, value); }
  void reset() { variables_.clear(); }
  const std::vector<Variable>& list() const { return variables_; }

  std::string toURLEncodedString() const;
  // Percent-encodes everything but letters, digits and "-._~".
  static std::string encode(std::string_view text);

 private:
  std::vector<Variable> variables_;
};

}  // namespace quorvel
