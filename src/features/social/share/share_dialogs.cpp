/*
 * Builds three share views: a layer for a picture handed over by a web page, a dialog that offers
 * props for sharing an expression, and a QR code dialog with four share buttons. The picture layer
 * gets its file into a cache folder first, then passes either that file or its own node to
 * LMVShareImageLayer and closes when told that moment 1 has come. The two dialogs only start a
 * share, through shareForReward or EVT_SHARE, and do not wait for its outcome. LMVShareExpDialog
 * stays empty until update() is called.
 */
#include "features/social/share/share_dialogs.h"

#include <fmt/format.h>

#include <array>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/social.h"
#include "app/util/codecs.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "model/local_storage_model.h"
#include "model/share_model.h"
#include "net/web/image_loader.h"
#include "net/web/online_params.h"
#include "widgets/share_picture.h"
#include "widgets/share_request.h"

namespace quorvel {
namespace {

using Target = PlatformFunction::SocialPlatform;

// Only kBase64Picture is ever tested, so an item with any other imageType has its image treated as
// an address to load.
enum ImageType { kBase64Picture = 0, kPictureUrl = 1 };
// The displayType that shares the picture file alone; other values can share the whole layer as a
// card.
constexpr int kSharePictureItself = 1;
constexpr Colour kCountColour{217, 108, 38};

}  // namespace

std::shared_ptr<LMVShareLinkLayer> LMVShareLinkLayer::create(const KKSHAREITEM& item) {
  return std::make_shared<LMVShareLinkLayer>(item);
}

// The cache file is named by the MD5 of the image string, so the same address or the same data
// leads to the same file. The hash reads item_, not item, because item has been moved from by
// then; this relies on item_ being declared before cachePath_. Sharing waits for onEnter, since
// shared_from_this() cannot be used inside a constructor.
LMVShareLinkLayer::LMVShareLinkLayer(KKSHAREITEM item)
    : item_(std::move(item)), cachePath_(files::writableFolder() + "cache/" + ImageLoader::getMD5String(item_.image)) {
  if (item_.imageType == kBase64Picture) {
    files::makeFolders(files::writableFolder() + "cache");
    files::write(cachePath_, util::getBase64Decode(item_.image));
    // The preview is needed only where the layer itself may be shared; a picture shared as a file
    // is passed on by its path.
    if (item_.displayType != kSharePictureItself) createImage(cachePath_);
    return;
  }
  placeholder_ = add(Node::create(), {.at = centre()});
  add(util::GetZyLabel(26, "客官稍等，精彩内容马上就来..."), {.at = centre()});
}

// Three ways lead to the share: decoded data is already on disk, a cached download is used at
// once, and otherwise the loader fetches the picture and its finish event calls onDownloaded().
// The listeners are added first, so that an event raised during the load call is not missed.
void LMVShareLinkLayer::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_CLOSE_LINK_SHAREIMAGE, [this] { close(); });
  addEventListener(EVT_INNER_LINK_IMAGEEND, [this] { onDownloaded(); });
  if (item_.imageType == kBase64Picture) return delayShowShare();
  if (files::exists(cachePath_)) return onDownloaded();
  ImageLoader::getInstance()->loadImage(placeholder_, item_.image, {.finishEvent = EVT_INNER_LINK_IMAGEEND.name});
}

// A file that is no picture shows nothing.
void LMVShareLinkLayer::createImage(const std::string& path) {
  // The size check also keeps the divisions below from dividing by zero.
  const auto picture = sprite(path);
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
  const Size window = stage().size();
  // The smaller ratio keeps the whole picture in the window: 640x360 in a 1280x640 window gives 2
  // and 1.78, so it is scaled by 1.78 and leaves a margin at the sides.
  picture->setScale(std::min(window.width / picture->width(), window.height / picture->height()));
  add(picture, {.at = centre()});
}

// Removing all children clears the waiting text and the placeholder, so neither ends up on the
// shared card. The pointer is reset because the node has left the layer.
void LMVShareLinkLayer::onDownloaded() {
  removeAllChildren();
  placeholder_ = nullptr;
  createImage(cachePath_);
  delayShowShare();
}

