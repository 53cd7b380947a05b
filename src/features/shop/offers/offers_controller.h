#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct KKSUPERGIFTQUERYDATA;

// Opens the first-charge and one-yuan offers where the hall's menu asks for them, and the offers and tips of a table;
// asks for the discount packs of a player who lost beans, went bankrupt or has to move down.
class LMVOffersController : public LMVController {
 public:
  LMVOffersController() : LMVController("LMVOffersController") {}
  void listEventNames() override;

 private:
  void listTableOffers();
  static void openFirstCharge();
  void getSuperGift(const KKSUPERGIFTQUERYDATA& query);
};

}  // namespace quorvel
