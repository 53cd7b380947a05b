/*
 * Shows the week card dialog with different states of the same three price tiers. sampleTiers()
 * returns a fresh list, a row alters its own copy, and openWeekCard() hands that to the model
 * before opening the dialog.
 */
#include "features/shop/week_card/week_card_dialog.h"
#include "gallery/gallery.h"
#include "model/week_card_model.h"

namespace quorvel {
namespace {

// The discount is text written by hand, in tenths of the original price: 6 of 12 is "5", 12 of 30
// is "4" and 30 of 90 is "3.3". Change it together with the prices.
std::vector<KKWEEKCARDINFO> sampleTiers() {
  return {{.id = 1,
           .productId = "lumvarhd_dou6",
           .giftsId = "w1",
           .price = 6,
           .originalPrice = 12,
           .discount = "5",
           .firstChips = 60000,
           .dailyChips = 10000},
          {.id = 2,
           .productId = "lumvarhd_dou12",
           .giftsId = "w2",
           .price = 12,
           .originalPrice = 30,
           .discount = "4",
           .firstChips = 120000,
           .dailyChips = 25000},
          {.id = 3,
           .productId = "lumvarhd_dou30",
           .giftsId = "w3",
           .price = 30,
           .originalPrice = 90,
           .discount = "3.3",
           .firstChips = 300000,
           .dailyChips = 60000}};
}

void openWeekCard(std::vector<KKWEEKCARDINFO> tiers) {
  auto& model = getModel<LMVWeekCardModel>();
  model.setWeekCardOpen(true);
  model.setWeekCardInfos(std::move(tiers));
  openView<LMVWeekCardDialog>(LAYER::kControllerDialog);
}

}  // namespace

GALLERY(week_card_offer) { openWeekCard(sampleTiers()); }
GALLERY(week_card_held) {
  // Index 1 is the tier with id 2. It is bought, but neither `received` nor `daily` is set.
  std::vector<KKWEEKCARDINFO> tiers = sampleTiers();
  tiers[1].bought = true;
  tiers[1].spare = 7;
  openWeekCard(tiers);
}
GALLERY(week_card_claimed) {
  std::vector<KKWEEKCARDINFO> tiers = sampleTiers();
  tiers[2].bought = tiers[2].received = tiers[2].daily = true;
  tiers[2].spare = 3;
  openWeekCard(tiers);
}
GALLERY(week_card_two_tiers) {
  std::vector<KKWEEKCARDINFO> tiers = sampleTiers();
  // Drops the dearest tier, leaving those priced 6 and 12.
  tiers.pop_back();
  openWeekCard(tiers);
}

}  // namespace quorvel
