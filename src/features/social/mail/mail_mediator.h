#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "features/social/mail/mailbox.h"

namespace quorvel {

// Opens the mailbox and the mails, and greys a mail whose attachment has been claimed.
class LMVMailMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVMailMediator";

  void listEventNames() override;
  void onRegister() override {}
  void onRemove() override;

 private:
  Held<LMVMailListDialog> list_;
  Held<LMVMailDetailDialog> detail_;
};

}  // namespace quorvel
