/*
 * Runs an HTTP server on a thread of its own for the life of a test and answers from a map that
 * the test fills. Handlers run on the server's threads, so one mutex guards the bodies, the held
 * ending and the list of targets. A request is first recorded, then waits if its ending is held,
 * then gets its body or a 404. The zip helpers make archives to serve, by way of a file in the
 * test's folder.
 */
#pragma once

#include <httplib.h>
#include <zip.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/files.h"
#include "support/app_test.h"
#include "support/corpus_recorder.h"

namespace quorvel {

// A zip archive of these entries, made in the folder; a name that ends in "/" is a folder.
inline std::string zipOf(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& entries) {
  const std::string path = folder + "made.zip";
  // Every call uses the same file name, so the entries of an earlier archive have to be dropped.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, content] : entries) {
    if (name.ends_with('/')) {
      zip_dir_add(archive, name.c_str(), 0);
    } else {
      // The source refers to the content without copying or freeing it, so the entries must live
      // until zip_close().
      zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
  }
  // Closing is what writes the file, so it must come before the read.
  zip_close(archive);
  return files::read(path).value();
}

// A loopback server with a fixed answer for each path that ends in a known name.
class ServedTest : public AppTest {
 protected:
  // The port is bound before the thread starts, so the url is known at once. This needs server_ to
  // be declared above url, as members are initialised in that order.
  ServedTest() : url("http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"))) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      // Recording comes before the wait, so a test can see in targets() that a held request has
      // arrived.
      targets_.push_back(request.target);
      // Waiting gives up the mutex, so other requests and calls from the test go on meanwhile.
      released_.wait(lock, [&] { return !held_ || !request.path.ends_with(*held_); });
      response.status = 404;
      // The loop runs on after a match, so of several fitting endings the last in map order
      // answers: "a.zip" wins over "/a.zip".
      for (const auto& [ending, body] : bodies_) {
        if (!request.path.ends_with(ending)) continue;
        response.status = 200;
        response.set_content(body, "application/octet-stream");
        CorpusRecorder::keepReply(request.path, body);
      }
    };
    server_.Get(".*", answer).Post(".*", answer);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~ServedTest() override {
    // A handler that is still held would keep the server's thread from finishing, and the join
    // below would never return.
    release();
    shutDown();
    server_.stop();
    thread_.join();
  }

  void serve(const std::string& ending, std::string body) {
    const std::scoped_lock lock(mutex_);
    bodies_[ending] = std::move(body);
  }

  std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    return quorvel::zipOf(dataFolder, entries);
  }
  std::string zipWith(const std::string& name, const std::string& content) { return zipOf({{name, content}}); }

  // Requests for this ending get no answer until release().
  void hold(const std::string& ending) {
    const std::scoped_lock lock(mutex_);
    // One ending is held at a time, and a second hold() replaces the first.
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
