#pragma once

#include <string>
#include <type_traits>

#include "app/util/reader_writer.h"

namespace quorvel {

// One value in the key-value store: its key, and what it reads as until it is saved. `T` is bool, int, an enum or
// std::string.
template <class T>
struct StoredSetting {
  std::string key;
  T fallback{};

  T load() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return util::LMVReaderWriter::LoadStringFromXML(key, fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
      return util::LMVReaderWriter::LoadBooleanFromXML(key, fallback);
    } else {
      return static_cast<T>(util::LMVReaderWriter::LoadIntegerFromXML(key, static_cast<int>(fallback)));
    }
  }

  void save(const T& value) const {
    if constexpr (std::is_same_v<T, std::string>) {
      util::LMVReaderWriter::SaveStringToXML(key, value);
    } else {
      util::LMVReaderWriter::SaveIntegerToXML(key, static_cast<int>(value));
    }
  }

  void add(int amount) const { save(load() + amount); }
};

}  // namespace quorvel
