#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorvel {

// The servers' numbers for the ways to pay.
enum KKPAYTAYPE : int { kPayApple = 2, kPayChannel = 7, kPayAlipay = 11, kPayWeChat = 13 };

struct PaymentInfo {
  int payType = 0;
  std::array<std::string, 3> pictureUrls;  // of its button: normal, pressed, disabled
  std::string name;
  std::string extra;
};

namespace payconfig {

// An empty record for a type that has no button.
PaymentInfo getPayTypeByid(int payType);
int getDefualtPaytype();
// Those of a product's pay types that the client supports, in the client's order.
std::vector<int> getPaymentVec(const std::vector<int>& productPayTypes);

}  // namespace payconfig
}  // namespace quorvel
