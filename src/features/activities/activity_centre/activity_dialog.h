#pragma once

#include <vector>

#include "model/records/activities.h"
#include "model/records/horn.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class ScrollView;

// The lobby notice as titled lines in a scrolling view: the first line is the title, over a flourish.
class LMVScrollViewTxt : public Node {
 public:
  struct Settings {
    Size scroll{100, 200};
    Size decoration{915, 18};
    float titleSpacing = 40, bodySpacing = 35;
    float titleSize = 35, bodySize = 30;
    Colour titleColour{187, 90, 11}, bodyColour{198, 152, 119};
    float bodyX = 60;
    float contentHeight = 0;
  };

  explicit LMVScrollViewTxt(Settings settings) : settings_(settings) { setSize(settings.scroll); }
  void loadData(const std::vector<KKHORNINFO>& lines);

 private:
  Settings settings_;
};

// The lines of the lobby notice. Text that is no notice gives none.
std::vector<KKHORNINFO> noticeLines(const std::string& notice);

// Where an activity's picture leads: a page, the browser, a screen of the app or a mini-game. True if the centre is
// to close.
bool followActivity(const KKACTIVITYINFO& activity);

// The activities, each with its picture, and the lobby notice. As it leaves, the hall's next pop-up follows.
class LMVAcitivityDialog : public LMVBaseDialog {
 public:
  enum SHOW_TYPE : int { kActivityTab = 0, kNoticeTab = 1 };

  explicit LMVAcitivityDialog(SHOW_TYPE tab = kActivityTab) : tab_(tab) {}

  void setSelectBtnByActivityId(int id);

 private:
  void initSize() override;
  void initMenu() override;
  void initContent() override;
  void onExit() override;
  void addTabs();
  void showTab(SHOW_TYPE tab);
  void buildActivityPage();
  void buildNoticePage();
  NodePtr makeActivityButton(int index, bool selected);
  void rebuildList();
  void select(int index);
  void showPicture(int index, Node& holder);
  void onImageLoaded();
  void jump();

  SHOW_TYPE tab_;
  int selected_ = -1;
  bool rowOpen_ = true;
  std::vector<KKACTIVITYINFO> activities_;
  NodePtr activityPage_, noticePage_, activityHighlight_, noticeHighlight_;
  std::shared_ptr<ScrollView> list_, picture_;
  NodePtr holder_;
};

}  // namespace quorvel
