#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gallery/gallery.h"
#include "gallery/look.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

std::set<std::string> itemsIn(const fs::path& path) {
  std::set<std::string> items;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) items.insert(line);
  return items;
}

// The rows that have drawn both orientations.
std::set<std::string> rowsIn(const fs::path& folder) {
  constexpr std::string_view kLyingDown = "_landscape.items";
  std::set<std::string> rows;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(kLyingDown)) continue;
    const std::string row = name.substr(0, name.size() - kLyingDown.size());
    if (fs::exists(folder / (row + "_portrait.items"))) rows.insert(row);
  }
  return rows;
}

// What a row shows in one orientation, with the pages that only that orientation draws: upright, a result keeps the
// scores and the cards on two pages, which lying down share one. A page belongs to the longest row that it extends.
std::set<std::string> itemsOfScreen(const fs::path& folder, const std::set<std::string>& rows, const std::string& row,
                                    std::string_view orientation) {
  std::set<std::string> items = itemsIn(folder / fmt::format("{}_{}.items", row, orientation));
  const std::string ending = fmt::format("_{}.items", orientation);
  const auto extends = [](const std::string& page, const std::string& of) { return page.starts_with(of + "_"); };
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(ending)) continue;
    const std::string page = name.substr(0, name.size() - ending.size());
    if (!extends(page, row) || rows.contains(page)) continue;
    const bool longerRow = std::ranges::any_of(
        rows, [&](const std::string& other) { return other.size() > row.size() && extends(page, other); });
    if (!longerRow) items.merge(itemsIn(entry.path()));
  }
  return items;
}

// The two orientations of a row show the same texts. Each row writes what it shows beside its picture; this runs once
// the whole gallery has been drawn. (The pair of a row that is gone stays until build/gallery is emptied.)
TEST(GalleryOrientations, showTheSameItems) {
  if (!std::getenv("QUORVEL_GALLERY_DRAWN")) GTEST_SKIP() << "runs after the gallery's rows";
  const fs::path folder = GalleryRow::folder();
  const std::set<std::string> rows = rowsIn(folder);
  for (const std::string& row : rows) {
    const std::vector<look::Finding> findings = look::compareOrientations(
        itemsOfScreen(folder, rows, row, "landscape"), itemsOfScreen(folder, rows, row, "portrait"), row);
    const bool beingMended = look::isStillBeingMended(row);
    for (const look::Finding& finding : findings) {
      const std::string line =
          fmt::format("look: {}: {}: \"{}\" {}", row, look::nameOf(finding.kind), finding.text, finding.detail);
      if (beingMended) {
        fmt::print("{} (being mended)\n", line);
      } else {
        ADD_FAILURE() << line;
      }
    }
    if (beingMended && findings.empty()) {
      ADD_FAILURE() << row << "'s two orientations agree now: take it off the list of those being mended";
    }
  }
  EXPECT_FALSE(rows.empty()) << "no row has drawn both orientations";
}

}  // namespace
}  // namespace quorvel
