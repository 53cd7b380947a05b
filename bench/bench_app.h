#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/core/app_main.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "support/player.h"

namespace quorvel {

// The whole app without a window, at an offline table, on a stepped clock and in a data folder of its own that goes
// with it.
class BenchApp {
 public:
  BenchApp() {
    setLogSink([](LogLevel, std::string_view) {});
    setClock(clock_);
    files::setBundleFolder(files::executableFolder() + "resources");
    files::setWritableFolder(std::filesystem::temp_directory_path() / fmt::format("quorvel-bench-{}", getpid()));
    files::setSearchPaths({});
    app_.emplace(LaunchOptions{.offlineTable = PLAYTYPE::kQuorvel});
    app_->launch();
    player.frame();
  }
  BenchApp(const BenchApp&) = delete;
  BenchApp& operator=(const BenchApp&) = delete;

  ~BenchApp() {
    app_.reset();
    files::remove(files::writableFolder());
    setClock(nullptr);
  }

 private:
  const std::shared_ptr<SteppedClock> clock_ = std::make_shared<SteppedClock>();
  std::optional<AppMain> app_;

 public:
  Player player{*clock_};
};

}  // namespace quorvel
