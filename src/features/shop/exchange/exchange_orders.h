#pragma once

#include <string>
#include <vector>

#include "model/records/exchange.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class TableView;

namespace exchange {

// What an order's status is called in the records and in its detail, and the colour of the first.
std::string_view recordStatusWord(int status);
Colour recordStatusColour(int status);
std::string_view detailStatusWord(int status);
// The beginning of an order id that fits on the detail's line, with "..." where some was left out.
std::string shortenedOrderId(std::string_view orderId);

}  // namespace exchange

// The records tab of the exchange centre: one row per past exchange, each with the way to its detail.
class LMVExchangeRecordDialog : public Listening<Node> {
 public:
  static std::shared_ptr<LMVExchangeRecordDialog> create(const std::vector<KKEXCHANGERECODE>& records);

  void init(const std::vector<KKEXCHANGERECODE>& records);

 private:
  void onEnter() override;
  void onUpdateInfo(const std::vector<KKEXCHANGERECODE>& records);
  void onUpdateInfoVertical(const std::vector<KKEXCHANGERECODE>& records);
  void addEmptyNotice(float textY, float buttonY);
  void addHeader();
  void addRows(const std::vector<KKEXCHANGERECODE>& records, Point viewAt, Size viewSize);
  NodePtr createPropItem(const KKEXCHANGERECODE& record, float rowWidth) const;
  static void onDetailClick(const std::string& orderId);
  static void onBtnBack();
  void onUpdataLayer();

  std::vector<KKEXCHANGERECODE> records_;
  std::shared_ptr<TableView> view_;
};

// Says that an exchange became an order, and leads on to its page or its detail.
class LMVTipExchangeSucessDialog : public LMVBaseDialog {
 public:
  static std::shared_ptr<LMVTipExchangeSucessDialog> open(LAYER layer, const KKEXCHANGEDETAIL& order);

  void setContent(const KKEXCHANGEDETAIL& order);

 private:
  void initSize() override;
  void initContent() override {}
  void onButtonClick();

  KKEXCHANGEDETAIL order_;
};

// One order: what it was, what it cost, its number, time and state, and the next step that its state allows.
class LMVTipExchangeDetailDialog : public LMVBaseDialog {
 public:
  static std::shared_ptr<LMVTipExchangeDetailDialog> create();
  static std::shared_ptr<LMVTipExchangeDetailDialog> open(LAYER layer, const KKEXCHANGEDETAIL& order);

  void setContent(const KKEXCHANGEDETAIL& order);

 private:
  void initSize() override;
  void initContent() override {}
  void addCopyButton(const Node& orderLine);
  void onButtonClick();

  KKEXCHANGEDETAIL order_;
};

}  // namespace quorvel
