/*
 * Performs one HTTP request at a time with libcurl and turns its outcome into a response. Each
 * request gets a new easy handle, set up from the request and the settings, which is driven on the
 * session's multi handle until it ends or is aborted. The multi handle outlives the requests and
 * so keeps their connections, while cookies and host names sit in a share that several sessions
 * may use at once. Requests marked secure are held to https, except to this machine itself.
 */
#include "engine/http/curl_session.h"

#include <memory>
#include <string_view>

namespace quorvel {

namespace {

constexpr long kMaxRedirects = 5;
// The longest sleep between two looks at the transfer; abort cuts it short.
constexpr int kPollMilliseconds = 1000;

// The function that frees is part of the type, so the pointers need no deleter passed at run time.
template <auto Free>
struct Freed {
  void operator()(auto* pointer) const { Free(pointer); }
};
using EasyHandle = std::unique_ptr<CURL, Freed<curl_easy_cleanup>>;
using TextList = std::unique_ptr<curl_slist, Freed<curl_slist_free_all>>;

TextList makeList(const std::vector<std::string>& texts) {
  // Stays null if there are no texts, which curl takes as an empty list. Each text is copied.
  curl_slist* list = nullptr;
  for (const std::string& text : texts) list = curl_slist_append(list, text.c_str());
  return TextList(list);
}

bool isLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, Freed<curl_url_cleanup>> parts(curl_url());
  char* name = nullptr;
  // A scheme is guessed where there is none, so a bare localhost passes too.
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return false;
  if (curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) return false;
  const std::unique_ptr<char, Freed<curl_free>> owned(name);
  const std::string_view host = name;
  // Only digits and dots may follow, so a host name such as 127.x.y does not pass for this
  // machine.
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos);
}

std::string schemeOf(const std::string& url) {
  const std::unique_ptr<CURLU, Freed<curl_url_cleanup>> parts(curl_url());
  char* scheme = nullptr;
  // No guessing here: an address without a scheme gives an empty result.
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parts.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, Freed<curl_free>> owned(scheme);
  return scheme;
}

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than offered makes curl fail the transfer. The body never passes the limit,
  // so the difference cannot fall below zero: with a limit of 100 and 90 held, 10 more fit and 11
  // do not.
  if (count > HttpClient::kMaxBodySize - body.size()) return 0;
  body.append(bytes, count);
  return count;
}

void setTarget(CURL* easy, const HttpRequest& request) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  if (request.secureOnly) {
    // Plain http is let through only to this machine. Redirects may lead only to https, and from
    // this machine they are not followed at all, so a 302 there ends as a failed response.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isLoopback(request.url) ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (isLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  }
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (isLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  if (request.method == HttpMethod::kPost) {
    // The size is given because the body may hold zero bytes. curl does not copy the body, so the
    // request must live until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
}

void applySettings(CURL* easy, const HttpClient::Settings& settings) {
  // Keeps curl from using signals for its timeouts, which does not work with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, settings.connectTimeout);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, settings.transferTimeout);
  curl_easy_setopt(easy, CURLOPT_DNS_CACHE_TIMEOUT, settings.hostCacheLifetime);
}

}  // namespace

bool isSecureAddress(const std::string& url) {
  const std::string scheme = schemeOf(url);
  return scheme == "https" || (scheme == "http" && isLoopback(url));
}

CurlShare::CurlShare() {
  // Runs once, however many shares are made.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  handle_ = curl_share_init();
  // The lock callbacks get this address back, so the share must stay where it is.
  curl_share_setopt(handle_, CURLSHOPT_USERDATA, this);
  curl_share_setopt(handle_, CURLSHOPT_LOCKFUNC, &CurlShare::lock);
  curl_share_setopt(handle_, CURLSHOPT_UNLOCKFUNC, &CurlShare::unlock);
  curl_share_setopt(handle_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  curl_share_setopt(handle_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

void CurlShare::lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
  // One mutex for each kind of data, so cookies and host names do not hold each other up. Readers
  // exclude one another too.
  static_cast<CurlShare*>(self)->locks_[data].lock();
}

void CurlShare::unlock(CURL*, curl_lock_data data, void* self) { static_cast<CurlShare*>(self)->locks_[data].unlock(); }

HttpResponse CurlSession::perform(const HttpRequest& request, const HttpClient::Settings& settings) {
  HttpResponse response;
  const TextList resolutions = makeList(settings.hostResolutions);
  // Made after the response and the list, so it is freed before them: it holds pointers to both.
  const EasyHandle easy(curl_easy_init());
  setTarget(easy.get(), request);
  applySettings(easy.get(), settings);
  curl_easy_setopt(easy.get(), CURLOPT_SHARE, share_.handle());
  curl_easy_setopt(easy.get(), CURLOPT_COOKIEFILE, "");  // switches cookies on, without any file
  curl_easy_setopt(easy.get(), CURLOPT_RESOLVE, resolutions.get());
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &appendToBody);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);

  const CURLcode outcome = run(easy.get());
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
  // Ending without a curl error is not enough: a 404 gives CURLE_OK, yet fails with its status as
  // the error.
  response.succeeded = outcome == CURLE_OK && response.status >= 200 && response.status <= 299;
  if (outcome != CURLE_OK) response.error = curl_easy_strerror(outcome);
  if (outcome == CURLE_OK && !response.succeeded) response.error = "HTTP status " + std::to_string(response.status);
  return response;
}

void CurlSession::abort() {
  // Set before the wake-up, so that the loop in run sees it on waking. It is never cleared.
  aborted_ = true;
  curl_multi_wakeup(multi_);
}

CURLcode CurlSession::run(CURL* easy) {
  curl_multi_add_handle(multi_, easy);
  int running = 1;
  while (!aborted_ && curl_multi_perform(multi_, &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  // Read before the handle is removed, which would discard the message. There is none if the
  // transfer was aborted or the multi handle failed.
  const CURLMsg* ending = curl_multi_info_read(multi_, &queued);
  const CURLcode outcome = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi_, easy);
  return outcome;
}

}  // namespace quorvel
