#pragma once

#include <string>

#include "net/proto/wire_fwd.h"
#include "net/socket/common_service.h"

namespace quorvel {

class AttachedServiceDelegate {
 public:
  virtual ~AttachedServiceDelegate() = default;

  virtual void OnAttachedMsg(const AttachedMsg&) {}
};

// Carries the messages of mini-game scripts, without looking into them.
class LMVAttachedService : public DelegatingService<AttachedServiceDelegate> {
 public:
  void sendAttachedMsg(unsigned messageId, const std::string& text, int gameId);

 private:
  void ConfigureMsgs() override;
};

}  // namespace quorvel
