#pragma once

#include "app/core/controller.h"

namespace quorvel {

// Opens the first-charge and one-yuan offers where the hall's menu asks for them, and the offers and tips of a table.
class LMVOffersController : public LMVController {
 public:
  LMVOffersController() : LMVController("LMVOffersController") {}
  void listEventNames() override;

 private:
  void listTableOffers();
  static void openFirstCharge();
};

}  // namespace quorvel
