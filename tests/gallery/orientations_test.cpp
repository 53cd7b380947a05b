#include <fmt/format.h>
#include <gtest/gtest.h>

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

// The two orientations of a row show the same texts. Each row writes what it shows beside its picture; this runs once
// the whole gallery has been drawn. (The pair of a row that is gone stays until build/gallery is emptied.)
TEST(GalleryOrientations, showTheSameItems) {
  if (!std::getenv("QUORVEL_GALLERY_DRAWN")) GTEST_SKIP() << "runs after the gallery's rows";
  const fs::path folder = GalleryRow::folder();
  constexpr std::string_view kLyingDown = "_landscape.items";
  int compared = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(kLyingDown)) continue;
    const std::string row = name.substr(0, name.size() - kLyingDown.size());
    const fs::path upright = folder / (row + "_portrait.items");
    if (!fs::exists(upright)) continue;
    ++compared;
    std::vector<look::Finding> findings = look::compareOrientations(itemsIn(entry.path()), itemsIn(upright));
    std::erase_if(findings, [&](const look::Finding& finding) { return look::isLaidOutSoByDesign(row, finding.text); });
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
  EXPECT_GT(compared, 0) << "no row has drawn both orientations";
}

}  // namespace
}  // namespace quorvel
