/*
 * Fills the shop model with fixed packs of beans, coins and props, and gives the local player a
 * number of coins. Two builders turn a row of values into a ProductPaymentInfo: one for packs paid
 * for with money, one for props paid for with coins. The larger range first stocks the smaller
 * shop and then sets the bean and coin lists again, so the props are the same in both.
 */
#include "support/shop_samples.h"

#include "app/core/app_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"

namespace quorvel {

namespace {

// The label comes before the tips here, while props() takes the tips first, so arguments can't be
// carried over from one to the other as they stand. The name serves as the description too.
ProductPaymentInfo money(const char* id, const char* name, int cost, int amount, std::vector<int> payTypes,
                         int label = 0, const char* tips = "", int goodsType = 0) {
  // Designated initialisers must keep the order in which the struct declares its fields.
  return {.payTypes = std::move(payTypes),
          .productId = id,
          .cost = cost,
          .name = name,
          .description = name,
          .tips = tips,
          .label = label,
          .goodsType = goodsType,
          .elementCount = amount};
}

// No payment types are set, since these packs cost coins. The icon is the prop id as text, so 1015
// gives "1015".
ProductPaymentInfo props(const char* id, int propId, const char* name, int cost, int amount, const char* tips = "",
                         int label = 0) {
  return {.productId = id,
          .cost = cost,
          .name = name,
          .description = "可在背包中查看",
          .tips = tips,
          .label = label,
          .icon = std::to_string(propId),
          .buyPropId = propId,
          .elementCount = amount};
}

}  // namespace

void stockTheShop() {
  auto& shop = getModel<LMVShopModel>();
  // Beans come at 10,000 for a yuan, so 6 yuan buy 60,000. Only the 30 yuan pack passes a
  // goodsType, and it is the one that the header calls not shown.
  shop.setProductPayments({money("lumvarhd_dou1", "1万游戏豆", 1, 10'000, {7}, 1, "限时1元抢购"),
                           money("lumvarhd_dou6", "6万游戏豆", 6, 60'000, {7, 11, 13}, 2, "送1个喇叭"),
                           money("lumvarhd_dou12", "12万游戏豆", 12, 120'000, {13}, 3),
                           money("lumvarhd_dou30", "30万游戏豆", 30, 300'000, {7}, 0, "", 2)},
                          kShopBeans);
  // Coins come at 100 for a yuan: 12 yuan give 1200, whatever the tips promise on top.
  shop.setProductPayments({money("lumvarhd_coin12", "1200Kestu币", 12, 1200, {7}, 2, "多送10%"),
                           money("lumvarhd_coin30", "3000Kestu币", 30, 3000, {7})},
                          kShopCoins);
  // The number after the x in a name repeats the amount, the last number before any tips, so the
  // two must change together.
  shop.setProductPayments(
      {props("lmv_kiss10", 1015, "飞吻x10", 10, 10),
       props("lmv_horn10", 1010, "喇叭x10", 100, 10, "可在全服发送消息", 1),
       props("lmv_bqc10", 1006, "补签卡x1", 20, 1),
       props("lmv_scorezero", 1007, "负分清零擦x1", 50, 1, "清除游戏负分记录"),
       props("lmv_gameszero", 1011, "战绩清零擦x1", 30, 1),
       props("lmv_monthcard1", 1018, "月卡x30", 300, 30, "每天领取游戏豆", 2),
       props("lmv_freeplaycard3", 1019, "畅玩卡x3", 60, 3), props("lmv_doupiao50000", 2002, "银票x1", 5, 1),
       props("lmv_jinpiao1", 2003, "金票x1", 5, 1)},
      kShopProps);
}

void stockTheWholeRange() {
  // This supplies the props, which the calls below leave alone. The bean and coin lists are
  // written out in full, small packs included, so a change to a pack above has to be made here as
  // well.
  stockTheShop();
  auto& shop = getModel<LMVShopModel>();
  shop.setProductPayments({money("lumvarhd_dou1", "1万游戏豆", 1, 10'000, {7}, 1, "限时1元抢购"),
                           money("lumvarhd_dou6", "6万游戏豆", 6, 60'000, {7, 11, 13}, 2, "送1个喇叭"),
                           money("lumvarhd_dou12", "12万游戏豆", 12, 120'000, {13}, 3),
                           money("lumvarhd_dou30", "30万游戏豆", 30, 300'000, {7}, 0, "", 2),
                           money("lumvarhd_dou60", "60万游戏豆", 60, 600'000, {7}),
                           money("lumvarhd_dou128", "128万游戏豆", 128, 1'280'000, {7}, 0, "多送10%"),
                           money("lumvarhd_dou258", "258万游戏豆", 258, 2'580'000, {7}),
                           money("lumvarhd_dou328", "328万游戏豆", 328, 3'280'000, {7}, 0, "多送20%")},
                          kShopBeans);
  shop.setProductPayments(
      {money("lumvarhd_coin6", "600Kestu币", 6, 600, {7}),
       money("lumvarhd_coin12", "1200Kestu币", 12, 1200, {7}, 2, "多送10%"),
       money("lumvarhd_coin30", "3000Kestu币", 30, 3000, {7}), money("lumvarhd_coin60", "6000Kestu币", 60, 6000, {7}),
       money("lumvarhd_coin128", "12800Kestu币", 128, 12'800, {7}, 0, "多送10%"),
       money("lumvarhd_coin288", "28800Kestu币", 288, 28'800, {7})},
      kShopCoins);
}

void ownCoins(std::int64_t coins) {
  auto& users = getModel<LMVUserModel>();
  // The record is copied, changed and set again as a whole, so a known player keeps the id, name
  // and other fields.
  KKUSERINFO me = users.getMyUserInfo();
  // An id of 0 means that there is no player yet. The assignment resets the whole record, so the
  // coins must be set after it.
  if (me.userId == 0) me = {.userId = 100'001, .nickname = "湘江牌友"};
  me.coins = coins;
  users.setMyUserInfo(me);
}

}  // namespace quorvel
