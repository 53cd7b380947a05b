#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace quorvel {

class Label;
class Progress;

// The round badge over a game's button while its package is checked or fetched: a ring that fills clockwise, and
// a line of text.
class LMVDownloadProgress : public Node {
 public:
  LMVDownloadProgress();

  // The label reads text, percent and "%".
  void setPercent(int percent, std::string_view text);
  void setWaiting(std::string_view text);

 private:
  std::shared_ptr<Progress> timer_;
  std::shared_ptr<Label> label_;
};

}  // namespace quorvel
