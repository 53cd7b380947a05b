#pragma once

#include "files.h"
#include "value.h"

namespace quorvel::artgen {

// One file to build. Its recipe is complete: it inherits nothing and has no blanks left.
struct Resource {
  std::string name;
  Value recipe;
  std::string origin;  // "hall.toml:12"
};

struct Catalogue {
  std::vector<Resource> resources;
  std::vector<std::string> errors;
  std::vector<std::string> duplicates;  // The first definition of each is the one in `resources`.
};

// Reads every manifest under the folder.
Catalogue readManifests(const Path& folder);

// The members of a family such as "face_{0..23}.png" or "btn_{on,off}.png", each with its own recipe.
std::vector<Resource> expandFamily(const Resource& family);

}  // namespace quorvel::artgen
