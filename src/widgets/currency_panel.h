#pragma once

#include <cstdint>
#include <optional>

#include "widgets/view.h"

namespace quorvel {

// An amount, in full or with the units 万 and 亿.
class LMVMoneyCom : public Label {
 public:
  static std::shared_ptr<LMVMoneyCom> create(std::int64_t amount, float fontSize, Colour colour, bool abbreviated);
  LMVMoneyCom(float fontSize, Colour colour, bool abbreviated);

  void updateMoney(std::int64_t amount);

 private:
  bool abbreviated_;
};

// A bar, anchored at its centre, that keeps showing how much the player has of one currency.
class LMVCurrencyPanel : public Listening<Node> {
 public:
  enum class TYPE { kBeans = 0, kCoins = 1, kSilverTickets = 3, kCoupons = 4, kGoldTickets = 5 };

  struct Options {
    std::string background;
    TYPE type = TYPE::kBeans;
    float minWidth = 0;
    bool fixedSize = false;        // otherwise it grows with the amount, and raises CurrencyPanelSizeChange
    std::optional<Click> onAdd{};  // without one there is no add button
    float amountX = 0;
    bool icon = true;
    bool abbreviated = false;
    float iconX = 0;
    float fontSize = 26;
    std::string addPicture{};
    Colour colour = kWhite;
  };

  static std::shared_ptr<LMVCurrencyPanel> create(Options options);
  explicit LMVCurrencyPanel(Options options);

  // Without an amount, shows the models'.
  void updateView(std::optional<std::int64_t> amount = {});
  void setIconScale(float scale);

 private:
  void addIcon();
  void onEnter() override;

  Options options_;
  NodePtr background_, icon_, addButton_;
  std::shared_ptr<LMVMoneyCom> amount_;
};

}  // namespace quorvel
