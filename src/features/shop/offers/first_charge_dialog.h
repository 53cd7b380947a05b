#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/util/modal_layer.h"
#include "model/records/award.h"
#include "widgets/view.h"

namespace quorvel {

class ScrollView;

namespace shop {

// How a reward reads under its tile in the first-charge row: beans as "60000豆", the expression pack as "表情包1个",
// other props as their count and name.
std::string firstChargeAwardText(const KKAWARDPROPINFO& award);

}  // namespace shop

// One reward of the first-charge offer on its tile, with the mark that says it comes free when it is a gift.
class LMVAwardNode : public Node {
 public:
  static std::shared_ptr<LMVAwardNode> create(const KKAWARDPROPINFO& award, bool gift = false);

  void uptateDes(std::string_view text);
  Size getItemContentSize() const { return size(); }

 private:
  std::shared_ptr<Label> count_;
};

// Sells the first recharge, the 6-yuan beans, with the rewards of the first-charge task; once the purchase is made it
// hands those rewards out. Whoever opened it for a shortage of beans at a table hears when it is closed unbought.
class LMVFirstChargeDialog : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVFirstChargeDialog> create();
  LMVFirstChargeDialog();

 private:
  void onEnter() override;

  void initView();
  void updateDes();
  void updateBtn();
  void buy();
  void claim();
  void closeAttch();
  void onClose();

  NodePtr container_;
  std::shared_ptr<ScrollView> strip_;
  std::shared_ptr<LMVAwardNode> beanTile_;
  std::vector<NodePtr> plusSigns_;
  std::vector<std::shared_ptr<LMVAwardNode>> rewardTiles_;
  ButtonPtr buy_, claim_;
};

}  // namespace quorvel
