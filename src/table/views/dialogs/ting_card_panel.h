#pragma once

#include "engine/scene/node.h"
#include "model/records/ting.h"

namespace quorvel {

// A strip above the hand with what it would wait for if the held card were played. Touches pass through it.
class LMVTingCardPanel : public Layer {
 public:
  static std::shared_ptr<LMVTingCardPanel> create(const std::vector<KKTINGINFO>& cards);
  explicit LMVTingCardPanel(const std::vector<KKTINGINFO>& cards);
};

}  // namespace quorvel
