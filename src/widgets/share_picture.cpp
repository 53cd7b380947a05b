/*
 * Takes pictures for sharing, shows them on a card and passes them to a social platform.
 * LMVShareLayer slides up a panel of platforms and remembers the one chosen; LMVShareImageLayer
 * captures a node or the screen, or takes a ready file, and plays the shutter flash. The picture
 * then either waits on a card for a choice from the menu or goes straight back to LMVShareLayer,
 * which makes the platform call. Both layers are single instances put on the current scene for a
 * share, so their fields outlive it.
 */
#include "widgets/share_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/social.h"
#include "app/util/music.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/texture.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "widgets/head.h"

namespace quorvel {
namespace {

using Target = PlatformFunction::SocialPlatform;

// The highest z an int can hold, so nothing with a lower one covers a share.
constexpr int kTopmost = std::numeric_limits<int>::max();
constexpr const char* kCameraSound = "music/sfx_lmv_camera.mp3";
constexpr const char* kLogo = "logo/logo_lmv_loading.png";
constexpr const char* kSloganFont = "fonts/fnt_lmv_28.fnt";
constexpr const char* kScreenshotSlogan = "KestuLumvar,湖南经典字牌游戏";
constexpr float kLogoScale = 0.42f;
constexpr float kFlashSeconds = 1;

struct Slogan {
  const char* title;
  const char* motto;
};
// By rule set; the first stands in for those without a line of their own.
constexpr std::array<Slogan, kPlayTypeCount> kSlogans{{{"常德Lumvar", "地道常德味"},
                                                       {"长沙Lumvar", "星城牌友聚"},
                                                       {"郴州字牌", "林城老规矩"},
                                                       {"", ""},
                                                       {"岳阳歪胡子", "越打越有味"},
                                                       {"", ""},
                                                       {"衡阳十胡卡", "十胡起胡"},
                                                       {"Quorvel字牌", "好友随时开局"},
                                                       {"", ""},
                                                       {"", ""},
                                                       {"", ""},
                                                       {"", ""},
                                                       {"血流字牌", "一血到底"}}};

// The strip under a shared picture. Upright it is taller and has no head: the date and the name share its bottom line,
// with the rule set's slogan in two lines above them. A screenshot lying down has no head either, and the app's own
// slogan centred.
struct FrameLayout {
  float height;  // 0: the strip's own
  bool head;
  Point date, nickname, slogan;
  bool sloganCentred, sloganTwoLines;
  const char* fixedSlogan;  // null: the rule set's
  Colour dateColour;
  Point logoInset;  // from the bottom right corner
};
constexpr FrameLayout kWideFrame{0,     true,  {138, 10}, {138, 41},     {370, 14},
                                 false, false, nullptr,   {255, 252, 0}, {15, 16}};
constexpr FrameLayout kTallFrame{158, false, {250, 5}, {5, 5}, {10, 50}, false, true, nullptr, {245, 237, 14}, {5, 5}};
constexpr FrameLayout kWideScreenshotFrame{0,    false, {40, 8},           {40, 41},      {0, 14},
                                           true, false, kScreenshotSlogan, {255, 252, 0}, {15, 16}};

// The card that shows a shared picture. Upright the bar beside the picture lies across under it, and a picture of the
// link's own is framed to its size.
struct CardLayout {
  // The sizes nest: the outer frame, the panel inside it, and the room for the picture on that
  // panel.
  Size frame, inner, picture;
  bool frameFitsPicture;
};
constexpr CardLayout kWideCard{{1158, 591}, {1129, 562}, {935, 525}, false};
constexpr CardLayout kTallCard{{590, 1162}, {561, 1133}, {525, 935}, true};

// The blood-flow rule set's card: its picture turns with the screen, and upright the card stands higher above the
// buttons.
struct BloodFlowLayout {
  Size frame, picture;
  // How far the card's middle stands above the middle of the screen.
  float lift;
};
constexpr BloodFlowLayout kWideBloodFlow{{902, 524}, {874, 492}, 30};
constexpr BloodFlowLayout kTallBloodFlow{{520, 902}, {492, 874}, 54};

// The panel of places to share to. Lying down the places follow the title in its line; upright the panel is taller and
// they stand in a line of their own under it.
struct PanelLayout {
  float height;
  Point title;
  bool afterTitle;
  float firstX;  // after the title's end, where the places follow it
  // The distance from one place's middle to the next, and the height of their line above the
  // panel's foot.
  float pitch, y;
};
constexpr PanelLayout kWidePanel{200, {40, 100}, true, 90, 195, 100};
constexpr PanelLayout kTallPanel{440, {30, 380}, false, 120, 160, 260};

std::string todayText() {
  // std::tm counts years from 1900 and months from 0, hence both additions: a tm_mon of 0 is
  // printed as 01.
  const std::tm today = theClock().localTime();
  return fmt::format("{}-{:02}-{:02}", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

}  // namespace

namespace share {

std::string slogan(PLAYTYPE playType, bool twoLines) {
  // The cast turns a negative play type into a huge index, so that it falls back to the first
  // slogan like one past the table's end. An entry with an empty title, such as index 3, falls
  // back as well.
  const auto index = static_cast<std::size_t>(playType);
  Slogan line = index < kSlogans.size() ? kSlogans[index] : kSlogans[0];
  if (*line.title == 0) line = kSlogans[0];
  return fmt::format("Kestu {}{}{}", line.title, twoLines ? "\n" : " · ", line.motto);
}

std::string frameNickname(std::string_view nickname) {
  return util::getCutStringByLength(nickname, 30, kNicknameWidth);
}

// Returns the strip as a node as wide as the picture, with its origin at the bottom left, so that
// it can be laid over the picture's lower edge. If the strip's own picture cannot be loaded, the
// node comes back empty and without a size.
NodePtr shareFrame(Size size, bool screenshot) {
  // Upright both kinds of picture share one layout; the screenshot flag only makes a difference
  // lying down.
  const FrameLayout layout = oriented(screenshot ? kWideScreenshotFrame : kWideFrame, kTallFrame);
  const NodePtr frame = Node::create();
  const auto strip = frame->add(util::GetScale9Sprite("bg/bg_share_back.png", {}), {.anchor = anchor::kBottomLeft});
  if (!strip) return frame;
  // The strip's own height is read before setSize() overwrites it. A layout height of 0 keeps it,
  // while the upright layout stretches the strip to 158.
  strip->setSize({size.width, layout.height > 0 ? layout.height : strip->height()});
  frame->setSize(strip->size());

  const KKDISPLAYEDINFO me = getModel<LMVUserModel>().getMyDisplayedInfo();
  if (layout.head) {
    frame->add(LMVHead::create(me.faceId, me.avatarUrl, {83, 83}), {.at = Point{18, 18}});
  }
  const auto text = [&frame](std::string_view words, Point at, Colour colour) {
    const auto label = util::GetZyLabel(30, words, colour);
    label->setAlign(Align::kLeft);
    return frame->add(label, {.at = at, .anchor = anchor::kBottomLeft});
  };
  text(todayText(), layout.date, layout.dateColour);
  text(frameNickname(me.nickname), layout.nickname, kWhite);
  // A fixed slogan takes the place of the rule set's and leaves sloganTwoLines without effect.
  const auto sloganLabel =
      styledLabel(kSloganFont, layout.fixedSlogan ? std::string(layout.fixedSlogan)
                                                  : slogan(appModel->getPlayType(), layout.sloganTwoLines));
  sloganLabel->setAlign(Align::kLeft);
  if (layout.sloganCentred) {
    // A centred slogan takes only its height from the layout; its x comes from the width of the
    // picture.
    frame->add(sloganLabel, {.at = Point{size.width / 2, layout.slogan.y}, .anchor = anchor::kBottom});
  } else {
    frame->add(sloganLabel, {.at = layout.slogan, .anchor = anchor::kBottomLeft});
  }
  frame->add(util::GetSpriteFromFile(kLogo), {.at = Point{size.width - layout.logoInset.x, layout.logoInset.y},
                                              .anchor = anchor::kBottomRight,
                                              .scale = kLogoScale});
  return frame;
}

// Draws the node into a file in the writable folder and gives back its full path, or nothing if
// either the capture or the writing fails. Callers must check, since only the log tells of the
// failure.
std::optional<std::string> saveAsJpeg(Node& node, Size size, const std::string& file) {
  const std::string path = files::writableFolder() + file;
  const std::optional<Image> picture = stage().capture(&node, size);
  if (!picture || !picture->saveJpeg(path)) {
    logWarning("cannot save the share picture {}", path);
    return std::nullopt;
  }
  // The same file name is written again for each shot, so a texture cached under this path would
  // still show the previous picture.
  textures::evict(path);
  return path;
}

}  // namespace share

std::shared_ptr<LMVShareImageContent> LMVShareImageContent::create(const std::string& path, ShareImageMode mode) {
  return std::make_shared<LMVShareImageContent>(path, mode);
}

LMVShareImageContent::LMVShareImageContent(const std::string& path, ShareImageMode mode) {
  add(ColourLayer::create(kBlack.withAlpha(147)));
  // The blood-flow card has a frame and proportions of its own; the other modes share addCard().
  mode == kShareBloodFlow ? addBloodFlowCard(path) : addCard(path, mode);
}

void LMVShareImageContent::addBloodFlowCard(const std::string& path) {
  const BloodFlowLayout layout = oriented(kWideBloodFlow, kTallBloodFlow);
  frame_ = add(util::GetScale9Sprite("bg/bg_share_white_bottom.png", layout.frame, {20, 20, 1, 1}),
               {.at = centre() + Point{0, layout.lift}});
  if (const auto picture = sprite(path)) {
    // The picture is stretched to the layout's size whatever its proportions, so it should have
    // been taken on a screen of the same orientation.
    picture->setSize(layout.picture);
    frame_->add(picture, {.at = frame_->centre() + Point{0, 4}});
  }
}

// Builds the frame, the panel with its leaves, the bar for the share icons and the picture in the
// room left over. Only a link's own picture keeps its proportions; in the other modes it is
// stretched to the layout's picture size. If the picture cannot be loaded, the card still appears,
// without it.
void LMVShareImageContent::addCard(const std::string& path, ShareImageMode mode) {
  const CardLayout layout = oriented(kWideCard, kTallCard);
  Size frameSize = layout.frame;
  Size innerSize = layout.inner;
  Size pictureSize = layout.picture;
  const float barWidth = 159;
  const auto picture = sprite(path);
  if (picture && mode == kShareLinkPicture) {
    // A frame that shrinks to the picture keeps room for the bar below it, or a tall picture would run over the bar
    // and the frame's top.
    constexpr float kFrameToPicture = 1.2f;
    // Upright the room in height is (1162 - 159) / 1.2, about 836, so that a picture of that
    // height gives back a frame of exactly 1162 once the margin and the bar are added.
    const float room =
        layout.frameFitsPicture ? (layout.frame.height - barWidth) / kFrameToPicture : pictureSize.height;
    // The smaller ratio makes the picture fit both ways. Upright a 500 by 500 picture is limited
    // by width: 525 / 500 gives 1.05 and a size of 525 by 525. The max guards the division against
    // a picture without height.
    const float scale = std::min(pictureSize.width / picture->width(), room / std::max(picture->height(), 1.f));
    pictureSize = {picture->width() * scale, picture->height() * scale};
    if (layout.frameFitsPicture) {
      frameSize = {pictureSize.width * 1.1f, pictureSize.height * kFrameToPicture + barWidth};
      innerSize = {pictureSize.width * 1.05f, pictureSize.height * 1.1f + barWidth};
    }
  }
  // The dialog frame's own corners, as every dialog stretches it: a corner of 110 would leave the card's frame a corner
  // and a sliver of the picture behind it.
  // A frame shrunk to its picture keeps the full frame's foot, so that its bar stays behind the row of buttons.
  const float drop = (layout.frame.height - frameSize.height) / 2;
  // The drop lowers a shorter frame by half of what it lost, which leaves its foot in place. For
  // the 525 by 525 picture the frame is 789 high, so its middle goes down by (1162 - 789) / 2 =
  // 186.5.
  frame_ = add(util::GetScale9Sprite("baseRes/bg_dialog_bg0.png", frameSize), {.at = centre() + Point{4, -5 - drop}});
  const auto inner = frame_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", innerSize, {25, 25, 2, 2}),
                                 {.at = frame_->centre()});
  inner->add(util::GetSpriteFromFile("baseRes/bg_dialog_leaf.png"),
             {.at = Point{0, inner->height()}, .anchor = anchor::kTopLeft});
  inner->add(util::GetSpriteFromFile("bg/bg_share_leaf1.png"),
             {.at = Point{inner->width(), inner->height()}, .anchor = anchor::kTopRight});
  inner->add(util::GetSpriteFromFile("bg/bg_share_leaf2.png"), {.at = Point{0, 0}, .anchor = anchor::kBottomLeft});
  inner->add(util::GetSpriteFromFile("bg/bg_share_leaf3.png"),
             {.at = Point{inner->width(), 0}, .anchor = anchor::kBottomRight});
  Point middle;  // of the room that the bar leaves
  if (isPortraitLayout()) {
    const auto bar = inner->add(util::GetSpriteFromFile("bg/bg_share_right.png"),
                                {.at = Point{inner->width() / 2, barWidth / 2}, .anchor = anchor::kCentre});
    // Turned, the bar and its divider run across the panel, which a frame shrunk to its picture makes narrower.
    if (bar) {
      // The length is cut before the turn: at 90 degrees the bar's height runs across the panel,
      // so it is the height that must not exceed the panel's width.
      bar->setSize({bar->width(), std::min(bar->height(), inner->width())});
      bar->setRotation(90);
    }
    const auto line = inner->add(util::GetSpriteFromFile("bg/bg_share_line.png"),
                                 {.at = Point{inner->width() / 2, barWidth}, .anchor = anchor::kCentre});
    if (line) {
      line->setSize({line->width(), std::min(line->height(), inner->width())});
      line->setRotation(90);
    }
    // Halfway between the bar's upper edge and the panel's top: a full panel of 1133 puts the
    // picture's middle at 646. Lying down the bar takes its 159 from the right instead, and the
    // middle moves left.
    middle = {inner->width() / 2, (inner->height() + barWidth) / 2};
  } else {
    inner->add(util::GetSpriteFromFile("bg/bg_share_right.png"),
               {.at = Point{inner->width(), inner->height() / 2}, .anchor = anchor::kRight});
    inner->add(util::GetSpriteFromFile("bg/bg_share_line.png"),
               {.at = Point{inner->width() - barWidth, inner->height() / 2}, .anchor = anchor::kRight});
    middle = {(inner->width() - barWidth) / 2, inner->height() / 2};
  }
  if (picture) {
    picture->setSize(pictureSize);
    inner->add(picture, {.at = middle});
  }
}

LMVShareImageLayer& LMVShareImageLayer::getInstance() {
  // Held by a shared_ptr because enterStage() hands shared_from_this() to the scene. The static
  // reference keeps the layer alive when a scene lets go of it.
  static const auto instance = std::make_shared<LMVShareImageLayer>();
  return *instance;
}

void LMVShareImageLayer::enterStage() {
  // The layer may still hang on an earlier scene, so it leaves that parent before it is added to
  // the current one.
  removeFromParent();
  setSize(stage().size());  // the screen may have turned since the last share
  if (const NodePtr& scene = stage().scene()) scene->add(shared_from_this(), {.z = kTopmost});
  onBackKey(*this, [this] { hide(); });
  // Each touch is accepted and swallowed, so nothing under the layer reacts during the flash
  // either. Only a touch that ends outside a finished card closes the share; a blood-flow card has
  // to be left by its buttons or the back key.
  listenToTouches({.began = [](const Touch&) { return true; },
                   .ended =
                       [this](const Touch& touch) {
                         if (card_ && mode_ != kShareBloodFlow && card_->getShareBg() &&
                             !card_->getShareBg()->contains(touch.position)) {
                           hide();
                         }
                       },
                   .swallow = true});
}

// False while a picture is under way.
bool LMVShareImageLayer::begin(std::weak_ptr<Node> caller, ShareShotCallback callback, std::optional<Event<>> event,
                               ShareImageMode mode) {
  // Both conditions are needed: after a change of scene showing_ can still be true although the
  // layer is off the stage, and then a new share takes over. Everything below is reset for it, but
  // node_, hasNode_ and showCard_ are left to the callers.
  if (showing_ && isOnStage()) return false;
  showing_ = true;
  saved_ = flashEnded_ = false;
  path_.clear();
  card_ = nullptr;
  mode_ = mode;
  event_ = event;
  caller_ = std::move(caller);
  callback_ = std::move(callback);
  enterStage();
  return true;
}

void LMVShareImageLayer::show(const NodePtr& node, std::weak_ptr<Node> caller, ShareShotCallback callback, bool framed,
                              std::optional<Event<>> event, ShareImageMode mode) {
  // One that a screen took away with it is over.
  if (!begin(std::move(caller), std::move(callback), event, mode)) return;
  node_ = node;
  // Remembers that a node was given, as an expired node_ alone could not be told from a null node,
  // which means the whole screen.
  hasNode_ = node != nullptr;
  showCard_ = framed;
  // The caller hears of the shot before anything is drawn and can still change what will be
  // captured. Its callback may also close the layer, in which case nothing more may be done.
  if (!tellCaller(kShotBegins)) return;
  onRender(node.get(), framed);
}

// Shares a picture that is already a file: nothing is captured or saved, so the flash leads
// straight to the card and its menu.
void LMVShareImageLayer::showCreateView(const std::string& path, std::weak_ptr<Node> caller, ShareShotCallback callback,
                                        std::optional<Event<>> event) {
  if (!begin(std::move(caller), std::move(callback), event, kShareLinkPicture)) return;
  hasNode_ = false;
  path_ = path;
  if (!tellCaller(kShotBegins)) return;
  onRenderByPath();
}

void LMVShareImageLayer::onRenderByPath() {
  removeAllChildren();
  flash([this] {
    removeAllChildren();
    if (!tellCaller(kShotTaken)) return;
    // The exchange empties event_ before the dispatch starts, so the event goes out at most once
    // for a share.
    if (event_) dispatchEvent(*std::exchange(event_, std::nullopt));
    card_ = add(LMVShareImageContent::create(path_, mode_));
    addShareMenu();
  });
}

void LMVShareImageLayer::hide() {
  // Makes a second call harmless, for instance when tellCaller() has already ended the share.
  if (!showing_) return;
  const NodePtr alive = shared_from_this();
  dispatchEvent(NTF_SHAREIMAGE_CLOSED);
  // Stops a save that is still pending, which would otherwise go on with a share that is over.
  stopAllTimers();
  removeAllChildren();
  card_ = nullptr;
  event_.reset();
  showing_ = false;
  removeFromParent();
}

// A caller that has gone ends the share.
bool LMVShareImageLayer::tellCaller(int moment) {
  // An empty caller counts as expired, so a share without a living caller ends at its first
  // moment. The node is checked only if one was given.
  if (caller_.expired() || (hasNode_ && node_.expired())) {
    hide();
    return false;
  }
  if (callback_) callback_(moment);
  // The callback may have called hide(), so the state is read after it. On false the calling
  // method has to return at once.
  return showing_;
}

// Captures the picture, lays it on a composition and starts the save and the flash side by side.
// The capture comes before flash(), and the layer's old children are removed first, so that
// neither the white sheet nor an earlier card gets into a picture of the whole screen.
void LMVShareImageLayer::onRender(Node* node, bool framed) {
  removeAllChildren();
  const Size size = node ? node->size() : stage().size();
  dispatchEvent(NTF_NOSHOWBUTTON, false);
  std::optional<Image> shot = stage().capture(node, size);
  // Sent before the result is checked, so that a failed capture also ends what the first event
  // began.
  dispatchEvent(NTF_NOSHOWBUTTON, true);
  if (!shot) return logWarning("LMVShareImageLayer::onRender >>> nothing was drawn");

  const NodePtr composition = Node::create(size);
  if (!framed) {
    // Without a frame the shot gets the hall's picture behind it, which fills whatever the
    // captured node left transparent. It has to be added before the shot to lie beneath it.
    composition->add(util::GetSpriteFromFile("baseRes/bg_hall.jpg"), {.at = composition->centre()});
  }
  composition->add(Sprite::create(Frame::whole(Texture::fromImage(std::move(*shot), size))),
                   {.anchor = anchor::kBottomLeft});
  // Added last, so that the strip lies over the shot's lower edge.
  if (framed) composition->add(share::shareFrame(size, false));

  // Saved on a later frame, so that the flash and the file may end in either order.
  after("save", 0,
        [this, composition, size] { onRenderAllComplete(share::saveAsJpeg(*composition, size, share::kPictureFile)); });
  flash([this] { onDisplayEnd(); });
}

void LMVShareImageLayer::flash(std::function<void()> then) {
  const auto white = add(ColourLayer::create(kWhite));
  // The continuation runs only when the white has faded, one second later. It hangs on the white
  // sheet, so removing the layer's children earlier also drops it.
  white->run(sequence(fadeOut(kFlashSeconds), call(std::move(then))));
  util::LMVMusicUtil::PlayEffectMusic(kCameraSound);
}

// Without a file the layer waits, and the back key closes it.
void LMVShareImageLayer::onRenderAllComplete(std::optional<std::string> path) {
  if (!path) return;
  path_ = *path;
  saved_ = true;
  // The file and the flash each set their own flag, and whichever ends second goes on. If the file
  // is ready after 0.3 seconds, this test fails and onDisplayEnd() takes over when the second is
  // up.
  if (flashEnded_) onCaptureScreenshot();
}

void LMVShareImageLayer::onDisplayEnd() {
  removeAllChildren();
  flashEnded_ = true;
  if (saved_) onCaptureScreenshot();
}

void LMVShareImageLayer::onCaptureScreenshot() {
  removeAllChildren();
  // Both flags are cleared so that this step is taken only once for a shot.
  saved_ = flashEnded_ = false;
  if (!tellCaller(kShotTaken)) return;
  if (event_) dispatchEvent(*std::exchange(event_, std::nullopt));
  if (showCard_) {
    card_ = add(LMVShareImageContent::create(path_, mode_));
    addShareMenu();
    return;
  }
  // Without a card the platform has been chosen beforehand. The layer closes first, and
  // LMVShareLayer then shares the file to the target it has kept.
  const std::string path = path_;
  hide();
  LMVShareLayer::getInstance().onCaptureScreenshot(path);
}

void LMVShareImageLayer::addShareMenu() {
  const Point middle = centre();
  if (mode_ == kShareBloodFlow) {
    const Point offset = oriented(Point{205, 80}, Point{150, 172});
    // Cancel passes -1, which onMenu() answers by closing only; the other button passes 0, the
    // place of WeChat friends in its table.
    add(button(kBlueButton, "取 消", [this] { onMenu(-1); }), {.at = Point{middle.x - offset.x, offset.y}});
    add(button(kYellowButton, "炫耀分享", [this] { onMenu(0); }), {.at = Point{middle.x + offset.x, offset.y}});
    return;
  }
  // The order must match kTargets in onMenu(), since the tag is an index into both.
  constexpr std::array<const char*, 4> kIcons{"icon/icon_wechat.png", "icon/icon_wechatcroll.png",
                                              "icon/icon_qqspace.png", "icon/icon_qqfriend.png"};
  constexpr std::array<Point, 4> kWide{{{1120, 70}, {1120, 197}, {1120, -60}, {1120, -187}}};
  constexpr std::array<float, 4> kTallX{-195, -65, 65, 195};
  for (int tag = 0; tag < 4; ++tag) {
    // Upright the four stand in a row, with x counted from the middle and a fixed y. Lying down
    // they stand in a column at a fixed x, with y counted from the middle.
    const Point at =
        isPortraitLayout() ? Point{middle.x + kTallX[tag], 165} : Point{kWide[tag].x, middle.y + kWide[tag].y};
    const auto icon = add(LMVLabelButton::createClickedGrayButton(
                              kIcons[tag], [this, tag] { onMenu(tag); }, 30),
                          {.at = at, .tag = tag});
    if (tag == 3) icon->setScale(0.9f);
  }
}

void LMVShareImageLayer::onMenu(int tag) {
  constexpr std::array<Target, 4> kTargets{PlatformFunction::kWeChatFriends, PlatformFunction::kWeChatMoments,
                                           PlatformFunction::kQQSpace, PlatformFunction::kQQ};
  const std::string path = path_;
  // Any tag outside the table shares nothing and merely closes the layer.
  if (tag >= 0 && tag < 4) {
    if (tag == 0 && mode_ == kShareBloodFlow) reportClick("血流特色分享界面-点击分享");
    // Names the target outright, so the one that LMVShareLayer remembers from its panel is neither
    // used nor changed.
    LMVShareLayer::getInstance().onCaptureScreenshot(path, kTargets[static_cast<std::size_t>(tag)]);
  }
  hide();
}

std::shared_ptr<LMVSharePanel> LMVSharePanel::create(const std::vector<Target>& targets) {
  return std::make_shared<LMVSharePanel>(targets);
}

LMVSharePanel::LMVSharePanel(const std::vector<Target>& targets) {
  struct Entry {
    Target target;
    const char* picture;
    const char* name;
  };
  // Looked up by target rather than by position, so this order need not match the one in
  // LMVShareImageLayer; the places appear in the order of the caller's list.
  constexpr std::array<Entry, 4> kEntries{{{PlatformFunction::kWeChatFriends, "icon/icon_wechat.png", "微信好友"},
                                           {PlatformFunction::kWeChatMoments, "icon/icon_wechatcroll.png", "朋友圈"},
                                           {PlatformFunction::kQQ, "icon/icon_qqfriend.png", "QQ好友"},
                                           {PlatformFunction::kQQSpace, "icon/icon_qqspace.png", "QQ空间"}}};
  const PanelLayout layout = oriented(kWidePanel, kTallPanel);
  const Size window = stage().size();
  const Size size{window.width, layout.height};
  setSize(size);
  setAnchor(anchor::kCentre);
  // The shade begins at the panel's upper edge, so it darkens the screen above without dimming the
  // panel, and as a child it moves along with it.
  add(ColourLayer::create(kBlack.withAlpha(51), Size{window.width, window.height}),
      {.at = Point{0, size.height}, .anchor = anchor::kBottomLeft});
  container_ = add(Node::create(size));
  container_->add(util::GetScale9Sprite("bg/bg_sharebg2.png", size, {380, 0, 7, 192}), {.anchor = anchor::kBottomLeft});
  const auto title =
      container_->add(styledLabel("fonts/fnt_lmv_9.fnt", "分享到群："), {.at = layout.title, .anchor = anchor::kLeft});
  // Lying down the first place stands 90 beyond the title's right end, so a longer title pushes
  // them all along. Upright four places stand at 120, 280, 440 and 600.
  float x = layout.firstX + (layout.afterTitle ? title->x() + title->width() : 0);
  const float pitch = layout.pitch;
  const float y = layout.y;
  for (const Target target : targets) {
    const auto entry = std::ranges::find(kEntries, target, &Entry::target);
    // An unknown target is skipped before x moves on, so it leaves no gap in the line.
    if (entry == kEntries.end()) continue;
    // The click is silent because onPlatformSelected() plays the sound itself.
    const auto look = LMVLabelButton::createResButton(entry->picture, entry->picture,
                                                      Click::silent([this, target] { onPlatformSelected(target); }));
    container_->add(look, {.at = Point{x, y}, .name = entry->name});
    container_->add(util::GetZyLabel(24, entry->name, kWhite), {.at = Point{x, y - 70}});
    x += pitch;
  }
  listenToTouches({.began =
                       [this](const Touch& touch) {
                         // A touch above the panel puts it away. The touch is taken in either
                         // case, so the screen beneath does not get it.
                         if (!container_->contains(touch.position)) {
                           playClickSound();
                           LMVShareLayer::getInstance().hide();
                         }
                         return true;
                       },
                   .swallow = true});
}

void LMVSharePanel::onPlatformSelected(Target target) const {
  playClickSound();
  // hide() only starts the slide. For a content share the panel is still on its way out when the
  // event is sent; for a capture onSelectPlatform() removes it at once.
  LMVShareLayer::getInstance().hide();
  LMVShareLayer::getInstance().onSelectPlatform(target);
}

LMVShareLayer& LMVShareLayer::getInstance() {
  static const auto instance = std::make_shared<LMVShareLayer>();
  return *instance;
}

void LMVShareLayer::doShowShare(ShareType type, const std::vector<Target>& targets, std::string event, std::string link,
                                std::string title, std::string text) {
  // An open panel is removed without its slide before its data is replaced. clear() leaves view_,
  // caller_ and callback_ alone, which lets showCaptureViewShare() set them before it calls this
  // method.
  if (shown_) clear();
  shown_ = true;
  type_ = type;
  event_ = std::move(event);
  link_ = std::move(link);
  title_ = std::move(title);
  text_ = std::move(text);
  removeFromParent();
  setSize(stage().size());
  if (const NodePtr& scene = stage().scene()) scene->add(shared_from_this(), {.z = kTopmost});
  onBackKey(*this, [this] { hide(); });
  const float middle = stage().size().width / 2;
  // The panel is anchored at its centre, so lying down, where it is 200 high, it starts just below
  // the screen and comes to rest with its foot on the lower edge.
  panel_ = add(LMVSharePanel::create(targets), {.at = Point{middle, -100}});
  panel_->run(moveTo(0.2f, {middle, 100}));
}

void LMVShareLayer::showContentShare(const std::vector<Target>& targets, std::string event, std::string link,
                                     std::string title, std::string text) {
  doShowShare(kContentShare, targets, std::move(event), std::move(link), std::move(title), std::move(text));
}

void LMVShareLayer::showCaptureViewShare(const std::vector<Target>& targets, const NodePtr& view,
                                         std::weak_ptr<Node> caller, ShareShotCallback callback, std::string event) {
  // Refuses before any field is changed, so a share that is already open keeps its data.
  if (!view) return logWarning("LMVShareLayer::showCaptureViewShare >>> The target view is nullptr.");
  view_ = view;
  caller_ = std::move(caller);
  callback_ = std::move(callback);
  doShowShare(kCaptureShare, targets, std::move(event), {}, {}, {});
}

void LMVShareLayer::showScreenshotShare(ShareShotCallback callback, std::string event) {
  if (shown_) clear();
  type_ = kCaptureShare;
  // Kept although no panel opens: the card's menu ends in onCaptureScreenshot() of this layer,
  // which passes event_ to the platform.
  event_ = std::move(event);
  const NodePtr& scene = stage().scene();
  // A null node stands for the whole screen, and the scene serves as the caller, so the share ends
  // if the scene goes. Here the picture comes first and the platform is chosen afterwards on the
  // card.
  LMVShareImageLayer::getInstance().show(nullptr, scene, std::move(callback), true);
}

void LMVShareLayer::hide() {
  if (!shown_ || !panel_) return;
  const float middle = stage().size().width / 2;
  // shown_ stays true until the slide has ended and clear() runs. A share opened in the meantime
  // is therefore still seen as replacing this one.
  panel_->run(sequence(moveTo(0.2f, {middle, -100}), call([this] { clear(); })));
}

void LMVShareLayer::clear() {
  if (!shown_) return;
  // Keeps a reference to the layer while it leaves its parent, so that the lines after that still
  // have a living object.
  const NodePtr alive = shared_from_this();
  shown_ = false;
  removeFromParent();
  removeAllChildren();
  panel_ = nullptr;
}

void LMVShareLayer::onSelectPlatform(Target target) {
  // Kept for later: the picture is ready only after the flash, and onCaptureScreenshot(path) then
  // reads the target from here.
  target_ = target;
  if (type_ == kContentShare) {
    dispatchEvent(EVT_SHARE, {.platform = target,
                              .link = getShareUrl(),
                              .text = getShareText(),
                              .title = getShareTitle(),
                              .event = event_,
                              .taskid = 0});
  } else if (type_ == kCaptureShare) {
    // The panel goes before the image layer comes up. view_ survives clear() and is locked only
    // now, so a view that has gone in the meantime means that nothing is shared.
    clear();
    if (const NodePtr view = view_.lock()) {
      // Asks for a picture without a frame, which also means without a card: once saved, it comes
      // back through onCaptureScreenshot(path) and goes to target_.
      LMVShareImageLayer::getInstance().show(view, caller_, callback_, false, {}, kShareView);
    }
  }
}

std::string LMVShareLayer::getShareUrl() const {
  // An empty link stands for the app's own redirect link, read when the share is made. The title
  // and the text have defaults in the same way.
  return link_.empty() ? app->onlineParams().getDynamicRedirectLink() : link_;
}

std::string LMVShareLayer::getShareTitle() const { return title_.empty() ? "Quorvel" : title_; }

std::string LMVShareLayer::getShareText() const {
  // A text from the caller wins over contentType_. Without one, 0 gives the general invitation, 1
  // the one with the player's id as its code, and other values an empty text.
  if (!text_.empty()) return text_;
  if (contentType_ == 0) return "休闲娱乐朋友场，资深玩家聚集地，快来和我一起《Quorvel》吧";
  if (contentType_ == 1) {
    return fmt::format("输入我的红包口令{}，玩《Quorvel》赢奖品！", getModel<LMVUserModel>().getMyUserId());
  }
  return {};
}

void LMVShareLayer::onCaptureScreenshot(const std::string& path, Target target) const {
  PlatformFunction::shareImage(target, app->onlineParams().getDynamicRedirectLink(), path, 0, event_);
}

void LMVShareLayer::onCaptureScreenshot(const std::string& path) {
  // For a picture that was taken after the platform had been chosen. The view is let go only once
  // the share has been handed over, so the next capture needs showCaptureViewShare() again.
  onCaptureScreenshot(path, target_);
  view_.reset();
}

}  // namespace quorvel
