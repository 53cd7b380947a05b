#pragma once

#include <array>

#include "widgets/base_dialog.h"

namespace quorvel {

class NineSlice;
class Sprite;

// Settings, on three tabs: the account, sound and night mode, and the look of the table. Every change is stored at
// once. At a table the account tab is left out.
class LMVSettingDialog : public LMVBaseDialog {
 public:
  enum Tab : int { kAccountTab = 0, kSoundTab = 1, kTableTab = 2, kNoTab = 10 };

  // What the custom cloth is cut to, and where the picker leaves it.
  static std::string customClothFile();
  // Takes a picture that the picker has left as the cloth, if it decodes.
  static void picked(bool success);

 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;
  void onExit() override;

  void initContentTabButtons();
  void updateView(int tab);
  void selectBtn(int tab);
  void onClicked(int tag);
  void flipSwitch(int row, bool on);
  void onClickChange(int tag);

  void initContentAccount();
  void addAccountButtons();
  void checkVersion();

  void initContentSound();
  void addSwitch(int row, Point label, float switchDistance);
  void addDialects();
  void chooseDialect(int voice, const std::string& name);
  void updateMusicState();
  void updateNightState();
  void showSwitch(int row, bool on);

  void initContentPicture();
  void addLeftButton();
  void addCheckEntry(int tag, std::string_view text, Point box, float labelDistance, float textSize, float scale);
  void updateBackAndZiti();
  void updateDuiHao();
  void updateBackDuiHao();
  void deskShow();
  void openImagePicker();

  bool tableMode_ = false;
  int currentTab_ = kNoTab;
  int tapCount_ = 0;
  std::array<ButtonPtr, 3> tabs_;
  std::shared_ptr<NineSlice> panel_;
  std::array<NodePtr, 8> switches_;  // on and off of silent, music, effects and night
  NodePtr checkMark_;
  NodePtr clothMark_;
  std::shared_ptr<Sprite> preview_;
  NodePtr previewFrame_;
  ButtonPtr checkButton_;
  ButtonPtr updateButton_;
};

}  // namespace quorvel
