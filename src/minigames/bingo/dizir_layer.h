/*
 * Holds the state that building, refreshing and lighting the board share: the chosen type and
 * multiple, the cells of that type, and the nodes that draw them. The constructor sets little more
 * than inGame_, so init() has to follow before any other method touches a node. A refresh rebuilds
 * cells, boxes and multiples from DizirModel, so pieces should be looked up through the maps and
 * not kept across one. The light methods call each other in turn, with events as links where an
 * animation or a reward layer has to end first.
 */
#pragma once

#include <map>
#include <vector>

#include "app/util/modal_layer.h"
#include "model/records/bingo.h"
#include "widgets/currency_panel.h"
#include "widgets/view.h"

namespace quorvel {

class DizirEnergy;
class DizirItem;
class DizirSelect;
class LMVShieldLayer;
class Progress;

// The bingo board: one type at a time, as rows of prize cells joined by segments, with its boxes, energy, multiples,
// the three types, start and auto, and a strip of the player's money. At a table it hides into its entry instead of
// closing.
class DizirLayer : public Listening<util::LMVModalLayer> {
 public:
  static constexpr Colour kDim = kBlack.withAlpha(178);

  explicit DizirLayer(bool inGame);
  void init();

  // What tests and the entry read.
  int currentType() const { return type_; }
  int currentMultiple() const { return multiple_; }
  // True only while the board travels between the screen's middle and its entry.
  bool isMoving() const { return moving_; }

 private:
  using Panel = LMVCurrencyPanel::TYPE;

  void initView();
  void initMenu();
  void initAutoMenu();
  void initTypeButtons();
  void initCostLabel();
  void initInfoBar();
  void updateView();

  void updateBenkos();
  void updateBoxs();
  void updateEnergy();
  void updateMultiples();
  void updateLabel();
  void updateTimeLabels();
  void onMultiple(const ButtonPtr& button, int multiple, bool byUser);
  void onSelect(const ButtonPtr& button, int type, bool byUser);

  void onHidden();
  void onOpenDizirLayer();
  bool onBackKey();
  void onClose();
  void onRecord();
  void onProbability();
  void onBuy(Panel panel);
  void onCurrencyPanel();

  // The light, in the order of its chain.
  void onStart();
  bool isEnough();
  void onLightFinish(const KKBENKOREWARD& reward);
  void enableDizirStart();
  void onSingleLightAnimEnd(const KKBENKOREWARD& reward);
  void createRewardLayer(const KKBENKOREWARD& reward, bool waitForTap);
  void removeDizirRewardLayer(const KKBENKOREWARD& reward);
  void animLightLineCheck(const KKBENKOREWARD& reward);
  void animLightLineDizir(const std::vector<KKBENKOITEM>& cells, const KKBENKOREWARD& reward);
  void animLightLineMove(int line, int completedLines);
  void autoDizirLight();
  void sendLight();

  void enableAuto(bool on);
  void onAuto();
  void onAutoCancel();
  void onLightFailed();
  void showPauseButton(bool paused);

  static NodePtr getButtonSprite(std::string_view image, std::string_view icon, Point offset);
  static NodePtr getDizirSprite(std::string_view image, std::string_view animation, std::string_view text, float lift);
  static NodePtr getMultipleSprite(std::string_view image, std::string_view animation, int multiple, bool selected);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;

  bool inGame_;
  bool moving_ = false;
  // The types in button order; positions here match those in typeButtons_.
  std::vector<int> types_{1, 2, 3};
  // kNoType until the first onSelect().
  int type_;
  int multiple_ = 1;
  // The multiple last chosen for each type; a type without an entry counts as 1.
  std::map<int, int> multipleByType_;
  // Keyed by line number and sorted, so walking it gives the rows from top to bottom.
  std::map<int, std::vector<KKBENKOITEM>> cellsByLine_;
  // Keyed by cellId like selects_, and valid for the shown type only; updateBenkos() refills both
  // together.
  std::map<int, std::shared_ptr<DizirItem>> items_;
  std::map<int, std::shared_ptr<DizirSelect>> selects_;
  std::map<int, std::shared_ptr<Label>> costLabels_;
  std::vector<ButtonPtr> typeButtons_;
  // The disabled button of each group, or null when none is chosen.
  ButtonPtr selectedType_, selectedMultiple_;

  NodePtr root_, multiples_, cells_, lights_, lineAnims_, boxes_, strip_, dialogs_, rewards_;
  std::shared_ptr<Label> title_;
  std::shared_ptr<DizirEnergy> energy_;
  std::shared_ptr<LMVShieldLayer> shield_;
  ButtonPtr start_, pause_, auto_, autoCancel_, close_, hide_;
  // May be null, so each use tests it first.
  std::shared_ptr<Progress> cooldown_;
  NodePtr cooldownDriver_;
  std::vector<std::shared_ptr<LMVCurrencyPanel>> panels_;
};

}  // namespace quorvel
