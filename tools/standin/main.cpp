// Runs both stand-in servers until it is interrupted. The first line of its output is the URL to give the game.

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>

#include "standin/web/features/activities.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/features/week_card.h"
#include "standin/web/service.h"
#include "standin/web_server.h"

namespace {

// "--name=N" gives N; anything else nothing.
std::optional<int> option(std::string_view argument, std::string_view name) {
  if (!argument.starts_with(name) || argument.size() <= name.size() || argument[name.size()] != '=') return {};
  return std::atoi(argument.substr(name.size() + 1).data());
}

}  // namespace

int main(int argc, char** argv) try {
  int port = 0;
  bool wrong = false;
  quorvel::standin::GameAccount newcomer;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (const auto level = option(argument, "--real-name-level")) {
      newcomer.realNameLevel = *level;
    } else if (const auto state = option(argument, "--real-name-state")) {
      newcomer.realNameState = *state;
    } else if (const auto seconds = option(argument, "--allowance")) {
      newcomer.experienceStatus = 0;
      newcomer.experienceSeconds = *seconds;
    } else {
      port = std::atoi(argv[index]);
      wrong = wrong || port <= 0 || port > UINT16_MAX;
    }
  }
  if (wrong) {
    fmt::print(stderr,
               "usage: {} [--real-name-level=N] [--real-name-state=N] [--allowance=SECONDS] [port of the web "
               "server]\n",
               argv[0]);
    return 2;
  }

  // Blocked before any thread starts, so that they all inherit the mask.
  sigset_t endings;
  sigemptyset(&endings);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  quorvel::standin::WebServer web(static_cast<std::uint16_t>(port));
  web.setNewAccount(newcomer);
  // A player of the program meets the offers that the tests leave out.
  web.edit([](quorvel::standin::WebService& service) {
    service.feature<quorvel::standin::GiftReplies>()->offerDailyCard(true);
    service.feature<quorvel::standin::RedPacketReplies>()->offered = true;
    service.feature<quorvel::standin::WeekCardReplies>()->open = true;
    service.feature<quorvel::standin::ActivityReplies>()->noticeShown = true;
  });
  quorvel::standin::GameServer game(
      web.share({.seed = std::random_device()(), .winsCappedAtBeans = true, .hornSeconds = 40}));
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
