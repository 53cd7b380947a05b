#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/shop.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class DigitStrip;

namespace shop {

// What a discount pack is worth and how it reads: beans in units of 万, at 10000 beans a yuan.
struct PackTexts {
  std::int64_t total = 0;
  std::string listPrice;  // empty when the pack is worth nothing
  std::string discount;   // the same
  std::string amount;
};
PackTexts packTexts(const ProductPaymentInfo& product, const KKGIFTINFO& pack);
// The setback that a super gift answers, as the reports name it.
std::string superGiftReason(int reason);

}  // namespace shop

// Two discount packs side by side, for a player who has just lost much, fallen below a room or gone bankrupt. Only its
// own close button or a recharge closes it; what the table does next depends on whether something was bought.
class LMVSuperGiftDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "SuperGiftDialog";
  enum Reason { kNone = -1, kLostBeans = 0, kDegrade = 1, kBankrupt = 2 };

  void updateContent(const std::vector<KKGIFTINFO>& packs, int reason);

 private:
  struct PackView {
    std::shared_ptr<Label> listPrice, discount, amount;
    std::shared_ptr<DigitStrip> price;
    NodePtr strike, yuan;
    float centre = 0;
  };

  void initSize() override;
  void initContent() override;
  void onEnter() override;
  void onExit() override;

  void addPack(int index);
  void showPack(int index, const KKGIFTINFO& pack);
  void buy(int index);
  void onCloseSelf();

  int reason_ = kNone;
  bool notBought_ = true;
  std::vector<KKGIFTINFO> packs_;
  std::vector<PackView> views_;
};

}  // namespace quorvel
