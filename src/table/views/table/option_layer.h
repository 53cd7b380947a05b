#pragma once

#include "engine/scene/node.h"
#include "model/records/table_enums.h"

namespace quorvel {

// The buttons with which the player answers the card in play. Whoever takes the answer clears them.
class LMVOptionLayer : public Layer {
 public:
  static std::shared_ptr<LMVOptionLayer> create() { return std::make_shared<LMVOptionLayer>(); }

  void update(std::vector<OPTION> options);
  void clear();
  void screenChangeUpdate() { update(options_); }
  bool checkIsHasOption() const { return !options_.empty(); }
  bool checkAutoHuOption() const { return offers(OPTION::kHu); }
  const std::vector<OPTION>& options() const { return options_; }

  static std::string getOptionResBg(OPTION option);

 private:
  using Layer::update;
  bool offers(OPTION option) const;
  Point positionOf(int index) const;
  NodePtr huButton() const;
  static void onOptionClick(OPTION option);

  std::vector<OPTION> options_;
};

}  // namespace quorvel
