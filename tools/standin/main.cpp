// Runs both stand-in servers until it is interrupted. The first line of its output is the URL to give the game.

#include <fmt/core.h>

#include <csignal>
#include <random>

#include "standin/program.h"
#include "standin/web_server.h"

// The exit status is 0 after --help or an ending signal, 2 for arguments that cannot be read, and
// 1 for an exception, as the handler covers the whole body.
int main(int argc, char** argv) try {
  namespace standin = quorvel::standin;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    fmt::print("usage: {} [options] [port of the web server]\n{}", argv[0], standin::programHelp());
    return 0;
  }
  const auto read = standin::readProgramOptions(arguments);
  if (const auto* wrong = std::get_if<std::string>(&read)) {
    fmt::print(stderr, "{}: {}; --help lists the options\n", argv[0], *wrong);
    return 2;
  }
  const auto& options = std::get<standin::ProgramOptions>(read);

  // Blocked before any thread starts, so that they all inherit the mask.
  sigset_t endings;
  sigemptyset(&endings);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  // A write to a connection that the other side has closed then fails with an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  standin::WebServer web(options.port);
  standin::configure(web, options);
  standin::GameServer game(web.share({.seed = std::random_device()(),
                                      .winsCappedAtBeans = true,
                                      .dealsBigWin = options.bigWin,
                                      .hornSeconds = 40,
                                      .hornPlayType = options.hornPlayType,
                                      .openRoomPlayType = options.openRoomPlayType}));
  web.useGameServer(&game);
  game.runInRealTime();
  fmt::print("{}\n", web.url());
  // Output into a pipe is held back until its buffer fills, so without the flush whoever waits for
  // the URL would get nothing while the program sits in sigwait.
  std::fflush(stdout);

  int ending = 0;
  sigwait(&endings, &ending);
  // The web server lets go of the game server first, because game, declared after web, is
  // destroyed before it.
  web.useGameServer(nullptr);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", argv[0], error.what());
  return 1;
}
