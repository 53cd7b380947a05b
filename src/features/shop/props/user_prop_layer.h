#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/time_tick.h"
#include "model/records/prop.h"
#include "widgets/view.h"

namespace quorvel {

class Button;
class Label;
class NineSlice;
class TableView;
class Sprite;

// The props tab of the user centre: the catalogue's props as a grid with the player's counts, and a pane with the
// selected one and its button, which buys it, asks to use it, exchanges for it or tells how to get it.
class LMVUserPropLayer : public Listening<Node>, public LMVTimeTick {
 public:
  static std::shared_ptr<LMVUserPropLayer> create();
  LMVUserPropLayer();

  // Lists the props anew from the model, and shows the top of the grid.
  void onUpdateInfo();

  int selectedProp() const { return selectedId_; }
  const std::vector<KKPROPINFO>& shownProps() const { return shown_; }

 private:
  struct Pane {
    std::shared_ptr<Label> name;
    std::shared_ptr<Sprite> icon;
    NodePtr descriptionBox;
    std::shared_ptr<Label> description, tips;
    std::shared_ptr<NineSlice> countBar;
    std::shared_ptr<Label> count;
    NodePtr buttonHolder;
    ButtonPtr action;
  };

  void onEnter() override;
  void onExit() override;

  // user_prop_layer.cpp: the frame and the grid.
  void createNode();
  void createLandscapeFrame();
  void createPortraitFrame();
  void rebuild(bool keepScroll);
  void clearView();
  void InitPropsView();
  std::shared_ptr<TableView> propsTable();
  float reach() const;
  void fillRow(Node& cell, int row);
  Point itemTop(std::size_t index) const;
  NodePtr createSprite(const KKPROPINFO& prop) const;
  void listenToTouches();
  std::optional<std::size_t> itemAt(Point world) const;
  NodePtr itemInView(std::size_t index) const;  // null while its row is out of view

  // user_prop_pane.cpp: the selected prop.
  void updateSelectInfo(int propId);
  void updateCount();
  void placeSelectFrame(std::size_t index);
  void updateTimePropDetail();
  bool isOwned(const KKPROPINFO& prop);
  std::string getRightBtnName();
  void clicked();
  void onBuyProp(int propId);
  void toShowTips(int propId, const std::string& button);
  const KKPROPINFO* selected() const;

  std::vector<KKPROPINFO> shown_;
  float itemHeight_ = 0;
  int selectedId_ = 0;
  std::shared_ptr<TableView> view_;
  NodePtr selectFrame_;
  Pane pane_;
  std::optional<std::size_t> pressed_;
  double pressedAt_ = 0;
  bool held_ = false;
  bool resetScroll_ = false;
};

}  // namespace quorvel
