// Lists that a web reply fills, at the most that a reply can hold: opening one and closing it again.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"
#include "features/social/mail/mail_model.h"
#include "features/social/mail/mailbox.h"
#include "support/player.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

// The whole app without a window, at an offline table, over which the lists open as dialogs.
class App {
 public:
  App() {
    setLogSink([](LogLevel, std::string_view) {});
    setClock(clock_);
    files::setBundleFolder(files::executableFolder() + "resources");
    files::setWritableFolder(std::filesystem::temp_directory_path() / fmt::format("quorvel-bench-{}", getpid()));
    files::setSearchPaths({});
    app_.emplace(LaunchOptions{.offlineTable = PLAYTYPE::kQuorvel});
    app_->launch();
    player.frame();
  }

  ~App() {
    app_.reset();
    files::remove(files::writableFolder());
    setClock(nullptr);
  }

  // Lays out and draws the frame that shows what was opened.
  void drawFrame() {
    stage().advance(Player::kFrame);
    stage().draw(canvas_, 1);
  }

 private:
  const std::shared_ptr<SteppedClock> clock_ = std::make_shared<SteppedClock>();
  std::optional<AppMain> app_;
  Canvas canvas_;

 public:
  Player player{*clock_};
};

double residentMegabytes() {
  double whole = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> whole >> resident;
  return resident * getpagesize() / (1024 * 1024);
}

// About what a reply under the 1 MiB limit holds.
constexpr int kFullMailbox = 70000;

std::vector<KKMAIL> mails(int count) {
  std::vector<KKMAIL> list;
  for (int index = 0; index < count; ++index) {
    list.push_back({.id = std::to_string(100000 + index),
                    .status = index % 3 == 0 ? 1 : 0,
                    .title = fmt::format("第{}封系统通知", index),
                    .fromId = 1,
                    .outDate = "2026-01-08 10:00:00"});
  }
  return list;
}

// The reply read into the model, the mailbox made and its first frame drawn.
void MailboxOpen(benchmark::State& state) {
  App app;
  const auto count = static_cast<int>(state.range(0));
  const std::vector<KKMAIL> list = mails(count);
  int version = 0;
  for (auto _ : state) {
    getModel<LMVMailModel>().updateMailList(count, count, ++version, "2026-01-01 10:00:00", list);
    const auto mailbox = openView<LMVMailListDialog>(LAYER::kDialog);
    app.drawFrame();
    state.PauseTiming();
    state.counters["MB open"] = residentMegabytes();
    mailbox->removeFromParent();
    app.drawFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(MailboxOpen)->Arg(kFullMailbox)->Unit(benchmark::kMillisecond);

// The mailbox closed, and the frame without it drawn.
void MailboxClose(benchmark::State& state) {
  App app;
  const auto count = static_cast<int>(state.range(0));
  getModel<LMVMailModel>().updateMailList(count, count, 1, "2026-01-01 10:00:00", mails(count));
  for (auto _ : state) {
    state.PauseTiming();
    auto mailbox = openView<LMVMailListDialog>(LAYER::kDialog);
    app.drawFrame();
    state.ResumeTiming();
    mailbox->removeFromParent();
    mailbox.reset();
    app.drawFrame();
  }
}
BENCHMARK(MailboxClose)->Arg(kFullMailbox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
