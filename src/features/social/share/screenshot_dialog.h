#pragma once

#include <string>

#include "widgets/view.h"

namespace quorvel {

// The bar that a system screenshot brings up for a few seconds: it shares the screenshot, framed, or sends it to the
// customer service.
class LMVScreenshotDialog : public Listening<Layer> {
 public:
  enum Tag : int { kService = 0, kWeChat = 1, kQQ = 2, kMoments = 3, kCancel = 4 };
  static constexpr int kCountdown = 7;

  void init();

  int countdown() const { return countdown_; }
  bool isReady() const { return ready_; }

 private:
  void onEnter() override;
  void initContent();
  NodePtr makeButton(Tag tag, const char* icon, const char* caption);
  void onTick();
  void onButton(Tag tag);
  void onRender();
  void onRenderAllComplete(const std::optional<std::string>& path);
  void selectTag(int tag);
  void close();

  int countdown_ = kCountdown;
  int tag_ = -1;
  bool ready_ = true;
  std::string path_;
};

}  // namespace quorvel
