#pragma once

#include <array>
#include <atomic>
#include <mutex>

#include <curl/curl.h>

#include "engine/http/http_client.h"

namespace quorvel {

// The cookies and the looked-up host names that all transfers have in common.
class CurlShare {
 public:
  CurlShare();
  CurlShare(const CurlShare&) = delete;
  CurlShare& operator=(const CurlShare&) = delete;
  ~CurlShare() { curl_share_cleanup(handle_); }

  CURLSH* handle() const { return handle_; }

 private:
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
  static void unlock(CURL*, curl_lock_data data, void* self);

  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
  CURLSH* handle_ = nullptr;
};

// Runs transfers one after another on the calling thread, and keeps their connections open for the next.
class CurlSession {
 public:
  explicit CurlSession(const CurlShare& share) : share_(share), multi_(curl_multi_init()) {}
  CurlSession(const CurlSession&) = delete;
  CurlSession& operator=(const CurlSession&) = delete;
  ~CurlSession() { curl_multi_cleanup(multi_); }

  HttpResponse perform(const HttpRequest& request, const HttpClient::Settings& settings);
  // Any thread. Fails the transfer under way and all later ones.
  void abort();

 private:
  CURLcode run(CURL* easy);

  const CurlShare& share_;
  CURLM* multi_;
  std::atomic<bool> aborted_ = false;
};

}  // namespace quorvel
