/*
 * Gathers the manifests under a folder into a catalogue of files to build. The constructor reads
 * every manifest into one map of raw entries, and finish() then completes those that are not
 * templates, so an entry may inherit from one in a later file. Completing lays a recipe over its
 * parents, fills its blanks, spells out its motions and does the same for the tables inside it.
 * The recipes in the map stay as they were read, since this work is done on copies. finish() moves
 * the catalogue out, so a reader serves one call.
 */
#include "manifest.h"

#include <toml++/toml.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "recipes.h"

namespace quorvel::artgen {
namespace {

// Nested tables count towards this depth as well as parents, so it bounds both together.
constexpr int kDeepestInheritance = 40;

// Whole and broken numbers both become doubles. A value that is none of the kinds tested here,
// such as a date, ends as an empty text.
Value fromToml(const toml::node& node) {
  if (const toml::table* table = node.as_table()) {
    Value::Table members;
    for (const auto& [key, member] : *table) members[std::string(key.str())] = fromToml(member);
    return members;
  }
  if (const toml::array* array = node.as_array()) {
    Value::List elements;
    for (const toml::node& element : *array) elements.push_back(fromToml(element));
    return elements;
  }
  if (node.is_boolean()) return node.value_or(false);
  if (node.is_number()) return node.value_or(0.0);
  return node.value_or(std::string());
}

// Replaces each "$key" by that member of `arguments`, and notes the keys that were asked for.
void fillBlanks(Value& value, const Value& arguments, std::set<std::string>& asked) {
  if (value.isList()) {
    for (Value& element : value.editList()) fillBlanks(element, arguments, asked);
  } else if (value.isTable()) {
    for (auto& member : value.editTable()) fillBlanks(member.second, arguments, asked);
  } else if (value.isText() && value.text().starts_with('$')) {
    const std::string key = value.text().substr(1);
    // A key unknown here stays as it is, because a table further in may have that member and fill
    // the blank on its own turn.
    if (!arguments[key].exists()) return;
    asked.insert(key);
    value = arguments[key];
  }
}

// "pop" is the template "@motion.pop"; "pop 0.2 0.6" plays it within that share of the movement.
void spellOutMotion(Value& motion) {
  if (!motion.isText()) return;
  std::istringstream words(motion.text());
  std::string name;
  double from = 0, to = 1;
  // Numbers left out keep their defaults: "pop 0.2" gives from 0.2 to 1.
  words >> name >> from >> to;
  motion = Value::Table{{"like", "@motion." + name}, {"from", from}, {"to", to}};
}

void spellOutMotions(Value::Table& recipe) {
  if (recipe.contains("motion")) spellOutMotion(recipe["motion"]);
  if (!recipe.contains("motions")) return;
  for (auto& member : recipe["motions"].editTable()) spellOutMotion(member.second);
}

class ManifestReader {
 public:
  explicit ManifestReader(const Path& folder) {
    // Directories list their entries in no set order. The sorted set makes it repeatable which of
    // two manifests defines a name first.
    std::set<Path> manifests;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == ".toml") manifests.insert(entry.path());
    }
    for (const Path& path : manifests) read(path, path.lexically_relative(folder).string());
  }

  Catalogue finish() {
    for (const auto& [name, entry] : entries_) {
      if (!name.starts_with('@')) guarded(entry, [&, &entry = entry] { complete(entry); });
    }
    // This waits for the loop above, so that the index also sees files that splitting has added.
    const Resource index = indexOfAnimations(catalogue_.resources, catalogue_.duplicates);
    catalogue_.resources.push_back(index);
    return std::move(catalogue_);
  }

 private:
  // Turns a RecipeError into a line of the catalogue, so that one bad entry does not stop the
  // rest. Other exceptions pass through.
  template <class Work>
  void guarded(const Resource& entry, Work work) {
    try {
      work();
    } catch (const RecipeError& error) {
      catalogue_.errors.push_back(entry.origin + ": " + entry.name + ": " + error.what());
    }
  }

