#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/core/menu_id.h"

namespace quorvel {

class LMVHeaderLayer;
struct TipRequest;

// On every screen of the lobby: shows the hall's header or a page's top bar, turns the bars' buttons into actions, and
// opens the dialogs that those screens share.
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
  // Views of other features, which they show in these holds.
  Held<> userCard_, loginBar_, buyDialog_, activities_;
  Held<> topBar_, dialogs_, tipDialog_;
};

}  // namespace quorvel
