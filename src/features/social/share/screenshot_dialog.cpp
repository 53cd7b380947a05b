/*
 * Shows a bar of buttons over the scene, then frames the latest system screenshot and hands it to
 * the chosen target. A tap runs through onButton, onRender, onRenderAllComplete and selectTag,
 * with a short timer before the second and the last. ready_ is false along that path, which holds
 * off the countdown and further taps. Cancel goes straight to selectTag, and a failed step closes
 * the bar without sharing.
 */
#include "features/social/share/screenshot_dialog.h"

#include <array>

#include "app/core/app_main.h"
#include "app/platform/platform_function.h"
#include "app/util/effects.h"
#include "app/util/profile.h"
#include "app/util/save_image.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "engine/draw/texture.h"
#include "net/web/online_params.h"
#include "widgets/share_picture.h"

namespace quorvel {
namespace {

constexpr const char* kSystemShot = "LmvScreenShot.jpg";
constexpr const char* kKeptShot = "bg_screen_shot.jpg";
constexpr float kPrepareDelay = 0.1f;

struct Entry {
  LMVScreenshotDialog::Tag tag;
  const char* icon;
  const char* caption;
  float y;  // from the bar's middle
};
constexpr std::array<Entry, 5> kAll{{{LMVScreenshotDialog::kService, "icon/icon_share_service.png", "客服反馈", 136},
                                     {LMVScreenshotDialog::kWeChat, "icon/icon_share_wechat.png", "微信分享", 68},
                                     {LMVScreenshotDialog::kQQ, "icon/icon_share_qq.png", "QQ分享", 0},
                                     {LMVScreenshotDialog::kMoments, "icon/icon_share_weline.png", "朋友圈", -68},
                                     {LMVScreenshotDialog::kCancel, "icon/icon_share_close.png", "取消", -136}}};
constexpr std::array<Entry, 2> kServiceOnly{
    {{LMVScreenshotDialog::kService, "icon/icon_share_service.png", "客服反馈", 38},
     {LMVScreenshotDialog::kCancel, "icon/icon_share_close.png", "取消", -38}}};

}  // namespace

void LMVScreenshotDialog::init() { initContent(); }

void LMVScreenshotDialog::onEnter() {
  Listening::onEnter();
  // The fades act on this layer, so its opacity must reach the bar and buttons.
  setCascading(true);
  LMVEffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  LMVEffectUtil::doFadeInAndMoveAction(this, 0.3f, 255, 20);
}

void LMVScreenshotDialog::initContent() {
  // Decides both height and content: 352 for five entries 68 apart, 160 for two entries 76 apart.
  // The bar stands at the left edge only when sharing in portrait.
  const bool sharing = profile::isShareEnabled();
  const Size window = stage().size();
  const auto bar = util::GetScale9Sprite("bg/bg_share_black_bottom.png", {182, sharing ? 352.f : 160.f});
  if (sharing && isPortraitLayout()) {
    add(bar, {.at = Point{2, window.height / 2}, .anchor = anchor::kLeft, .name = "screenshot bar"});
  } else {
    add(bar, {.at = Point{window.width - 2, window.height / 2}, .anchor = anchor::kRight, .name = "screenshot bar"});
  }
  const auto addEntries = [this, &bar](const auto& entries) {
    for (const Entry& entry : entries) {
      bar->add(makeButton(entry.tag, entry.icon, entry.caption),
               {.at = bar->centre() + Point{0, entry.y}, .tag = entry.tag});
    }
  };
  sharing ? addEntries(kAll) : addEntries(kServiceOnly);
  countdown_ = kCountdown;
  every("countdown", 1, [this](float) { onTick(); });
}

NodePtr LMVScreenshotDialog::makeButton(Tag tag, const char* icon, const char* caption) {
  const auto look = util::GetSpriteFromFile("button/btn_share.png");
  const auto picture = util::GetSpriteFromFile(icon);
  const auto label = util::GetZyLabel(24, caption);
  constexpr float kGap = 5;
  // Icon and caption are centred as a pair. On a button 160 wide, an icon of 30 and a caption of
  // 85 take 120 with the gap, so the icon starts at 20 and the caption at 55.
  const float together = picture->width() + kGap + label->width();
  const float left = (look->width() - together) / 2;
  const float middle = look->height() / 2 + 3;
  look->add(picture, {.at = Point{left, middle}, .anchor = anchor::kLeft});
  look->add(label, {.at = Point{left + picture->width() + kGap, middle}, .anchor = anchor::kLeft});
  look->setCascading(true);
  // While a picture is being prepared every touch is ignored, the click's sound too.
  return LMVLabelButton::createClickedGrayButtonByNode(look, Click::silent([this, tag] { onButton(tag); }));
}

// Left alone it closes on the seventh tick; while a picture is being prepared it waits for that to act.
void LMVScreenshotDialog::onTick() {
  --countdown_;
  // The count runs on below zero during preparation, hence the comparison with <= and not ==.
  if (countdown_ <= 0 && ready_) {
    stopAllTimers();
    close();
  }
}

void LMVScreenshotDialog::onButton(Tag tag) {
  if (!ready_) return;
  playClickSound();
  tag_ = tag;
  if (tag == kCancel) return selectTag(kCancel);
  // Set before the timer starts, so a second tap within the delay can't replace tag_.
  ready_ = false;
  after("prepare", kPrepareDelay, [this] { onRender(); });
}

void LMVScreenshotDialog::onRender() {
  const std::string folder = PlatformFunction::getSaveWritePath();
  const std::string kept = folder + kKeptShot;
  // The shot is moved away from the system's name, so the same one isn't picked up twice. Without
  // a shot the bar just closes.
  if (!files::rename(folder + kSystemShot, kept)) return close();
  // The kept name is the same each time; a cached texture would show the previous screenshot.
  textures::evict(kept);
  const auto shot = sprite(kept);
  if (!shot) return close();

  const Size size = shot->size();
  const NodePtr composition = Node::create(size);
  composition->add(shot, {.anchor = anchor::kBottomLeft});
  composition->add(share::shareFrame(size, true));
  const std::optional<std::string> path = share::saveAsJpeg(*composition, size, share::kPictureFile);
  // Runs whether or not the JPEG was written; only sharing depends on the path.
  LMVSaveImage::saveImage(composition.get(), size);
  onRenderAllComplete(path);
}

// It stays unready until it has acted, so that neither the countdown nor a second tap comes between.
void LMVScreenshotDialog::onRenderAllComplete(const std::optional<std::string>& path) {
  if (!path) return close();
  path_ = *path;
  textures::evict(path_);
  after("act", kPrepareDelay, [this] { selectTag(tag_); });
}

void LMVScreenshotDialog::selectTag(int tag) {
  // Ends the countdown before acting, so it can't close the bar as well.
  stopAllTimers();
  const std::string link = app->onlineParams().getDynamicRedirectLink();
  switch (tag) {
    case kService:
      // Feedback opens when the group is switched off, and also when joining it fails.
      if (!profile::isMoreConnectEnabled() || !PlatformFunction::joinQQGroup(SERVICE_QQ_GROUP_KEY)) {
        PlatformFunction::showFeedBack();
      }
      break;
    case kWeChat:
      PlatformFunction::shareImage(PlatformFunction::kWeChatFriends, link, path_, 0, {});
      break;
    case kQQ:
      PlatformFunction::shareImage(PlatformFunction::kQQ, link, path_, 0, {});
      break;
    case kMoments:
      PlatformFunction::shareImage(PlatformFunction::kWeChatMoments, link, path_, 0, {});
      break;
    default:
      break;
  }
  ready_ = true;
  close();
}

void LMVScreenshotDialog::close() {
  // The parent may hold the last reference, so this one keeps the object alive until the function
  // returns. Callers touch no member after close().
  const NodePtr alive = shared_from_this();
  removeFromParent();
}

}  // namespace quorvel
