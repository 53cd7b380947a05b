#pragma once

#include <cstdint>
#include <string>

#include "app/util/modal_layer.h"
#include "model/records/shop.h"
#include "widgets/view.h"

namespace quorvel {

namespace shop {

// A short amount of beans: 1000 as it is, 2千 up to 10000 (which reads 10千), then 万 with one decimal when the
// thousands are above one.
std::string getAwardStr(std::int64_t amount);
// The beans of a card's daily reward, and those of a month of 31 days; neither wraps.
std::int64_t dailyBeans(const KKMONTHCARDINFO& card);
std::int64_t monthBeans(std::int64_t daily);

}  // namespace shop

// What the month and free-play cards share: a panel of its own size in the middle of the dimmed screen, the buttons
// that change with the card's state, and the ways to close it.
class LMVLimitCardDialog : public Listening<util::LMVModalLayer> {
 public:
  enum Clicked { kActivate = 0, kClaim = 1, kRenew = 2 };
  // The card's prop, the claim of its reward, and what its buttons report.
  struct Card {
    int propId;
    const Event<>& claim;
    const char* reports[3];
  };

  explicit LMVLimitCardDialog(const Card& card) : card_(card) {}
  void init();

 protected:
  virtual void initView() = 0;
  virtual void updateShow() = 0;
  virtual void openingAnimation();
  void onClicked(int type);

  void makeContent(Size size, Point offset);
  // The price of the card's product in coins.
  static int cardCost(int propId);
  void onClose();
  void onRemove();

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  NodePtr content_, holder_;

 private:
  const Card& card_;
  bool touchedInside_ = false;
};

// The month card: its daily and monthly beans, its end, activation, the daily claim and renewal.
class LMVMonthCardDialog : public LMVLimitCardDialog {
 public:
  LMVMonthCardDialog();

 private:
  void initView() override;
  void updateShow() override;
  void onEnter() override;

  void createDescLbl(const KKMONTHCARDINFO& card, std::int64_t daily);
};

// The free-play card, which also lets a bankrupt player take relief without limit.
class LMVFreePlayDialog : public LMVLimitCardDialog {
 public:
  LMVFreePlayDialog();

 private:
  void initView() override;
  void updateShow() override;
  void onEnter() override;
  void openingAnimation() override;

  void initButton(const KKFREEPLAYCARDINFO& card);
  void initDescLabel(const KKFREEPLAYCARDINFO& card);
  NodePtr buttonLook(std::string_view text);

  std::shared_ptr<Label> stateText_;
};

}  // namespace quorvel
