/*
 * Command line of the tool: reads the manifests, then either lists the resources or builds them,
 * and turns the outcome into the exit status. Problems go to stderr through `report`, whose result
 * says whether there were none.
 */
#include <cstdio>
#include <cstdlib>

#include "builder.h"

namespace {

using namespace quorvel::artgen;

constexpr const char* kUsage =
    "usage: artgen build ASSETS OUTPUT CACHE   (the archive's password comes from QUORVEL_ARCHIVE_PASSWORD)\n"
    "       artgen check ASSETS                (reads the manifests and lists each resource with its line)\n";

bool report(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) std::fprintf(stderr, "artgen: error: %s\n", error.c_str());
  return errors.empty();
}

bool check(const Path& assets) {
  const Catalogue catalogue = readManifests(assets);
  for (const Resource& resource : catalogue.resources)
    std::printf("%s %s\n", resource.origin.c_str(), resource.name.c_str());
  // Kept in a variable so that the errors are printed even when there are duplicates.
  const bool unique = report(catalogue.duplicates);
  return report(catalogue.errors) && unique;
}

// A name that two merged branches both define is reported on every build and fails the check, but the game
// can still be built and run with the first definition.
bool buildAll(const BuildSettings& settings) {
  const Catalogue catalogue = readManifests(settings.assets);
  report(catalogue.duplicates);
  // With manifest errors the right side is not evaluated, so nothing is built.
  return report(catalogue.errors) && report(build(catalogue.resources, settings));
}

}  // namespace

// The handler belongs to the whole function, so an exception from reading or packing also ends in
// a message and a failure status.
int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const char* password = std::getenv("QUORVEL_ARCHIVE_PASSWORD");
  if (arguments.size() == 2 && arguments[0] == "check") return check(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
  // An empty password counts as none and leads to the usage text.
  if (arguments.size() == 4 && arguments[0] == "build" && password && *password) {
    return buildAll({arguments[1], arguments[2], arguments[3], password}) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  std::fputs(kUsage, stderr);
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  report({error.what()});
  return EXIT_FAILURE;
}
