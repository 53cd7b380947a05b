#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "standin/game_server.h"

namespace quorvel::standin {

class WebServer;

// How the stand-in program runs: its port, where it keeps the accounts, and the roads of the app that it opens to
// whoever tries the app, which a new account would otherwise take long to reach or never meet.
struct ProgramOptions {
  std::uint16_t port = 0;     // of the web server; 0 is chosen by the system
  std::string accountsFile;   // empty: the accounts last as long as the program
  GameAccount newcomer{};     // what every new account starts with
  bool beansGiven = false;    // the new accounts' beans are what they have in the hall, welcome packet and all
  int realNameReminders = 0;  // how often the real-name guide may follow a hand's result
  int appRealNameLevel = 0;   // the remote settings' level, with which the login prompts an unregistered player
  bool comeBack = false;
  bool redPacketExchange = false;
  int chestHands = 10;
  bool bigWin = false;                             // GameOptions::dealsBigWin
  std::vector<PLAYTYPE> recommended;               // WebService::recommended
  PLAYTYPE hornPlayType = PLAYTYPE::kQuorvel;      // GameOptions::hornPlayType
  PLAYTYPE openRoomPlayType = PLAYTYPE::kQuorvel;  // GameOptions::openRoomPlayType
};

// The options of the command line, without the program's name; or what is wrong with them.
std::variant<ProgramOptions, std::string> readProgramOptions(const std::vector<std::string>& arguments);
// A line for each option.
std::string programHelp();
// Sets up the web server as the program runs it: the offers that the tests leave out, and the roads that were asked
// for.
void configure(WebServer& web, const ProgramOptions& options);

}  // namespace quorvel::standin
