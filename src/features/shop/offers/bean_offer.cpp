/*
 * Picks the price match out of a product list, scanning to the end so that a later match replaces
 * an earlier one.
 */
#include "features/shop/offers/bean_offer.h"

namespace quorvel::shop {

std::string lastBeanProductOf(const std::vector<ProductPaymentInfo>& products, int cost) {
  std::string id;
  for (const ProductPaymentInfo& product : products) {
    if (product.cost == cost) id = product.productId;
  }
  return id;
}

std::string beanAmountText(const std::vector<ProductPaymentInfo>& beans, int cost) {
  std::string name;
  for (const ProductPaymentInfo& product : beans) {
    if (product.cost == cost) name = product.name;
  }
  return replaceFirst(name, "万", "0000");
}

std::string replaceFirst(std::string text, std::string_view what, std::string_view with) {
  const auto at = text.find(what);
  // The check matters because replace throws std::out_of_range when given npos; a text without
  // `what` comes back unchanged.
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

}  // namespace quorvel::shop
