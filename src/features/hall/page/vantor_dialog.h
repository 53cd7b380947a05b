#pragma once

#include "app/util/modal_layer.h"
#include "widgets/view.h"

namespace quorvel {

// The numbers are those of the storage model's pop-up kind.
enum PartnerGame : int { kPartnerH5 = 1, kPartnerMiniGame = 2 };

// A partner's full-screen advertisement, whose picture opens its game.
class LMVVantorDialog : public util::LMVModalLayer {
 public:
  // For the layout in force; empty if the server has named none.
  static std::string pictureUrl(PartnerGame game);

  explicit LMVVantorDialog(PartnerGame game);
  void setUnCanClose(bool unCanClose) { closeButton_->setVisible(!unCanClose); }

 private:
  void onEnter() override { playOpening(*this, *container_); }
  void openVantor();
  void onClose();

  PartnerGame game_;
  NodePtr container_, closeButton_;
};

}  // namespace quorvel
