#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/core/app_main.h"
#include "desktop/desktop_java_part.h"

namespace quorvel {

// The command line, which stands in for the device and for the build.
struct DesktopOptions {
  std::optional<std::string> server;
  std::optional<std::string> dataFolder;
  std::optional<std::uint32_t> seed;
  int width = 1280;
  int height = 720;
  LaunchOptions launch;
  DesktopTrials trials;
};

// The options, or the program's exit status once the help or a complaint has been printed.
// Each --switch takes effect at once.
std::variant<DesktopOptions, int> parseOptions(int argc, const char* const* argv);

}  // namespace quorvel
