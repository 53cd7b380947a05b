#pragma once

#include "manifest.h"

namespace quorvel::artgen {

struct BuildSettings {
  Path assets;
  Path output;  // Gets "resources/", which ships, and "resources-unpacked/", where everything is loose.
  Path cache;   // Finished files by the hash of their recipe; build folders may share it.
  std::string password;
};

// Brings the output up to date with the resources. Returns what went wrong; everything else is still built.
std::vector<std::string> build(const std::vector<Resource>& resources, const BuildSettings& settings);

}  // namespace quorvel::artgen
