#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/util/json.h"

namespace quorvel {

class LMVWebVariables;

// One call of a page over the bridge.
struct X5Command {
  std::string name;
  std::string data;  // JSON
  std::string callId;

  // A name that we do not know gets no answer.
  void exe() const;
  void reply(const std::string& json) const;
};

// The requests to an H5 game's own server. When that gives no usable reply, the page gets none either.
class X5NetWork : public std::enable_shared_from_this<X5NetWork> {
 public:
  void login(const std::string& appId);
  void coinPrepay(const X5Command& command, const std::string& prepayId);
  void coinPay(const X5Command& command);
  void moneyPay(const X5Command& command, const std::string& prepayId);

  // For the log: the text without the session and the client id.
  std::string withoutSecrets(std::string text) const;

 private:
  struct Route;
  using OnText = std::function<void(const std::string&)>;
  using OnAccepted = std::function<void(Json)>;

  void send(const Route& route, const LMVWebVariables& variables, OnText onText);
  // Hands a refusal to the page as it came.
  void pay(const Route& route, const LMVWebVariables& variables, const X5Command& command, OnAccepted onAccepted);
  void onLoginResponse(const std::string& text);

  std::string clientId_;
  std::string prepayId_;
  std::string baseUrl_;
};

}  // namespace quorvel
