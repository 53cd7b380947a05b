#include "support/stage_test.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

std::mutex logMutex;
std::string keptLog;

void keepLog() {
  keptLog.clear();
  setLogSink([live = std::getenv("QUORVEL_LOG") != nullptr](LogLevel, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    keptLog.append(line) += '\n';
    if (live) fmt::print(stderr, "{}\n", line);
  });
}

std::string makeTemporaryFolder() {
  std::string path = testing::TempDir() + "quorvel-XXXXXX";
  return std::string(mkdtemp(path.data())) + '/';
}

}  // namespace

StageTest::StageTest() : dataFolder(makeTemporaryFolder()) {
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
  stage().reset();
  setLogSink({});
  setClock(nullptr);
  files::remove(dataFolder);
  if (HasFailure()) {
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
  return keptLog;
}

}  // namespace quorvel
