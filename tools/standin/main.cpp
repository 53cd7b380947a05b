// Runs both stand-in servers until it is interrupted. The first line of its output is the URL to give the game.

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "standin/web_server.h"

int main(int argc, char** argv) try {
  const int port = argc == 2 ? std::atoi(argv[1]) : 0;
  if (argc > 2 || (argc == 2 && (port <= 0 || port > UINT16_MAX))) {
    fmt::print(stderr, "usage: {} [port of the web server]\n", argv[0]);
    return 2;
  }

  // Blocked before any thread starts, so that they all inherit the mask.
  sigset_t endings;
  sigemptyset(&endings);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  quorvel::standin::WebServer web(static_cast<std::uint16_t>(port));
  quorvel::standin::GameServer game(web.share({.seed = std::random_device()()}));
  web.useGameServer(&game);
  game.runInRealTime();
  fmt::print("{}\n", web.url());
  std::fflush(stdout);

  int ending = 0;
  sigwait(&endings, &ending);
  web.useGameServer(nullptr);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", argv[0], error.what());
  return 1;
}
