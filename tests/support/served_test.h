#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/app_test.h"

namespace quorvel {

// A loopback server with a fixed answer for each path that ends in a known name.
class ServedTest : public AppTest {
 protected:
  ServedTest() : url("http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"))) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      targets_.push_back(request.target);
      released_.wait(lock, [&] { return !held_ || !request.path.ends_with(*held_); });
      response.status = 404;
      for (const auto& [ending, body] : bodies_) {
        if (!request.path.ends_with(ending)) continue;
        response.status = 200;
        response.set_content(body, "application/octet-stream");
      }
    };
    server_.Get(".*", answer).Post(".*", answer);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~ServedTest() override {
    release();
    shutDown();
    server_.stop();
    thread_.join();
  }

  void serve(const std::string& ending, std::string body) {
    const std::scoped_lock lock(mutex_);
    bodies_[ending] = std::move(body);
  }

  // Requests for this ending get no answer until release().
  void hold(const std::string& ending) {
    const std::scoped_lock lock(mutex_);
    held_ = ending;
  }

  void release() {
    {
      const std::scoped_lock lock(mutex_);
      held_.reset();
    }
    released_.notify_all();
  }

  std::vector<std::string> targets() {
    const std::scoped_lock lock(mutex_);
    return targets_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::optional<std::string> held_;
  std::map<std::string, std::string> bodies_;
  std::vector<std::string> targets_;

 protected:
  const std::string url;
};

}  // namespace quorvel
