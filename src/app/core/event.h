#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace quorvel {

// The name of an event and the type of what it carries. The catalogue in app/events/ holds them all.
template <class Payload = void>
struct Event {
  std::string_view name;
};

namespace bus {

// Runs the listeners of `name` in the order of their registration, and returns when all have run.
void deliver(std::string_view name, const void* payload);

// While closed, the bus delivers nothing. Shutting down closes it, because some destructors raise events.
void setOpen(bool open);

std::size_t listenerCount();

}  // namespace bus

inline void dispatchEvent(Event<> event) { bus::deliver(event.name, nullptr); }

template <class Payload>
void dispatchEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
  bus::deliver(event.name, &payload);
}

template <class Payload>
void dispatchEvent(Event<std::optional<Payload>> event) {
  dispatchEvent(event, std::optional<Payload>());
}

template <class Enum>
requires std::is_enum_v<Enum>
void dispatchEvent(Event<int> event, Enum payload) { dispatchEvent(event, static_cast<int>(payload)); }

// What a sender outside the program (a link, the platform, a script) can attach to an event.
using LoosePayload = std::variant<std::monostate, std::int64_t, bool, std::string>;

// Dispatches an event whose name is only known at run time. A payload that does not fit the event is dropped with a
// log line. Returns whether anybody heard the event.
bool dispatchEventByName(std::string_view name, const LoosePayload& payload = {});

}  // namespace quorvel
