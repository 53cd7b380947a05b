#pragma once

#include <optional>
#include <string_view>

#include "app/events/shop.h"
#include "model/records/exchange.h"
#include "widgets/edit_dialog.h"

namespace quorvel {

namespace exchange {

// Goods of unlimited stock that are delivered at once are bought by the piece; anything else one at a time.
bool isBoughtByQuantity(const KKEXCHANGEINFO& item);
// A typed quantity: decimal digits alone, from 1 to the largest 32-bit number.
std::optional<int> parseQuantity(std::string_view text);
// The words for what goods cost, by their cost type.
std::string_view currencyWords(int costType);
// The prop that pays for them: beans, exchange tickets, or lottery tickets for any other type.
int currencyProp(int costType);
// Shows the goods picture in the holder, from a web address only.
void loadGoodsPicture(const NodePtr& holder, const std::string& url, Size box);
// The goods of the prop in the catalogue of the tab (0 exchange tickets, otherwise beans); empty goods if it has none.
KKEXCHANGEINFO quickExchangeGoods(const QuickExchange& asked);
// Confirms the exchange of those goods.
void openQuickExchange(const QuickExchange& asked, LAYER layer);

}  // namespace exchange

// Confirms the exchange of one goods item, with its quantity where it is bought by the piece, and asks for it.
class LMVTipExchangeDefineDialog : public LMVBaseEditDialog {
 public:
  static constexpr int kQuantityTag = 1;
  static constexpr int kConfirmTag = 1;

  // Builds and opens it. Goods that no list holds give an empty confirmation.
  static std::shared_ptr<LMVTipExchangeDefineDialog> open(LAYER layer, const KKEXCHANGEINFO& item);

  void setContent(const KKEXCHANGEINFO& item);
  void onButtonClick(int tag);

 private:
  void initSize() override;
  void initContent() override {}
  void addQuantityRow();
  void addExtraTips();
  void addPlates();
  void addOwnedLine(float y, bool allOrange);
  std::string ownedAmount() const;

  KKEXCHANGEINFO item_;
};

// Tells the player that a kind of ticket has run out, and where to win more.
class LMVTipTicketLessDialog : public LMVBaseDialog {
 public:
  static std::shared_ptr<LMVTipTicketLessDialog> create();
  static std::shared_ptr<LMVTipTicketLessDialog> open(LAYER layer, int propId);

  void initContent(int propId);
  void onButtonClick();

 private:
  void initSize() override;
  void initContent() override {}
  void onTouchBlank() override {}
};

}  // namespace quorvel
