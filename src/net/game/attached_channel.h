#pragma once

#include <memory>

#include "net/game/attached_service.h"

namespace quorvel {

// Tells of the server's messages to the running mini-game, which its controller hands to the script.
class LMVAttachedChannel : public AttachedServiceDelegate {
 public:
  static std::shared_ptr<LMVAttachedChannel> create() { return std::make_shared<LMVAttachedChannel>(); }

 private:
  void OnAttachedMsg(const AttachedMsg& message) override;
};

}  // namespace quorvel
