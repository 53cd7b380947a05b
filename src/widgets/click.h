#pragma once

#include <concepts>
#include <functional>
#include <string>

namespace quorvel {

// However many steps of one click ask for it, it is heard once.
void playClickSound();
// Tells analytics about a click or an opening.
void reportClick(const std::string& report);

// What a button does: the click sound, the analytics report if there is one, and then the action.
//   [this] { buy(); }        {"商城-点击购买", [this] { buy(); }}        Click::silent([this] { buy(); })
class Click {
 public:
  Click() = default;
  template <std::invocable Function>
  Click(Function action) : action_(std::move(action)) {}
  Click(std::string report, std::function<void()> action) : report_(std::move(report)), action_(std::move(action)) {}
  static Click silent(std::function<void()> action);

  void operator()() const;

 private:
  std::string report_;
  std::function<void()> action_;
  bool sounds_ = true;
};

}  // namespace quorvel
