#pragma once

#include <vector>

#include "app/events/bingo.h"
#include "model/records/bingo.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class ScrollView;
class TableView;

// The frame that the bingo panels share: a cream box with a title strip, the title between two ornaments, and a close
// button in the corner.
class DizirDialog : public LMVBaseDialog {
 protected:
  DizirDialog(Size size, std::string_view title, Point ornamentGaps = {5, 10});

  void initBg() override;
  void initTitle() override;
  void initMenu() override;

 private:
  std::string title_;
  Point ornamentGaps_;
};

// What a box holds at each multiple, and the choice of one.
class DizirBoxLayer : public DizirDialog {
 public:
  DizirBoxLayer();

 protected:
  void initContent() override;
  void onEnter() override;

 private:
  void initBottom();
  void updateMultiple();
  void updateBottom();
  void onMultiple(const ButtonPtr& choice, int multiple, bool byUser);
  void onUpdateEnergy(int multiple);
  void onUpdateProp(int multiple);
  NodePtr createProp(const KKAWARDPROPINFO& reward, int multiple) const;
  void onReceive() const;
  void onReceiveBoxReward();
  KKBENKOBOXENERGY getEnergyInfo(int multiple) const;
  bool offersMultiples() const { return !box_.multiples.empty(); }

  KKBENKOBOXCONFIG box_;
  int multiple_ = 1;
  ButtonPtr selected_;
  NodePtr multiples_, rewards_, taken_;
  std::shared_ptr<ScrollView> strip_;
  std::shared_ptr<Label> energy_, hint_;
  ButtonPtr receive_, goLight_;
};

// Asks once more before a box is taken at a multiple, which cannot be changed afterwards.
class DizirBoxConfirmDialog : public DizirDialog {
 public:
  explicit DizirBoxConfirmDialog(const KKBENKOBOXREWARD& box);

 protected:
  void initContent() override;
  void initMenu() override;

 private:
  KKBENKOBOXREWARD box_;
};

// The help picture that the configuration names, to scroll through.
class DizirHelpDialog : public DizirDialog {
 public:
  DizirHelpDialog();

 protected:
  void initContent() override;
  bool onTouchBegan(const Touch& touch) override;

 private:
  float getViewHeight() const;

  std::shared_ptr<ScrollView> scroll_;
  NodePtr picture_;
  float height_ = 0;
};

// The player's past lights, newest first.
class DizirRecordLayer : public DizirDialog {
 public:
  DizirRecordLayer();

 protected:
  void initContent() override;
  void onTouchBlank() override {}

 private:
  std::vector<KKBENKORECORD> records_;
  std::shared_ptr<TableView> table_;
};

// One line of the history.
class DizirRecordCell : public Node {
 public:
  DizirRecordCell();

  void updateView(const KKBENKORECORD& record);

 private:
  std::shared_ptr<Label> costTitle_, cost_, time_, award_;
};

// Celebrates what a light or a box paid. A tap closes it once the awards are there.
class DizirRewardLayer : public Listening<util::LMVModalLayer> {
 public:
  DizirRewardLayer(const KKBENKOREWARD& reward, bool waitForTap);
  void init();

  bool isDismissable() const { return dismissable_; }

 private:
  void showPropInfo();
  static NodePtr createPropInfo(const KKPROPITEMNUM& award);
  void removeLayer();

  void onTouchEnded(const Touch&) override { removeLayer(); }

  KKBENKOREWARD reward_;
  bool waitForTap_;
  bool dismissable_ = false;
  NodePtr centre_;
};

}  // namespace quorvel
