// Feeds a fuzz target every seed of its kept corpus, as a fuzzing run does before it begins to mutate them, so that a
// seed that crashes the target, or that the target finds fault with, fails the ordinary test run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/base/files.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A target's own mutator may call libFuzzer's; seeds are only replayed, never changed.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t*, std::size_t size, std::size_t) { return size; }

namespace quorvel {
namespace {

TEST(Seeds, noSeedFails) {
  std::vector<std::filesystem::path> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(QUORVEL_SEEDS)) seeds.push_back(entry.path());
  std::ranges::sort(seeds);
  ASSERT_FALSE(seeds.empty()) << "No seeds in " << QUORVEL_SEEDS;

  if (LLVMFuzzerInitialize) {
    int argc = 0;
    char** argv = nullptr;
    LLVMFuzzerInitialize(&argc, &argv);
  }
  for (const auto& seed : seeds) {
    std::fprintf(stderr, "Running %s\n", seed.filename().c_str());
    const std::string bytes = files::read(seed.string()).value_or("");
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}

}  // namespace
}  // namespace quorvel
