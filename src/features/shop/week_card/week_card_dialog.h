#pragma once

#include <cstdint>
#include <memory>

#include "model/records/shop.h"
#include "widgets/base_dialog.h"

namespace quorvel {

namespace week_card {

// The pictures of a tier: id 2 takes the second set, id 3 the third, any other id the first.
int tierIndex(int tierId);
// Where the i-th of n tiers stands, from the middle of the dialog.
float itemX(int i, int n);
// Upright: two above one, or a row of one or two.
Point uprightItemAt(int i, int n);
// The beans that a tier's large figure stands for: the daily beans, and the first beans of a held tier that has not
// had them yet.
std::int64_t shownAmount(const KKWEEKCARDINFO& tier);

}  // namespace week_card

// One tier: what it costs and pays, with its buy button; or, held, the claims left and the claim button.
class LMVWeekCardItem : public Listening<Node> {
 public:
  static std::shared_ptr<LMVWeekCardItem> create(const KKWEEKCARDINFO& tier);
  virtual void init(const KKWEEKCARDINFO& tier);

 private:
  void initOfferView();
  void initHeldView();
  NodePtr addAmount(std::int64_t beans, Point at);
  NodePtr addCaption(std::string_view text, float y);
  NodePtr createBuyButton();
  void onTouchEventListener();

  KKWEEKCARDINFO tier_;
  int index_ = 0;
  bool anyHeld_ = false;
  NodePtr background_;
};

// The week card's tiers side by side. Only its own close button closes it; a purchase that is delivered, and the end
// of a hand, close it too.
class LMVWeekCardDialog : public LMVBaseDialog {
 public:
  enum Type { kOnRequest = 0, kFromPopUps = 1, kAfterBankruptcy = 2 };
  static constexpr const char* kName = "WeekCardDialog";

  explicit LMVWeekCardDialog(int type = kOnRequest) : type_(type) {}
  static std::shared_ptr<LMVWeekCardDialog> create();
  void setDialogType(int type) { type_ = type; }

 private:
  void initSize() override;
  void initBg() override;
  void initMenu() override;
  void initContent() override;
  void onEnter() override;
  void onExit() override;

  void refreshItem();
  // A purchase was delivered, or the table asks: nothing follows the closing.
  void closeWithoutFollowUp();

  int type_;
  bool followUp_ = true;
  NodePtr items_;
};

}  // namespace quorvel
