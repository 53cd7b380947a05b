/*
 * Prepares forms, replies and addresses for the log. A form is masked pair by pair; a reply is
 * parsed, masked in place by a recursive walk and written out again as JSON. Both compare names
 * exactly, including case, with one list of secrets, to which "id" and "name" are added where the
 * player's identity is concerned.
 */
#include "net/web/secret_mask.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <span>

#include "net/web/web_variables.h"

namespace quorvel {

namespace {

constexpr char kMask[] = "***";
constexpr int kMaxLoggedDepth = 16;
constexpr std::size_t kMaxLoggedSize = 4096;

// A guest logs in with nothing but the device id.
constexpr std::string_view kSecrets[] = {
    "accesstoken", "authcode", "authorizationcode", "deviceid",     "identitytoken", "passwd",     "password",
    "qzsession",   "qzuid",    "receipt",           "refreshtoken", "session_key",   "verifycode", "verifytoken"};
// Anywhere else "id" and "name" are harmless.
constexpr std::string_view kIdentityPaths[] = {"/realname/auth", "/register/user/commit", "/guestupgrade/commit"};
constexpr std::string_view kIdentityMember = "realnameinfo";

bool isAmong(std::span<const std::string_view> texts, std::string_view text) {
  return std::ranges::find(texts, text) != texts.end();
}

bool isSecret(std::string_view name, bool aboutIdentity) {
  return isAmong(kSecrets, name) || (aboutIdentity && (name == "id" || name == "name"));
}

void mask(rapidjson::Value& value, bool aboutIdentity, int depth) {
  // The root has depth 0, so a value at depth 16 is still visited and one at depth 17 is replaced
  // whole. This bounds the recursion here and in the writer that follows.
  if (depth > kMaxLoggedDepth) {
    value.SetString(kMask);
  } else if (value.IsArray()) {
    for (rapidjson::Value& element : value.GetArray()) mask(element, aboutIdentity, depth + 1);
  } else if (value.IsObject()) {
    for (auto& member : value.GetObject()) {
      const std::string_view name = member.name.GetString();
      // SetString without an allocator keeps a pointer and does not copy, so kMask has to outlive
      // the document. A secret that is an object or array vanishes with all its contents.
      if (isSecret(name, aboutIdentity)) member.value.SetString(kMask);
      // The flag is passed down and never cleared, so an "id" at any level below "realnameinfo" is
      // masked, while one beside it is not.
      mask(member.value, aboutIdentity || name == kIdentityMember, depth + 1);
    }
  }
}

}  // namespace

std::string maskedForm(std::string_view path, const LMVWebVariables& form) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : form.list()) {
    // In a form, unlike in a reply, "code" is WeChat's authorisation code.
    const bool secret = name == "code" || isSecret(name, isAmong(kIdentityPaths, path));
    pairs.push_back(name + '=' + (secret ? kMask : LMVWebVariables::encode(value)));
  }
  return fmt::format("{}", fmt::join(pairs, "&"));
}

std::string maskedReply(std::string_view path, std::string_view reply) {
  rapidjson::Document document;
  // The iterative parser does not recurse, so a deeply nested reply cannot exhaust the stack
  // before mask gets to cut it.
  if (document.Parse<rapidjson::kParseIterativeFlag>(reply.data(), reply.size()).HasParseError()) {
    return fmt::format("({} bytes that are not JSON)", reply.size());
  }
  mask(document, isAmong(kIdentityPaths, path), 0);
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  document.Accept(writer);
  // The cut to 4096 bytes comes last, since a reply shortened beforehand would no longer parse. A
  // long reply may therefore end in the middle of a value.
  return {text.GetString(), std::min(text.GetSize(), kMaxLoggedSize)};
}

// Without a '?' find gives npos and the whole address is returned. The result points into the
// caller's text and must not outlive it.
std::string_view withoutQuery(std::string_view url) { return url.substr(0, url.find('?')); }

}  // namespace quorvel
