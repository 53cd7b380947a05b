#include "net/web/online_vars.h"

#include <fmt/format.h>

#include "app/util/codecs.h"
#include "app/util/json.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "engine/base/clock.h"
#include "engine/http/http_client.h"
#include "net/web/web_variables.h"

namespace quorvel {

namespace {

using util::LMVReaderWriter;

constexpr std::string_view kVersionKey = "apponlinevars_version";
constexpr std::string_view kDataKey = "apponlinevars_data";
constexpr int kSecondsBetweenChecks = 900;

enum CheckCode { kChanged = 0, kUnchanged = 1 };

}  // namespace

LMVAppOnlineVars* LMVAppOnlineVars::getInstance() {
  static LMVAppOnlineVars instance;
  return &instance;
}

void LMVAppOnlineVars::doInit(int gameId, std::string channel, LMVAppOnlineVarsDelegate* delegate) {
  *this = {};
  gameId_ = gameId;
  channel_ = std::move(channel);
  delegate_ = delegate;
  doReloadVars(LMVReaderWriter::LoadIntegerFromXML(kVersionKey, 0), LMVReaderWriter::LoadStringFromXML(kDataKey));
}

void LMVAppOnlineVars::forget(const LMVAppOnlineVarsDelegate* delegate) {
  if (delegate_ == delegate) delegate_ = nullptr;
}

void LMVAppOnlineVars::doCheckVars(bool forced) {
  if (gameId_ == 0 || busy_) return;
  if (!forced && theClock().wallSeconds() - lastCheck_ < kSecondsBetweenChecks) return;
  busy_ = true;
  doSendCheckRequest();
}

std::string LMVAppOnlineVars::doReadVar(std::string_view name) const {
  const auto found = variables_.find(name);
  return found == variables_.end() ? std::string() : found->second;
}

void LMVAppOnlineVars::doReloadVars(int version, std::string_view json) {
  version_ = version;
  variables_.clear();
  const JsonDocument document(json);
  for (Json pair : document.root().elements()) variables_.emplace(pair["name"].toString(), pair["value"].toString());
}

void LMVAppOnlineVars::doSendCheckRequest() {
  const std::string names = fmt::format("{}", fmt::join(delegate().getVars(), "|"));
  const LMVWebVariables form{{"gameid", gameId_},
                             {"channel", channel_},
                             {"version", version_},
                             {"vars", util::getBase64UrlEncode(util::getXorEncode(names, REMOTE_VARS_KEY))}};
  HttpClient::getInstance().sendImmediate(
      {HttpMethod::kPost, util::getCustomEncodedUrl(UPDATE_SERVER_HOST + "/__enc/remoteconfig"),
       util::getRot47Encode(form.toURLEncodedString())},
      [this](const HttpResponse& response) { onHttpResponse(response); });
}

void LMVAppOnlineVars::onHttpResponse(const HttpResponse& response) {
  busy_ = false;
  if (!response.succeeded) return delegate().onCheckVarsError("响应状态异常");
  if (response.body.empty()) return delegate().onCheckVarsError("响应数据为空");
  const JsonDocument document(util::getRot47Encode(response.body));
  if (!document.isValid()) return delegate().onCheckVarsError("响应数据解析错误");

  const Json reply = document.root();
  const int code = reply["code"].toInt32(-1);
  if (code != kChanged && code != kUnchanged) return delegate().onCheckVarsFailed(code);
  if (code == kChanged) {
    store(reply["version"].toInt32(),
          util::getXorEncode(util::getBase64Decode(reply["data"].toString()), REMOTE_VARS_KEY));
  }
  finishCheck(code == kChanged);
}

// The data goes first: an old version beside new data is mended by the next check, the reverse never would be.
void LMVAppOnlineVars::store(int version, const std::string& json) {
  LMVReaderWriter::SaveStringToXML(kDataKey, json);
  LMVReaderWriter::SaveIntegerToXML(kVersionKey, version);
  doReloadVars(version, json);
}

void LMVAppOnlineVars::finishCheck(bool changed) {
  lastCheck_ = theClock().wallSeconds();
  delegate().onCheckVarsFinish(changed, variables_);
}

LMVAppOnlineVarsDelegate& LMVAppOnlineVars::delegate() const {
  static struct : LMVAppOnlineVarsDelegate {
  } nobody;
  return delegate_ ? *delegate_ : nobody;
}

}  // namespace quorvel
