/*
 * Sets up the engine before each test, takes it down afterwards and keeps the log in between. The
 * sink may be called from any thread: lines of the test's own thread are kept at once, while those
 * of others wait in a list for each thread until they are merged. This state is global and guarded
 * by one mutex, so it serves one fixture at a time.
 */
#include "support/stage_test.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

std::mutex logMutex;
std::string keptLog;
std::thread::id logThread;
std::map<std::thread::id, std::vector<std::string>> linesOfOtherThreads;
bool liveLog = false;

// The caller must hold logMutex, as the sink, settleLog() and log() do.
void keepLine(std::string_view line) {
  keptLog.append(line) += '\n';
  if (liveLog) fmt::print(stderr, "{}\n", line);
}

void keepLinesOfOtherThreads() {
  std::vector<std::vector<std::string>> threads;
  for (auto& [thread, lines] : linesOfOtherThreads) threads.push_back(std::move(lines));
  linesOfOtherThreads.clear();
  // Sorting by content instead of thread id gives the same order in each run: threads with the
  // lines {b} and {a, c} come out as a, c, b.
  std::ranges::sort(threads);
  for (const auto& lines : threads) {
    for (const std::string& line : lines) keepLine(line);
  }
}

void keepLog() {
  keptLog.clear();
  linesOfOtherThreads.clear();
  logThread = std::this_thread::get_id();
  // Any value turns live output on, 0 included.
  liveLog = std::getenv("QUORVEL_LOG") != nullptr;
  setLogSink([](LogLevel, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    if (std::this_thread::get_id() == logThread) {
      keepLine(line);
    } else {
      linesOfOtherThreads[std::this_thread::get_id()].emplace_back(line);
    }
  });
}

std::string makeTemporaryFolder() {
  // mkdtemp() writes the unique name over the X's, so it needs a buffer that it may change.
  std::string path = testing::TempDir() + "quorvel-XXXXXX";
  return std::string(mkdtemp(path.data())) + '/';
}

}  // namespace

void settleLog() {
  const std::scoped_lock lock(logMutex);
  keepLinesOfOtherThreads();
}

StageTest::StageTest() : dataFolder(makeTemporaryFolder()) {
  // The log comes first, so that what the rest of the setup logs is kept too.
  keepLog();
  setClock(clock);
  fixSeeds(1);
  files::setWritableFolder(dataFolder);
  files::setBundleFolder(files::executableFolder() + "resources-unpacked");
  files::setSearchPaths({});
  files::takeUnusable();
}

StageTest::~StageTest() {
  constexpr std::size_t kTailLength = 6000;
  // The stage goes while the sink, clock and folder are still in place. The sink goes before the
  // last merge, so the tail below is complete.
  stage().reset();
  setLogSink({});
  settleLog();
  setClock(nullptr);
  files::remove(dataFolder);
  if (HasFailure()) {
    // A log of 10,000 bytes is printed from byte 4000 on, one under 6000 in full.
    fmt::print(stderr, "The end of the log:\n{}",
               keptLog.substr(keptLog.size() - std::min(keptLog.size(), kTailLength)));
  }
}

NodePtr StageTest::runEmptyScene() {
  stage().runScene(Node::create(stage().size()));
  return stage().scene();
}

std::string StageTest::log() const {
  const std::scoped_lock lock(logMutex);
  // Reading also merges the waiting lines, so it fixes their place before anything logged later.
  keepLinesOfOtherThreads();
  return keptLog;
}

int StageTest::framesLaidOut(int frames) {
  Canvas canvas;
  int laidOut = 0;
  for (int i = 0; i < frames; ++i) {
    player.frame();
    laidOut += stage().drawIfDue(canvas, 1);
  }
  return laidOut;
}

}  // namespace quorvel
