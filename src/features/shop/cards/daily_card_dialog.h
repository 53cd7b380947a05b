#pragma once

#include <string>

#include "model/records/shop.h"
#include "widgets/base_dialog.h"

namespace quorvel {

namespace shop {

// The extra beans of a daily card in whole 万, cut off; nothing for a pack without a reward.
std::string dailyCardRewardText(const KKGIFTINFO& pack);

}  // namespace shop

// The bean pack that can be bought once a day, with its price and its worth. Only its own close button or a
// purchase closes it; where it was opened decides what follows.
class LMVDailyCardDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "DailyCardDialog";
  enum Type { kOpened = 0, kHallPopUp = 1, kAtTable = 2 };

  static std::shared_ptr<LMVDailyCardDialog> create(int type = kOpened);
  void setDialogType(int type) { type_ = type; }

 private:
  void initSize() override;
  void initContainer() override;
  void initContent() override;
  void onEnter() override;
  void onExit() override;

  NodePtr createItem(std::string_view picture, std::string_view text);
  void buy();
  void onRecharged();

  int type_ = kOpened;
  bool notBought_ = true;
  KKGIFTINFO pack_;
};

}  // namespace quorvel
