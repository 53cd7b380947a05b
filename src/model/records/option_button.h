#pragma once

#include <optional>

#include "model/records/table_enums.h"
#include "rules/option.h"

namespace quorvel {

// The button by which a player chooses an option; none for those that are made without asking.
constexpr std::optional<OPTION> buttonOf(Option option) {
  switch (option) {
    case Option::kStartHu:
    case Option::kHu:
      return OPTION::kHu;
    case Option::kPeng:
      return OPTION::kPeng;
    case Option::kEat:
      return OPTION::kEat;
    case Option::kSleek:
      return OPTION::kSleek;
    case Option::kPass:
      return OPTION::kPass;
    default:
      return std::nullopt;
  }
}

}  // namespace quorvel
