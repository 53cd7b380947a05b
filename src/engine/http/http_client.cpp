/*
 * Runs transfers on worker threads and brings their responses back to the engine thread. A request
 * is entered in Transfers under a new id with its callback, and handed to the shared serial worker
 * or to a worker of its own. The worker performs it and posts the response; finish() then looks
 * the id up and calls the callback. A worker holds only the id and a weak pointer, not the
 * callback or the table.
 */
#include "engine/http/http_client.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <optional>
#include <thread>

#include "engine/base/in_flight.h"
#include "engine/base/scheduler.h"
#include "engine/base/turns.h"
#include "engine/http/curl_session.h"

namespace quorvel {

namespace {

struct Job {
  HttpRequest request;
  HttpClient::Settings settings;
  std::function<void(HttpResponse)> deliver;
};

// A thread that works through its jobs in order.
class Worker {
 public:
  explicit Worker(const CurlShare& share) : session_(share), thread_([this](std::stop_token stop) { work(stop); }) {}

  ~Worker() {
    // The stop is requested before the abort: the other way round, the thread could come back from
    // the aborted transfer and take the next job. Jobs still queued are dropped.
    thread_.request_stop();
    session_.abort();
  }

  void add(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!busy_) busy_.emplace();
    wake_.notify_one();
  }

 private:
  void work(std::stop_token stop) {
    while (const std::optional<Job> job = takeNext(stop)) job->deliver(session_.perform(job->request, job->settings));
  }

  std::optional<Job> takeNext(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // The job before has been delivered by now, so busy_ spans an unbroken run of jobs.
    if (jobs_.empty()) busy_.reset();
    wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
    // The wait also ends on a stop, when the queue may be empty, so front() has to come after this
    // test.
    if (stop.stop_requested()) return std::nullopt;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  CurlSession session_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  std::optional<InFlight> busy_;
  std::jthread thread_;  // last, so that it is joined before the rest goes
};

}  // namespace

// The requests under way. Their callbacks stay here, so that what they hold is only ever touched by the engine thread.
class HttpClient::Transfers : public std::enable_shared_from_this<Transfers> {
 public:
  void start(HttpRequest request, const Settings& settings, HttpCallback callback, bool ownThread) {
    Pending& pending = pending_[++lastId_];
    pending.callback = std::move(callback);
    if (ownThread) pending.worker.emplace(share_);
    (ownThread ? *pending.worker : serialWorker_).add({std::move(request), settings, deliveryOf(lastId_, takeTurn())});
  }

 private:
  struct Pending {
    HttpCallback callback;
    std::optional<Worker> worker;
  };

  std::function<void(HttpResponse)> deliveryOf(std::uint64_t id, std::uint64_t turn) {
    // The weak pointer is locked only in the posted function: a lock on a worker's thread could
    // make that thread the last owner, and it would then have to join itself.
    return [weak = weak_from_this(), id, turn](HttpResponse response) {
      postInTurn(turn, [weak, id, response = std::move(response)] {
        if (const auto self = weak.lock()) self->finish(id, response);
      });
    };
  }

  void finish(std::uint64_t id, const HttpResponse& response) {
    // Taken out and erased first, so that the callback may start requests or shut the client down.
    // Erasing an entry with its own worker joins that thread, which has already handed over its
    // response.
    const HttpCallback callback = std::move(pending_.at(id).callback);
    pending_.erase(id);
    if (callback) callback(response);
  }

  CurlShare share_;
  Worker serialWorker_{share_};
  std::map<std::uint64_t, Pending> pending_;
  std::uint64_t lastId_ = 0;
};

HttpClient& HttpClient::getInstance() {
  static HttpClient instance;
  return instance;
}

// The workers post to the scheduler, so it has to be the older of the two statics.
HttpClient::HttpClient() { scheduler(); }

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, HttpCallback callback) {
  transfers().start(std::move(request), settings_, std::move(callback), false);
}

void HttpClient::sendImmediate(HttpRequest request, HttpCallback callback) {
  transfers().start(std::move(request), settings_, std::move(callback), true);
}

void HttpClient::shutdown() {
  transfers_.reset();
  settings_ = {};
}

HttpClient::Transfers& HttpClient::transfers() {
  if (!transfers_) transfers_ = std::make_shared<Transfers>();
  return *transfers_;
}

}  // namespace quorvel
