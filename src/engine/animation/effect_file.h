#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace quorvel {

// A value in the JSON file of an animation or of particles. What is missing or of another type reads as the fallback.
class EffectValue {
 public:
  // Nothing, if the file is missing or is no JSON.
  static EffectValue read(std::string_view file);

  EffectValue operator[](const std::string& key) const;
  std::vector<EffectValue> elements() const;

  bool isNothing() const { return !value_; }
  bool isNumber() const;
  float number(float fallback = 0) const;
  bool flag() const;
  std::string text() const;
  Point pair(Point fallback = {}) const;
  Colour colour() const;  // "#rrggbb"; white by default

 private:
  EffectValue child(const rapidjson::Value* value) const;

  std::shared_ptr<const rapidjson::Value> value_;  // keeps its document alive
};

}  // namespace quorvel
