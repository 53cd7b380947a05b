#pragma once

#include <string>

#include "model/records/shop.h"
#include "widgets/base_dialog.h"

namespace quorvel {

namespace shop {

// The time left as minutes and seconds; a time that has run out reads "00:00".
std::string buyGiftTimeText(int seconds);

}  // namespace shop

// One discounted pack with a countdown, for a player who went bankrupt in a blood-flow match. The countdown lives in
// the shop model, so a dialog opened again shows the time that is left.
class LMVBuyGiftDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "BuyGiftDialog";

 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;

  NodePtr createItem(int propId, int count);
  void onUpdateTime();
  void onButtonClick(int tag);

  KKBUYGIFTINFO gift_;
  std::shared_ptr<Label> countdown_;
};

}  // namespace quorvel
