#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/core/member_call.h"

namespace quorvel {

// What models, mediators and controllers share: a name for the log, and ownership by `shared_ptr`.
class Participant : public std::enable_shared_from_this<Participant> {
 public:
  explicit Participant(std::string_view name) : name_(name) {}
  virtual ~Participant() = default;

  const std::string& getName() const { return name_; }

 protected:
  void setName(std::string_view name) { name_ = name; }

  // Wraps a member function or lambda for a caller that may outlive this object, such as a web request.
  template <class Function>
  auto whileAlive(Function function) {
    return [owner = weak_from_this(), callable = bindMember(this, std::move(function))](auto&&... args) {
      if (const auto alive = owner.lock()) callable(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::string name_;
};

}  // namespace quorvel
