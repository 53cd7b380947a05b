#pragma once

#include <map>
#include <utility>

#include "app/core/model.h"

namespace quorvel {

// Limits from the server's game configuration.
class LMVConfigModel : public LMVModel {
 public:
  LMVConfigModel() : LMVModel("LMVConfigModel") {}

  // How often a day that super gift may be offered.
  int getSuperGiftsPopCount(int giftId) const;
  void setSuperGiftsPopCount(std::map<int, int> countsByGift) { superGiftPops_ = std::move(countsByGift); }

 private:
  std::map<int, int> superGiftPops_;
};

}  // namespace quorvel
