#pragma once

#include <string>

namespace quorvel {

// A downloadable script game.
struct KKATTACHEDGAMEINFO {
  int id = 0;
  std::string version;
  std::string name;
  std::string packageUrl;
  std::string iconUrl;
  std::string updateUrl;
  std::string mainScript;
  std::string packageName;
  std::string bannerimg;
  std::string popimg;
  std::string popverticalimg;
  bool active = false;
};

// A game that is a web page.
struct KKH5GAMEINFO {
  std::string id;
  std::string name;
  std::string iconUrl;
  std::string domainUrl;
  std::string bannerimg;
  std::string popimg;
  std::string popverticalimg;
  std::string hallimg;
  bool showHall = false;
};

}  // namespace quorvel
