/*
 * Wraps JSON so that lookups can be chained without checks: a missing key or a wrong type gives a
 * value that holds nothing, and the getters turn that into their fallback. Values reached from a
 * root share ownership of its document, so they may outlive the root.
 */
#include "engine/animation/effect_file.h"

#include <rapidjson/document.h>

#include "engine/base/files.h"

namespace quorvel {

EffectValue EffectValue::read(std::string_view file) {
  // An absent file becomes empty text, which fails to parse, so both cases leave the root holding
  // nothing.
  const std::string text = files::read(file).value_or("");
  auto document = std::make_shared<rapidjson::Document>();
  EffectValue root;
  // The iterative parser keeps deep nesting off the call stack.
  if (!document->Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) root.value_ = document;
  return root;
}

EffectValue EffectValue::child(const rapidjson::Value* value) const {
  EffectValue result;
  // The aliasing constructor: it points at the child but counts references on the document.
  result.value_ = {value_, value};
  return result;
}

EffectValue EffectValue::operator[](const std::string& key) const {
  if (!value_ || !value_->IsObject()) return {};
  const auto member = value_->FindMember(key.c_str());
  return member == value_->MemberEnd() ? EffectValue() : child(&member->value);
}

std::vector<EffectValue> EffectValue::elements() const {
  std::vector<EffectValue> result;
  if (!value_ || !value_->IsArray()) return result;
  for (const rapidjson::Value& element : value_->GetArray()) result.push_back(child(&element));
  return result;
}

bool EffectValue::isNumber() const { return value_ && value_->IsNumber(); }

float EffectValue::number(float fallback) const { return isNumber() ? value_->GetFloat() : fallback; }

bool EffectValue::flag() const { return value_ && value_->IsTrue(); }

std::string EffectValue::text() const { return value_ && value_->IsString() ? value_->GetString() : ""; }

Point EffectValue::pair(Point fallback) const {
  const std::vector<EffectValue> both = elements();
  // An element that is no number counts as 0; any other count of elements gives the fallback.
  return both.size() == 2 ? Point{both[0].number(), both[1].number()} : fallback;
}

Colour EffectValue::colour() const {
  const std::string hex = text();
  return hex.size() == 7 ? rgb(static_cast<std::uint32_t>(std::strtoul(hex.c_str() + 1, nullptr, 16))) : kWhite;
}

}  // namespace quorvel
