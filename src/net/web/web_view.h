#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorvel {

class X5NetWork;

// The Java part's web view, in which H5 games run, and the bridge over which their pages reach the coin shop.
class X5WebViewUtil {
 public:
  static constexpr int kNoTask = -1;

  static X5WebViewUtil* getInstance();
  // Drops the instance with whatever it has under way.
  static void destroyInstance();

  static int getVersion() { return 2; }

  // Logs the player in at the H5 game's server and opens the page that it names.
  void login(const std::string& appId);
  void openWebView(const std::string& url, int rotate);
  // False when no web view is open.
  bool closeWebView();
  void openCoinShop();
  void closeCoinShop();

  void showDialog(const std::string& message);
  void callJs(const std::string& function, const std::string& json);
  void onPageCallComplete(const std::string& json, const std::string& callId);

  // The task that three minutes in the partner's game complete.
  void setPartnerTaskId(int taskId) { partnerTaskId_ = taskId; }
  int getPartnerTaskId() const { return partnerTaskId_; }

  X5NetWork& network() { return *network_; }

 private:
  X5WebViewUtil();
  void reportPartnerTask();

  std::shared_ptr<X5NetWork> network_;
  int partnerTaskId_ = kNoTask;
  bool webViewOpen_ = false;
  bool coinShopOpen_ = false;
  std::optional<int64_t> partnerGameOpenedAt_;  // milliseconds
};

}  // namespace quorvel
