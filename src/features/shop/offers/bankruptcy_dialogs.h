#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/shop/offers/bean_offer.h"
#include "model/records/shop.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class DigitStrip;
class Label;

namespace shop {

// How a reward reads under its tile: beans as "60000豆", other props with their count and unit word.
std::string awardText(const KKAWARDPROPINFO& award);
// How many beans the last hand fell short by, however far apart the two amounts are.
std::int64_t shortfall(std::int64_t shouldWin, std::int64_t actualWin);
// The limited offer for a shortfall: the one with the largest threshold not above it, else the first. Offers without
// a threshold are passed over; without any that has one there is no offer.
std::optional<std::size_t> limitedOfferFor(const std::vector<KKLIMITINFO>& offers, std::int64_t shortfall);

}  // namespace shop

// One reward on a 200 x 200 holder: its icon, its count and, for a gift, the mark that says it comes free.
class LMVAwardItem : public Node {
 public:
  static std::shared_ptr<LMVAwardItem> create(const KKAWARDPROPINFO& award, bool gift = false);

  void uptateDes(std::string_view text);
  Size getItemContentSize() const { return size(); }

 private:
  std::shared_ptr<Label> count_;
};

// Sells the 6-yuan beans to a player who has too few to go on, with the first-charge rewards while that task is
// open. In a blood-flow match the others wait: a countdown runs and the server hears whether the player buys.
class LMVBankRupDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "BankRupDialog";

  explicit LMVBankRupDialog(bool bloodFlow) : bloodFlow_(bloodFlow) {}
  static std::shared_ptr<LMVBankRupDialog> create(bool bloodFlow);

  void onClose() override;

 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;
  void onExit() override;

  float rowY() const { return bloodFlow_ ? 247.f : 270.f; }
  void updateDes();
  void updateContent();
  void fitToPlate(Node& row) const;
  void addXueLiuCountDown();
  void onRefreshTime();
  void buy();

  bool bloodFlow_;
  bool notBought_ = true;
  bool firstChargeShown_ = false;
  std::shared_ptr<LMVAwardItem> beanTile_;
  std::shared_ptr<DigitStrip> countdown_;
  std::int64_t deadline_ = 0;
};

// After a hand won with too few beans in hand: how much less was won, and the limited offer for that shortfall.
class LMVWinLessDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "WinLessDialog";

 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;
  void onExit() override;

  void updateContent();
  void buy();

  int price_ = 6;
  std::string giftId_;
  AwardList gifts_;
  NodePtr offerLine_, buyButton_;
};

}  // namespace quorvel
