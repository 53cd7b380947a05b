#pragma once

#include <string_view>

#include "widgets/base_dialog.h"

namespace quorvel {

enum SHOP_TYPE : int { kQuickPayBeans = 0, kQuickPayCoins = 1 };

namespace shop {

// What the quick purchase sells in a room of that level: the price and the fixed words and icon.
struct QuickPayOffer {
  int price = 0;  // yuan
  std::string_view amount;
  std::string_view description;
  std::string_view icon;
};
QuickPayOffer quickPayOffer(int roomLevel, SHOP_TYPE type);

}  // namespace shop

// Sells one bean or coin product at once, its price set by the level of the room the player is in.
class LMVQuickPayDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "QuickPayDialog";

  // Over the screen, for beans (0) or, with any other number, for coins.
  static void open(int shopType);

  // Called by the opener right after it has made the dialog.
  void updateShopInfo(SHOP_TYPE type);

 private:
  void initSize() override;
  void initContent() override {}
  void buy();

  SHOP_TYPE shopType_ = kQuickPayBeans;
};

}  // namespace quorvel
