#pragma once

#include "app/events/app.h"
#include "app/util/modal_layer.h"
#include "widgets/view.h"

namespace quorvel {

class WebPage;

// A web page that slides over the screen. It may send the player on to a place in the app, once it has slid out.
class LMVWebViewPanel : public Listening<util::LMVModalLayer> {
 public:
  explicit LMVWebViewPanel(std::string url);

 private:
  void onEnter() override;
  void onExit() override;
  void displayContent();
  void onCallBack(const std::string& url);
  void doBackToScene();
  void onBackToSceneComplete();

  std::string url_;
  std::optional<KKINNERLINK> link_;
  NodePtr waiting_;
  std::shared_ptr<WebPage> page_;
  bool closing_ = false;
};

}  // namespace quorvel
