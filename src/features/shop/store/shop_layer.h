#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/scene_layer.h"
#include "app/core/time_tick.h"
#include "model/records/shop.h"
#include "widgets/view.h"

namespace quorvel {

class Button;
class Label;
class TableView;

namespace shop {

// The picture of a product: a props pack's by its number; a plain file name that the server gives; else by the id.
std::string iconOf(const ProductPaymentInfo& product, int tab);
// What a tab shows of the products, in their order.
std::vector<ProductPaymentInfo> shownProducts(int tab);
// The one-yuan offer's time left, as "hh:mm:ss".
std::string timeLeft(std::int64_t seconds);

}  // namespace shop

// One product of the shop page.
class LMVShopItem : public Listening<Node>, public LMVTimeTick {
 public:
  static std::shared_ptr<LMVShopItem> create(int buyPropId, const ProductPaymentInfo& product, int tab);

  void updataView(int buyPropId, const ProductPaymentInfo& product, int tab);
  void setPressed(bool pressed);
  void hideTips();

 private:
  void onEnter() override;
  void onExit() override;
  void build();
  void showTips();
  void updateCountdown();

  ProductPaymentInfo product_;
  int buyPropId_ = 0;
  int tab_ = 0;
  NodePtr background_, tips_;
  std::shared_ptr<Label> countdown_;
};

// The store's page: the tabs of beans, coins and props, the grid of products, and the exchange.
class ShopPage : public Listening<LMVSceneLayer> {
 public:
  void exitScene() override { exitComplete(); }

 protected:
  struct Grid {
    Size size;
    Point at;  // of its top middle
    int columns;
    float firstX, pitch;  // of the cells' middles, from the left
    float rowHeight, firstRow;
  };

  void initView() override;
  void onExit() override;
  virtual void initBackground() = 0;
  virtual void initTabs() = 0;
  virtual void markTab(int tab) = 0;
  virtual Grid grid() const = 0;

  void selectTab(int tab);
  void buildGrid();
  void fillRow(Node& cell, int row);
  void listenToPresses(LMVShopItem& item, std::size_t index);
  std::vector<std::shared_ptr<LMVShopItem>> cellsInView() const;
  void click(std::size_t index);

  int tab_ = -1;
  std::vector<ProductPaymentInfo> shown_;
  std::shared_ptr<TableView> view_;
  bool clicksAllowed_ = true;
};

class LMVShopLayer : public ShopPage {
 private:
  void initBackground() override;
  void initTabs() override;
  void markTab(int tab) override;
  Grid grid() const override;
  void addHornBar();

  std::vector<std::shared_ptr<Button>> tabs_;
};

class LMVShopLayerVertical : public ShopPage {
 private:
  void initBackground() override;
  void initTabs() override;
  void markTab(int tab) override;
  Grid grid() const override;
  void updateAdvertisements();

  std::vector<NodePtr> tabs_;
  NodePtr marker_;
  NodePtr firstCharge_, monthCard_;
};

}  // namespace quorvel
