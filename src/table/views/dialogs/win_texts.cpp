/*
 * Turns a seat, a list of winning patterns or a bean amount into the text of a list row, each
 * function working alone and without state.
 */
#include "table/views/dialogs/win_texts.h"

#include <algorithm>

#include "app/util/number_text.h"

namespace quorvel {

const char* winnerText(SEAT seat) {
  constexpr std::array kTexts{"【本家胡】", "【下家胡】", "【上家胡】"};
  return seat >= 0 && seat < std::ssize(kTexts) ? kTexts[seat] : "";
}

std::vector<KKREASONWINTYPE> highestFirst(std::vector<KKREASONWINTYPE> patterns) {
  // Stable, so patterns of equal value keep the order in which they came.
  std::ranges::stable_sort(patterns, std::greater(), &KKREASONWINTYPE::value);
  return patterns;
}

std::string patternNames(const std::vector<KKREASONWINTYPE>& patterns) {
  if (patterns.empty()) return "平胡";
  std::string names;
  // Works on the sorted copy; the caller's list keeps its order.
  for (const KKREASONWINTYPE& pattern : highestFirst(patterns)) names += (names.empty() ? "" : "、") + pattern.name;
  return names;
}

std::string signedBeans(std::int64_t beans) { return (beans > 0 ? "+" : "") + config::getCalculateMoney(beans); }

}  // namespace quorvel
