/*
 * Turns one table of supported pay types into button records and into the filtered list of a
 * product's types; the order of the rows sets the order of that list.
 */
#include "app/util/pay_types.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/util/settings.h"

namespace quorvel::payconfig {
namespace {

struct PayType {
  KKPAYTAYPE id;
  const char* name;
  const char* picture;
};

constexpr PayType kPayTypes[] = {
    {kPayApple, "苹果", "apple"}, {kPayAlipay, "支付宝", "alipay"}, {kPayWeChat, "微信", "wechat"}};

}  // namespace

PaymentInfo getPayTypeByid(int payType) {
  const auto* row = std::ranges::find(kPayTypes, payType, &PayType::id);
  if (row == std::end(kPayTypes)) return {};
  const auto url = [&](const char* look) {
    return fmt::format("{}/pay/{}_{}.png", STATIC_WEB_HOST, row->picture, look);
  };
  return {row->id, {url("normal"), url("pressed"), url("disabled")}, row->name, {}};
}

int getDefualtPaytype() { return kPayChannel; }

std::vector<int> getPaymentVec(const std::vector<int>& productPayTypes) {
  std::vector<int> supported;
  for (const PayType& type : kPayTypes) {
    // Keeps duplicates and drops types without a row: {13, 7, 11, 13} becomes {11, 13, 13}, since
    // 7 is not in the table.
    supported.insert(supported.end(), static_cast<size_t>(std::ranges::count(productPayTypes, type.id)), type.id);
  }
  return supported;
}

}  // namespace quorvel::payconfig
