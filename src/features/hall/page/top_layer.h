#pragma once

#include "model/shop_model.h"
#include "widgets/view.h"

namespace quorvel {

// What a page of the lobby has in place of the hall's header: the way back, its title, and the player's money.
class TopBar : public Listening<Layer> {
 protected:
  TopBar();

  void addBackButton(std::string_view picture, Point at);
  void addMoney(Point beansAt, Point coinsAt);
  static void addRankDetails(Node& parent, Point at);

  NodePtr strip_;

 private:
  std::shared_ptr<Label> addMoneyBox(Point at, std::string_view icon, KKSHOPTYPE shopTab);
  void onUpdateUserInfo();

  std::shared_ptr<Label> beans_, coins_;
};

// In landscape it is one strip, which in the store also carries an offer.
class LMVTopLayer : public TopBar {
 public:
  explicit LMVTopLayer(std::string_view title);

 private:
  void addAdvertisements();
  void onUpdateAdvertist();

  NodePtr firstCharge_, monthCard_;
};

// In portrait the strip is at the foot, and the title hangs from the top.
class LMVTopLayerVertical : public TopBar {
 public:
  explicit LMVTopLayerVertical(std::string_view title);
};

}  // namespace quorvel
