#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace quorvel {

// Stands where a phone has its native web view: it names the page on a plain panel. Whoever hosts real pages reports
// what they do through the last two functions.
class WebPage : public Layer {
 public:
  struct Callbacks {
    std::function<void()> failed;
    std::function<void()> back;
    std::function<void(const std::string& url)> script;
  };

  WebPage(std::string scriptScheme, std::string backPicture, Callbacks callbacks);

  // An empty address shows nothing.
  void loadUrl(const std::string& url);

  // The page follows a link. One of the script scheme is a call into the app.
  void navigate(const std::string& url);
  void failLoading() const { callbacks_.failed(); }

 private:
  std::string scriptScheme_, backPicture_;
  Callbacks callbacks_;
};

}  // namespace quorvel