void LMVShareLinkLayer::delayShowShare() {
  const std::weak_ptr<Node> self = shared_from_this();
  const auto closeWhenShown = [this](int moment) {
    if (moment == 1) close();
  };
  // The file must exist and also load as a sprite; a failed download or bad data counts as no
  // file.
  const bool hasFile = files::exists(cachePath_) && sprite(cachePath_);
  // Upright, a readable picture is shared as a file whatever its displayType. Without one, a
  // picture-only item closes the layer, while any other item falls through and shares the layer as
  // it stands.
  if (item_.displayType == kSharePictureItself || (isPortraitLayout() && hasFile)) {
    if (!hasFile) return close();
    return LMVShareImageLayer::getInstance().showCreateView(cachePath_, self, closeWhenShown);
  }
  LMVShareImageLayer::getInstance().show(shared_from_this(), self, closeWhenShown, true, {}, kShareLinkPicture);
}

void LMVShareLinkLayer::onTouchEnded(const Touch&) { close(); }

void LMVShareLinkLayer::close() {
  // Leaving the parent may release the last owner, so this reference keeps the layer alive until
  // the function returns.
  const NodePtr alive = shared_from_this();
  removeFromParent();
}

void LMVShareExpDialog::initSize() {
  style_ = {.size = oriented(Size{676, 438}, Size{618, 438}),
            .frame = DialogFrame::kLeaf,
            .title = "互动表情",
            .name = "LMVShareExpDialog"};
}

// Can be called again for another award: the old content is removed and rebuilt. It needs
// container_, so the dialog must have been set up before.
void LMVShareExpDialog::update(int awardId) {
  awardId_ = awardId;
  if (content_) content_->removeFromParent();
  content_ = container_->add(Node::create(style_.size));
  const AwardList props = getModel<LMVShareModel>().getOneExpShareCfg(awardId);

  // Each prize on a line of its own, so that two or more stay inside the dialog.
  std::string offer;
  for (const KKAWARDPROPINFO& prop : props) {
    // From the second prize on, a "+" ends the line before and a line break starts the new one.
    offer += fmt::format("{}分享到群可获得{}{}{}", offer.empty() ? "" : "+\n", config::getPropName(prop.propId),
                         prop.count, config::getPropUnit(prop.propId));
  }
  const auto offerLine = util::GetZyLabel(props.size() > 1 ? 28 : 32, offer, kDialogBrown);
  offerLine->setLineHeight(34);
  const bool twoLines = props.size() > 1;
  content_->add(offerLine, {.at = midX(twoLines ? 318 : 324)});

  // Cells are 140 wide and start 170 apart, so the last gap of 30 is taken off: two prizes give 2
  // * 170 - 30 = 310. With no prizes the result would be -30, hence the floor of 0.
  const auto row = content_->add(Node::create({std::max(0.f, static_cast<float>(props.size()) * 170 - 30), 140}),
                                 {.at = midX(twoLines ? 222 : 238), .anchor = anchor::kCentre});
  for (std::size_t index = 0; index < props.size(); ++index) {
    const NodePtr cell = row->add(Node::create({140, 140}), {.at = Point{static_cast<float>(index) * 170, 0}});
    cell->add(util::GetSpriteFromFile(config::getPropIcon(props[index].propId)), {.at = cell->centre()});
  }
  const int spare = getModel<LMVShareModel>().getShareCfgByType(kShareExpression).spare;
  content_->add(util::GetZyLabel(28, fmt::format("今日还可以分享{}次", spare), kCountColour), {.at = midX(149)});
  content_->add(button(kYellowButton, "分享领取", {"分享-领取互动表情", [this] { share(); }}),
                {.at = midX(85), .tag = 1});
}

// A list that has nothing for the item still shares: the server decides what it pays.
void LMVShareExpDialog::share() {
  shareForReward({.type = kShareExpression, .addbean = 0, .awardid = awardId_});
  close();
}

// The order must match kIcons in initContent() and kReports in share(), as all three are indexed
// by the same tag. Tag 2, for example, is the QQ friend icon, its report and kQQ. A tag outside 0
// to 3 falls back to WeChat friends.
Target LMVQrcodeDialog::targetOf(int tag) {
  constexpr std::array<Target, 4> kTargets{PlatformFunction::kWeChatFriends, PlatformFunction::kQQSpace,
                                           PlatformFunction::kQQ, PlatformFunction::kWeChatMoments};
  return tag >= 0 && tag < 4 ? kTargets[static_cast<std::size_t>(tag)] : PlatformFunction::kWeChatFriends;
}

void LMVQrcodeDialog::initSize() {
  style_ = {.size = oriented(Size{908, 634}, Size{656, 930}),
            .frame = oriented(DialogFrame::kCommon, DialogFrame::kLeaf),
            .title = "Quorvel",
            .name = "LMVQrcodeDialog"};
}

