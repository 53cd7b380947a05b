/*
 * Holds the shop's two fixed tables, the products sold for money and the gift packs tied to them,
 * and answers questions about them. Lookups hand out pointers into tables that are built once and
 * stay for the whole run, so a caller may keep them but must expect null for an unknown id.
 * giftsOf() joins a product's own gifts with a pack's, writeRewards() puts such a list into a
 * reply, and credit() adds a single entry to an account.
 */
#include "standin/web/features/shop_goods.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "standin/web/json_out.h"

namespace quorvel::standin::goods {

namespace {

constexpr int kBeans = 800;
constexpr int kCoins = 801;
constexpr int kResignCard = 1006;
constexpr int kHorn = 1010;

// Inside this unnamed namespace the name hides the header's kOneYuanGifts, which is an id and not
// a list.
const std::vector<Reward> kOneYuanGifts{{kHorn, 2}, {kResignCard, 1}};

// The tips and the gifts of a row must agree: "多送10%" on 1200 coins is the 120 coins in its gifts.
const std::vector<MoneyProduct>& catalogue() {
  static const std::vector<MoneyProduct> products{
      {"lumvarhd_dou1", MoneyProduct::kBeans, 1, "1万游戏豆", 1, 10'000, "[7]", 1, "限时1元抢购", 0, kOneYuanGifts},
      {"lumvarhd_dou6", MoneyProduct::kBeans, 2, "6万游戏豆", 6, 60'000, "[7,11,13]", 2, "送1个喇叭", 0, {{kHorn, 1}}},
      {"lumvarhd_dou12", MoneyProduct::kBeans, 3, "12万游戏豆", 12, 120'000, "[13]", 3},
      {"lumvarhd_dou30", MoneyProduct::kBeans, 4, "30万游戏豆", 30, 300'000, "[7]", 0, "", 2},
      {"lumvarhd_coin12", MoneyProduct::kCoins, 5, "1200Kestu币", 12, 1200, "[7]", 2, "多送10%", 0, {{kCoins, 120}}},
      {"lumvarhd_coin30", MoneyProduct::kCoins, 6, "3000Kestu币", 30, 3000, "[7]"},
  };
  return products;
}

const std::vector<GiftPack>& packs() {
  static const std::vector<GiftPack> packs{
      {"limit6", "lumvarhd_dou6", 6, {{kBeans, 10'000}}, 10'000},
      {"limit12", "lumvarhd_dou12", 12, {{kHorn, 2}}, 50'000},
      {"limit12plus", "lumvarhd_dou12", 12, {{kBeans, 30'000}, {kHorn, 3}}, 100'000},
      {kDailyCard, "lumvarhd_dou6", 18, {{kBeans, 120'000}}},
      {"super-6", "lumvarhd_dou6", 10, {{kBeans, 40'000}}},
      {"super-12", "lumvarhd_dou12", 20, {{kBeans, 80'000}, {kHorn, 2}}},
      {kBloodFlowGift, "lumvarhd_dou6", 12, {{kBeans, 60'000}}},
      // The week card's tiers: the card itself is what they add, and its own replies keep it.
      {"weekcard-1", "lumvarhd_dou6", 6, {}},
      {"weekcard-2", "lumvarhd_dou12", 12, {}},
      {"weekcard-3", "lumvarhd_dou30", 30, {}},
  };
  return packs;
}

}  // namespace

std::span<const MoneyProduct> products() { return catalogue(); }

const MoneyProduct* findProduct(std::string_view id) {
  const auto found = std::ranges::find(catalogue(), id, &MoneyProduct::id);
  return found == catalogue().end() ? nullptr : &*found;
}

const GiftPack* findPack(std::string_view id) {
  // "super-2-6" is "super-6" offered after the setback 2.
  if (id.starts_with("super-")) {
    // Looks for a second dash after "super-". In "super-2-6" it is at 7 with the digit 2 before
    // it, while "super-12" has none and is looked up as it stands.
    const std::size_t dash = id.find('-', 6);
    if (dash != std::string_view::npos && dash > 6 &&
        std::all_of(id.begin() + 6, id.begin() + static_cast<std::ptrdiff_t>(dash),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      // The temporary string may die after the call, because the result points into packs() and
      // not into the id.
      return findPack(fmt::format("super{}", id.substr(dash)));
    }
  }
  const auto found = std::ranges::find(packs(), id, &GiftPack::id);
  return found == packs().end() ? nullptr : &*found;
}

// Puts the reason after "super": "super-6" with 2 gives "super-2-6", which findPack() turns back.
// A pack name shorter than "super" would make substr throw.
std::string superGiftId(std::string_view pack, int reason) {
  return fmt::format("super-{}{}", reason, pack.substr(std::string_view("super").size()));
}

std::vector<Reward> giftsOf(const MoneyProduct& product, std::string_view giftsId) {
  std::vector<Reward> gifts = product.gifts;
  const GiftPack* pack = giftsId.empty() ? nullptr : findPack(giftsId);
  // An unknown pack, or one of another product, adds nothing. Entries are appended and not merged,
  // so a prop can occur twice.
  if (pack && pack->product == product.id) gifts.insert(gifts.end(), pack->rewards.begin(), pack->rewards.end());
  return gifts;
}

void writeRewards(JsonOut& out, std::string_view name, const std::vector<Reward>& rewards) {
  out.array(name, [&] {
    for (const Reward& reward : rewards) out.object([&] { out("type", reward.prop)("value", reward.amount); });
  });
}

void credit(GameAccount& account, const Reward& reward) { account.holding(reward.prop) += reward.amount; }

}  // namespace quorvel::standin::goods
