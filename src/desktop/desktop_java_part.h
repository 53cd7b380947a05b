#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/platform/java_part.h"

namespace quorvel {

class Node;
class Window;

// What a desktop has in place of the Java part. Methods with nothing to stand for them are missing, as on a phone
// without that SDK; those whose caller waits for an answer report a failure.
class DesktopJavaPart : public JavaPart {
 public:
  DesktopJavaPart(Window& window, bool portrait);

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
  void turn(bool portrait);
  void closeWebPanel();

  Window& window_;
  bool portrait_;
  std::map<std::pair<std::string, std::string>, Method> methods_;
  std::weak_ptr<Node> webPanel_;
};

}  // namespace quorvel
