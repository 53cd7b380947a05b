#pragma once

#include "app/platform/platform_function.h"
#include "model/records/share_rewards.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// A picture that a web page asked to share: it is fetched, or decoded, and then shared on the card.
class LMVShareLinkLayer : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVShareLinkLayer> create(const KKSHAREITEM& item);
  explicit LMVShareLinkLayer(KKSHAREITEM item);

  const std::string& cachePath() const { return cachePath_; }

 private:
  void onEnter() override;
  void createImage(const std::string& path);
  void onDownloaded();
  void delayShowShare();
  void close();
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch& touch) override;

  KKSHAREITEM item_;
  std::string cachePath_;
  NodePtr placeholder_;
};

// Offers the props of a thrown expression for a share.
class LMVShareExpDialog : public LMVBaseDialog {
 public:
  void update(int awardId);

 private:
  void initSize() override;
  void initContent() override {}
  void share();

  int awardId_ = -1;
  NodePtr content_;
};

// The QR code of the download link, with four ways to share it.
class LMVQrcodeDialog : public LMVBaseDialog {
 public:
  // The share target of each button, by its tag.
  static PlatformFunction::SocialPlatform targetOf(int tag);

 private:
  void initSize() override;
  void initContent() override;
  void share(int tag) const;
};

}  // namespace quorvel
