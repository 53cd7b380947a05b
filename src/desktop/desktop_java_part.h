#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/platform/java_part.h"

namespace quorvel {

class Node;
class Window;

// What the desktop may pretend for a developer to reach what only a phone reaches.
struct DesktopTrials {
  std::optional<float> sharesSucceedAfter;  // seconds; without it every share fails, as there is no app to share to
  std::string updateVersion;  // what the update check finds if it is newer than the app; empty finds nothing
};

// What a desktop has in place of the Java part. Methods with nothing to stand for them are missing, as on a phone
// without that SDK; those whose caller waits for an answer report a failure.
class DesktopJavaPart : public JavaPart {
 public:
  // Without a window, as in a test, the clipboard is its own and a turn reshapes nothing.
  DesktopJavaPart(Window* window, bool portrait, DesktopTrials trials = {});

  JavaValue call(const JavaCall& call) override;
  // As a phone does with a system screenshot: saves the screen where the game looks for it, and tells the game.
  void takeScreenshot() const;

 private:
  using Method = std::function<JavaValue(const JavaCall&)>;

  template <class Function>
  void define(const char* classPath, const char* name, Function function);
  void defineDevice();
  void defineSdks();
  void defineWebView();
  void defineShares();
  void reportShare(int taskId);
  void turn(bool portrait);
  void closeWebPanel();

  Window* window_;
  std::string clipboard_;  // without a window
  bool portrait_;
  DesktopTrials trials_;
  int shares_ = 0;
  std::map<std::pair<std::string, std::string>, Method> methods_;
  std::weak_ptr<Node> webPanel_;
};

}  // namespace quorvel
