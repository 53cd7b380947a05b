// The desktop program, which ends as soon as the hall's first frame is on the screen: the time from start to the hall,
// as a whole process, for a timer outside to measure. It takes the program's options; run it against the stand-in
// servers with a data folder that an earlier run has made, to measure the second launch.
//
// `quorvel_launch --server URL --data-dir FOLDER [options]`
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "app/util/settings.h"
#include "desktop/desktop_java_part.h"
#include "desktop/options.h"
#include "engine/backend/window.h"
#include "engine/base/files.h"
#include "engine/base/scheduler.h"
#include "engine/scene/stage.h"
#include "features/hall/page/hall_layer.h"

namespace quorvel {
namespace {

bool showsHall(const Node& node) {
  if (!node.isVisible()) return false;
  if (dynamic_cast<const LMVHallLayer*>(&node)) return true;
  for (const NodePtr& child : node.children()) {
    if (showsHall(*child)) return true;
  }
  return false;
}

int run(const DesktopOptions& options) {
  std::string problem;
  const auto window = Window::open("Quorvel", options.width, options.height, problem);
  if (!window) return fmt::print(stderr, "{}\n", problem), EXIT_FAILURE;
  files::setBundleFolder(files::executableFolder() + "resources/");
  files::setWritableFolder(options.dataFolder.value_or(files::defaultWritableFolder("quorvel")));
  if (options.server) useServer(*options.server);
  DesktopJavaPart javaPart(window.get(), options.launch.staysUpright, options.trials);
  java::attach(&javaPart);
  AppMain game(options.launch);
  game.launch();
  // Timers run before the frame is drawn, and the frame in which one first sees the hall is the last. The hall comes in
  // a reply, which runs after the timers: that frame is the second that shows it.
  const int owner = 0;
  scheduler().every(&owner, "hall", 0, [](float) {
    if (stage().scene() && showsHall(*stage().scene())) stage().quit();
  });
  window->run({});
  // What the hall's first frame costs ends here; taking the app down is not part of it.
  std::fflush(nullptr);
  _exit(EXIT_SUCCESS);
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  const auto parsed = quorvel::parseOptions(argc, argv);
  const auto* options = std::get_if<quorvel::DesktopOptions>(&parsed);
  return options ? quorvel::run(*options) : std::get<int>(parsed);
}
