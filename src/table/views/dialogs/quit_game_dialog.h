#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// Suggests the mini-games to a player who is about to leave the table.
class LMVQuitGameDialog : public LMVBaseDialog {
 private:
  struct Game {
    std::string name;
    std::string iconUrl;
    int listIndex;  // as LMVAttachedGameModel::setToOpenGameListIndex() takes it
  };
  static std::vector<Game> gamesOnOffer();

  void initSize() override;
  void initContent() override;
  void onPressKeyBack() override;
  void closeAttch() override;
  void addIcons(const std::vector<Game>& games);
};

}  // namespace quorvel
