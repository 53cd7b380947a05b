#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "model/records/game_result.h"

namespace quorvel {

// How a hand was scored: the multiple, the hu-xi, the patterns, the totals and the cards turned up. The origin is the
// middle of the headline, and a sheet that is too long for its panel shrinks.
class ScoreSheet : public Node {
 public:
  enum class Form { kTall, kWide };

  ScoreSheet(const KKGAMERESULT& result, std::string_view hue, Form form);

  // The hidden note that explains a win by three ti or five kan, if the hand has one.
  const NodePtr& tip() const { return tip_; }

 private:
  struct Layout;

  void addResultInfo(const KKGAMERESULT& result);
  void addResultInfoByGHZ(const KKGAMERESULT& result);
  void addHeadline(std::string_view before, std::int64_t number, std::string_view after);
  // Fills the columns row by row. An empty text keeps its place.
  void addLines(std::vector<std::string> texts, float size, Colour colour);
  void addSeparator();
  void addRow(const NodePtr& row);
  NodePtr winPicture(const KKGAMERESULT& result);
  void addTianHuTip(Node& picture);

  const Layout& layout_;
  std::string hue_;
  float y_ = -28;  // Where the next line begins.
  NodePtr tip_;
};

}  // namespace quorvel
