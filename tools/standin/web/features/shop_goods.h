#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standin/game_server.h"

namespace quorvel::standin {

class JsonOut;

// What the shop sells for money, and what each offer adds: the one table that the lists of products and offers are
// written from, and that a delivery pays by.

// One item of a reward list: 800 beans, 801 coins, any other id a prop.
struct Reward {
  int prop = 0;
  std::int64_t amount = 0;
};

struct MoneyProduct {
  static constexpr int kBeans = 1;  // the product types of an order
  static constexpr int kCoins = 3;

  std::string_view id;
  int kind;  // kBeans or kCoins
  int index;
  std::string_view name;
  int cost;
  std::int64_t amount;
  std::string_view payments;
  int label = 0;
  std::string_view tips = "";  // what the shop's cell promises besides, paid by `gifts`
  int goodsType = 0;
  std::vector<Reward> gifts = {};  // with every order of it, whatever it was bought from
};

// A gift pack: what an order that names it by its gifts id adds to its product.
struct GiftPack {
  std::string_view id;
  std::string_view product;
  int worth;  // yuan, as the offer shows it
  std::vector<Reward> rewards;
  std::int64_t chips = 0;  // a limited pack's threshold of beans missed
};

namespace goods {

inline constexpr std::string_view kOneYuanProduct = "lumvarhd_dou1";  // sold with its gifts, as no pack
inline constexpr std::string_view kOneYuanGifts = "oneyuan10";
inline constexpr int kOneYuanWorth = 10;
inline constexpr std::int64_t kOneYuanSeconds = 60 * 60;  // from the first time the player is offered it
inline constexpr std::string_view kDailyCard = "dailycard-6";
inline constexpr std::string_view kBloodFlowGift = "bloodflow-6";
inline constexpr std::string_view kLimitedPacks[] = {"limit6", "limit12", "limit12plus"};
// A super gift's id names the setback that offered it: "super-2-6" is the first pack after a bankruptcy.
inline constexpr std::string_view kSuperGifts[] = {"super-6", "super-12"};

std::span<const MoneyProduct> products();
const MoneyProduct* findProduct(std::string_view id);
// Also a super gift by the id that names its setback.
const GiftPack* findPack(std::string_view id);
// The super gift offered after that setback.
std::string superGiftId(std::string_view pack, int reason);

// Everything an order of the product pays beside its own amount: the product's gifts, then the pack's rewards when the
// pack is one of that product.
std::vector<Reward> giftsOf(const MoneyProduct& product, std::string_view giftsId);
// As a reply writes a list: [{"type":800,"value":10000}, ...].
void writeRewards(JsonOut& out, std::string_view name, const std::vector<Reward>& rewards);
void credit(GameAccount& account, const Reward& reward);

}  // namespace goods

}  // namespace quorvel::standin
