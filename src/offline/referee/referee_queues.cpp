// The queues of options, and which of them prevails.
#include <algorithm>

#include "offline/referee/referee.h"

namespace quorvel {
namespace {

// Removes at most one option, the first that matches, and tells whether there was one.
template <class Filter>
bool eraseFirst(Options& options, Filter matches) {
  const auto found = std::ranges::find_if(options, matches);
  if (found == options.end()) return false;
  options.erase(found);
  return true;
}

auto sameSeatAndType(const __OPTION__& option) {
  return [&](const __OPTION__& other) { return other.seat == option.seat && other.type == option.type; };
}

}  // namespace

int Rules::countAllQuene() const {
  std::size_t count = 0;
  for (const Options& queue : state_.seatQueues) count += queue.size();
  return static_cast<int>(count);
}

// The pointer leads into the seat's queue and is good only until that queue changes.
const __OPTION__* Rules::findOption(int seat, Option type) const {
  if (!hasSeat(seat)) return nullptr;
  const auto found = std::ranges::find(state_.seatQueues[seat], type, &__OPTION__::type);
  return found == state_.seatQueues[seat].end() ? nullptr : &*found;
}

bool Rules::hasHuOption(int seat) const { return findOption(seat, Option::kHu) || findOption(seat, Option::kStartHu); }

// The first decision of a seat and type stands; a repeat is dropped even if its cards differ. A hu
// that checkCanHu forced is thus not entered twice when the seat also answers hu.
void Rules::doQuenePush(const __OPTION__& option) {
  if (std::ranges::none_of(state_.decisions, sameSeatAndType(option))) state_.decisions.push_back(option);
  check_.record.decisions = state_.decisions;
}

void Rules::doAllQueneClear() {
  // The queues are emptied one by one, not removed, as each seat number must still find its own.
  for (Options& queue : state_.seatQueues) queue.clear();
}

void Rules::doQueneClearBySeat(int seat) {
  if (hasSeat(seat)) state_.seatQueues[seat].clear();
}

void Rules::clearQueues() {
  doQueneClear();
  doAllQueneClear();
}

// Only the open decisions shrink; the copy in the check's record keeps the entry.
bool Rules::deletQueneOption(const __OPTION__& option) { return eraseFirst(state_.decisions, sameSeatAndType(option)); }

// Matches by type alone and stops at the first queue that gave one up, so at most one option goes,
// whichever seat holds it.
bool Rules::deletAllQueneOption(const __OPTION__& option) {
  return std::ranges::any_of(state_.seatQueues, [&](Options& queue) {
    return eraseFirst(queue, [&](const __OPTION__& other) { return other.type == option.type; });
  });
}

// A higher number prevails. An unlisted type ranks below even a pass.
int Rules::getPriLevel(const __OPTION__& option) const {
  switch (option.type) {
    case Option::kTi:
    case Option::kWei:
    case Option::kChouWei:
      return 5;
    case Option::kStartHu:
    case Option::kHu:
      return 4;
    case Option::kPao:
      return 3;
    case Option::kPeng:
      return 2;
    case Option::kEat:
      return 1;
    case Option::kPass:
      return 0;
    default:
      return -1;
  }
}

// Positive if a prevails. A peng (2) beats an eat (1) from whatever seat; between two hu of
// different seats, the one met first in seatsInTurn wins. Two options of one seat on the same
// level are equal.
int Rules::compare(const __OPTION__& a, const __OPTION__& b) const {
  if (getPriLevel(a) != getPriLevel(b)) return getPriLevel(a) > getPriLevel(b) ? 1 : -1;
  if (a.seat == b.seat) return 0;
  for (int seat : seatsInTurn()) {
    if (seat == a.seat || seat == b.seat) return seat == a.seat ? 1 : -1;
  }
  return 0;
}

// Looks only at decisions already made. The test is strict, so the option does not lose to its own
// entry in the list.
bool Rules::checkPri(const __OPTION__& option) const {
  return std::ranges::none_of(state_.decisions, [&](const __OPTION__& other) { return compare(other, option) > 0; });
}

bool Rules::checkAllQueuePri(const __OPTION__& option) const {
  // The seat's own options are left out: a seat that chooses to eat is not held back by the peng
  // it was also offered.
  const auto beats = [&](const __OPTION__& other) { return other.seat != option.seat && compare(other, option) > 0; };
  return std::ranges::none_of(state_.seatQueues,
                              [&](const Options& queue) { return std::ranges::any_of(queue, beats); });
}

// The test is a plain function pointer, so a lambda passed here cannot capture anything.
bool Rules::otherSeatHas(int seat, bool (*accepts)(Option)) const {
  const auto matches = [&](const __OPTION__& option) { return option.seat != seat && accepts(option.type); };
  return std::ranges::any_of(state_.seatQueues,
                             [&](const Options& queue) { return std::ranges::any_of(queue, matches); });
}

bool Rules::isFindOtherHuOption(int seat) const {
  for (int other : seatsInTurn()) {
    // Only seats ahead in turn order count. In the order 1, 2, 0 a hu at seat 2 holds back seat 0,
    // but not seat 1.
    if (other == seat) break;
    if (hasHuOption(other)) return true;
  }
  return false;
}

bool Rules::isFindOtherOption(int seat) const {
  return otherSeatHas(seat, [](Option type) { return type != Option::kPass; });
}

bool Rules::isFindHuOption(int seat, bool includeSeat) const {
  // No option belongs to kNoSeat, so with it no seat is left out and the seat's own hu counts as
  // well.
  return otherSeatHas(includeSeat ? kNoSeat : seat, isHu);
}

bool Rules::isFindEatOption(int seat) const {
  // Of two seats that may eat, the one in turn goes first, so its open eat holds back the other.
  if (seat != state_.turn && findOption(state_.turn, Option::kEat)) return true;
  return otherSeatHas(seat, [](Option type) { return isHu(type) || type == Option::kPao || type == Option::kPeng; });
}

// Says whether an option can be carried out now. Options still open in the queues hold it back,
// and onPass frees them by clearing the seat's queue. A pao waits even for a hu of its own seat, a
// peng only for a hu of another.
bool Rules::prevails(const __OPTION__& option) const {
  switch (option.type) {
    case Option::kTi:
    case Option::kWei:
    case Option::kChouWei:
      return true;
    case Option::kStartHu:
    case Option::kHu:
      return !isFindOtherHuOption(option.seat) && checkPri(option);
    case Option::kPao:
      return !isFindHuOption(option.seat, true) && checkPri(option);
    case Option::kPeng:
      return !isFindHuOption(option.seat, false) && checkPri(option);
    case Option::kEat:
      return !isFindEatOption(option.seat) && checkPri(option);
    default:
      return false;
  }
}

const __OPTION__* Rules::findAutomaticOption() const {
  for (const Options& queue : state_.seatQueues) {
    for (const __OPTION__& option : queue) {
      if (isAutomatic(option.type)) return &option;
      // A pao goes ahead by itself only if no seat, its own included, could still hu.
      if (option.type == Option::kPao) return isFindHuOption(kNoSeat, true) ? nullptr : &option;
    }
  }
  return nullptr;
}

}  // namespace quorvel
