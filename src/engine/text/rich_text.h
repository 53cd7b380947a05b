#pragma once

#include "engine/text/label.h"

namespace quorvel {

// Runs of differently styled text, and nodes, flowing in lines. Anchored at its centre, and measured at once.
class RichText : public Node {
 public:
  static std::shared_ptr<RichText> create(float wrapWidth = 0);
  explicit RichText(float wrapWidth = 0);

  RichText& append(std::string_view text, const TextStyle& style);
  RichText& append(std::string_view text, float size, Colour colour);
  RichText& append(NodePtr node);
  void clear();

  void setWrapWidth(float width);  // 0 does not wrap; the node is as wide as its longest line
  void setLineGap(float gap);
  void setAlign(Align align);
  std::string text() const;

 private:
  struct Run {
    std::string text;
    TextStyle style;
    NodePtr node;
  };
  using Line = std::vector<NodePtr>;
  std::vector<Line> breakLines() const;
  void flow();

  std::vector<Run> runs_;
  NodePtr lines_;
  float wrapWidth_;
  float lineGap_ = 0;
  Align align_ = Align::kLeft;
};

}  // namespace quorvel
