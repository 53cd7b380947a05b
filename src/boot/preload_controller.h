#pragma once

#include <cstddef>

#include "app/core/controller.h"

namespace quorvel {

struct LMVMyIpResult;

// Leads from the launch to the hall: looks the address up, asks for the loading screen and loads what is needed first.
class LMVPreloadController : public LMVController {
 public:
  LMVPreloadController() : LMVController("LMVPreloadController") {}

  void listEventNames() override;

 private:
  void lookUpAddress();
  void onAddress(const LMVMyIpResult& result);
  void chooseFirstOrientation(const LMVMyIpResult& result);
  void requestLoadingScreen();

  void onPreloadBegin();
  void loadNextRes();
  void requestSheets();
  void finishItem();
  void onPreloadEnd();

  int retries_ = 0;
  int itemsStarted_ = 0;
  std::size_t sheetsRequested_ = 0;  // the items up to this one have had their pictures asked for
  bool screenRequested_ = false;
  bool loading_ = false;
};

}  // namespace quorvel
