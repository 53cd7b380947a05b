#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/util/modal_layer.h"
#include "model/records/award.h"
#include "widgets/view.h"

namespace quorvel {

namespace shop {

// The time left of an offer as "01:59:59"; "00:00:00" once it is over.
std::string timeLeftText(std::int64_t seconds);
// How a reward of the one-yuan pack reads: beans as "10000豆", other props as "喇叭2个".
std::string oneYuanAwardText(const KKAWARDPROPINFO& award);

}  // namespace shop

// One reward of the one-yuan pack on its tile, with the gift mark unless it is the pack's own 10000 beans.
class OnePayItem : public Node {
 public:
  static std::shared_ptr<OnePayItem> create(const KKAWARDPROPINFO& award);
};

// Sells the one-yuan pack while its time runs, and closes when the time is up.
class LMVOneYuanPayDialog : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVOneYuanPayDialog> create();
  LMVOneYuanPayDialog();

 private:
  void onEnter() override;

  void initView();
  void updateTimeLabels();
  void buy();
  void onClose();

  NodePtr container_;
  ButtonPtr buy_;
  std::shared_ptr<Label> countdown_;
};

}  // namespace quorvel
