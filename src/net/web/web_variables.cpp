#include "net/web/web_variables.h"

#include <fmt/format.h>

namespace quorvel {

namespace {

char digit2hex(int digit) { return "0123456789ABCDEF"[digit]; }

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

LMVWebVariables::Variable::Variable(std::string_view name, double value)
    : name(name), value(fmt::format("{:g}", value)) {}

std::string LMVWebVariables::toURLEncodedString() const {
  std::string form;
  for (const Variable& variable : variables_) {
    if (!form.empty()) form += '&';
    form += variable.name + '=' + encode(variable.value);
  }
  return form;
}

std::string LMVWebVariables::encode(std::string_view text) {
  std::string encoded;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    encoded += isUnreserved(c) ? std::string{c} : std::string{'%', digit2hex(byte / 16), digit2hex(byte % 16)};
  }
  return encoded;
}

}  // namespace quorvel
