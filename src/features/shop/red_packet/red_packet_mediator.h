#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"

namespace quorvel {

class LMVRedPacketPanel;

// Shows the red-packet panels in the hall, as the red-packet controller tells: one packet at a time, and the detail
// and exchange panels stacked above it, which close themselves.
class LMVRedPacketMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVRedPacketMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void showPacket(int mode, bool showDetail);
  template <class Panel>
  void addPanel();

  Held<> layer_;
  Held<LMVRedPacketPanel> packet_;
};

}  // namespace quorvel
