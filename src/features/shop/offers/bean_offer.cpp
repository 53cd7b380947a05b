#include "features/shop/offers/bean_offer.h"

#include "app/core/app_model.h"
#include "app/events/ready_button.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "model/remote_model.h"
#include "widgets/view.h"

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
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

void giveTheTableBack() {
  LMVRemoteModel& remote = getModel<LMVRemoteModel>();
  if (currentScene() == SCENE::kGame) {
    dispatchEvent(NTF_GAME_BANKRUPMONEY);
    if (remote.getGameStatus() != GameStatus::kPlaying) dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  }
  remote.setDouLess(false);
}

}  // namespace quorvel::shop
