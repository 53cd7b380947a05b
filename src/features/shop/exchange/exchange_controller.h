#pragma once

#include <string>

#include "app/core/controller.h"
#include "app/events/shop.h"

namespace quorvel {

struct LMVExchangeCfgResult;
struct LMVExchangeDetailResult;
struct LMVExchangeRecordResult;
struct LMVExchangeResult;
struct LMVGameInfoResult;
struct LMVWebResult;

namespace exchange {

// What the server calls the currency of a tab, and the tab that shows goods of a currency (-1 for none).
int costTypeOfTab(int tab);
int tabOfCostType(int costType);

}  // namespace exchange

// Fetches the catalogues, the records and the orders of the exchange centre, asks for exchanges and shows what came of
// them. Each request carries what it needs into its reply.
class LMVExchangeController : public LMVController {
 public:
  LMVExchangeController() : LMVController("LMVExchangeController") {}

  void listEventNames() override;

 private:
  void doExchangeCfg(int tab);
  void doQuickExchangeCfg(QuickExchange asked);
  void doReqExchange(const ExchangeRequest& request);
  void doGetExchangeRecode();
  void doGetExchangeDetail(const std::string& orderId);

  void onExchangeCfgComplete(const LMVExchangeCfgResult& result, int tab);
  void onQuickExchangeCfgComplete(const LMVExchangeCfgResult& result, QuickExchange asked);
  void onReqExchangeComplete(const LMVExchangeResult& result, int costType);
  void onGetExchangeRecodeComplete(const LMVExchangeRecordResult& result);
  void onGetExchangeDetailComplete(const LMVExchangeDetailResult& result);
  void refreshAfterExchange(int costType);
  void onUpdateCoin(const LMVGameInfoResult& result);

  // Stores the catalogue of the tab, if the reply is good.
  static bool storeCatalogue(const LMVExchangeCfgResult& result, int tab);
};

}  // namespace quorvel
