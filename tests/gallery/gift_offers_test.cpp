/*
 * Fills the shop model with sample packs and card states and opens the dialog that offers them,
 * one purchase state to a row. The helpers set the model first, so that a dialog that reads it
 * while opening finds the data there. Rows that share a helper differ only in the arguments and
 * the dialog type they pass.
 */
#include "app/util/props.h"
#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/cards/limit_card_dialogs.h"
#include "features/shop/offers/buy_gift_dialog.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "gallery/gallery.h"
#include "model/shop_model.h"
#include "support/shop_samples.h"

namespace quorvel {
namespace {

// One pack of beans alone beside one of beans and horns, so that both kinds stand in one picture.
const std::vector<KKGIFTINFO> kPacks{
    {.giftsId = "super-6", .productId = "lumvarhd_dou6", .price = 10, .gifts = {{kPropBean, 40000}}},
    {.giftsId = "super-12", .productId = "lumvarhd_dou12", .price = 20, .gifts = {{kPropBean, 80000}, {kPropHorn, 2}}}};

// Bankruptcy's packs: beans alone.
const std::vector<KKGIFTINFO> kBankruptPacks{
    {.giftsId = "super-1", .productId = "lumvarhd_dou1", .price = 3, .gifts = {{kPropBean, 20000}}},
    {.giftsId = "super-6", .productId = "lumvarhd_dou6", .price = 10, .gifts = {{kPropBean, 40000}}}};

// The same packs go to the model and straight to the dialog, so that the two cannot disagree.
void openSuperGift(const std::vector<KKGIFTINFO>& packs, int reason = LMVSuperGiftDialog::kLostBeans) {
  stockTheShop();
  getModel<LMVShopModel>().setDegradeInfo(packs);
  openView<LMVSuperGiftDialog>(LAYER::kControllerDialog)->updateContent(packs, reason);
}

// Price and beans are fixed here. A row varies the extra gifts and the seconds left: 287 is 4
// minutes 47 seconds.
void openBuyGift(AwardList gifts, int seconds) {
  auto& shop = getModel<LMVShopModel>();
  shop.setBuyGiftInfo(
      {.productId = "lumvarhd_dou6", .cost = 6, .beans = 60000, .giftId = "bloodflow-6", .gifts = std::move(gifts)});
  shop.setBuyGiftTime(seconds);
  openView<LMVBuyGiftDialog>(LAYER::kDialog);
}

void openDailyCard(AwardList reward) {
  stockTheShop();
  getModel<LMVShopModel>().setLimitPurchaseList(
      {{.canBuy = true, .giftsId = "daily", .productId = "lumvarhd_dou6", .price = 18, .gifts = std::move(reward)}});
  appView->addTo(LAYER::kControllerDialog, LMVDailyCardDialog::create());
}

// The rows use three pairs of flags: neither for inactive, active alone for unclaimed, both for
// claimed.
KKMONTHCARDINFO card(bool active, bool received, AwardList award = {{kPropBean, 20000}}) {
  return {.received = received, .active = active, .endTime = "2027-01-28", .award = std::move(award)};
}

// The state is set for both kinds of card, so that one helper serves either dialog.
template <class Dialog>
void openCard(const KKMONTHCARDINFO& state) {
  stockTheShop();
  getModel<LMVShopModel>().setMonthCardInfo(state);
  getModel<LMVShopModel>().setFreePlayCardInfo(state);
  openView<Dialog>(LAYER::kControllerDialog);
}

}  // namespace

GALLERY(super_gift) { openSuperGift(kPacks); }
GALLERY(super_gift_at_bankruptcy) { openSuperGift(kBankruptPacks, LMVSuperGiftDialog::kBankrupt); }
GALLERY(buy_gift) { openBuyGift({{kPropHorn, 2}}, 287); }
// Two edge cases in one picture: an empty gift list and a time already below zero.
GALLERY(buy_gift_without_reward_run_out) { openBuyGift({}, -5); }
GALLERY(daily_card) { openDailyCard({{kPropBean, 120000}}); }
GALLERY(daily_card_without_reward) { openDailyCard({}); }
// A smaller pack: 3万豆 on the second tile.
GALLERY(daily_card_small_pack) { openDailyCard({{kPropBean, 30000}}); }
GALLERY(month_card_inactive) { openCard<LMVMonthCardDialog>(card(false, false)); }
// The horn replaces the default 20000 beans, which leaves no beans in the award.
GALLERY(month_card_inactive_without_beans) { openCard<LMVMonthCardDialog>(card(false, false, {{kPropHorn, 1}})); }
GALLERY(month_card_active) { openCard<LMVMonthCardDialog>(card(true, false)); }
GALLERY(month_card_claimed) { openCard<LMVMonthCardDialog>(card(true, true)); }
GALLERY(free_play_card_inactive) { openCard<LMVFreePlayDialog>(card(false, false)); }
GALLERY(free_play_card_active) { openCard<LMVFreePlayDialog>(card(true, false)); }
GALLERY(free_play_card_claimed) { openCard<LMVFreePlayDialog>(card(true, true)); }

}  // namespace quorvel
