#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "model/records/attached_games.h"
#include "widgets/view.h"

namespace quorvel {

class LMVDownloadProgress;
class ScrollView;

// The strip of mini-games on screen 6: a large picture button for each, script games with a badge for their
// download; lying down one row, upright two to a row.
class LMVAttachedGameList : public Listening<> {
 public:
  static constexpr Size kSize{1060, 450};
  static constexpr float kSpacing = 80;

  explicit LMVAttachedGameList(std::vector<KKATTACHEDGAMEINFO> games);
  void init();

  void setMenuItemEnable(int id, bool on);
  void setProcessVisible(int id, bool visible);
  void updatePercent(int id, int percent, const std::string& text);
  void updateWaiting(int id, const std::string& text);
  // Opens the entry that the model asks for, once.
  void checkAutoClick();

 private:
  void addScriptGames(std::vector<ButtonPtr>& items);
  void addH5Games(std::vector<ButtonPtr>& items);
  void lay(const std::vector<ButtonPtr>& items, float lead);
  ButtonPtr gameButton(const std::string& iconUrl, Click click);
  void onMenuClick(int id, bool active);
  static void onH5MenuClick(const std::string& id);

  std::vector<KKATTACHEDGAMEINFO> games_;
  std::vector<KKH5GAMEINFO> h5Games_;
  std::map<int, ButtonPtr> buttons_;
  std::map<int, std::shared_ptr<LMVDownloadProgress>> badges_;
  std::shared_ptr<ScrollView> scroll_;
};

}  // namespace quorvel
