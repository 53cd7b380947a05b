#pragma once

#include <cstdint>

#include "widgets/base_dialog.h"

namespace quorvel {

// Sells a streak back for beans: the price, a button that buys, and a checkbox. A player short of beans is sent to
// the shop instead.
class LMVContinueWinPriceDialog : public LMVBaseDialog {
 public:
  bool isTicked() const;

 protected:
  void initSize() override;

  virtual int price() const = 0;
  virtual void buy() const = 0;
  virtual void onTick() = 0;

  // The checkbox centred at the point, with the tick shown or not.
  void addCheckBox(std::string_view text, float fontSize, Point at, bool ticked);
  void setTicked(bool ticked);
  void onBuyClicked() const;
  // Closes when the purchase went through.
  void closeOnSold();

  std::string title_;
  NodePtr tick_;
};

// Offers to keep the streak that the last hand broke. Its checkbox is the protection switch.
class LMVContinueWinFailDialog : public LMVContinueWinPriceDialog {
 public:
  LMVContinueWinFailDialog();

 private:
  void initContent() override;
  void onEnter() override;
  void onClose() override;
  int price() const override;
  void buy() const override;
  void onTick() override;
};

// Offers to win back the week's best streak. Its checkbox keeps the offer quiet for the rest of the login.
class LMVContinueWinRecoverMaxDialog : public LMVContinueWinPriceDialog {
 public:
  LMVContinueWinRecoverMaxDialog();

 private:
  void initContent() override;
  void onEnter() override;
  void onClose() override;
  int price() const override;
  void buy() const override;
  void onTick() override;
};

// The product that a player short of beans for a streak is offered: the last bean product of 6 yuan, or empty.
std::string streakBeanProduct();

}  // namespace quorvel
