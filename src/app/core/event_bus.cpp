#include <algorithm>
#include <unordered_map>

#include "app/core/event_wrapper.h"
#include "app/core/immortal.h"
#include "app/core/keep_alive.h"
#include "app/core/unheard_events.h"
#include "engine/base/log.h"

namespace quorvel {
namespace bus {

struct Listener {
  const LMVEventWrapper* owner;  // Null once removed: a dispatch under way may still hold the listener.
  Handler handler;
  KeepingAlive keepingAlive{};
};

namespace {

using Listeners = std::vector<std::shared_ptr<Listener>>;

// A removed listener stays in its place, marked, until half of the channel has gone: a table's cards all listen to
// the same events and leave together, and erasing each from the middle would cost the square of their number. While
// the channel delivers, nothing is erased, so that its listeners keep their places.
struct Channel {
  Listeners listeners;
  std::size_t removed = 0;
  int delivering = 0;

  std::size_t count() const { return listeners.size() - removed; }

  void compact() {
    if (delivering > 0 || removed * 2 < listeners.size()) return;
    std::erase_if(listeners, [](const auto& each) { return !each->owner; });
    removed = 0;
  }
};

// The keys view the catalogue's string literals.
std::unordered_map<std::string_view, Channel>& channels() {
  static Immortal<std::unordered_map<std::string_view, Channel>> channels;
  return channels.value;
}

bool isOpen = true;

std::vector<std::string>& unheard() {
  static Immortal<std::vector<std::string>> names;
  return names.value;
}

void noteUnheard(std::string_view name) {
  if (std::ranges::find(unheard(), name) == unheard().end()) unheard().emplace_back(name);
}

void unsubscribe(const std::shared_ptr<Listener>& listener) {
  listener->owner = nullptr;
  listener->keepingAlive = {};  // Its weak pointer would hold the owner's memory for as long as the listener stays.
  Channel& channel = channels()[listener->handler.event];
  ++channel.removed;
  channel.compact();
}

// Holds the channel's listeners in their places for as long as it delivers.
class Delivering {
 public:
  explicit Delivering(Channel& channel) : channel_(channel) { ++channel_.delivering; }
  Delivering(const Delivering&) = delete;
  Delivering& operator=(const Delivering&) = delete;
  ~Delivering() {
    --channel_.delivering;
    channel_.compact();
  }

 private:
  Channel& channel_;
};

}  // namespace

void deliver(std::string_view name, const void* payload) {
  if (!isOpen) return;
  const auto channel = channels().find(name);
  if (channel == channels().end() || channel->second.count() == 0) return noteUnheard(name);
  // Handlers add and remove listeners: those added meanwhile hear the next event, not this one, and the removed ones
  // keep their places until the last delivery on the channel ends. The channel itself stays where it is, as the map's
  // elements do.
  Channel& heard = channel->second;
  const Delivering delivering(heard);
  for (std::size_t index = 0, end = heard.listeners.size(); index < end; ++index) {
    Listener* const listener = heard.listeners[index].get();
    if (!listener->owner) continue;
    const auto alive = listener->keepingAlive.share(listener->owner);
    listener->handler.call(payload);
  }
}

void setOpen(bool open) { isOpen = open; }

std::vector<std::string> unheardEvents() { return unheard(); }

void forgetUnheardEvents() { unheard().clear(); }

std::size_t listenerCount() {
  std::size_t count = 0;
  for (const auto& [name, channel] : channels()) count += channel.count();
  return count;
}

}  // namespace bus

bool dispatchEventByName(std::string_view name, const LoosePayload& payload) {
  const auto channel = bus::channels().find(name);
  if (channel == bus::channels().end() || channel->second.count() == 0) return false;
  // Any listener's handler knows the payload's type, one that has been removed as well.
  if (channel->second.listeners.front()->handler.dispatchLoose(name, payload)) return true;
  logWarning("dispatchEventByName >>> {} dropped: the payload does not fit", name);
  return false;
}

LMVEventWrapper::LMVEventWrapper() = default;

LMVEventWrapper::~LMVEventWrapper() { removeAllEventListeners(); }

void LMVEventWrapper::listen(bus::Handler handler) {
  const std::string_view event = handler.event;
  stopListening(event);
  listeners_.push_back(std::make_shared<bus::Listener>(bus::Listener{this, std::move(handler)}));
  bus::channels()[event].listeners.push_back(listeners_.back());
}

void LMVEventWrapper::stopListening(std::string_view event) {
  const auto found = std::ranges::find(listeners_, event, [](const auto& listener) { return listener->handler.event; });
  if (found == listeners_.end()) return;
  const auto listener = *found;
  listeners_.erase(found);
  bus::unsubscribe(listener);
}

void LMVEventWrapper::removeAllEventListeners() {
  for (const auto& listener : std::exchange(listeners_, {})) bus::unsubscribe(listener);
}

}  // namespace quorvel
