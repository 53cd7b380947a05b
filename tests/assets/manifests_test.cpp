/*
 * Checks the project's real manifests against its source code. The source is searched as plain
 * text for quoted names that look like resources, and each must match a name that the manifests
 * define, with placeholders treated as wildcards. Other tests demand manifests without errors or
 * duplicates and table art without emoji glyphs.
 */
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "artgen/manifest.h"

namespace quorvel::artgen {
namespace {

const Path kProject = QUORVEL_PROJECT_DIR;

// The texts in double quotes that follow `lead`.
std::vector<std::string> literalsIn(const std::string& code, const std::string& lead = "") {
  std::vector<std::string> literals;
  const std::string opening = lead + '"';
  for (size_t open = code.find(opening); open != std::string::npos; open = code.find(opening, open)) {
    open += opening.size();
    // A line break ends a literal too, so a lone quote cannot swallow the lines that follow it.
    const size_t close = code.find_first_of("\"\n", open);
    if (close == std::string::npos) break;
    literals.push_back(code.substr(open, close - open));
    // Going on behind the closing quote keeps it from being taken for the start of another
    // literal.
    open = close + 1;
  }
  return literals;
}

// Bare file names are sheet frames, files that the app writes, or the tails of paths. Spoken voices are optional.
bool namesResource(const std::string& literal) {
  const std::set<std::string> endings{".png", ".jpg", ".fnt", ".plist", ".mp3", ".wav", ".ttf", ".ttc"};
  const auto has = [&](const char* part) { return literal.find(part) != std::string::npos; };
  const bool isVoice = literal.ends_with(".mp3") && (has("sound/") || has("mingtang/") || has("interest/"));
  // The ending is tested first, which also keeps an empty literal away from front(). The mask
  // makes the character non-negative, as std::isalpha() requires.
  return endings.contains(Path(literal).extension()) && has("/") && std::isalpha(literal.front() & 0xff) &&
         !has("://") && !has(" ") && !isVoice;
}

// "card_{}.png" and "card_%d.png" must fit at least one resource.
std::string asPattern(std::string name) {
  for (size_t at; (at = name.find_first_of("{%")) != std::string::npos;) {
    // Replaces everything from the opening mark to its end, so card_%02d.png becomes card_*.png.
    // The star is not a mark itself, so the loop comes to an end.
    name.replace(at, name.find_first_of(name[at] == '{' ? "}" : "dsu", at) - at + 1, "*");
  }
  return name;
}

TEST(Manifests, AreSoundAndDefineNothingTwice) {
  const Catalogue catalogue = readManifests(kProject / "assets");
  for (const std::string& error : catalogue.errors) ADD_FAILURE() << error;
  for (const std::string& error : catalogue.duplicates) ADD_FAILURE() << error;
}

// The table's tools, marks and effects, the friends' rooms and the results are painted: no emoji glyph stands for one
// of them. The players' expressions are their own chat, and keep theirs.
TEST(Manifests, PaintTheTablesToolsAndMarks) {
  for (const char* file : {"table_fittings.toml", "table_effects.toml", "table_dialogs.toml", "table_middle.toml",
                           "table_patterns.toml", "friend_rooms.toml", "results.toml"}) {
    std::ifstream in(kProject / "assets" / file);
    const std::string recipes{std::istreambuf_iterator<char>(in), {}};
    // A file that cannot be opened reads as empty and would otherwise pass without having been
    // searched.
    ASSERT_FALSE(recipes.empty()) << file;
    for (size_t at = recipes.find("glyph"); at != std::string::npos; at = recipes.find("glyph", at + 1)) {
      // On the first line rfind() finds nothing and gives npos, and adding one turns that into 0,
      // the start of the text.
      const size_t line = recipes.rfind('\n', at) + 1;
      ADD_FAILURE() << file << ": " << recipes.substr(line, recipes.find('\n', at) - line);
    }
  }
}

TEST(Manifests, HaveEveryResourceThatTheCodeNames) {
  std::set<std::string> names;
  Value armatures;
  for (const Resource& resource : readManifests(kProject / "assets").resources) {
    names.insert(resource.name);
    // This recipe's content lists the animations, which the code names without a path.
    if (resource.name == "config/armatures.json") armatures = resource.recipe["content"];
  }
  const auto isDefined = [&](const std::string& name) {
    const std::string pattern = asPattern(name);
    // The exact name is tried before the slower pattern search. With flags 0 a star also matches
    // slashes.
    return names.contains(name) ||
           std::ranges::any_of(names, [&](const auto& one) { return fnmatch(pattern.c_str(), one.c_str(), 0) == 0; });
  };

  std::string missing;
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kProject / "src")) {
    if (!entry.is_regular_file()) continue;
    const std::string code = readFile(entry), file = entry.path().lexically_relative(kProject);
    for (const std::string& literal : literalsIn(code)) {
      if (!namesResource(literal)) continue;
      ++checked;
      if (!isDefined(literal)) missing += file + ": " + literal + "\n";
    }
    // An animation may be listed among the armatures or be a resource of its own.
    for (const std::string& name : literalsIn(code, "Armature::create(")) {
      if (!armatures[name].exists() && !isDefined(name)) missing += file + ": animation " + name + "\n";
    }
  }
  // Without this, a search that recognised no names at all would count as a success.
  EXPECT_GT(checked, 0);
  EXPECT_TRUE(missing.empty()) << "No manifest has:\n" << missing;
}

}  // namespace
}  // namespace quorvel::artgen
