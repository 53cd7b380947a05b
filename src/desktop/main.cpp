/*
 * Starts the desktop program: the command line becomes options, the options set up the window,
 * folders, server and seeds, and play then runs the game until the window's loop returns. Failures
 * to open the window or make the data folder end the program with a message and a failing status.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "app/util/settings.h"
#include "desktop/desktop_image_picker.h"
#include "desktop/desktop_java_part.h"
#include "desktop/options.h"
#include "engine/audio/audio.h"
#include "engine/backend/window.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"

namespace quorvel {
namespace {

int fail(const std::string& sentence) {
  fmt::print(stderr, "{}\n", sentence);
  return EXIT_FAILURE;
}

void play(Window& window, const LaunchOptions& options, const DesktopTrials& trials) {
  DesktopJavaPart javaPart(&window, options.staysUpright, trials);
  // Attached before the game is built and detached after the inner block has destroyed it, so the
  // game has a Java part for its whole life.
  java::attach(&javaPart);
  audio().reset(openAudioDevice());
  {
    AppMain game(options);
    game.launch();
    DesktopImagePicker picker;
    picker.install();
    // The callbacks hold references to locals of this function, so they may be called only while
    // run is running.
    window.run({[&] { game.enterBackground(); }, [&] { game.enterForeground(); },
                [&](const std::string& path) { picker.drop(path); }, [&] { javaPart.takeScreenshot(); }});
  }
  java::attach(nullptr);
}

int run(const DesktopOptions& options) {
  // An upright device takes the shorter side as its width whatever the order given: 1280x720 and
  // 720x1280 both open as 720x1280.
  const auto [shortSide, longSide] = std::minmax(options.width, options.height);
  const bool turned = options.launch.staysUpright;
  std::string problem;
  const auto window =
      Window::open("Quorvel", turned ? shortSide : options.width, turned ? longSide : options.height, problem);
  if (!window) return fail(problem);

  files::setBundleFolder(files::executableFolder() + "resources/");
  files::setWritableFolder(options.dataFolder.value_or(files::defaultWritableFolder("quorvel")));
  if (!files::isFolder(files::writableFolder())) return fail("Cannot make the folder " + files::writableFolder());
  // Both must be in place before play builds the game.
  if (options.server) useServer(*options.server);
  if (options.seed) fixSeeds(*options.seed);
  play(*window, options.launch, options.trials);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  const auto parsed = quorvel::parseOptions(argc, argv);
  const auto* options = std::get_if<quorvel::DesktopOptions>(&parsed);
  // Without options the variant holds the exit status.
  return options ? quorvel::run(*options) : std::get<int>(parsed);
}
