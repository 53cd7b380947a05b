#pragma once

#include "widgets/view.h"

namespace quorvel {

// The way into the bingo game, in the hall's header and in the table's panel of more awards. At a table it grows a
// hidden board back, and announces the prizes of lights that go on under it.
class DizirButton : public Listening<> {
 public:
  DizirButton();

 private:
  void onClick() const;
  void onHiddenDizir(const std::string& tip) const;
  void onEnter() override;
};

// A bubble beside the entry with the prize of one light. It rises in, stays 3 s and goes.
class DizirPop : public Sprite {
 public:
  explicit DizirPop(std::string_view text);

  static constexpr float kShownSeconds = 3.3f;

 private:
  void onEnter() override;
  void onExit() override { stopAllActions(); }
};

}  // namespace quorvel
