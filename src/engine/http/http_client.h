#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

enum class HttpMethod { kGet, kPost };

struct HttpRequest {
  HttpMethod method = HttpMethod::kGet;
  std::string url;
  std::string body;  // A form; sent with POST only.
  // Only https, or plain http to this machine; a redirect only to https, and none from this machine.
  bool secureOnly = false;
};

// Whether an address is https, or plain http to this machine (localhost, 127.x.x.x, ::1).
bool isSecureAddress(const std::string& url);

struct HttpResponse {
  bool succeeded = false;  // The transfer completed with a status of 200 to 299.
  long status = 0;
  std::string body;
  std::string error;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// Speaks http and https off the engine thread. Every operation is called on the engine thread, and every callback
// runs there in a later frame, never inside the call. All transfers share one cookie jar, which is never stored.
class HttpClient {
 public:
  // A longer body fails the transfer.
  static constexpr std::size_t kMaxBodySize = 16 << 20;

  struct Settings {
    long connectTimeout = 30;  // Seconds, like the two below.
    long transferTimeout = 60;
    long hostCacheLifetime = 60;
    std::vector<std::string> hostResolutions;  // "host:port:address" entries that bypass the name lookup.
  };

  static HttpClient& getInstance();

  HttpClient();
  ~HttpClient();

  // Applies to the requests sent from now on.
  Settings& settings() { return settings_; }

  // Queues the request for the one worker, which keeps their order.
  void send(HttpRequest request, HttpCallback callback);
  // Starts the request at once, on a thread of its own.
  void sendImmediate(HttpRequest request, HttpCallback callback);

  // Abandons every request without its callback, joins the threads and forgets the cookies.
  void shutdown();

 private:
  class Transfers;
  Transfers& transfers();

  Settings settings_;
  std::shared_ptr<Transfers> transfers_;
};

}  // namespace quorvel
