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
};

namespace {

using Listeners = std::vector<std::shared_ptr<Listener>>;

// The keys view the catalogue's string literals.
std::unordered_map<std::string_view, Listeners>& channels() {
  static Immortal<std::unordered_map<std::string_view, Listeners>> channels;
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
  std::erase(channels()[listener->handler.event], listener);
}

}  // namespace

void deliver(std::string_view name, const void* payload) {
  if (!isOpen) return;
  const auto channel = channels().find(name);
  if (channel == channels().end() || channel->second.empty()) return noteUnheard(name);
  const Listeners listeners = channel->second;  // Handlers add and remove listeners.
  for (const auto& listener : listeners) {
    if (!listener->owner) continue;
    const auto alive = keepAlive(listener->owner);
    listener->handler.call(payload);
  }
}

void setOpen(bool open) { isOpen = open; }

std::vector<std::string> unheardEvents() { return unheard(); }

void forgetUnheardEvents() { unheard().clear(); }

std::size_t listenerCount() {
  std::size_t count = 0;
  for (const auto& [name, listeners] : channels()) count += listeners.size();
  return count;
}

}  // namespace bus

bool dispatchEventByName(std::string_view name, const LoosePayload& payload) {
  const auto channel = bus::channels().find(name);
  if (channel == bus::channels().end() || channel->second.empty()) return false;
  if (channel->second.front()->handler.dispatchLoose(name, payload)) return true;
  logWarning("dispatchEventByName >>> {} dropped: the payload does not fit", name);
  return false;
}

LMVEventWrapper::LMVEventWrapper() = default;

LMVEventWrapper::~LMVEventWrapper() { removeAllEventListeners(); }

void LMVEventWrapper::listen(bus::Handler handler) {
  const std::string_view event = handler.event;
  stopListening(event);
  listeners_.push_back(std::make_shared<bus::Listener>(bus::Listener{this, std::move(handler)}));
  bus::channels()[event].push_back(listeners_.back());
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
