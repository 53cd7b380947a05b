/*
 * Expands one resource whose name holds braces into a resource for each combination of choices.
 * The names are generated first, because their order and number decide which value of an "each"
 * list a member gets. Each member then receives a copy of the recipe with its own values and with
 * $1, $2 and so on replaced by its choices.
 */
#include <sstream>

#include "manifest.h"

namespace quorvel::artgen {
namespace {

struct Member {
  std::string name;
  std::vector<std::string> choices;  // What each pair of braces became.
};

// "1..3,big" gives 1, 2, 3 and big. A range that runs downwards gives nothing, and leading zeros
// are lost.
std::vector<std::string> alternatives(const std::string& braced) {
  std::vector<std::string> choices;
  // getline drops an empty last item; the extra comma keeps it, so "a," gives "a" and an empty
  // choice.
  std::istringstream items(braced + ",");
  for (std::string item; std::getline(items, item, ',');) {
    int first = 0, last = 0;
    if (std::sscanf(item.c_str(), "%d..%d", &first, &last) == 2) {
      for (int number = first; number <= last; ++number) choices.push_back(std::to_string(number));
    } else {
      choices.push_back(item);
    }
  }
  return choices;
}

// Replaces the first pair of braces and recurses for the rest, so the last pair changes fastest:
// "a{1,2}{x,y}" gives a1x, a1y, a2x, a2y.
void collectMembers(const Member& pattern, std::vector<Member>& members) {
  const size_t open = pattern.name.find('{');
  if (open == std::string::npos) return members.push_back(pattern);
  const size_t close = pattern.name.find('}', open);
  if (close == std::string::npos) throw RecipeError("a brace is not closed");
  for (const std::string& choice : alternatives(pattern.name.substr(open + 1, close - open - 1))) {
    Member member = pattern;
    member.name.replace(open, close - open + 1, choice);
    member.choices.push_back(choice);
    collectMembers(member, members);
  }
}

void replaceAll(Value& value, const std::string& mark, const std::string& choice) {
  if (value.isList()) {
    for (Value& element : value.editList()) replaceAll(element, mark, choice);
  } else if (value.isTable()) {
    for (auto& member : value.editTable()) replaceAll(member.second, mark, choice);
  } else if (value.isText()) {
    std::string text = value.text();
    // The search goes on behind the inserted text, so a choice that contains the mark cannot loop
    // forever. Table keys are left alone.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + choice.size())) {
      text.replace(at, mark.size(), choice);
    }
    value = text;
  }
}

// A list shorter than the family repeats, which serves the last pair of braces of several.
Value recipeOf(const Value& family, const Member& member, size_t index, size_t count) {
  Value recipe = family;
  recipe.editTable().erase("each");
  for (const auto& [key, values] : family["each"].table()) {
    const size_t length = values.list().size();
    if (length == 0 || count % length != 0) {
      throw RecipeError("each." + key + " has " + std::to_string(length) + " values for " + std::to_string(count) +
                        " names");
    }
    // For "{a,b}{1..3}" a list of three serves six names: b2 has index 4 and takes value 4 % 3 =
    // 1, as a2 does.
    recipe.set(key, values.at(index % length));
  }
  // Replacing comes last so that marks inside the "each" values are filled in too.
  for (size_t i = 0; i < member.choices.size(); ++i) replaceAll(recipe, "$" + std::to_string(i + 1), member.choices[i]);
  return recipe;
}

}  // namespace

std::vector<Resource> expandFamily(const Resource& family) {
  std::vector<Member> members;
  collectMembers({family.name, {}}, members);
  std::vector<Resource> resources;
  for (size_t i = 0; i < members.size(); ++i) {
    resources.push_back({members[i].name, recipeOf(family.recipe, members[i], i, members.size()), family.origin});
  }
  return resources;
}

}  // namespace quorvel::artgen
