#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/in_flight.h"
#include "engine/base/scheduler.h"
#include "engine/base/turns.h"

namespace quorvel {

// A thread for one kind of analysis. Only the newest request counts: one that is overtaken is not run, or its result is
// not delivered. Use it on the engine thread.
class TingWorker {
 public:
  // Runs `analyse` on the worker and gives its result to `deliver` on the engine thread.
  template <class Analyse, class Deliver>
  void run(Analyse analyse, Deliver deliver) {
    ticket_ = std::make_shared<bool>();
    enqueue([analyse = std::move(analyse), deliver = std::move(deliver), ticket = std::weak_ptr(ticket_),
             turn = takeTurn()] {
      postInTurn(turn, [result = analyse(), deliver, ticket] {
        if (!ticket.expired()) deliver(result);
      });
    });
  }

  // Delivers nothing that was asked for so far.
  void cancel() { ticket_.reset(); }
  // Also waits for the thread to end.
  void stop();

 private:
  struct Job {
    std::function<void()> work;
    InFlight inFlight;
  };

  void enqueue(std::function<void()> work);
  void serve(const std::stop_token& stop);
  std::optional<Job> awaitJob(const std::stop_token& stop);

  std::shared_ptr<bool> ticket_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<Job> next_;
  std::jthread thread_;  // Last, so that it is joined first.
};

}  // namespace quorvel
