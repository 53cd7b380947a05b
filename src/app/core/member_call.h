#pragma once

#include <type_traits>
#include <utility>

namespace quorvel {

// A member function together with its object.
template <class Class, class Member>
struct MemberCall {
  Class* object;
  Member Class::*member;

  template <class... Args>
  auto operator()(Args&&... args) const -> decltype((object->*member)(std::forward<Args>(args)...)) {
    return (object->*member)(std::forward<Args>(args)...);
  }
};

// Lets a mix-in accept `&Derived::member` and lambdas alike: the result is callable without an object.
template <class MixIn, class Class, class Member>
MemberCall<Class, Member> bindMember(MixIn* self, Member Class::*member) {
  if constexpr (std::is_base_of_v<MixIn, Class>) {
    return {static_cast<Class*>(self), member};
  } else {
    return {&dynamic_cast<Class&>(*self), member};
  }
}

template <class MixIn, class Callable>
requires(!std::is_member_pointer_v<Callable>) Callable bindMember(MixIn*, Callable callable) { return callable; }

}  // namespace quorvel