void LMVQrcodeDialog::initContent() {
  const bool portrait = isPortraitLayout();
  constexpr float kQrSide = 287;
  const NodePtr qr = Node::create({kQrSide, kQrSide});
  if (const NodePtr code = util::GetQRNodeWithIcon(app->onlineParams().getDynamicRedirectLink())) {
    // Scales the code to 287 wide whatever its own size: 574 gives 0.5. The floor of 1 avoids a
    // division by zero for an empty node.
    code->setScale(kQrSide / std::max(code->width(), 1.f));
    qr->add(code, {.at = qr->centre(), .anchor = anchor::kCentre, .name = "qr code"});
  }
  const auto strip = util::GetScale9Sprite("bg/bg_shaoma.png", {273, 42}, {18, 18, 5, 5});
  strip->add(util::GetZyLabel(30, "扫码下载游戏"), {.at = strip->centre()});
  const auto panel = util::GetScale9Sprite("bg/bg_dialog_bottom.png", {482, 342}, {18, 18, 10, 10});
  panel->add(util::GetSpriteFromFile("txt/txt_yuepai.png"), {.at = Point{241, 298}, .anchor = anchor::kTop});
  const auto words = util::GetZyLabel(30,
                                      portrait ? "微信搜索“KestuLumvar”，选择小游戏\n无需下载，点击即玩！"
                                               : "微信搜索“KestuLumvar”，选择小游戏，点击即玩！",
                                      kDialogBrown);

  // Upright, each part hangs by its top edge from the one above, so moving the panel moves all the
  // rest. With a dialog height of 930 the tops are: panel 830, code 830 - 342 - 20 = 468, strip
  // 468 - 287 - 12 = 169, words 169 - 42 - 20 = 107.
  if (portrait) {
    container_->add(panel, {.at = midX(dialogHeight() - 100), .anchor = anchor::kTop});
    const float qrTop = panel->y() - panel->height() - 20;
    container_->add(qr, {.at = midX(qrTop), .anchor = anchor::kTop});
    // Close under the code, so that the two lines below the strip stay inside the frame.
    container_->add(strip, {.at = midX(qrTop - kQrSide - 12), .anchor = anchor::kTop});
    container_->add(words, {.at = midX(strip->y() - strip->height() - 20), .anchor = anchor::kTop});
  } else {
    // In the wide layout the code is centred on y 369, and the panel starts at 369 + 143.5, level
    // with the code's top edge.
    container_->add(qr, {.at = Point{72, 369}, .anchor = anchor::kLeft});
    container_->add(strip, {.at = Point{80, 369 - kQrSide / 2 - 15}, .anchor = anchor::kTopLeft});
    container_->add(panel, {.at = Point{385, 369 + kQrSide / 2}, .anchor = anchor::kTopLeft});
    container_->add(words, {.at = Point{103, 88}, .anchor = anchor::kBottomLeft});
  }

  constexpr std::array<const char*, 4> kIcons{"icon/icon_wechat.png", "icon/icon_qqspace.png", "icon/icon_qqfriend.png",
                                              "icon/icon_wechatcroll.png"};
  constexpr std::array<float, 4> kX{79, 187, 295, 403};
  for (int tag = 0; tag < 4; ++tag) {
    const auto look =
        LMVLabelButton::createResButton(kIcons[tag], kIcons[tag], Click::silent([this, tag] { share(tag); }));
    panel->add(look, {.at = Point{kX[tag], 50}, .anchor = Point{0.5f, 0}, .scale = 0.76f, .tag = tag});
  }
  qr->setVisible(false);
  qr->run(sequence(delay(0.1f), show()));
}

void LMVQrcodeDialog::share(int tag) const {
  constexpr std::array<const char*, 4> kReports{"二维码界面-点击微信好友", "二维码界面-点击QQ空间",
                                                "二维码界面-点击QQ好友", "二维码界面-点击朋友圈"};
  playClickSound();
  // A tag out of range is not reported, yet it still shares, to the fallback of targetOf().
  if (tag >= 0 && tag < 4) reportClick(kReports[static_cast<std::size_t>(tag)]);
  dispatchEvent(EVT_SHARE, {.platform = targetOf(tag),
                            .link = app->onlineParams().getDynamicRedirectLink(),
                            .text = LMVLocalStorageModel::randOneGetShareTxt(),
                            .title = "KestuLumvar",
                            .event = {},
                            .taskid = 0});
}

}  // namespace quorvel
