#pragma once

namespace quorvel {

// Held for as long as work is under way on another thread (a request, a download, an analysis), until its result has
// been posted. A stepped clock waits for such work, so that time-outs do not race it.
class InFlight {
 public:
  InFlight();
  InFlight(const InFlight&) : InFlight() {}
  InFlight& operator=(const InFlight&) = default;
  ~InFlight();

  static int count();
  // False if there is still work after that much real time.
  static bool waitUntilNone(double seconds);
};

}  // namespace quorvel
