#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/records/prop.h"
#include "model/records/shop.h"
#include "model/records/user.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVPaymentInfoResult : LMVWebResult {
  std::vector<ProductPaymentInfo> beanProducts;
  std::vector<ProductPaymentInfo> coinProducts;

  void read(Json reply);
};

struct LMVOrderInfoResult : LMVWebResult {
  int payType = 0;
  std::string productId;
  std::map<std::string, std::string> orderData;  // For the platform's payment.

  void read(Json reply);
};

struct LMVDeliverResult : LMVWebResult {
  std::vector<KKPAYMENTORDERINFO> orders;

  void read(Json reply);
};

struct LMVDaojuInfoResult : LMVWebResult {
  std::vector<ProductPaymentInfo> products;

  void read(Json reply);
};

struct LMVBuyPropsResult : LMVWebResult {
  AwardList props;
  std::optional<std::int64_t> totalCoin;  // none when the reply has no amount that can be shown

  void read(Json reply);
};

struct LMVGetPropsResult : LMVWebResultOkByDefault {
  std::vector<KKPROPINFO> props;
  std::vector<KKPROPINFO> exps;  // What the experience bag holds.

  void read(Json reply);
};

// The player's own record with the reply's changes.
struct LMVResetGameInfoResult : LMVWebResultOkByDefault {
  KKGAMEINFO gameInfo;

  void read(Json reply);
};

// The player's own record with the new charm.
struct LMVGetCharmResult : LMVWebResultOkByDefault {
  KKGAMEINFO gameInfo;

  void read(Json reply);
};

}  // namespace quorvel
