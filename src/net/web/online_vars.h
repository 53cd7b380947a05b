#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct HttpResponse;

using OnlineVars = std::map<std::string, std::string, std::less<>>;

// Names the remote variables to ask for, and hears how each check of them ended.
class LMVAppOnlineVarsDelegate {
 public:
  virtual std::vector<std::string> getVars() const { return {}; }
  virtual void onCheckVarsFinish(bool /*changed*/, const OnlineVars&) {}
  virtual void onCheckVarsFailed(int /*code*/) {}
  virtual void onCheckVarsError(std::string_view /*text*/) {}

 protected:
  ~LMVAppOnlineVarsDelegate() = default;
};

// The client of the remote variables: named texts that the operators can change at any time. The last set is kept
// between runs. The scrambling of the exchange obscures it and protects nothing.
class LMVAppOnlineVars {
 public:
  static LMVAppOnlineVars* getInstance();

  // Loads the stored set. The delegate calls `forget` before it dies.
  void doInit(int gameId, std::string channel, LMVAppOnlineVarsDelegate* delegate);
  void forget(const LMVAppOnlineVarsDelegate* delegate);

  // Unless forced, asks at most every quarter of an hour.
  void doCheckVars(bool forced);
  // Empty when there is no such variable.
  std::string doReadVar(std::string_view name) const;
  // `json` is an array of {"name", "value"}.
  void doReloadVars(int version, std::string_view json);

 private:
  void doSendCheckRequest();
  void onHttpResponse(const HttpResponse& response);
  void store(int version, const std::string& json);
  void finishCheck(bool changed);
  LMVAppOnlineVarsDelegate& delegate() const;

  int gameId_ = 0;
  std::string channel_;
  LMVAppOnlineVarsDelegate* delegate_ = nullptr;
  int version_ = 0;
  OnlineVars variables_;
  bool busy_ = false;
  std::int64_t lastCheck_ = 0;
};

}  // namespace quorvel
