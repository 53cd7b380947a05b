#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "features/social/horn/notice_board.h"

namespace quorvel {

// Opens the board, feeds it what arrives and closes it.
class LMVNoticeDialogMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVNoticeDialogMediator";

  void listEventNames() override;
  void onRegister() override {}
  void onRemove() override { board_.reset(); }

 private:
  Held<LMVNoticeDialog> board_;
};

}  // namespace quorvel
