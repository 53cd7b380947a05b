#pragma once

#include "model/records/ting.h"
#include "widgets/view.h"

namespace quorvel {

// The cards that the hand waits for, how many of each are still out, and the switch for winning automatically.
class LMVTingCardDialog : public Listening<Layer> {
 public:
  static std::shared_ptr<LMVTingCardDialog> create(const std::vector<KKTINGINFO>& cards);
  explicit LMVTingCardDialog(const std::vector<KKTINGINFO>& cards);

  void updateTingInfo(const std::vector<KKTINGINFO>& cards);

 private:
  void onEnter() override;
  void place();
  void addTotal(int total);
  void addAutoHuSwitch();
  void addCards(const std::vector<KKTINGINFO>& cards);
  void toggleAutoHu();

  NodePtr frame_, tick_;
  float extraHeight_ = 0;  // for the marks under the cards
  bool autoHu_;
};

}  // namespace quorvel
