#pragma once

#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/exchange.h"

namespace quorvel {

// The tabs of the exchange centre: goods by what they cost, and the past exchanges.
enum class EXCHANGE_TYPE : int { kTickets = 0, kBeans = 1, kLottery = 2, kRecords = 3 };

// The server's number for the currency that a piece of goods costs.
enum COST_TYPE : int { kCostBeans = 0, kCostExchangeTickets = 1, kCostLotteryTickets = 2 };

// The catalogues of the exchange centre, without the goods that are switched off.
class LMVExchangeModel : public LMVModel {
 public:
  using Goods = std::vector<KKEXCHANGEINFO>;

  LMVExchangeModel() : LMVModel("LMVExchangeModel") {}

  void reset() override { lists_ = {}; }

  Goods getTicketCfg() const { return lists_.forTickets; }
  void setTicketCfg(Goods goods);
  // Paid in beans.
  Goods getCoinCfg() const { return lists_.forBeans; }
  void setCoinCfg(Goods goods);
  Goods getLotteryCfg() const { return lists_.forLottery; }
  void setLotteryCfg(Goods goods);
  std::vector<KKEXCHANGERECODE> getExchangeRecode() const { return lists_.records; }
  void setExchangeRecode(std::vector<KKEXCHANGERECODE> value) { lists_.records = std::move(value); }

  // The tab to open on. A choice holds for one opening.
  EXCHANGE_TYPE getShowTag() { return std::exchange(nextTab_, EXCHANGE_TYPE::kLottery); }
  void setShowTag(EXCHANGE_TYPE tab) { nextTab_ = tab; }

 private:
  struct Lists {
    Goods forTickets;
    Goods forBeans;
    Goods forLottery;
    std::vector<KKEXCHANGERECODE> records;
  };

  Lists lists_;
  EXCHANGE_TYPE nextTab_ = EXCHANGE_TYPE::kLottery;
};

}  // namespace quorvel