  void read(const Path& path, const std::string& label) {
    try {
      // A syntax error is thrown before the loop begins, so a manifest that does not parse gives
      // no entries at all.
      const toml::table manifest = toml::parse_file(path.string());
      for (const auto& [key, node] : manifest) {
        const Resource line{std::string(key.str()), fromToml(node),
                            label + ":" + std::to_string(key.source().begin.line)};
        guarded(line, [&] { std::ranges::for_each(expandFamily(line), [&](const Resource& one) { define(one); }); });
      }
    } catch (const toml::parse_error& error) {
      catalogue_.errors.push_back(label + ":" + std::to_string(error.source().begin.line) + ": " + error.what());
    }
  }

  void define(const Resource& entry) {
    // emplace leaves an entry that is already there untouched, so the first definition stays.
    const auto [first, isNew] = entries_.emplace(entry.name, entry);
    if (!isNew) reportDuplicate(first->second, entry);
  }

  void reportDuplicate(const Resource& first, const Resource& second) {
    catalogue_.duplicates.push_back(first.name + " is defined twice, at " + first.origin + " and " + second.origin);
  }

  void complete(const Resource& entry) {
    // Resolving and splitting both end before the loop starts, so an entry that throws adds no
    // files.
    for (Resource& part : splitIntoFiles({entry.name, resolved(entry.recipe, 0), entry.origin})) {
      const auto other = entries_.find(part.name);
      // A part with a new name gives way to a manifest entry of that name: if "cards.json" is a
      // sheet and some manifest defines "cards.png", the sheet's own picture is dropped and
      // reported.
      if (part.name != entry.name && other != entries_.end()) {
        reportDuplicate(other->second, part);
      } else {
        catalogue_.resources.push_back(std::move(part));
      }
    }
  }

  // Lays the recipe over the resource that it is `like` and over the template of its `kind`.
  Value inherited(Value recipe, int depth) const {
    if (depth > kDeepestInheritance) throw RecipeError("it inherits from itself");
    const bool hasModel = recipe["like"].exists();
    const std::string parent = hasModel ? recipe["like"].text() : "@" + recipe["kind"].text();
    const auto found = entries_.find(parent);
    if (found == entries_.end()) {
      if (hasModel) throw RecipeError("it is like \"" + parent + "\", which no manifest has");
      // A kind without a template is one that the program handles itself, so it stays in the
      // recipe.
      return recipe;
    }
    recipe.editTable().erase("like");
    // The kind has to go, or it would hide the parent's: a "button" whose template is of kind
    // "shape" must end as a "shape".
    recipe.editTable().erase("kind");
    Value base = inherited(found->second.recipe, depth + 1);
    // `loose` is not inherited; a resource has to set it for itself.
    base.editTable().erase("loose");
    // Lists of layers are joined, the parent's first, so that a recipe's own layers are painted
    // over the inherited ones.
    if (base["layers"].isList() && recipe["layers"].isList()) {
      Value::List layers = base["layers"].list();
      std::ranges::copy(recipe["layers"].list(), std::back_inserter(layers));
      recipe.set("layers", layers);
    }
    return merged(base, recipe);
  }

  // Inheritance comes before the blanks, so that members of the recipe reach the blanks of its
  // template. With label = "Play", a template's layer with text = "$label" gets "Play".
  Value resolved(Value value, int depth) const {
    if (value.isList()) {
      for (Value& element : value.editList()) element = resolved(element, depth);
    } else if (value.isTable()) {
      value = inherited(value, depth);
      std::set<std::string> asked;
      // The arguments are a copy because fillBlanks changes the value while it reads them.
      fillBlanks(value, Value(value), asked);
      for (const std::string& key : asked) {
        // A key such as `label` has done its work once the blanks are filled, and paintLayer would
        // reject it. Picture keys stay, as they also have a meaning of their own.
        if (!isPictureKey(key)) value.editTable().erase(key);
      }
      spellOutMotions(value.editTable());
      // Motions are tables with `like` by now, so this step lets them inherit from their
      // templates.
      for (auto& member : value.editTable()) member.second = resolved(member.second, depth + 1);
    }
    return value;
  }

  std::map<std::string, Resource> entries_;
  Catalogue catalogue_;
};

}  // namespace

Catalogue readManifests(const Path& folder) { return ManifestReader(folder).finish(); }

}  // namespace quorvel::artgen
