#pragma once

#include <string>
#include <vector>

#include "model/records/shop.h"

// What the offers that sell a product of the shop have in common.
namespace quorvel::shop {

// The offers sell the last bean product of this many yuan, and show it as a tile of so many beans.
inline constexpr int kOfferCost = 6;
inline constexpr int kOfferTileBeans = 60000;

// The product id of the last product of that cost; empty when there is none.
std::string lastBeanProductOf(const std::vector<ProductPaymentInfo>& products, int cost);
// The name of the last bean product of that cost, its first "万" written as "0000"; empty when there is none.
std::string beanAmountText(const std::vector<ProductPaymentInfo>& beans, int cost);
// The first `what` in the text becomes `with`.
std::string replaceFirst(std::string text, std::string_view what, std::string_view with);

}  // namespace quorvel::shop
