#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quorvel {

// One player's hanging scroll in a dialog of totals. The origin is the middle of the head, which sits on its top edge,
// so that everything else lies at a negative height.
class PlayerColumn : public Node {
 public:
  struct Inks {
    Colour name, caption, value, gain;
  };
  struct Look {
    bool portrait = false;
    bool prominent = false;
    bool flipped = false;
    // How much taller than its picture an upright scroll is drawn, so that columns made narrower keep their length.
    float length = 1;
  };

  PlayerColumn(const Look& look, int faceId, const std::string& avatarUrl);

  const Inks& inks() const { return inks_; }

  // Centred, and made smaller if it is wider than the column.
  void addLine(const NodePtr& line, float y);
  // "caption value", anchored at its centre.
  NodePtr figure(std::string_view caption, int value, float size) const;
  void addRule(float y);
  void addWinnerMark();
  void addOwnerMark();

 private:
  void addLandscapeBack();
  void addHead(int faceId, const std::string& avatarUrl);

  Look look_;
  Inks inks_;
};

// The scale at which `count` columns fit side by side on an upright screen.
float uprightColumnFit(std::size_t count);

// Puts the columns side by side from left to right, with their heads at the height `y`. Too many are scaled to fit.
void arrangeColumns(Node& parent, const std::vector<NodePtr>& columns, float y, float scale = 1);

}  // namespace quorvel
