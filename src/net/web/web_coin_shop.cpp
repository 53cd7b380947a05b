/*
 * Answers the calls of an H5 game's page and carries its payments to the game's own server.
 * X5Command::exe replies to simple calls at once and passes payments to X5NetWork. Login has to
 * come first, because it sets the base address and the client id that the payments send. The
 * payments share pay, which checks the reply's code and either runs the caller's step or returns
 * the refusal to the page. Buying with coins takes two calls, linked by the stored prepay id.
 */
#include "net/web/web_coin_shop.h"

#include "app/core/app_model.h"
#include "app/platform/platform_function.h"
#include "app/util/pay_types.h"
#include "app/util/settings.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "model/attached_game_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/web/web_variables.h"
#include "net/web/web_view.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

// The names are for the log.
struct X5NetWork::Route {
  const char* path;
  const char* requestName;
  const char* responseName;
};

namespace {

// Stands in for a reply's missing code and must not be 0, which means accepted.
constexpr int kNoCode = -1;
constexpr const char* kDone = R"({"code":0,"err":"无"})";
constexpr const char* kPaid = R"({"code":0,"err":""})";

X5WebViewUtil& webView() { return *X5WebViewUtil::getInstance(); }

std::string doneWith(const char* name, int value) {
  // Doubled braces are fmt's way to write a single one: "version" and 3 give
  // {"code":0,"err":"无","version":3}. The name is not escaped, so it has to be a plain word.
  return fmt::format(R"({{"code":0,"err":"无","{}":{}}})", name, value);
}

std::string prepayIdOf(const X5Command& command) {
  const JsonDocument data(command.data);
  return readJsonValueString(data.root(), "prepayId");
}

void eraseAll(std::string& text, const std::string& secret) {
  // An empty text is found at every position and erasing it changes nothing, so the loop below
  // would not end. The client id is empty until a login succeeds.
  if (secret.empty()) return;
  // The position stays put after an erase because the rest of the text moves up to it: removing
  // "ab" from "xababy" cuts twice at 1 and leaves "xy".
  for (size_t at = 0; (at = text.find(secret, at)) != std::string::npos;) text.erase(at, secret.size());
}

}  // namespace

void X5Command::exe() const {
  if (name == "getVersion") {
    reply(doneWith("version", X5WebViewUtil::getVersion()));
  } else if (name == "getCoin") {
    reply(doneWith("coin", static_cast<int>(getModel<LMVUserModel>().getMyUserInfo().coins)));
  } else if (name == "showCoinStore") {
    webView().openCoinShop();
    reply(kDone);
  } else if (name == "payInCoin") {
    // No reply is sent here, as the outcome is known only once the server has answered.
    webView().network().coinPrepay(*this, prepayIdOf(*this));
  } else if (name == "confirmBuy") {
    webView().network().coinPay(*this);
  } else if (name == "payInRMB") {
    webView().network().moneyPay(*this, prepayIdOf(*this));
  } else if (name == "closeWeb") {
    webView().closeWebView();
    reply(kDone);
  }
}

void X5Command::reply(const std::string& json) const { webView().onPageCallComplete(json, callId); }

void X5NetWork::login(const std::string& appId) {
  showWaiting();
  // Later payments use this address too, so they go to the game of the latest login.
  baseUrl_ = getModel<LMVAttachedGameModel>().getAttachedH5Info(appId).domainUrl;
  const LMVWebVariables variables{{"appid", appId},
                                  {"gameid", KESTU_GAME_ID},
                                  {"channel", CHANNEL_TYPE},
                                  {"sessionid", getModel<LMVRemoteModel>().getSession()},
                                  {"userid", getModel<LMVUserModel>().getMyUserId()},
                                  {"sdkversion", X5WebViewUtil::getVersion()}};
  // The route leaves responseName null, which is fine because only pay reads it and login goes
  // straight to send.
  send({"/sdk/v1/login", "login"}, variables, [this](const std::string& text) { onLoginResponse(text); });
}

void X5NetWork::onLoginResponse(const std::string& text) {
  // Done before the reply is looked at, so that a refused login also takes the waiting layer away.
  hideWaiting();
  const JsonDocument document(text);
  const Json reply = document.root();
  // The game's address may carry credentials of its own, so only the code is logged.
  const int code = readJsonValueInt32(reply, "code", kNoCode);
  logInfo("X5NetWork::onLoginResponse >>> {}", code);
  if (code != 0) return;
  // Stored before the page opens, since the page may start a payment as soon as it runs.
  clientId_ = readJsonValueString(reply, "clientId");
  webView().openWebView(readJsonValueString(reply, "gameUrl"), readJsonValueInt32(reply, "rotate"));
}

