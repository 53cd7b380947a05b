#pragma once

#include <string>

#include "app/core/held.h"
#include "app/core/mediator.h"

namespace quorvel {

struct InterruptedPurchase;
struct Purchase;

// Turns every purchase for money into an order, by way of the real-name form and the choice of a way to pay where
// they are asked for; shows what went wrong with orders and payments; and owns the shop page of the store.
class LMVShopMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVShopMediator";

  ~LMVShopMediator() override;

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void startPurchase(const Purchase& purchase);
  void resume(const InterruptedPurchase& purchase);
  // Orders with the way to pay of the product, or lets the player choose one.
  void orderOrChoose(const std::string& productId);
  void onExitComplete();

  Held<> page_;
  Held<> layer_;
};

}  // namespace quorvel
