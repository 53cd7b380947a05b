// A monkey's run is the same whatever else the machine is doing: two runs of one seed, the second beside threads that
// keep every core busy, log the same lines in the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/files.h"

namespace quorvel {
namespace {

constexpr const char* kStart = "From/MonkeyTest.BreaksNothingAndIsNeverTrapped/Online2";
constexpr int kSeed = 8, kSteps = 60;

// Keeps every core busy for as long as it lives.
class Load {
 public:
  Load() {
    for (unsigned thread = 0; thread < std::max(2u, std::thread::hardware_concurrency()); ++thread) {
      threads_.emplace_back([this] {
        unsigned long long spin = 0;
        while (!stop_.load(std::memory_order_relaxed)) spin = spin * 6364136223846793005ULL + 1;
        sink_ += spin;
      });
    }
  }
  ~Load() { stop_ = true; }

 private:
  std::atomic<bool> stop_ = false;
  std::atomic<unsigned long long> sink_ = 0;
  std::vector<std::jthread> threads_;
};

// The log of a monkey run in a process of its own, without what the system chose: ports, the data folder and the
// names of cached files, which come from addresses.
std::vector<std::string> logOfRun() {
  const std::string command = fmt::format(
      "QUORVEL_MONKEY_SEED={} QUORVEL_MONKEY_STEPS={} QUORVEL_LOG=1 '{}journeys_tests' --gtest_filter='{}' 2>&1 "
      ">/dev/null",
      kSeed, kSteps, files::executableFolder(), kStart);
  std::FILE* const pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  const std::pair<std::regex, const char*> chosen[]{{std::regex(R"((127\.0\.0\.1:+|"port":)\d+)"), "$1PORT"},
                                                    {std::regex(R"(quorvel-\w{6})"), "quorvel-DATA"},
                                                    {std::regex(R"(cache/[0-9a-f]{32})"), "cache/FILE"}};
  std::vector<std::string> lines;
  std::string line;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    for (const auto& [pattern, replacement] : chosen) line = std::regex_replace(line, pattern, replacement);
    lines.push_back(line);
    line.clear();
  }
  pclose(pipe);
  return lines;
}

TEST(MonkeyReplay, TheSameSeedLogsTheSameRunUnderLoad) {
  const std::vector<std::string> quiet = logOfRun();
  std::vector<std::string> busy;
  {
    const Load load;
    busy = logOfRun();
  }
  ASSERT_GT(quiet.size(), 1000u) << "the run logged too little";
  const auto [quietLine, busyLine] = std::ranges::mismatch(quiet, busy);
  const auto shown = [](auto line, const auto& lines) {
    return line == lines.end() ? "(the end)" : line->substr(0, 300);
  };
  EXPECT_TRUE(quietLine == quiet.end() && busyLine == busy.end())
      << "line " << quietLine - quiet.begin() + 1 << " of " << quiet.size()
      << " lines\nquiet: " << shown(quietLine, quiet) << "\nbusy:  " << shown(busyLine, busy);
}

}  // namespace
}  // namespace quorvel
