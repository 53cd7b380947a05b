#pragma once

#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/shop.h"

namespace quorvel {

// The tiers of the week card, and which of them the player holds.
class LMVWeekCardModel : public LMVModel {
 public:
  LMVWeekCardModel() : LMVModel("LMVWeekCardModel") {}

  void reset() override;

  std::vector<KKWEEKCARDINFO> getWeekCardInfos() const { return tiers_; }
  void setWeekCardInfos(std::vector<KKWEEKCARDINFO> value) { tiers_ = std::move(value); }
  // The server offers the card.
  bool getWeekCardOpen() const { return open_; }
  void setWeekCardOpen(bool value) { open_ = value; }
  // Its dialog is on the screen.
  bool getWeekCardShow() const { return shown_; }
  void setWeekCardShow(bool value) { shown_ = value; }

  bool isBuy() const;
  // Whether the dialog may open unasked.
  bool canPop() const;
  // Notes that today's reward of that tier has been claimed.
  void updateWeekCardInfo(int tierId);

 private:
  std::vector<KKWEEKCARDINFO> tiers_;
  bool open_ = false;
  bool shown_ = false;
};

}  // namespace quorvel
