#pragma once

#include <vector>

#include "files.h"

namespace quorvel::artgen {

// Writes a password-protected zip of the named files under `folder`, with an entry for each of their folders.
void packArchive(const Path& archive, const Path& folder, const std::vector<std::string>& names,
                 const std::string& password);

}  // namespace quorvel::artgen