void X5NetWork::coinPrepay(const X5Command& command, const std::string& prepayId) {
  // Kept because "confirmBuy" passes no id to coinPay. There is one slot, shared with moneyPay,
  // and the latest call fills it.
  prepayId_ = prepayId;
  // The player's answer to the dialog arrives as "confirmBuy".
  pay({"/sdk/v1/coin/prepay", "coinPrepay", "onCoinPrepayResponse"}, {{"clientId", clientId_}, {"prepayId", prepayId_}},
      command, [](Json reply) { webView().showDialog(readJsonValueString(reply, "msg")); });
}

void X5NetWork::coinPay(const X5Command& command) {
  pay({"/sdk/v1/coin/pay", "coinPay", "onCoinPayResponse"}, {{"clientId", clientId_}, {"prepayId", prepayId_}}, command,
      [command](Json reply) {
        const int coins = readJsonValueInt32(reply, "newCoin");
        // The page and the user model get the same number, and both have it before the reply ends
        // the page's call.
        webView().callJs("coinNumChange", fmt::format(R"({{"newCoin":{}}})", coins));
        getModel<LMVUserModel>().updateMyCoin(coins);
        command.reply(kPaid);
      });
}

void X5NetWork::moneyPay(const X5Command& command, const std::string& prepayId) {
  prepayId_ = prepayId;
  const LMVWebVariables variables{{"clientId", clientId_},
                                  {"prepayId", prepayId_},
                                  {"purchaseMethod", static_cast<int>(kPayChannel)},
                                  {"channelid", CHANNEL_TYPE},
                                  {"version", LOGIC_VERSION}};
  pay({"/sdk/v2/money/pay", "moneyPay", "onCoinRMBResponse"}, variables, command, [command](Json reply) {
    // The page hears of a reply without an order as of any other failure.
    if (readJsonValueString(reply, "orderid").empty()) return command.reply(R"({"code":-1,"err":"没有订单"})");
    // The order is made of texts, so the count is converted; the payment type goes to startPay
    // separately as a number.
    const PlatformFunction::Order order{{"orderid", readJsonValueString(reply, "orderid")},
                                        {"productid", readJsonValueString(reply, "productid")},
                                        {"count", std::to_string(readJsonValueInt32(reply, "count"))}};
    PlatformFunction::startPay(order, readJsonValueInt32(reply, "payment"));
    // Sent as soon as startPay returns, so it tells the page that the payment was started and says
    // nothing about how it ended.
    command.reply(kPaid);
  });
}

void X5NetWork::pay(const Route& route, const LMVWebVariables& variables, const X5Command& command,
                    OnAccepted onAccepted) {
  // Route and command are copied because the reply arrives after the caller's own are gone. The
  // copied route still points to its names, so these have to be string literals.
  send(route, variables, [this, route, command, onAccepted](const std::string& text) {
    logInfo("X5NetWork::{} >>> {}", route.responseName, withoutSecrets(text));
    const JsonDocument document(text);
    if (!document.isValid()) return logWarning("X5NetWork::{} >>> HasParseError", route.responseName);
    const int code = readJsonValueInt32(document.root(), "code", kNoCode);
    logInfo("X5NetWork::{} >>> nCode = {}", route.responseName, code);
    // The refusal keeps the server's own code and message. A reply without a code counts as -1 and
    // takes the same way.
    code == 0 ? onAccepted(document.root()) : command.reply(text);
  });
}

void X5NetWork::send(const Route& route, const LMVWebVariables& variables, OnText onText) {
  // The variables travel in the address even though the request is a POST, so the address has to
  // be cleared of secrets before it is logged.
  const std::string url = baseUrl_ + route.path + "?" + variables.toURLEncodedString();
  logInfo("X5NetWork::{} >>> {}", route.requestName, withoutSecrets(url));
  // Needs the object to be owned by a shared_ptr; otherwise lock yields nothing and the response
  // is dropped. While onText runs, alive keeps the object in existence, and the callbacks that
  // capture a bare this depend on that.
  const auto onResponse = [self = weak_from_this(), onText](const HttpResponse& response) {
    if (const auto alive = self.lock()) onText(response.body);
  };
  HttpClient::getInstance().sendImmediate({HttpMethod::kPost, url}, onResponse);
}

std::string X5NetWork::withoutSecrets(std::string text) const {
  for (const std::string& secret : {getModel<LMVRemoteModel>().getSession(), clientId_}) {
    eraseAll(text, secret);
    // An address carries the encoded form, which can differ from the plain one found in a reply,
    // so both are removed.
    eraseAll(text, LMVWebVariables::encode(secret));
  }
  return text;
}

}  // namespace quorvel
