#pragma once

#include <memory>

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/core/menu_id.h"

namespace quorvel {

class LMVHeaderLayer;
struct TipRequest;

// On every screen of the lobby: shows the hall's header or a page's top bar, turns the bars' buttons into actions, and
// decides when the dialogs that those screens share open. The features that own them show them in its holds or on its
// layer of dialogs, which it takes away with the screen and its menu clears.
class LMVTopBarMeditor : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVTopBarMeditor";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void listBarEvents();
  void listDialogEvents();
  void listShopEvents();
  void openBuyDialog(const std::string& productId);
  void onCreateTopLayer(std::string_view title);

  // top_bar_menu.cpp
  void onMenuClick(MENU id);

  Held<LMVHeaderLayer> header_;
  // The card, the switch-account bar, the buy dialog and the activity centre are filled by the features that own them.
  Held<> userCard_;
  Held<> topBar_, dialogs_, tipDialog_, loginBar_, buyDialog_;
  // Shared, because the centre opens once the activities have come.
  std::shared_ptr<Held<>> activities_ = std::make_shared<Held<>>();
};

}  // namespace quorvel
