#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace quorvel {

// A copy of the value under `key`, or the fallback.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

// Sets one field of the record under `key`. False if there is no such record.
template <class Map, class Field, class Value>
bool setIfHeld(Map& map, const typename Map::key_type& key, Field field, Value value) {
  const auto found = map.find(key);
  if (found == map.end()) return false;
  found->second.*field = std::move(value);
  return true;
}

template <class Map>
void keepOnly(Map& map, const typename Map::key_type& key) {
  std::erase_if(map, [&](const auto& entry) { return entry.first != key; });
}

// The first record whose `field` has that value, or null.
template <class List, class Field, class Value>
auto* findBy(List& list, Field field, const Value& value) {
  const auto found = std::ranges::find(list, value, field);
  return found == list.end() ? nullptr : &*found;
}

// A copy of that record, or the fallback.
template <class Record, class Field, class Value>
Record firstBy(const std::vector<Record>& list, Field field, const Value& value, Record fallback = {}) {
  const Record* found = findBy(list, field, value);
  return found ? *found : fallback;
}

template <class Record, class Predicate>
std::vector<Record> filtered(std::vector<Record> list, Predicate keep) {
  std::erase_if(list, [&](const Record& record) { return !keep(record); });
  return list;
}

}  // namespace quorvel
