/*
 * Declares a controller that pairs each doGet method, which sends a request, with an on method
 * that takes its reply.
 */
#pragma once

#include <string>

#include "app/core/controller.h"

namespace quorvel {

// The results are used only by reference here, so declaring them is enough and their header stays
// out of this one.
struct LMVGetMailAttachResult;
struct LMVGetMailDetailResult;
struct LMVGetMailListResult;

// Fetches the mailbox, the mails' details, and claims what is attached to them.
class LMVMailController : public LMVController {
 public:
  LMVMailController() : LMVController("LMVMailController") {}

  void listEventNames() override;

 private:
  void checkCount();
  void doGetMailList(bool silent);
  void onMailList(const LMVGetMailListResult& result, bool silent);
  void doGetMailDetail(const std::string& id);
  void onMailDetail(const LMVGetMailDetailResult& result, const std::string& id);
  static void showDetail(const std::string& id);
  void doGetMailAttach(const std::string& id);
  void onMailAttach(const LMVGetMailAttachResult& result);
};

}  // namespace quorvel
