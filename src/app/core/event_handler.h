/*
 * Turns typed handlers into one `Handler` type that the bus can store. `makeHandler` keeps the
 * payload type in two places: in `call`, which casts the pointer back, and in `dispatchLoose`,
 * which builds a payload of that type from a loose one and delivers it to every listener of the
 * event.
 */
#pragma once

#include <functional>
#include <utility>

#include "app/core/event.h"
#include "app/core/member_call.h"

namespace quorvel::bus {

// A handler with its payload type erased.
struct Handler {
  std::string_view event;
  // The pointer must point to the event's own payload type, and is null for an event without one.
  std::function<void(const void* payload)> call;
  // Dispatches `event` with a loose payload turned into the event's own type; false when it does not fit.
  bool (*dispatchLoose)(std::string_view event, const LoosePayload& payload) = nullptr;
};

template <class Payload>
struct Loose {
  static bool dispatch(std::string_view event, const LoosePayload& payload) {
    if constexpr (std::is_void_v<Payload>) {
      deliver(event, nullptr);
      return true;
    } else if constexpr (std::is_integral_v<Payload> || std::is_enum_v<Payload> ||
                         std::is_same_v<Payload, std::string>) {
      // The value lives in this frame, which is enough because `deliver` returns only after the
      // listeners have run.
      const auto value = convert(payload);
      if (value) deliver(event, &*value);
      return value.has_value();
    } else {
      return false;
    }
  }

  static auto convert(const LoosePayload& payload) {
    std::optional<Payload> value;
    if constexpr (std::is_same_v<Payload, std::string>) {
      if (const auto* text = std::get_if<std::string>(&payload)) value = *text;
    } else if constexpr (std::is_integral_v<Payload> || std::is_enum_v<Payload>) {
      // For an `int` event 5 gives 5 and `true` gives 1; a text leaves `value` empty, so nothing
      // is delivered.
      if (const auto* number = std::get_if<std::int64_t>(&payload)) value = static_cast<Payload>(*number);
      if (const auto* flag = std::get_if<bool>(&payload)) value = static_cast<Payload>(*flag);
    }
    return value;
  }
};

template <class Payload>
struct Loose<std::optional<Payload>> {
  static bool dispatch(std::string_view event, const LoosePayload& payload) {
    const std::optional<Payload> value = Loose<Payload>::convert(payload);
    // No payload at all counts as an empty optional and is delivered; a text for an optional `int`
    // does not fit.
    const bool fits = value || std::holds_alternative<std::monostate>(payload);
    if (fits) deliver(event, &value);
    return fits;
  }
};

// Wraps a member function of `self` or any callable; either may leave out the payload.
template <class Payload, class Self, class Function>
Handler makeHandler(Event<Payload> event, Self* self, Function function) {
  auto call = [callable = bindMember(self, std::move(function))]([[maybe_unused]] const void* payload) mutable {
    if constexpr (std::is_void_v<Payload>) {
      callable();
    } else if constexpr (std::is_invocable_v<decltype(callable)&, const Payload&>) {
      callable(*static_cast<const Payload*>(payload));
    } else {
      static_assert(std::is_invocable_v<decltype(callable)&>, "the handler does not take this event's payload");
      callable();
    }
  };
  return {event.name, std::move(call), &Loose<Payload>::dispatch};
}

}  // namespace quorvel::bus
