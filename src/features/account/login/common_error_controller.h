#pragma once

#include <memory>

#include "app/core/controller.h"

namespace quorvel {

class Node;

// The one place where failures of web requests and of the game connection become dialogs. Each new one replaces the
// last.
class LMVCommonErrorController : public LMVController {
 public:
  LMVCommonErrorController() : LMVController("LMVCommonErrorController") {}

  void listEventNames() override;

 private:
  void onCommonError(int code);
  void onError(int code);
  void onErrorMessage(int code);
  void onLoginElsewhere();
  void onNetworkProblem();
  void show(const std::shared_ptr<Node>& dialog);
  void closeWebTip();

  std::weak_ptr<Node> dialog_;
};

}  // namespace quorvel
